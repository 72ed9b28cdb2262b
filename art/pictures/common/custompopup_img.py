"""The frame of the message popup and the chains that it hangs from."""
from kit import (PALE, STEEL, STONE, WOOD, Hue, at, box, centred, clipped, cord, darker, icons, oval, panel, picture,
                 rivet, scenery, solid, well)
from pictures.common.common_dialog import plate

FOLDER = "custompopup_img"
SIZE = 210  # stretched through the 10 x 10 square at its middle, so ornaments keep to the corners
BORDER = 24
CHAIN_SIZE = (440, 480)
LINK_PITCH = 56

# Darker than other wells, since the package popups write on it in a muted blue.
FIELD = Hue("#2a1f45", "#181029", "#0d0817")
IRON = darker(STEEL, .3)


def corner_plate():
    return (solid("M3 62V32Q3 3 32 3H62V26H40Q26 26 26 40V62Z", IRON, 3, 5) + rivet(50, 14, 4, STEEL)
            + rivet(14, 50, 4, STEEL))


def frame():
    inner = SIZE - 2 * BORDER
    web = clipped(box(BORDER, BORDER, inner, inner, 16), at(BORDER, BORDER, scenery.cobweb(72, opacity=.2)))
    plates = "".join(at(x, y, corner_plate(), scale=(-1 if x else 1, -1 if y else 1))
                     for x in (0, SIZE) for y in (0, SIZE))
    skulls = "".join(at(x, 22, icons.skull(), turn, .62) for x, turn in ((22, -14), (SIZE - 22, 14)))
    return panel(0, 0, SIZE, SIZE, STONE, 30, 7) + well(BORDER, BORDER, inner, inner, FIELD) + web + plates + skulls


def chain(length):
    heights = range(0, length + LINK_PITCH, LINK_PITCH)
    return ("".join(cord(oval(0, y, 11, 19), 6, IRON.base, 3.5) for y in heights)
            + "".join(solid(box(-5.5, y + 9, 11, LINK_PITCH - 18, 5), IRON, 2, 3.5) for y in heights))


def assets():
    yield picture(f"{FOLDER}/background.png", SIZE, SIZE, frame())
    width, height = CHAIN_SIZE
    yield picture(f"{FOLDER}/title_chain.png", width, height,
                  at(20, 0, chain(height)) + at(width - 20, 0, chain(height)))
    yield centred(f"{FOLDER}/title_plate.png", 180, 92, at(0, 0, plate(150, WOOD), scale=1.12))
    yield picture(f"{FOLDER}/message_plate.png", 120, 120, panel(0, 0, 120, 120, PALE, 18, 6, 5))
