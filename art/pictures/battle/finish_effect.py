"""One-row strips that finish scripts fire. A strip's last frame stays on screen, so it is clear."""
from kit import (BLUE, GREEN, ORANGE, PINK, PURPLE, RED, STEEL, STONE, WHITE, YELLOW, at, faded, flat, glow, line, oval,
                 sheet, spikes)
from kit.effects import (animate, crescent, droplets, ease_out, flash, lightning, phase, shockwave, smoke, sparkles,
                         splat, streaks, swell)

FOLDER = "finish_effect"
FRAME = 128
FRAME_COUNT = 8


def slash(t):
    def cut(life, turn):
        if not 0 < life < 1:
            return ""
        length, thickness = 70 + 54 * ease_out(life), 18 * (1 - life)
        return at(0, 0, crescent(length, thickness * 1.7, BLUE.base) + crescent(length, thickness, WHITE), turn)

    return cut(phase(t, 0, .75), -40) + cut(phase(t, .25, 1), 40) + streaks(t, 56, BLUE.light, 8, length=8)


def impact(t):
    return (flash(phase(t, -.1, .85), 56, YELLOW, 9) + shockwave(t, 58, WHITE, 7)
            + streaks(t, 63, ORANGE.light, 12, length=9))


def explosion(t):
    return (smoke(phase(t, .2, 1.05), 60, STONE, 9, 3) + smoke(phase(t, 0, .9), 50, RED, 8, 5)
            + smoke(phase(t, -.1, .75), 36, YELLOW, 7) + flash(phase(t, -.1, .45), 60, ORANGE, 10)
            + streaks(t, 63, YELLOW.light, 10, length=7))


def strike(t):
    seed = round(t * 100)
    bolts = (lightning((4, -60), (0, 44), YELLOW, seed, 4, 13, 7) + lightning((0, -16), (-38, 26), BLUE, seed + 1, 1.6)
             + lightning((2, -30), (40, 10), BLUE, seed + 2, 1.6))
    return faded(glow(0, 0, 62, BLUE.light, .5) + bolts, 3 * (1 - t)) + at(0, 42, flash(t, 40, YELLOW), scale=(1, .5))


def ground_wave(t):
    rings = shockwave(t, 60, WHITE, 12) + shockwave(phase(t, .25, 1), 46, YELLOW.light, 9)
    return at(0, 0, rings, scale=(1, .36)) + at(0, -4, smoke(t, 58, STEEL, 10), scale=(1, .5))


def magic(t):
    sigil = (line(oval(0, 0, 50) + oval(0, 0, 42), 2.5, PINK.light) + line(spikes(0, 0, 42, 20, 8), 2.5, WHITE))
    return (faded(glow(0, 0, 63, PURPLE.base, .9) + at(0, 0, sigil, 100 * t, .4 + .7 * ease_out(t)), 1.6 * swell(t))
            + sparkles(t, 63, YELLOW.light, 9))


def goo(t):
    size = 16 + 30 * ease_out(t)
    puddle = (flat(splat(size), GREEN.shade) + flat(splat(size * .84), GREEN.base)
              + flat(splat(size * .36, 5), GREEN.light))
    return faded(puddle, 2.6 * (1 - t)) + droplets(t, 56, GREEN.base, 11, size=5, fall=7)


STRIPS = {"slash": slash, "impact": impact, "explosion": explosion, "lightning": strike, "shockwave": ground_wave,
          "smoke": lambda t: smoke(t, 60, STONE, 9) + smoke(t, 36, STEEL, 6, 2), "magic": magic, "splat": goo}


def assets():
    for name, draw in STRIPS.items():
        yield sheet(f"{FOLDER}/{name}.png", FRAME, FRAME, FRAME_COUNT, animate(FRAME_COUNT - 1, draw) + [""])
