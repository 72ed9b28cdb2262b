"""The battle's result screen, and the advice that follows a defeat."""
import math

from fighters import figure
from fighters.motion import poses
from kit import (BLUE, GREEN, ORANGE, PURPLE, RED, SLATE, STEEL, STONE, YELLOW, at, box, button,
                 button_pair, centred, clipped, darker, effects, faded, flat, frame_grid, gauge_bar,
                 gauge_track, glow, gradient, headline, icons, label, line, localized, oval, picture, polygon, rivet,
                 scenery, sheet, solid, well)

FOLDER = "ui_gameresult_scene"
TITLE = (354, 118)
GAUGE = (168, 38)


def night_window(w, h, horizon, content="", moon_at=None):
    """A graveyard seen through a rounded opening."""
    opening = box(3, 3, w - 6, h - 6, 18)
    return clipped(opening, scenery.graveyard(w, h, horizon, moon_at=moon_at, seed=8) + content) + line(opening, 5)


def blood():
    drips = "".join(box(x, 20, 15, length, 7.5) + oval(x + 7.5, 18 + length, 10) for x, length in ((-84, 74), (52, 88)))
    drops = "".join(oval(x, y, r) for x, y, r in ((-150, -78, 9), (146, -84, 12), (160, 66, 8), (-30, 122, 7)))
    return flat(drips + drops, RED.shade) + at(0, 0, flat(effects.splat(118, 13, 4), RED.shade), scale=(1.5, 1))


def victory_glow(frame):
    stars = (((-150, -92, 16), (128, -112, 12), (168, 70, 17), (-96, 104, 11)),
             ((-104, -122, 11), (164, -70, 17), (104, 112, 12), (-160, 66, 16)))[frame]
    return (effects.sunburst(184, YELLOW.light, 12, .9, turn=15 * frame) + glow(0, 0, 150, YELLOW.base, .5)
            + "".join(effects.sparkle(*star) for star in stars))


def cracking(text):
    """The word whole, cracked, and fallen apart."""
    word = headline(0, -3, text, 96, STEEL, max_width=316)
    crack = [(14, -70), (-8, -24), (12, -4), (-10, 20), (2, 70)]
    left = polygon(crack + [(-200, 70), (-200, -70)])
    right = polygon(crack + [(200, 70), (200, -70)])

    def halves(gap, tilt):
        return at(-gap, 0, clipped(left, word), -tilt) + at(gap, 0, clipped(right, word), tilt)

    return frame_grid(*TITLE, 3, [word, halves(3, 1), halves(9, 4)])


def figure_row():
    skull = at(470, 35, faded(icons.skull(STONE), .6), 8, .6)
    return well(3, 3, 534, 64, radius=20) + rivet(24, 35) + rivet(516, 35) + skull


def spoils_box(w, h):
    """A quiet plot, dark enough for the figures that are laid over it."""
    opening = box(5, 5, w - 10, h - 10, 16)
    far = (scenery.hills(w, h - 50, h, SLATE.shade, 14) + at(0, h - 36, scenery.fence(w, 44, SLATE.shade))
           + at(120, 62, scenery.bat(.6, SLATE.light), -10, .8) + at(470, 44, scenery.bat(-.4, SLATE.light), 12, .55))
    near = at(44, h - 8, scenery.tombstone(1), -7) + at(96, h - 10, scenery.candle(20), scale=.8)
    webs = scenery.cobweb(84) + at(w, 0, scenery.cobweb(60), flip=True)
    return well(3, 3, w - 6, h - 6, radius=18) + clipped(opening, far + near + webs)


def friendly_match(text):
    """Two heads over crossed swords, where a league battle has its figures."""
    swords = at(230, 84, icons.sword(), scale=1.5) + at(230, 84, icons.sword(), scale=(-1.5, 1.5))
    heads = at(104, 86, icons.zombie_head(), 8, 2) + at(356, 86, icons.zombie_head(BLUE), -8, (-2, 2))
    return swords + heads + headline(230, 186, text, 50, YELLOW, max_width=440)


def spinning_coin(t):
    return at(0, 0, icons.coin(), scale=(.88 * max(abs(math.cos(t * math.pi)), .16), .88))


