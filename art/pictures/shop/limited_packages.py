"""The sale of the limited characters, and the popup that presents a skin or wings."""
from fighters import figure
from fighters.motion import poses
from kit import (BLUE, ICE, INK, PALE, PURPLE, RED, SLATE, STONE, YELLOW, at, box, button, button_pair, centred, clipped,
                 darker, effects, faded, glow, gradient, icons, line, oval, panel, picture, pill, rect, ribbon,
                 round_button, scenery, solid, tinted)
from pictures.common.ui_chest import closed_chest

FOLDER = "ui_limited_character_package_popup"
STAGE = 720, 684
FIGURE = 480, 440
CARD = 344, 196
# Set number -> outfit, skin, colour.
CHARACTERS = {8: ("samurai", 10801, RED), 2: ("witch", 10201, BLUE)}


def stage():
    width, height = STAGE
    band = gradient(box(0, height - 140, width, 140), (0, INK, 0), (.35, INK, .7), (1, INK, .85))
    return scenery.graveyard(width, height, 470, moon_at=(360, 240, 90)) + band


def part_sockets():
    """Hangs from y 550 of the stage; each socket lies under one of the four parts."""
    return "".join(solid(oval(x, y, 68), STONE, 7) + solid(oval(x, y, 55), SLATE, -4, 4)
                   for x in (105, 616) for y in (72, 254))


def standing(drawing):
    return at(FIGURE[0] / 2 - 16, FIGURE[1] - 18, drawing, 0, .92)


def card(outfit, skin, hue):
    width, height = CARD
    goods = (at(250, 108, effects.sunburst(150, hue.light, opacity=.55)) + at(264, 104, figure.portrait(outfit, 116, skin=skin))
             + at(188, 122, closed_chest(1), -6, .4))
    return panel(0, 0, width, height, darker(hue, .35), 20, 7, 5) + clipped(box(6, 6, width - 12, height - 16, 16), goods)


def sale():
    yield picture(f"{FOLDER}/limit_character_bg.png", *STAGE, stage())
    yield picture(f"{FOLDER}/limit_character_bg_dim.png", *STAGE, rect(0, 0, *STAGE, INK, .6) + glow(360, 350, 250, PURPLE.light, .6))
    yield picture(f"{FOLDER}/limit_buy_parts_bg.png", 720, 330, part_sockets())
    yield centred(f"{FOLDER}/limit_parts_effect.png", 180, 180, effects.sunburst(88, YELLOW.light) + glow(0, 0, 64, YELLOW.base, .8))
    yield picture(f"{FOLDER}/limit_time_bg.png", 400, 56, pill(0, 2, 400, 52))

    for group, (outfit, skin, hue) in CHARACTERS.items():
        fighter = figure.fighter(outfit, skin=skin)
        yield picture(f"{FOLDER}/limit_character_{group}.png", *FIGURE, standing(fighter))
        yield picture(f"{FOLDER}/limit_buy_character_dim_{skin}.png", *FIGURE, standing(tinted(fighter, INK, .7)))
        yield picture(f"{FOLDER}/limit_get_character_{skin}.png", *FIGURE,
                      glow(240, 240, 180, hue.light) + standing(figure.fighter(outfit, pose=poses.ROAR, skin=skin)))
        yield picture(f"{FOLDER}/limit_box_{group}.png", *CARD, card(outfit, skin, hue))

    yield picture(f"{FOLDER}/limit_box_belt.png", 100, 100, solid("M2 48L48 2H96L2 96Z", PURPLE, 3, 4))
    yield from button_pair(f"{FOLDER}/limit_button", 128, 68, lambda pressed: button(0, 0, 128, 68, YELLOW, pressed=pressed))
    yield from button_pair(f"{FOLDER}/limit_question", 56, 56,
                           lambda pressed: round_button(28, 28, 24, STONE, at(0, 0, icons.question(), 0, .5), pressed))
    yield from button_pair(f"{FOLDER}/limit_buy_button_back", 96, 96,
                           lambda pressed: round_button(48, 48, 44, BLUE, at(0, 0, icons.chevron(), flip=True), pressed))
    yield picture(f"{FOLDER}/limit_question_info_text_bg.png", 90, 90, panel(0, 0, 90, 90, PALE, 18, 5, 4))


def presentation():
    yield picture(f"{FOLDER}/limit_get_bg.jpg", 560, 432, scenery.graveyard(560, 432, 320, moon_at=(450, 110, 56)))
    yield picture(f"{FOLDER}/limit_get_title.png", 480, 124, ribbon(0, 10, 480, 96, RED))
    yield picture(f"{FOLDER}/limit_get_line.png", 560, 6, line("M3 3H557", 4, YELLOW.shade))
    flakes = "".join(at(x, y, faded(icons.snowflake(), .8), x, scale)
                     for x, y, scale in ((-190, -90, .8), (170, -30, 1), (-150, 90, .6), (210, 120, .7)))
    yield centred(f"{FOLDER}/limit_get_character_effect_10201.png", 576, 598, at(4, 40, effects.sunburst(256, ICE.base)) + flakes)


def assets():
    yield from sale()
    yield from presentation()
