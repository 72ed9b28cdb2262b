"""The screen that introduces two fighters: moonlit for a stage, and under a blood moon for versus."""
from kit import (BLUE, GREEN, INK, PALE, PURPLE, RED, SLATE, STONE, WOOD, YELLOW, at, box, centred, darker, effects,
                 glow, gradient, headline, icons, inked, label, line, localized, mirrored, oval, panel, picture,
                 rivet, scenery, solid, spikes, well)

FOLDER = "ui_gameloding_img"
BLOOD_SKY = ("#1f0f33", "#7a2450", "#ff7a4a")
PLINTH_HEIGHT = 400


def backdrop(colours, light):
    return (scenery.graveyard(720, 1280, 760, colours, moon_at=(360, 400, 130), seed=8)
            + at(360, 400, effects.sunburst(520, light, 14, .16))
            + at(250, 300, scenery.bat(.7), -14, .8) + at(520, 262, scenery.bat(-.5), 12, .55)
            + scenery.vignette(720, 1280, .7))


def name_board(left, right, top):
    """720 x 200: a pennant for each name, hanging on chains from `top` down."""
    def pennant(hue):
        chains = "".join(line(oval(x, y, 5, 9), 8) + line(oval(x, y, 5, 9), 3, STONE.light)
                         for x in (70, 250) for y in range(0, top + 8, 16))
        return chains + solid(f"M10 {top}H340L326 182H10L28 {(top + 182) / 2}Z", darker(hue, .3), 8, 5)

    return gradient(box(0, 0, 720, 200), (0, INK, .7), (1, INK, 0)) + pennant(left) + at(720, 0, pennant(right), flip=True)


def versus_mark():
    return (glow(0, 0, 100, YELLOW.base, .6) + solid(spikes(0, 0, 78, 58, 11), RED, 7, 5)
            + at(0, 0, headline(0, 0, "VS", 78, YELLOW), -8))


def plinth(hue, plaque):
    """344 wide: the tomb on which a fighter stands, with a field for each of its two figures."""
    def field(y):
        # The figures are red and green, which need a light ground.
        top = PLINTH_HEIGHT - y - 29
        return well(32, top, 280, 58, SLATE, 14) + solid(box(194, top + 7, 110, 44, 10), PALE, 4, 3)

    cracks = line("M300 52l-10 14l8 10l-9 14M24 210l12 6l-3 14", 3, hue.shade)
    return (panel(12, 20, 320, 366, hue, 14, 9, 5) + cracks + panel(0, 8, 344, 44, hue, 12, 7, 5)
            + panel(0, 368, 344, 32, hue, 10, 6, 5) + plaque + field(135) + field(66)
            + "".join(rivet(x, 72) for x in (32, 312)))


def stage_plaque():
    wing = at(66, 4, icons.bone(), 45, .95)
    return (well(52, 84, 240, 128, SLATE, 56)
            + at(172, 148, glow(0, 0, 76, GREEN.base, .35) + mirrored(wing) + at(0, 0, icons.skull(eyes=GREEN.shade), scale=1.45)))


def league_plaque():
    swords = at(0, 0, icons.sword(), scale=.75) + at(0, 0, icons.sword(), scale=.75, flip=True)
    return at(172, 88, swords) + well(24, PLINTH_HEIGHT - 244 - 38, 296, 76, darker(WOOD, .45), 20)


def mound():
    turf = ("M-140 4Q-136 -22 -70 -24H70Q136 -22 140 4Q140 20 124 16Q116 34 98 20Q80 28 62 20Q48 40 30 22Q8 30 -12 22"
            "Q-30 36 -48 21Q-70 28 -86 20Q-104 36 -118 17Q-140 22 -140 4Z")
    tufts = "".join(at(x, -16, scenery.grass(GREEN.shade), scale=.9) for x in (-112, 108))
    return tufts + solid(turf, darker(GREEN, .35), 7, 5)


def figure_name(icon, text):
    return at(22, 24, icon, scale=.62) + label(46, 24, text, 26, anchor="start", max_width=100)


def thunderbolt(hue):
    """400 x 1160; it strikes down the middle of the screen, which is at x = 250."""
    forks = (effects.lightning((246, 380), (110, 600), hue, 3, 4, 20) + effects.lightning((256, 560), (380, 760), hue, 4, 4, 18))
    return (at(250, 580, glow(0, 0, 150, hue.light, .55), scale=(1, 3.8)) + forks
            + effects.lightning((250, 0), (250, 1140), hue, 2, 11, 34, 12))


def assets():
    yield picture(f"{FOLDER}/single_match_bg.jpg", 720, 1280, backdrop(scenery.DUSK, PURPLE.light))
    yield picture(f"{FOLDER}/gameloading_bg.jpg", 720, 1280, backdrop(BLOOD_SKY, YELLOW.light))
    yield picture(f"{FOLDER}/single_match_top_bg.png", 720, 200, name_board(GREEN, PURPLE, 86))
    yield picture(f"{FOLDER}/match_top_bg.png", 720, 200, name_board(BLUE, RED, 72))
    yield picture(f"{FOLDER}/single_match_status_bg.png", 344, PLINTH_HEIGHT, plinth(STONE, stage_plaque()))
    yield picture(f"{FOLDER}/match_status_bg.png", 344, PLINTH_HEIGHT, plinth(STONE, league_plaque()))
    yield picture(f"{FOLDER}/single_match_lightning.png", 400, 1160, thunderbolt(BLUE))
    yield picture(f"{FOLDER}/match_lightning.png", 400, 1160, thunderbolt(YELLOW))
    yield centred(f"{FOLDER}/match_vs.png", 200, 200, versus_mark())
    yield centred(f"{FOLDER}/match_ground.png", 290, 84, mound())
    yield picture(f"{FOLDER}/tip_bg.png", 59, 50, inked(box(2, 2, 55, 46, 12), SLATE.shade, 4)
                  + line(box(5, 5, 49, 40, 9), 2, STONE.base))
    yield from localized(f"{FOLDER}/match_power.png", 150, 48, lambda text: figure_name(icons.sword(), text),
                         en="Power", ko="공격력", cn="攻擊力")
    yield from localized(f"{FOLDER}/match_hp.png", 150, 48, lambda text: figure_name(icons.heart(), text),
                         en="Health", ko="체력", cn="體力")
