"""The friends window."""
from fighters import figure
from kit import (BONE, INK, PALE, YELLOW, at, box, button, button_pair, centred, clipped, faded, inked, line, panel,
                 picture, scenery)

FOLDER = "ui_friend"
CARD = 538, 154
# Below the rule under the name, inside the slab's ink, as x, y, width and height.
LOWER_HALF = 6, 66, 526, 80


def pals():
    """Two pals facing each other, whole, on the left of the lower half, where no button of the row stands."""
    scale = .18
    return at(76, 142, figure.fighter("gang"), scale=scale) + at(168, 142, figure.fighter("witch"), scale=scale, flip=True)


def row():
    """A pale slab for dark lettering."""
    return (panel(0, 0, *CARD, PALE, 20, 8, 5) + line("M22 64H516", 3, PALE.shade)
            + clipped(box(*LOWER_HALF, 14), faded(pals(), .9) + at(214, 146, scenery.grass(PALE.shade))))


def waste_bin():
    return (inked("M-14 -10H14L11 19H-11Z", BONE) + line("M-5 -3V12M5 -3V12", 3, INK)
            + inked(box(-6, -23, 12, 9, 3), BONE) + inked(box(-18, -17, 36, 8, 3), BONE))


def assets():
    yield picture(f"{FOLDER}/friend_list_bg.png", *CARD, row())
    yield centred(f"{FOLDER}/icon_delete_n.png", 56, 64, at(0, -3, waste_bin()))
    yield centred(f"{FOLDER}/icon_delete_p.png", 56, 64, at(0, 3, waste_bin()))
    yield from button_pair("ui_signup/btn_select", 108, 72, lambda pressed: button(0, 0, 108, 72, YELLOW, pressed=pressed))
