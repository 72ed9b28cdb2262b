"""The character shop: its shelves and slots, and the skull that a new part is revealed from."""
from kit import (INK, PALE, PURPLE, RED, SLATE, STONE, WOOD, YELLOW, at, box, centred, effects, flat, glow,
                 gradient, icons, line, mirrored, oval, panel, picture, ribbon, scenery, sheet, solid, well)

FOLDER = "ui_zombieshop_scene"
SHELVES = "ui_shop_scene"
SLOT = 186, 318


def slot_card():
    width, height = SLOT
    return (panel(0, 0, width, height, STONE, 22, 8, 5) + well(14, 80, width - 28, 156)
            + glow(width / 2, 146, 66, PURPLE.base, .45) + well(12, 246, width - 24, 58, radius=22))


def reveal_skull(kind, hue):
    """Two frames, in which it waits and its eyes light up; and the crown of bone that flies off."""
    yield sheet(f"{FOLDER}/animation/{kind}_skull.png", 203, 198, 2,
                (at(0, 6, icons.skull(hue, eyes), 0, scale) for eyes, scale in ((INK, 2.8), (RED.base, 2.9))))
    horns = mirrored(solid("M70 30Q132 22 136 -46Q104 -6 56 -4Z", PALE, 6, 8))
    cap = solid("M-128 84C-112 -36 112 -36 128 84L92 62L62 86L30 62L0 86L-30 62L-62 86L-92 62Z", hue, 12, 10)
    yield centred(f"{FOLDER}/animation/{kind}_skull_top.png", 300, 190, horns + cap + line("M20 0L8 20L24 34", 6))


def tap_prompt():
    finger = solid("M-10 -34A11 11 0 0 1 12 -34V2Q44 -2 42 26Q40 56 12 58Q-14 58 -32 22Q-24 6 -10 22Z", PALE, 5, 5)
    return line(oval(1, -34, 24), 5, YELLOW.base) + line(oval(1, -34, 36), 3, YELLOW.light, .6) + finger


def assets():
    yield from reveal_skull("normal", PALE)
    yield from reveal_skull("rare", YELLOW)
    yield centred(f"{FOLDER}/touch_screen.png", 200, 150,
                  tap_prompt() + effects.sparkle(-70, -20, 14) + effects.sparkle(76, -40, 10))

    yield picture("ui_main_scene/main_scene_bg.jpg", 360, 640, at(0, 0, scenery.graveyard(720, 1280, 1060), 0, .5))
    yield picture(f"{SHELVES}/shop_item_box.png", *SLOT, slot_card())
    yield picture(f"{SHELVES}/shop_item_box_dim.png", *SLOT, flat(box(0, 0, *SLOT, 24), INK))
    yield picture(f"{SHELVES}/shop_bg_gradation.png", 90, 90,
                  gradient(box(0, 0, 90, 90, 16), (0, SLATE.light, 0), (1, SLATE.light, .8)))
    yield picture(f"{SHELVES}/shop_line.png", 624, 6, line("M4 3H620", 3, STONE.base))
    # The lettering stands 15 above the middle of these banners.
    for name, hue in (("character", PURPLE), (" chest", WOOD)):
        yield picture(f"{SHELVES}/shop_title_{name}.png", 400, 96, ribbon(0, 0, 400, 78, hue))
    for name, icon in (("gold", icons.coin()), ("cross", icons.cross())):
        yield centred(f"{SHELVES}/shop_money_{name}.png", 48, 48, icon, 44 / icons.SIZE)
