"""Ingredients of effect sheets, drawn about the origin. `t` runs from 0 to 1 over an effect's life."""
import math
import random

from .palette import WHITE
from .shapes import at, blob, cut_out, faded, flat, glow, line, oval, polar, polygon, polyline, radial


def animate(count, draw):
    """The frames of an effect played once; neither end is empty."""
    return [draw((index + .5) / count) for index in range(count)]


def loop(count, draw):
    """The frames of a cycle, in which t = 1 would repeat t = 0."""
    return [draw(index / count) for index in range(count)]


def ease_out(t):
    return 1 - (1 - t) ** 2.5


def phase(t, start, end):
    """How far `t` is through the stretch from `start` to `end`, held between 0 and 1."""
    return max(0, min(1, (t - start) / (end - start)))


def swell(t):
    """Rises from 0 to 1 and falls back."""
    return math.sin(math.pi * max(0, min(1, t)))


def sparkle(x, y, radius, colour=WHITE):
    r = round(radius, 2)
    return at(x, y, flat(f"M0 {-r}Q0 0 {r} 0Q0 0 0 {r}Q0 0 {-r} 0Q0 0 0 {-r}Z", colour))


def sunburst(radius, colour, count=12, opacity=.7, turn=0):
    """Wedges of light that fade towards their ends."""
    half = 90 / count
    wedges = "".join(polygon([(0, 0), polar(radius, angle - half), polar(radius, angle + half)])
                     for angle in (turn + index * 360 / count for index in range(count)))
    return radial(wedges, (.1, colour, opacity), (1, colour, 0))


def shockwave(t, radius, colour, width=10):
    """A ring that thins as it spreads."""
    return line(oval(0, 0, radius * (.15 + .85 * ease_out(t))), width * (1 - t), colour) if 0 < t < 1 else ""


def flash(t, radius, hue, points=8, turn=0):
    """A ragged star that snaps open and burns away from the middle."""
    if not 0 < t < 1:
        return ""
    size = radius * (.6 + .4 * ease_out(t))

    def star(share):
        reaches = (.5 if index % 2 else 1 - .11 * (index * 5 % 3) for index in range(2 * points))
        return polygon(polar(size * share * reach, turn + 9 + index * 180 / points)
                       for index, reach in enumerate(reaches))

    layers = flat(star(1), hue[1]) + flat(star(.76), hue[0]) + flat(star(.48), WHITE)
    hollow = phase(t, .4, 1)
    return glow(0, 0, radius, hue[0], .7 * (1 - t)) + (cut_out(star(hollow ** .6), layers) if hollow else layers)


def scatter(t, radius, draw, count=10, seed=1, fall=0):
    """Throws `count` copies of `draw(size)` outwards; `size` shrinks from about 1 to 0 and "up" is their way."""
    if not 0 < t < 1:
        return ""
    rng, pieces = random.Random(seed), []
    for index in range(count):
        angle = (index + rng.uniform(-.35, .35)) * 360 / count
        x, y = polar(radius * rng.uniform(.6, 1) * (.15 + .85 * ease_out(t)), angle)
        pieces.append(at(x, y + fall * t * t, draw(rng.uniform(.65, 1.15) * (1 - t * t)), angle))
    return "".join(pieces)


def streaks(t, radius, colour, count=10, seed=1, length=14):
    return scatter(t, radius - length, lambda size: flat(
        polygon([(0, -length * size), (length * size * .17, 0), (0, length * size), (-length * size * .17, 0)]),
        colour),
        count, seed)


def sparkles(t, radius, colour, count=8, seed=1, size=8):
    return scatter(t, radius - size, lambda share: sparkle(0, 0, size * share, colour), count, seed)


def droplets(t, radius, colour, count=9, seed=1, size=5, fall=0):
    drop = "M0 -1C1.3 -1 1.1 .6 0 2.2C-1.1 .6 -1.3 -1 0 -1Z"
    return scatter(t, radius - size, lambda share: at(0, 0, flat(drop, colour), scale=size * share), count, seed, fall)


def billow(balls, hue):
    """One cloud in three tones from balls of (x, y, radius)."""
    def merged(shift, share):
        return "".join(oval(round(x - radius * shift * .6, 2), round(y - radius * shift, 2), round(radius * share, 2))
                       for x, y, radius in balls)

    return flat(merged(0, 1), hue[2]) + flat(merged(.12, .86), hue[0]) + flat(merged(.02, .8), hue[1])


def puff(x, y, radius, hue):
    return billow([(x, y, radius)], hue)


def smoke(t, radius, hue, count=8, seed=1):
    """A cloud that billows out, breaks up and shrinks away."""
    if not 0 < t < 1:
        return ""
    rng, balls = random.Random(seed), [(0, 0, radius * .45 * swell(.2 + 1.1 * t))]
    for index in range(count):
        x, y = polar(radius * rng.uniform(.45, .66) * ease_out(t), (index + rng.random() * .6) * 360 / count)
        balls.append((x, y, radius * rng.uniform(.24, .4) * swell(.2 + .8 * t)))
    return faded(billow(balls, hue), 3 * (1 - t))


def splat(radius, count=9, seed=1):
    """The outline of a thrown liquid."""
    rng = random.Random(seed)
    return blob(polar(radius * (rng.uniform(.25, .45) if index % 2 else rng.uniform(.85, 1.3)), index * 180 / count)
                for index in range(2 * count))


def lightning(start, end, hue, seed=1, width=3, jag=8, steps=6):
    rng = random.Random(seed)
    (x0, y0), (x1, y1) = start, end
    length = math.dist(start, end) or 1
    points = []
    for index in range(steps + 1):
        is_joint = 0 < index < steps
        share = (index + is_joint * rng.uniform(-.45, .45)) / steps
        aside = is_joint * rng.uniform(-.3, 1.2) * jag * (1 if (index + seed) % 2 else -1)
        points.append((x0 + (x1 - x0) * share - (y1 - y0) / length * aside,
                       y0 + (y1 - y0) * share + (x1 - x0) / length * aside))
    path = polyline(points)
    return line(path, width * 3.2, hue[1], .3) + line(path, width * 1.7, hue[1]) + line(path, width * .7, WHITE)


def crescent(length, thickness, colour, bend=.22):
    """The trace of a blade, from left to right."""
    half, rise = length / 2, length * bend
    return flat(f"M{-half:g} {rise / 2:g}Q0 {-rise - thickness:g} {half:g} {rise / 2:g}"
                f"Q0 {-rise + thickness:g} {-half:g} {rise / 2:g}Z", colour)
