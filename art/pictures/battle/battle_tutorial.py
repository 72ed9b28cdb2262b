"""What the battle tutorials show: spotlights on the board, and the cards above the dialog."""
from fighters import figure
from fighters.motion import poses
from kit import (BLUE, GREEN, ICE, RED, SLATE, STEEL, WOOD, YELLOW, at, box, centred, cut_out, effects, faded, flat,
                 glow, icons, line, panel, polygon, solid, spikes, well)
from pictures.battle.game_block import MONSTERS, block
from pictures.battle.item_block import ITEMS, medallion

CELL = 102

# The outline of each spotlight, as corners of the board's grid: (0, 0) is the bottom left corner of the board.
SPOTLIGHTS = {
    "3_pop": [(3, 2), (4, 2), (4, 5), (3, 5), (3, 4), (2, 4), (2, 3), (3, 3)],
    "4_pop": [(3, 2), (4, 2), (4, 6), (3, 6), (3, 5), (2, 5), (2, 4), (3, 4)],
    "5_pop": [(1, 4), (6, 4), (6, 5), (4, 5), (4, 6), (3, 6), (3, 5), (1, 5)],
    "6_pop": [(3, 3), (4, 3), (4, 5), (6, 5), (6, 6), (4, 6), (4, 7), (3, 7), (3, 6), (2, 6), (2, 5), (3, 5)],
    "6_pop_use": [(3, 2), (4, 2), (4, 3), (5, 3), (5, 4), (4, 4), (4, 5), (3, 5), (3, 4), (2, 4), (2, 3), (3, 3)],
}


def spotlight(corners):
    hole = polygon([((column - 3.5) * CELL, (3.5 - row) * CELL) for column, row in corners])
    night = flat(box(-360, -3.5 * CELL, 720, 7 * CELL), "#0b0614", 0.72)
    return cut_out(hole, night + line(hole, 26, YELLOW.base, 0.35)) + line(hole, 8, YELLOW.light)


def card(width, height):
    return panel(-width / 2, -height / 2, width, height, WOOD, 16, 5, 3) + well(
        9 - width / 2, 9 - height / 2, width - 18, height - 22, SLATE, 10, 2
    )


def three_in_a_row():
    draw, hue = MONSTERS["red"]
    row = "".join(at(x, -2, block(draw, hue), scale=0.52) for x in (-54, 0, 54))
    return card(200, 84) + glow(0, 0, 36, YELLOW.base, 0.5) + row


def punch():
    hero = at(-48, 44, figure.fighter("default", pose=poses.POINT, weapon="none"), scale=0.24)
    punk = at(46, 44, figure.fighter("gang", pose=poses.FLINCHES[2]), scale=0.24, flip=True)
    return card(240, 124) + hero + punk + solid(spikes(4, -6, 19, 9, 8), YELLOW, 2, 2)


def victim(pose, behind="", before="", outfit="gang"):
    return behind + at(0, 58, figure.fighter(outfit, pose=pose), scale=0.29, flip=True) + before


def frozen():
    ice = solid(polygon([(-42, 60), (-48, -20), (-24, -58), (20, -62), (46, -26), (42, 60)]), ICE, 4, 2.5)
    return victim(poses.COWER, before=faded(ice, 0.55) + effects.sparkle(32, -44, 10))


def shocked():
    bolts = "".join(effects.lightning((x, -60), (-x / 2, 50), YELLOW, seed=x, width=2) for x in (-36, 40))
    return victim(poses.FLAIL, glow(0, 0, 58, YELLOW.base), bolts)


def smoked():
    return victim(poses.COWER, before=effects.billow([(-26, -14, 17), (0, -24, 21), (27, -12, 17), (2, -6, 17)], STEEL))


def healed():
    hearts = "".join(
        at(x, y, icons.heart(), scale=size) for x, y, size in [(-44, -30, 0.36), (44, -8, 0.3), (36, -46, 0.24)]
    )
    return victim(poses.CHEER, glow(0, 0, 58, GREEN.base), hearts, "default")


def reflected():
    glass = faded(solid(box(-44, -56, 16, 112, 8), BLUE, 3, 2.5), 0.9)
    return at(12, 0, victim(poses.LAUGH, before=glass + solid(spikes(-48, -4, 15, 7, 7), YELLOW, 2, 2)))


# Item: the colour that leaves it behind, and what it does.
LESSONS = {
    "freeze": ("blue", frozen),
    "electric": ("yellow", shocked),
    "smoke": ("purple", smoked),
    "heal": ("red", healed),
    "mirror": ("green", reflected),
}


def item_card(item):
    colour, outcome = LESSONS[item]
    icon, hue = ITEMS[item]
    run = "".join(at(-126 + 27 * index, -46, block(*MONSTERS[colour]), scale=0.27) for index in range(5))
    return (
        card(320, 170)
        + run
        + at(-72, -20, icons.chevron(), 90, 0.26)
        + at(-72, 28, medallion(icon(), hue, 2), scale=0.78)
        + at(-6, 24, icons.arrow(), scale=0.5)
        + at(80, 4, outcome())
    )


def assets():
    for name, corners in SPOTLIGHTS.items():
        yield centred(f"ui_game_scene/game_tutorial_guide_{name}.png", 180, 180, spotlight(corners), scale=0.25)
    yield centred("ui_chat_dialog/chat_dialog_3_pop.png", 200, 84, three_in_a_row())
    yield centred("ui_chat_dialog/chat_dialog_3_pop_line.png", 48, 48, at(-5, -8, icons.arrow(RED), 90, 0.5))
    yield centred("ui_chat_dialog/chat_dialog_3_pop_attack.png", 240, 124, punch())
    for item in LESSONS:
        yield centred(f"ui_chat_dialog/chat_dialog_battle_tutorial_item_{item}.png", 320, 170, item_card(item))
