"""The sheets that play on the board when blocks pop and when an item block is made or used."""
from kit import ORANGE, PINK, RED, TEAL, WHITE, YELLOW, Hue, centred, faded, glow, line, oval, radial, sheet
from kit.effects import (animate, droplets, flash, phase, scatter, shockwave, smoke, sparkle, sparkles, streaks,
                         sunburst, swell)

FOLDER = "gameBlock"
COLUMNS = 4
TINTABLE = Hue(WHITE, "#f4f4f4", "#cfcfcf")
LEVEL_HUES = {1: TEAL, 2: PINK, 3: YELLOW}


def small_pop(t):
    return (flash(phase(t, -.1, .5), 22, TINTABLE, 7) + shockwave(phase(t, 0, .8), 27, WHITE, 7)
            + droplets(t, 39, WHITE, 9, size=4, fall=4))


def fiery_pop(t):
    return (smoke(phase(t, .1, 1), 32, ORANGE, 7) + flash(phase(t, -.1, .6), 30, YELLOW, 8)
            + shockwave(phase(t, 0, .85), 37, YELLOW.light, 5) + streaks(t, 44, YELLOW.light, 10, length=7))


def blast(t):
    return (smoke(phase(t, .15, 1), 40, RED, 9, 4) + smoke(phase(t, 0, .8), 28, YELLOW, 7, 2)
            + flash(phase(t, -.1, .55), 42, ORANGE, 10) + shockwave(phase(t, 0, .7), 43, WHITE, 5)
            + sparkles(t, 44, YELLOW.light, 10, size=5))


def gathering(t, level):
    """Light drawn in from all over the board; shown greatly enlarged, so its pieces are tiny."""
    hue = LEVEL_HUES[level]
    motes = scatter(1 - t, 30 + 4 * level, lambda _: glow(0, 0, 3, hue.base, .9) + sparkle(0, 0, 2, WHITE),
                    5 + 3 * level)
    return (faded(motes + line(oval(0, 0, 3 + 24 * (1 - t) ** 1.5), .9, hue.light, .7), 4 * t)
            + glow(0, 0, 12 * t, WHITE, .9))


def arrival(t, level):
    hue = LEVEL_HUES[level]
    return (faded(sunburst(31, hue.light, 6 + 2 * level, 1, 40 * t), swell(.25 + .75 * t))
            + shockwave(t, 28, hue.light, 4) + sparkle(0, 0, 28 * (1 - t)) + sparkles(t, 31, WHITE, 4 + level, size=4))


def release(t, level):
    hue = LEVEL_HUES[level]
    return flash(phase(t, -.1, .85), 22 + 3 * level, hue, 4 + 2 * level) + shockwave(t, 30, hue.light, 5)


def dispersal(t, level):
    hue = LEVEL_HUES[level]
    motes = scatter(t, 28 + 4 * level, lambda size: glow(0, 0, 4 * size, hue.base, .9) + sparkle(0, 0, 2.8 * size),
                    6 + 4 * level, level)
    return faded(shockwave(t, 24 + 5 * level, hue.light, 2), .7) + motes


def wave():
    return (radial(oval(0, 0, 127), (.55, ORANGE.base, 0), (.88, ORANGE.base, .5), (.94, YELLOW.light, .95),
                   (1, ORANGE.base, 0)) + line(oval(0, 0, 119), 2, WHITE))


def assets():
    for size, count, draw in ((3, 8, small_pop), (4, 8, fiery_pop), (5, 9, blast)):
        yield sheet(f"{FOLDER}/block_pop_{size}.png", 90, 90, COLUMNS, animate(count, draw))
    for level in LEVEL_HUES:
        for name, side, count, draw in (("get_particle", 90, 13, gathering), ("get", 64, 10, arrival),
                                        ("use", 64, 8, release), ("use_particle", 90, 16, dispersal)):
            yield sheet(f"{FOLDER}/block_pop_item_{name}_{level}.png", side, side, COLUMNS,
                        animate(count, lambda t: draw(t, level)))
    yield centred(f"{FOLDER}/pop_wave_effect.png", 256, 256, wave())
