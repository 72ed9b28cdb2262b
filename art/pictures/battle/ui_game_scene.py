"""The battle screen: the graveyard, the board's floor, the health panel and the big words."""
import random

from kit import (BLUE, BONE, GREEN, INK, ORANGE, PALE, PIT, PURPLE, RED, SLATE, STEEL, STONE, WHITE,
                 YELLOW, at, box, centred, clipped, cord, darker, effects, flat, glow, gradient, headline, icons,
                 inked, label, line, localized, mirrored, mix, oval, panel, picture, polygon, radial, rect, rivet,
                 scenery, solid, spikes)

FOLDER = "ui_game_scene"
# The graveyard's sky ends in this colour, so that it can slide down over the finish backgrounds without a seam.
NIGHT = "#150e30"
CELL = 102


def cemetery():
    """720 x 670. A fight shows it from y = 170 down, and the fighters' feet are at 618."""
    horizon = 486
    sky = (scenery.sky(720, horizon + 20, ((0, NIGHT), (.3, "#1d1448"), (.66, "#5b2f86"), (.95, "#e0668a")))
           + at(0, 30, scenery.stars(720, 370, 70, 5)) + scenery.moon(360, 306, 88)
           + at(452, 352, scenery.night_cloud("#5a3384", .9), scale=.8)
           + at(130, 250, scenery.night_cloud()) + at(620, 218, scenery.night_cloud(), scale=.7, flip=True)
           + at(318, 286, scenery.bat(.8), -12, .62) + at(270, 236, scenery.bat(-.6), 10, .4)
           + at(470, 214, scenery.bat(.3), 14, .34))
    far = (scenery.hills(720, horizon - 44, horizon + 30, "#432a6b", 26, seed=2)
           + at(58, horizon - 50, scenery.crypt(), scale=.72) + at(664, horizon, scenery.dead_tree(), scale=1.05)
           + at(0, horizon, scenery.fence(720)))
    stones = "".join(at(x, horizon + drop, scenery.tombstone(style), turn, scale) for x, drop, style, turn, scale in (
        (36, 62, 0, -7, 1.1), (292, 30, 2, 5, .72), (366, 24, 1, -4, .8), (438, 36, 0, 7, .78), (690, 66, 2, 6, 1.1)))
    tufts = "".join(at(x, y, scenery.grass(), scale=scale) for x, y, scale in (
        (18, 600, 1.2), (276, 572, .9), (452, 584, 1), (704, 606, 1.2), (96, 650, 1.3), (560, 656, 1.3), (330, 660, 1)))
    ground = (scenery.hills(720, horizon - 3, 670, "#2c4a55", 8, seed=4) + stones + scenery.fog(720, horizon + 26)
              + scenery.hills(720, horizon + 58, 670, "#35645a", 9, 2, 5)
              + at(360, 612, glow(0, 0, 330, "#8fd6a8", .3), scale=(1, .17)) + tufts
              + at(352, 566, scenery.pumpkin(), 4, .62) + at(396, 570, scenery.candle(22), scale=.75)
              + at(310, 588, icons.bone(), 70, .42)
              + gradient(box(0, 624, 720, 46), (0, NIGHT, 0), (1, NIGHT, .85)))
    return sky + far + ground


def floor():
    """720 x 722: a flagstone under each cell."""
    rng, tiles = random.Random(7), ""
    for row in range(7):
        for column in range(7):
            x, y = 3 + column * CELL, 7 + row * CELL
            colour = SLATE.base if (row + column) % 2 == 0 else SLATE.shade
            tiles += (flat(box(x + 1.5, y + 1.5, CELL - 3, CELL - 3, 9), mix(colour, SLATE.light, .3))
                      + flat(box(x + 1.5, y + 4.5, CELL - 3, CELL - 6, 9), colour))
            if rng.random() < .25:
                tiles += at(x + CELL / 2, y + CELL / 2, line("M-49 -30l9 3l3 -9l8 -2", 2, INK, .55), 90 * rng.randrange(4))
    return rect(0, 0, 720, 722, INK) + tiles + gradient(box(0, 0, 720, 40), (0, INK, .6), (1, INK, 0))


