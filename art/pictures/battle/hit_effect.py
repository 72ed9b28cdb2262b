"""What a blow leaves on a fighter. The sheets are shown six times their size, and the pale ones are tinted."""
from kit import (BLUE, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, Hue, at, centred, faded, flat, polar, polygon, sheet,
                 solid)
from kit.effects import animate, crescent, droplets, ease_out, flash, phase, shockwave, splat, streaks

FOLDER = "hit_effect"
FRAME = 100
TINTABLE = Hue(WHITE, "#dddddd", "#aaaaaa")


def impact(t):
    return (flash(phase(t, -.05, .55), 22, TINTABLE, 9) + shockwave(phase(t, 0, .7), 24, WHITE, 3)
            + streaks(t, 36, WHITE, 11, length=6))


def slash(t):
    length, thickness = 46 + 34 * ease_out(t), 11 * (1.05 - t)
    blade = crescent(length, thickness * 1.6, BLUE.light) + crescent(length, thickness, WHITE)
    return at(0, 0, blade, -38) + streaks(t, 28, YELLOW.light, 7, length=5)


def splash(t):
    return (faded(flat(splat(7 + 13 * ease_out(t), 8, 3), TINTABLE.base), 2.2 * (1 - t))
            + droplets(t, 33, WHITE, 9, 2, 2.6, 7))


def spray(t):
    jets = droplets(t, 38, WHITE, 14, 5, 2.4, 16) + droplets(t, 22, TINTABLE.base, 7, 8, 3.4, 10)
    return at(0, -10, jets + faded(flat(splat(10, 6, 6), WHITE), 1.5 - 3 * t))


def badge(radius, outer, inner, points):
    """The burst behind a damage number. It is mirrored for one fighter, so it carries no lettering."""
    def burst(size):
        reaches = (size * (.62 if index % 2 else 1 - .14 * (index % 3)) for index in range(2 * points))
        corners = (polar(reach, 8 + index * 180 / points) for index, reach in enumerate(reaches))
        return polygon((x, y * .8) for x, y in corners)

    return (solid(burst(radius), outer, 4, 4) + flat(burst(radius * .64), inner.base)
            + flat(burst(radius * .36), inner.shade))


def assets():
    yield sheet(f"{FOLDER}/hit01.png", FRAME, FRAME, 4, animate(10, impact))
    yield sheet(f"{FOLDER}/slash01.png", FRAME, FRAME, 2, animate(4, slash))
    yield sheet(f"{FOLDER}/blood01.png", FRAME, FRAME, 2, animate(4, splash))
    yield sheet(f"{FOLDER}/blood02.png", FRAME, FRAME, 3, animate(4, spray))
    yield centred(f"{FOLDER}/hit_effect_nomal.png", 120, 100, badge(56, PURPLE, PINK, 9))
    yield centred(f"{FOLDER}/hit_effect_critical.png", 170, 140, badge(80, ORANGE, RED, 12))
