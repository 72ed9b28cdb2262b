"""Patterns and small ornaments shared by outfits, weapons and props."""
import math

from kit import INK, PALE, at, clipped, flat, line, oval, solid, spikes


def painted(shape, hue, pattern, depth=7, ink=5):
    """A solid whose `pattern` stays inside its outline."""
    return solid(shape, hue, depth, 0) + clipped(shape, pattern) + line(shape, ink)


def stripes(colour, width, pitch, turn=0, opacity=1):
    bars = "".join(f"M{x} -160h{width}v320h{-width}Z" for x in range(-160, 160, pitch))
    return at(0, 0, flat(bars, colour, opacity), turn)


def plaid(colour, pitch=24):
    return stripes(colour, pitch * .4, pitch, 0, .4) + stripes(colour, pitch * .4, pitch, 90, .4)


def dots(colour, radius, *points):
    return flat("".join(oval(x, y, radius) for x, y in points), colour)


def studs(hue, radius, *points):
    return "".join(
        flat(oval(x, y, radius + 2), INK)
        + flat(oval(x, y, radius), hue.base)
        + flat(oval(x - radius * .3, y - radius * .3, radius * .4), hue.light)
        for x, y in points
    )


def stitches(length):
    ties = "".join(f"M{x} -5v10" for x in range(-length // 2 + 6, length // 2 - 2, 9))
    return line(f"M{-length / 2} 0h{length}{ties}", 3)


def star(x, y, radius, points=5, waist=.48):
    return spikes(x, y, radius, radius * waist, points)


def fluff(x, y, rx, ry, tufts=10):
    """A cloud outline: fur, wool, curls, smoke."""
    corners = [
        (x + rx * math.cos(2 * math.pi * i / tufts), y + ry * math.sin(2 * math.pi * i / tufts))
        for i in range(tufts + 1)
    ]
    arcs = "".join(
        f"A{math.dist(a, b) * .56:.1f} {math.dist(a, b) * .56:.1f} 0 0 1 {b[0]:.1f} {b[1]:.1f}"
        for a, b in zip(corners, corners[1:])
    )
    return f"M{corners[0][0]:.1f} {corners[0][1]:.1f}{arcs}Z"


def spike(x, y, turn, length, hue):
    return at(x, y, solid(f"M-6 2L0 {-length}L6 2Z", hue, 2, 3), turn)


def bow(hue):
    return (
        solid("M0 0L-26 -17Q-35 0 -26 17ZM0 0L26 -17Q35 0 26 17Z", hue, 4, 4)
        + line("M-8 0h-10M8 0h10", 2.5, hue.shade)
        + solid(oval(0, 0, 8), hue, 2, 4)
    )


def little_skull():
    return solid("M-11 0C-13 -17 13 -17 11 0Q10 5 6 6V11H-6V6Q-10 5 -11 0Z", PALE, 2, 3) + dots(
        INK, 3, (-4.5, -2), (4.5, -2)
    )
