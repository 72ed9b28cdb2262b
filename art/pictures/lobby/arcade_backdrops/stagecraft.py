"""The horizon that every backdrop shares, and the props that several use."""
import random

from kit import (INK, ORANGE, RED, YELLOW, at, box, flat, glow, gradient, icons, inked, line, mix, oval, polygon, rect,
                 scenery, solid)

W, H, HORIZON = 720, 1280, 960
MIDDLE = W / 2


def stand(x, drawing, scale=1, down=0, turn=0):
    return at(x, HORIZON + down, drawing, turn, scale)


def row(drawing, xs, scale=1, down=0):
    return "".join(stand(x, drawing, scale, down) for x in xs)


def outdoors(colours, ground, far, near, moon=(360, 690, 70)):
    """`far` fades into the sky; `near` stands on the ground."""
    return (
        scenery.sky(W, HORIZON + 10, colours)
        + scenery.stars(W, 700, 70, len(far) % 97)
        + (scenery.moon(*moon) if moon else "")
        + at(120, 660, scenery.night_cloud(colours[1], 0.6))
        + far
        + scenery.hills(W, HORIZON - 4, H, mix(ground, INK, 0.25), 6)
        + scenery.fog(W, HORIZON, colour=colours[-1])
        + scenery.hills(W, HORIZON + 50, H, ground, 8, 2)
        + near
    )


def indoors(wall, floor, fittings, near):
    boards = "".join(f"M{MIDDLE + x} {HORIZON}L{MIDDLE + x * 2.4} {H}" for x in range(-360, 361, 60))
    return (
        gradient(box(0, 0, W, HORIZON), *wall)
        + fittings
        + rect(0, HORIZON, W, H - HORIZON, floor)
        + line(boards, 3, INK, 0.3)
        + line(f"M0 {HORIZON}H{W}", 6)
        + near
    )


def peak(x, height, colour, snow=None):
    cap = flat(polygon([(0, -100), (26, -72), (12, -76), (3, -64), (-9, -77), (-26, -72)]), snow) if snow else ""
    return stand(
        x, flat("M-92 0L0 -100L92 0Z", colour) + flat("M0 -100L92 0H24L-6 -52Z", INK, 0.18) + cap, height / 100
    )


def skyline(colour, light, tallest=420, seed=1):
    rng, x, blocks = random.Random(seed), -20, ""
    while x < W:
        width, height = rng.randint(70, 110), rng.randint(tallest // 2, tallest)
        windows = "".join(
            box(x + left, HORIZON - height + top, 10, 15)
            for left in range(12, width - 16, 22)
            for top in range(18, height - 20, 32)
            if rng.random() < 0.4
        )
        blocks += rect(x, HORIZON - height, width, height, colour) + flat(windows, light, 0.7)
        x += width + 4
    return blocks


def beam(x, y, turn, colour=YELLOW.light, length=900):
    return at(
        x,
        y,
        gradient(polygon([(-8, 0), (-110, -length), (110, -length), (8, 0)]), (0, colour, 0), (1, colour, 0.45)),
        turn,
    )


def window(x, y, w, h, light=YELLOW.base):
    return inked(box(x, y, w, h, 4), light) + line(f"M{x + w / 2} {y}v{h}M{x} {y + h / 2}h{w}", 3)


def pine(colour):
    tiers = "".join(
        polygon([(-70 + 14 * tier, -30 - 55 * tier), (0, -130 - 50 * tier), (70 - 14 * tier, -30 - 55 * tier)])
        for tier in range(4)
    )
    return flat(tiers, colour) + rect(-9, -32, 18, 34, colour)


def fire(size=1):
    return glow(0, -24 * size, 90 * size, ORANGE.base, 0.55) + at(0, -26 * size, icons.flame(), scale=size)


def lantern(hue=RED):
    return (
        glow(0, 24, 56, hue.light, 0.45)
        + solid(oval(0, 24, 19, 23), hue, 4, 3.5)
        + line("M-17 16H17M-17 31H17", 2, hue.shade)
        + rect(-9, -2, 18, 6, INK)
        + rect(-9, 44, 18, 6, INK)
    )


def garland(y, draw, count=7, sag=60):
    return line(f"M0 {y}Q{MIDDLE} {y + 2 * sag} {W} {y}", 3) + "".join(
        at(W * t, y + 4 * sag * t * (1 - t), draw(index))
        for index, t in enumerate((step + 0.5) / count for step in range(count))
    )


def flurry(draw, count, seed):
    rng = random.Random(seed)
    return "".join(
        at(rng.uniform(0, W), rng.uniform(80, 1100), draw, rng.uniform(0, 180), rng.uniform(0.6, 1.3))
        for _ in range(count)
    )


def pagoda(floors, wall, roof, light=YELLOW.base):
    storeys = ""
    for floor in range(floors):
        storey = (
            solid(box(-76, -62, 152, 62), wall, 5, 4)
            + "".join(window(x, -44, 26, 30, light) for x in (-56, -13, 30))
            + solid("M-122 -70Q-76 -66 -56 -100H56Q76 -66 122 -70Q110 -52 84 -52H-84Q-110 -52 -122 -70Z", roof, 5, 4)
        )
        storeys += at(0, -84 * floor + 4 * floor * floor, storey, scale=1 - 0.14 * floor)
    return storeys
