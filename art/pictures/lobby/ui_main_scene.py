"""The lobby's graveyard: the backdrop, the fighter's plinth, the two braziers and what flies and twinkles."""
import math
import random

from kit import (BONE, GREEN, INK, MOONLIGHT, PALE, PURPLE, SILHOUETTE, SLATE, STEEL, STONE, TEAL, at, blurred, box,
                 centred, clipped, darker, effects, faded, flat, glow, gradient, icons, inked, line, mirrored, mix,
                 oval, picture, radial, scenery, sheet, solid)

FOLDER = "ui_main_scene"
WIDTH, HEIGHT = 720, 1280
HORIZON = 640
NIGHT = ("#140e38", "#2c1b63", "#6a2f8f", "#d4568c", "#ffa270")
FAR = "#4b2675"


def haunted_house():
    """A crooked manor, about 270 high."""
    walls = ("M-84 0L-78 -96H-94L-56 -150L-36 -122L-32 -178H-46L-2 -268L30 -176H18L22 -112L40 -134L42 -160H54L56 -128"
             "L92 -84H78L82 0Z")
    windows = "".join(f"M{x} {y}v-18q7 -13 14 0v18Z" for x, y in ((-14, -142), (-62, -74), (-16, -70), (38, -50)))
    return flat(walls, SILHOUETTE) + glow(-7, -152, 34, "#ffc531", .5) + flat(windows, "#ffd75e")


def sky():
    beams = at(360, 380, effects.sunburst(560, MOONLIGHT, 18, .2, 5))
    clouds = (at(190, 500, scenery.night_cloud("#8a3f94", .9), scale=1.15)
              + at(560, 290, scenery.night_cloud("#4a2a80", .92), scale=(1.2, .9), flip=True)
              + at(170, 232, scenery.night_cloud("#3a2274", .85), scale=.8))
    bats = "".join(at(x, y, scenery.bat(flap), turn, size)
                   for x, y, flap, turn, size in ((238, 318, 1, -18, .6), (282, 268, -.4, 8, .4), (490, 392, .6, 16, .45)))
    return (scenery.sky(WIDTH, HORIZON + 20, NIGHT) + scenery.stars(WIDTH, 480, 90, 8) + beams
            + scenery.moon(360, 390, 178) + clouds + bats)


def distance():
    return (scenery.hills(WIDTH, HORIZON - 62, HORIZON + 40, FAR, 26, 3, 5)
            + at(498, HORIZON - 30, haunted_house(), scale=.56) + at(226, HORIZON - 36, scenery.crypt(), scale=.5)
            + scenery.hills(WIDTH, HORIZON - 26, HORIZON + 60, mix(FAR, SILHOUETTE, .65), 14, 4, 2)
            + at(34, HORIZON + 30, scenery.dead_tree(), 4, 1.55) + at(694, HORIZON + 30, scenery.dead_tree(), -4, 1.7, True)
            + at(0, HORIZON + 22, scenery.fence(WIDTH, 64)))


def flagstones():
    """The path that widens from the plinth to the foot of the screen."""
    rng, stones, y = random.Random(4), "", 820
    for row in range(9):
        depth, half = 30 + row * 5, 150 + row * 24
        count = 4 + row % 2
        for column in range(count):
            width = 2 * half / count
            hue = darker(STONE, rng.uniform(.3, .48))
            stones += solid(box(360 - half + column * width + 4, y + rng.uniform(-2, 2), width - 8, depth, 14), hue, 4, 4)
        y += depth + 7
    return stones


def ground():
    rng = random.Random(11)
    far_graves = "".join(at(x, HORIZON + y, scenery.tombstone(style, darker(STONE, .2)), turn, size)
                         for x, y, style, turn, size in ((28, 62, 0, -8, .9), (206, 36, 1, 7, .7), (512, 38, 2, -6, .66),
                                                         (690, 112, 1, 9, 1.05), (628, 50, 0, 5, .7)))
    tufts = "".join(at(rng.uniform(0, WIDTH), rng.uniform(HORIZON + 110, HEIGHT), scenery.grass(),
                       scale=rng.uniform(.9, 1.5)) for _ in range(46))
    return (scenery.hills(WIDTH, HORIZON + 16, HEIGHT, "#2c4a55", 7, 3, 4) + far_graves
            + scenery.fog(WIDTH, HORIZON + 50, 120, opacity=.3)
            + scenery.hills(WIDTH, HORIZON + 104, HEIGHT, "#35645a", 12, 2, 6) + tufts + flagstones()
            + radial(oval(360, 800, 380, 130), (0, TEAL.light, .3), (1, TEAL.light, 0))
            + gradient(box(0, 860, WIDTH, HEIGHT - 860), (0, INK, 0), (1, INK, .6)))


def foreground():
    fireflies = "".join(glow(x, y, 13, GREEN.light, .8) + flat(oval(x, y, 2.2), BONE)
                        for x, y in ((22, 700), (204, 852), (520, 846), (676, 770), (240, 598), (478, 580), (60, 860)))
    return (at(44, 852, scenery.pumpkin(), -6, 1.05) + at(668, 856, scenery.rising_hand(), 8, .95)
            + at(58, 1262, scenery.candle(44)) + at(88, 1270, scenery.candle(26))
            + at(150, 1246, icons.skull(), -14, .8) + at(192, 1266, icons.bone(), 12, .7)
            + at(650, 1272, scenery.pumpkin(), 5, 1.15) + at(574, 1266, scenery.pumpkin(), -8, .72) + fireflies)