def advice(text):
    dazed = "".join(at(x, y, icons.star(), turn, size)
                    for x, y, turn, size in ((206, 150, -15, .5), (392, 138, 20, .6), (422, 204, 5, .4)))
    beaten = at(290, 440, figure.fighter("default", pose=poses.GROGGY), scale=.84)
    shade = gradient(box(0, 420, 600, 504), (0, SLATE.shade, 0), (.12, SLATE.shade, .85), (1, SLATE.shade, 1))
    return (night_window(600, 924, 340, shade + beaten + dazed, moon_at=(500, 190, 46))
            + headline(300, 62, text, 66, YELLOW, max_width=550))


def advice_button(name, hue, icon):
    return button_pair(f"{FOLDER}/recommendpopup_{name}", 540, 130,
                       lambda pressed: button(0, 0, 540, 130, hue, pressed=pressed, icon=at(184, 0, icon, scale=1.35)))


def assets():
    yield picture(f"{FOLDER}/result_scenery.png", 600, 350, night_window(600, 350, 240, moon_at=(70, 56, 30)))
    yield centred(f"{FOLDER}/result_blood.png", 400, 290, blood())
    yield sheet(f"{FOLDER}/result_win_fx.png", 500, 372, 2, [victory_glow(0), victory_glow(1)])
    yield from localized(f"{FOLDER}/result_win_text.png", 354, 150,
                         lambda text: at(177, 72, headline(0, 0, text, 112, YELLOW, max_width=330), -5),
                         en="WIN!", ko="승리!", cn="勝利!")
    yield from localized(f"{FOLDER}/result_lose_text.png", 3 * TITLE[0], TITLE[1], cracking,
                         en="LOSE", ko="패배", cn="敗北")
    yield from localized(f"{FOLDER}/result_draw_text.png", *TITLE,
                         lambda text: headline(177, 56, text, 96, BLUE, max_width=330),
                         en="DRAW", ko="무승부", cn="平手")

    yield picture(f"{FOLDER}/result_info_box_1.png", 540, 70, figure_row())
    yield picture(f"{FOLDER}/result_info_box_2.png", 600, 310, spoils_box(600, 310))
    yield from localized(f"{FOLDER}/result_friendly_match.png", 460, 230, friendly_match,
                         en="Friendly match", ko="친선 경기", cn="友誼賽")
    for name, texts in (("wins", {"en": "Win streak", "ko": "연승", "cn": "連勝"}),
                        ("league_point", {"en": "League points", "ko": "리그 점수", "cn": "聯賽積分"})):
        yield from localized(f"{FOLDER}/result_{name}_text.png", 250, 56,
                             lambda text: label(6, 27, text, 34, anchor="start", max_width=240), **texts)
    # The result screen starts the gauge at x 210 and stands a chest 155 wide about x 460, so it ends short of 382.
    yield picture("ui_battlewaitingroom_scene/league_chest_gage_bg.png", GAUGE[0], GAUGE[1],
                  gauge_track(2, 2, GAUGE[0] - 4, GAUGE[1] - 4))
    yield picture("ui_battlewaitingroom_scene/league_chest_gage.png", GAUGE[0] - 8, 32,
                  gauge_bar(2, 3, GAUGE[0] - 12, 26, GREEN))

    yield centred(f"{FOLDER}/result_coin_bg.png", 150, 150,
                  effects.sunburst(74, YELLOW.light, 10, .9) + solid(oval(0, 0, 44), darker(ORANGE, .45), 5, 4))
    yield sheet(f"{FOLDER}/result_coin_ani.png", 58, 58, 5, effects.loop(5, spinning_coin))
    yield sheet(f"{FOLDER}/result_num.png", 30, 36, 10,
                [at(0, -1, label(0, 0, str(digit), 36, YELLOW.light), scale=(1.15, 1)) for digit in range(10)])

    yield from localized(f"{FOLDER}/recommendpopup_bg.png", 600, 924, advice,
                         en="Get stronger!", ko="더 강해지세요!", cn="變得更強吧!")
    yield from advice_button("inven", GREEN, at(-10, 0, icons.sword()) + at(26, 4, icons.arrow(), -90, .6))
    yield from advice_button("shop", BLUE, icons.chest())
    yield from advice_button("package", PURPLE, icons.gift(RED))
