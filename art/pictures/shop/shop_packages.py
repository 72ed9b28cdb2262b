"""The shop's stall front and the pictures of the package detail and the package offers."""
from kit import (GREEN, PALE, PURPLE, RED, SLATE, STONE, WOOD, YELLOW, at, box, button, button_pair, centred, effects,
                 icons, inked, line, oval, solid, words)
from pictures.common.ui_chest import closed_chest

FOLDER = "ui_shop_scene"


def stall():
    """Stands behind the shop's frame; its sign carries the title and its boards the charge gauge."""
    boards = "".join(solid(box(x, -70, 75, 260, 4), SLATE, 3, 4) for x in range(-300, 300, 75))
    posts = solid(box(-322, -70, 30, 260, 6) + box(292, -70, 30, 260, 6), WOOD, 5)
    awning = "".join(solid(f"M{x * .9} -84h{67 * .9}L{x + 67} -30a33.5 26 0 0 1 -67 0Z", PALE if i % 2 else RED, 6, 4)
                     for i, x in enumerate(range(-335, 335, 67)))
    sign = (solid(box(-170, -166, 340, 88, 22), WOOD, 8) + at(-176, -122, icons.coin(), 0, 1.2)
            + at(176, -122, icons.cross(), 10, 1.3))
    return boards + posts + awning + sign


def rule(width):
    return line(f"M{4 - width / 2} 0H{width / 2 - 4}", 3, STONE[1])


def assets():
    yield centred(f"{FOLDER}/shop_popup_top.png", 684, 348, stall())
    yield centred(f"{FOLDER}/shop_package_detail_line.png", 440, 6, rule(440))
    yield centred(f"{FOLDER}/shop_package_detail_line_short.png", 196, 6, rule(196))
    yield from button_pair(f"{FOLDER}/shop_package_detail_btn_buy", 320, 96,
                           lambda pressed: button(0, 0, 320, 96, GREEN, pressed=pressed))
    yield centred(f"{FOLDER}/shop_content_package_discount_line.png", 84, 20, line("M-38 5L38 -5", 4, RED[1]))
    for name, icon in (("gold", icons.coin()), ("cross", icons.cross()), ("heart", icons.heart())):
        yield centred(f"{FOLDER}/shop_package_detail_icon_{name}.png", 92, 92, at(0, 0, icon, 0, 1.2))
    for chest_type, tier in ((1, 0), (2, 0), (3, 0), (4, 1), (5, 2), (6, 3), (7, 4)):
        yield centred(f"{FOLDER}/shop_package_detail_icon_chest_{chest_type}.png", 92, 92,
                      at(0, 0, closed_chest(tier), 0, .43))

    # The offers have one set of pictures for every language, so these speak in symbols.
    stars = effects.sparkle(-190, 0, 24) + effects.sparkle(190, 0, 24)
    # The chest and the heart are as red as the banner behind them.
    plaque = inked(box(-160, -42, 320, 84, 26), SLATE.shade, 4)
    yield centred(f"{FOLDER}/guild_package_title1.png", 440, 92, plaque + stars + at(-100, 2, closed_chest(2), -6, .5)
                  + words(-22, 20, "+", 56)
                  + at(34, 0, icons.coin(), 0, 1.1) + at(116, 2, icons.heart(), 8, 1.2))
    yield centred(f"{FOLDER}/guild_package_title2.png", 440, 92, plaque + stars + at(-96, 0, icons.cross(), -8, 1.15)
                  + words(-22, 20, "+", 56)
                  + at(34, 2, icons.skull(), 0, 1.1) + words(112, 22, "!!", 64, YELLOW[0]))
    yield centred(f"{FOLDER}/guild_package_cross.png", 280, 170, at(-78, 20, icons.cross(), -22, 1.8)
                  + at(78, 20, icons.cross(), 22, 1.8) + at(0, 0, icons.cross(), 0, 2.6))
    yield centred(f"{FOLDER}/guild_package_a.png", 110, 110, solid(oval(0, 0, 50), PURPLE, 7) + words(0, 25, "A", 72))
    slots = "".join(effects.sparkle(x, 0, r) for x, r in ((-130, 10), (-92, 16), (92, 16), (130, 10)))
    yield centred(f"{FOLDER}/guild_package_text2.png", 300, 64, slots + words(0, 18, "1 + 1", 52, YELLOW[1]))
    yield centred(f"{FOLDER}/guild_package_get.png", 160, 72, words(0, 12, "GET!", 44))