def wall():
    """720 x 54, under the board."""
    bricks = "".join(solid(box(x, y, 90, 30, 5), darker(STONE, .1 + .08 * (x // 90 % 3)), 4, 3)
                     for y, start in ((2, 0), (32, -45)) for x in range(start, 720, 90))
    return rect(0, 0, 720, 54, INK) + bricks + at(360, 31, icons.crossbones(), scale=.8) + at(360, 29, icons.skull(), scale=.6)


def health_panel():
    """720 x 112. The bars lie at y = 69 and the clock at 65; the slab hides the blocks that wait above the board."""
    grooves = "".join(inked(box(x - 4, 53, 280, 32, 10), PIT, 4) for x in (32, 416))
    dial = solid(oval(360, 64, 50, 44), STONE, 6, 5) + inked(oval(360, 64, 42, 36), SLATE.shade, 3)
    return (rect(0, 60, 720, 42, INK) + panel(-12, 37, 744, 66, STONE, 8, 7, 5) + grooves
            + rivet(13, 69) + rivet(707, 69) + dial)


def health_strip():
    """13 x 24 and light, since the game tints and stretches it."""
    return clipped(box(0, 0, 13, 24, 5), rect(0, 0, 13, 24, "#e4e4e4") + rect(0, 0, 13, 7, WHITE) + rect(0, 18, 13, 6, "#a8a8a8"))


def digits(width, height, draw):
    return "".join(draw(width * (digit + .5), height / 2, str(digit)) for digit in range(10))


def blood():
    """360 x 361, stretched over the board: it creeps in from the edges and leaves the blocks readable."""
    rng = random.Random(11)
    drips = "".join(flat(box(x, -10, width, rng.uniform(16, 44), width / 2), RED.shade, .85)
                    for x in range(4, 360, 23) for width in [rng.uniform(6, 11)])
    splats = "".join(at(x, y, flat(effects.splat(radius, seed=seed), RED.shade, .6))
                     for seed, (x, y, radius) in enumerate(((0, 350, 36), (362, 340, 32), (-4, 140, 20), (364, 190, 20))))
    return (radial(box(-50, -50, 460, 461), (.6, RED.shade, 0), (.85, RED.shade, .34), (1, RED.base, .65))
            + rect(0, 0, 360, 7, RED.shade, .9) + drips + splats)


def warning():
    """720 square: hazard tape round a red glow."""
    stripes = "".join(flat(polygon([(x, 0), (x + 30, 0), (x + 4, 34), (x - 26, 34)]), INK) for x in range(0, 780, 60))
    tape = rect(0, 0, 720, 34, YELLOW.base) + stripes + line("M0 1H720M0 34H720", 4)
    return radial(box(-90, -90, 900, 900), (.35, RED.base, .05), (1, RED.base, .8)) + tape + at(0, 686, tape)


def caution(text):
    sign = solid("M0 -46Q6 -46 10 -39L48 28Q53 40 40 40H-40Q-53 40 -48 28L-10 -39Q-6 -46 0 -46Z", YELLOW, 6, 5)
    return at(200, 52, sign + at(0, 6, icons.exclamation(RED.base), scale=.85)) + headline(200, 146, text, 76, RED, max_width=390)


def shuffle_arrows():
    arrow = cord("M-88 -24A92 92 0 0 1 62 -68", 26, BLUE.base, 6) + line("M-80 -44A92 92 0 0 1 40 -86", 6, BLUE.light)
    arrow += at(72, -58, solid("M-18 -40L38 0L-18 40Z", BLUE, 6, 6), 52)
    return glow(0, 0, 140, BLUE.base, .5) + arrow + at(0, 0, arrow, 180) + at(0, 0, icons.skull(), scale=1.3)


def count(number, hue):
    return glow(0, 0, 150, INK, .75, .45) + headline(0, 0, str(number), 230, hue)


def shout(text, hue, backing, size=130):
    """560 x 260: a word on a jagged burst. A taller picture lifts it above its place."""
    burst = at(0, 0, solid(spikes(0, 0, 120, 88, 13, 7), darker(backing, .2), 8, 3.5), scale=(2.2, 1))
    return at(280, 130, burst + at(0, 0, headline(0, 0, text, size, hue, max_width=470), -5))


def verdict(text, hue, cloth, emblem):
    """480 x 410: a word on a torn banner, under an emblem. The clear lower half keeps it off the fighters' faces."""
    half = "M0 -52Q120 -60 252 -44L226 -14L258 6L230 24L248 56Q120 44 0 54Z"
    banner = solid(half + "M0 -52Q-120 -60 -252 -44L-226 -14L-258 6L-230 24L-248 56Q-120 44 0 54Z",
                   cloth, 9, 0)
    edge = mirrored(line(half.removesuffix("Z"), 6))
    return at(240, 126, at(0, -92, emblem, scale=1.5) + banner + edge + headline(0, 0, text, 100, hue, max_width=420),
              scale=.85)


def words():
    def each(name, width, height, draw, en, ko, cn):
        return localized(f"{FOLDER}/{name}.png", width, height, draw, en=en, ko=ko, cn=cn)

    yield from each("ready_fight", 560, 260, lambda text: shout(text, YELLOW, RED), "FIGHT!", "파이트!", "開戰！")
    yield from each("finish_it", 560, 600, lambda text: shout(text, RED, darker(PURPLE, .4), 104),
                    "FINISH IT!", "끝장내라!", "終結他！")
    yield from each("timeover_text", 560, 260, lambda text: shout(text, ORANGE, SLATE, 104), "TIME OVER", "시간 종료", "時間到")
    yield from each("win_text", 480, 410, lambda text: verdict(text, YELLOW, RED, icons.crown()), "YOU WIN!", "승리!", "勝利！")
    yield from each("lose_text", 480, 410, lambda text: verdict(text, STEEL, STONE, icons.skull()), "YOU LOSE", "패배", "落敗")
    yield from each("draw_text", 480, 410, lambda text: verdict(text, PALE, BLUE, icons.crossbones()), "DRAW", "무승부", "平手")
    yield from each("combo_text", 216, 72, lambda text: headline(210, 36, text, 54, GREEN, "end", 204), "COMBO", "콤보", "連擊")
    yield from each("shuffle_text", 520, 130, lambda text: headline(260, 65, text, 92, BLUE, max_width=500),
                    "SHUFFLE!", "블록 섞기!", "重新排列！")
    yield from each("warning_caution", 400, 200, caution, "WARNING", "경고", "警告")


def assets():
    yield picture(f"{FOLDER}/bg_top_cemetery.png", 720, 670, cemetery())
    yield picture(f"{FOLDER}/bg_middle.png", 720, 722, floor())
    yield picture(f"{FOLDER}/bg_bottom.png", 720, 54, wall())
    yield picture(f"{FOLDER}/bg_bottom_line.png", 720, 6, rect(0, 0, 720, 6, INK))
    yield picture(f"{FOLDER}/dim.png", 16, 16, rect(0, 0, 16, 16, INK, .7))
    yield picture(f"{FOLDER}/finish_background.png", 60, 100, rect(0, 0, 60, 100, NIGHT))
    yield picture(f"{FOLDER}/hp_blood_fx.png", 360, 361, blood())
    yield picture(f"{FOLDER}/warning.png", 720, 720, warning())
    yield centred(f"{FOLDER}/shuffle_image.png", 280, 280, shuffle_arrows())

    yield picture(f"{FOLDER}/healthpoint_panel.png", 720, 112, health_panel())
    yield picture(f"{FOLDER}/healthpoint_bg.png", 272, 24, gradient(box(0, 0, 272, 24, 5), PIT, SLATE.shade))
    yield picture(f"{FOLDER}/healthpoint_mono.png", 13, 24, health_strip())
    yield picture(f"{FOLDER}/gametime_number.png", 440, 52, digits(44, 52, lambda x, y, text: label(x, y, text, 49, BONE)))
    yield picture(f"{FOLDER}/combo_number.png", 440, 50,
                  digits(44, 50, lambda x, y, text: at(x, y, headline(0, 0, text, 49, YELLOW), scale=(1.2, 1))))

    for number, hue in ((3, GREEN), (2, YELLOW), (1, RED)):
        yield centred(f"{FOLDER}/ready_{number}.png", 300, 300, count(number, hue))
    yield from words()
