"""The character shop: its slots and chests, and the skull that a new part is revealed from."""
from kit import INK, PALE, RED, YELLOW, at, icons, sheet

FOLDER = "ui_zombieshop_scene"


def reveal_skull(kind, hue):
    """Two frames: it waits, then its eyes light up."""
    yield sheet(f"{FOLDER}/animation/{kind}_skull.png", 203, 198, 2,
                (at(0, 6, icons.skull(hue, eyes), 0, scale) for eyes, scale in ((INK, 2.8), (RED.base, 2.9))))


def assets():
    yield from reveal_skull("normal", PALE)
    yield from reveal_skull("rare", YELLOW)
