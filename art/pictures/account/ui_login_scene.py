"""The title screen: two rivals under the moon, and the hand that rises between them."""
import random

from fighters import figure
from kit import (GREEN, INK, PIT, PURPLE, RED, STEEL, WOOD, YELLOW, at, blob, box, button, centred, cord, darker, flat,
                 gauge_bar, glow, gradient, headline, hue_of, icons, inked, label, line, localized, mirrored, oval,
                 picture, polygon, rivet, scenery, solid)

FOLDER = "ui_login_scene"
EARTH = hue_of("#4b3350")
SIGN = darker(WOOD, .3)


def backdrop():
    horizon = 900
    night = scenery.graveyard(720, 1280, horizon, moon_at=(360, 668, 196), seed=8)
    bats = "".join(at(x, y, scenery.bat(flap), turn, scale) for x, y, flap, turn, scale in (
        (300, 560, 1, -14, .8), (410, 610, -.6, 12, .55), (368, 520, .2, 4, .4), (70, 480, -1, -18, .7),
        (650, 470, .8, 16, .6)))
    rivals = (at(160, 984, figure.fighter("gang"), scale=.96)
              + at(596, 984, figure.fighter("barbarian"), scale=.96, flip=True))
    return night + bats + scenery.vignette(720, 1280, .55) + glow(360, 1090, 250, GREEN.base, .5) + rivals


def grave():
    """The heap of earth in front of the hand, which is also the dark ground under the buttons."""
    rng = random.Random(5)
    ridge = "M-20 250V132Q60 104 150 118Q220 108 262 78Q300 62 326 80Q360 92 394 80Q424 60 462 80Q506 110 574 118" \
            "Q660 102 740 130V250Z"
    clods = "".join(solid(oval(rng.uniform(150, 570), rng.uniform(124, 160), size * 1.4, size), EARTH, 3, 3)
                    for size in (rng.uniform(5, 10) for _ in range(9)))
    stones = at(62, 134, scenery.tombstone(1), -10, 1.6) + at(664, 134, scenery.tombstone(0), 9, 1.6)
    props = (at(124, 140, scenery.candle()) + at(590, 150, scenery.pumpkin(), scale=.9)
             + at(182, 136, icons.bone(), 62, .6))
    return (stones + solid(ridge, EARTH, 12, 6) + clods + props
            + gradient(box(0, 140, 720, 100), (0, INK, 0), (1, INK, .85)))


def hand():
    """260 by 420; the grave hides the bottom of the sleeve."""
    skin = ("M92 330L90 222Q60 202 46 172L14 140Q2 118 22 112Q34 110 46 122L74 146L70 110L50 52Q48 28 68 28Q80 30 86 48"
            "L106 104L108 30Q112 8 128 10Q142 14 142 32L144 102L166 44Q176 26 190 34Q202 42 196 60L180 118L212 86"
            "Q228 74 238 86Q246 98 234 112L196 160Q188 204 164 224L168 330Z")
    nails = "".join(at(x, y, inked(blob([(-9, 12), (-9, -8), (0, -20), (9, -8), (9, 12)]), PURPLE.base, 3), turn)
                    for x, y, turn in ((22, 124, -44), (66, 42, -18), (125, 26, 0), (182, 48, 20), (226, 94, 44)))
    creases = line("M92 150Q128 134 170 150M96 176Q114 186 116 206M66 84l22 -7M112 66h26M162 80l22 7", 3.5, GREEN.shade)
    stitches = line("M92 246Q128 260 164 244M106 240l-3 20M128 244v20M148 240l4 20", 4)
    sleeve = polygon([(72, 430), (76, 280), (94, 300), (106, 276), (126, 302), (146, 278), (160, 298), (182, 276),
                      (188, 430)])
    return solid(skin, GREEN, 10, 6) + creases + nails + stitches + solid(sleeve, darker(PURPLE, .2), 8, 6)


def sign():
    """700 by 410, hanging from the top edge; the name is stamped about (350, 258)."""
    links = "".join(cord(oval(0, y, 9, 16), 4, STEEL.shade, 3) + cord(f"M0 {y + 12}v18", 5, STEEL.base, 3)
                    for y in range(-6, 150, 42))
    planks = "".join(solid(polygon([(left, y), (right, y - lean), (right - 14, y + 34), (right + 4, y + 76 - lean),
                                    (left - 4, y + 76), (left + 16, y + 42)]), SIGN, 9, 6)
                     + line(f"M{left + 50} {y + 22}h120m250 30h130", 3, SIGN.shade)
                     for left, right, y, lean in ((44, 660, 298, -4), (16, 686, 222, 2), (36, 668, 148, 5)))
    crest = at(0, 0, icons.crossbones(), scale=2.3) + at(0, -8, icons.skull(), scale=1.6)
    fittings = mirrored(at(230, 0, links) + rivet(230, 168, 10) + rivet(280, 342, 7))
    return planks + at(350, 0, fittings) + at(350, 122, crest)


def blood():
    rng = random.Random(2)
    splash = blob([(-320, -6), (-280, -70), (-190, -44), (-120, -84), (0, -56), (110, -86), (200, -48), (290, -74),
                   (326, 10), (270, 70), (150, 52), (40, 78), (-90, 54), (-250, 76)])
    drips = "".join(cord(f"M{x} 40v{rng.randint(44, 96)}", rng.randint(10, 17), RED.shade, 0)
                    for x in (-246, -196, 190, 232))
    drops = "".join(flat(oval(rng.uniform(-310, 310), rng.choice((-1, 1)) * rng.uniform(76, 98), rng.uniform(3, 8)),
                         RED.shade) for _ in range(16))
    return flat(splash, RED.shade) + drips + drops


def title():
    return at(0, 0, headline(0, -6, "Quibblecrest", 128, GREEN, max_width=620)
              + headline(0, 82, "Zombie Puzzle Battle", 38, YELLOW), -2)


def loading_track():
    """The gauge lies in it from (37, 22) to (483, 44)."""
    return solid(box(24, 10, 472, 46, 23), SIGN, 5, 5) + flat(box(35, 20, 450, 26, 10), PIT)


def assets():
    yield picture(f"{FOLDER}/ani/bg.jpg", 720, 1280, backdrop())
    yield picture(f"{FOLDER}/login_bg.png", 720, 1280, backdrop())
    yield picture(f"{FOLDER}/ani/grave.png", 720, 240, grave())
    yield picture(f"{FOLDER}/ani/hand.png", 260, 420, hand())
    yield picture(f"{FOLDER}/ani/title_bg.png", 700, 410, sign())
    yield centred(f"{FOLDER}/ani/blood.png", 680, 310, blood())
    yield centred(f"{FOLDER}/ani/title.png", 680, 240, title())
    yield picture(f"{FOLDER}/ani/loading_bg.png", 526, 66, loading_track())
    yield picture(f"{FOLDER}/ani/loading_gage.png", 446, 22, gauge_bar(0, 0, 446, 22, GREEN))
    yield picture(f"{FOLDER}/ani/loading_cursor.png", 52, 60, at(24, 32, icons.skull(), scale=.7))
    yield picture(f"{FOLDER}/btn_login.png", 340, 108, button(0, 0, 340, 108, YELLOW, "PLAY", size=58))
    yield centred(f"{FOLDER}/login_china_game_info_text.png", 640, 40,
                  label(0, 0, "Play in moderation. Even the undead need their rest.", 20, STEEL.base, max_width=630))
    yield from localized(f"{FOLDER}/loading_text.png", 300, 52, lambda text: label(150, 26, text, 34, max_width=290),
                         en="Loading...", ko="불러오는 중...", cn="載入中...")