def backdrop():
    return (sky() + distance() + ground() + scenery.vignette(WIDTH, HEIGHT, .55) + foreground()
            + gradient(box(0, 0, WIDTH, 130), (0, INK, .6), (1, INK, 0)))


def drum(radius, top, height, hue, joints):
    """A round course of stone, seen from a little above; `top` is the middle of its upper face."""
    squash = radius * .2
    side = f"M{-radius} {top}v{height}a{radius} {squash} 0 0 0 {2 * radius} 0v{-height}Z"
    seams = "".join(f"M{radius * math.sin(angle):.1f} {top + squash * math.cos(angle):.1f}v{height}"
                    for angle in map(math.radians, joints))
    shade = gradient(box(-radius, top, 2 * radius, height + squash), (0, hue[0], .35), (.35, hue[1], 0), (1, INK, .4),
                     across=True)
    return (flat(side, hue[1]) + clipped(side, shade) + line(seams, 3.5, hue[2]) + line(side, 5)
            + inked(oval(0, top, radius, squash), hue[0], 5))


def plinth():
    """378 by 250, with the fighter's feet 35 below the top."""
    moss = mirrored(solid("M104 58Q134 56 158 40Q164 62 152 70Q146 92 138 74Q128 84 122 72Q108 78 104 58Z", GREEN, 3, 3.5))
    runes = line(oval(0, 35, 132, 22), 3, TEAL.light, .8) + line(oval(0, 35, 116, 17), 2, TEAL.light, .45)
    candles = mirrored(at(160, 168, scenery.candle(36)) + at(141, 180, scenery.candle(20)))
    return at(189, 0, drum(184, 166, 36, darker(STONE, .15), (-64, -38, -12, 14, 40, 66))
              + drum(140, 60, 104, darker(STONE, .3), (-60, -30, 0, 30, 60))
              + drum(160, 35, 28, STONE, (-50, -18, 18, 50)) + runes + moss + candles)


def brazier():
    """A column about the middle of its bowl's rim, 300 high."""
    flutes = line("M-9 62V236M9 62V236", 3, STONE.shade)
    ivy = line("M-22 240Q30 214 22 186Q-26 166 -22 140", 4, GREEN.shade) + "".join(
        at(x, y, solid("M0 0Q-10 -12 0 -20Q10 -12 0 0Z", GREEN, 2, 3), turn)
        for x, y, turn in ((-6, 232, -20), (20, 204, 70), (4, 178, 200), (-21, 152, -70)))
    return (solid(box(-24, 40, 48, 214, 3), STONE, 6) + flutes + solid(box(-33, 246, 66, 22, 5), STONE, 4)
            + solid(box(-41, 266, 82, 28, 5), darker(STONE, .15), 5) + solid(box(-33, 32, 66, 18, 5), STONE, 4) + ivy
            + solid("M-36 6H36Q32 34 0 34Q-32 34 -36 6Z", SLATE, 4) + solid(box(-40, 2, 80, 10, 5), darker(STEEL), 2, 4)
            + at(0, 86, icons.skull(PALE, TEAL.shade), scale=.72))


def fire(t):
    """Off to the right of its frame, where the side buttons do not hide it."""
    def tongue(width, height, lag):
        sway, lick = 7 * math.sin(2 * math.pi * (t + lag)), 4 * math.cos(4 * math.pi * t + lag)
        return (f"M{-width} 0Q{-width * 1.2:.1f} {-height * .35:.1f} {-width * .6 - sway * .3:.1f} {-height * .62 + lick:.1f}"
                f"Q{-width * .4:.1f} {-height * .42:.1f} {-width * .25:.1f} {-height * .5:.1f}"
                f"Q{-width * .3:.1f} {-height * .8:.1f} {sway:.1f} {-height:.1f}"
                f"Q{width * .3:.1f} {-height * .66:.1f} {width * .45:.1f} {-height * .5:.1f}"
                f"L{width * .7 + sway * .3:.1f} {-height * .66 - lick:.1f}Q{width * 1.2:.1f} {-height * .3:.1f} {width} 0Z")

    return at(29, 33, inked(tongue(24, 58, 0), TEAL.base, 3.5) + flat(tongue(16, 42, .15), TEAL.light)
              + flat(tongue(8, 24, .3), "#ffffff"))


def assets():
    yield picture(f"{FOLDER}/main_bg.jpg", WIDTH, HEIGHT, backdrop())
    yield sheet(f"{FOLDER}/main_bg_fire.png", 114, 58, 4, effects.loop(4, fire))
    yield picture(f"{FOLDER}/zombie_phase.png", 378, 250, plinth())
    yield centred(f"{FOLDER}/zombie_shadow.png", 228, 48, faded(blurred(flat(oval(0, 0, 92, 13), INK), 5), .3))
    yield picture(f"{FOLDER}/pillar_00.png", 150, 300, at(105, 0, brazier()))
    yield picture(f"{FOLDER}/pillar_01.png", 90, 300, at(45, 0, brazier(), flip=True))
    yield centred(f"{FOLDER}/ani/star.png", 40, 40, glow(0, 0, 19, PURPLE.light, .8) + effects.sparkle(0, 0, 17, BONE))
    for name, flap in (("bat", 1), ("bat2", 0), ("bat3", -1)):
        yield centred(f"{FOLDER}/ani/{name}.png", 84, 56, scenery.bat(flap, INK))
