"""The digit pictures that amounts are written with, and the price plates and buttons of a shop row."""
from kit import (BLUE, GREEN, WHITE, YELLOW, Hue, at, button, button_pair, centred, frame_grid, headline, icons,
                 localized, picture, pill)

FOLDER = "ui_moneyshop_scene"
DIGITS = "0123456789"
TINTABLE = Hue(WHITE, "#f1e9f7", WHITE)

# Set: (cell width, cell height, type size, hue). The digits of a set share one cell, so counters do not jitter.
DIGIT_SETS = {
    "normal_num": (24, 40, 32, TINTABLE),
    "buy_num": (24, 40, 32, YELLOW),
    "big_num": (34, 54, 46, YELLOW),
}
ROW_BUTTON = (128, 92)
PRICE_PLATE = (136, 52)


def digit(character, size, hue):
    return headline(0, 0, character, size, hue)


def digit_sets():
    for name, (width, height, size, hue) in DIGIT_SETS.items():
        stem = f"{FOLDER}/{name}/num"
        for character in DIGITS:
            yield centred(f"{stem}_{character}.png", width, height, digit(character, size, hue))
        # In a text of digits, "c" stands for the decimal point and "s" for the slash.
        yield centred(f"{stem}_c.png", width // 2, height, digit(".", size, hue))
        yield centred(f"{stem}_s.png", width - 4, height, digit("/", size * .85, hue))


def price_plate(sign):
    width, height = PRICE_PLATE
    return pill(6, 3, width - 6, height - 6) + at(22, height / 2, sign)


def assets():
    yield from digit_sets()
    width, height, size, hue = DIGIT_SETS["normal_num"]
    yield picture(f"{FOLDER}/normal_num/shop_normal_num.png", width * len(DIGITS), height,
                  frame_grid(width, height, len(DIGITS), (digit(character, size, hue) for character in DIGITS)))
    yield from localized(f"{FOLDER}/normal_num/num_m.png", 60, height,
                         lambda text: headline(30, height / 2, text, 30, hue, max_width=60), en="MAX", ko="최대", cn="已滿")
    yield centred(f"{FOLDER}/shop_multi.png", 26, 26, icons.close(), .5)
    yield picture(f"{FOLDER}/shop_cross_bg.png", *PRICE_PLATE, price_plate(at(0, 0, icons.cross(), scale=.78)))
    yield picture(f"{FOLDER}/shop_dollar_bg.png", *PRICE_PLATE, price_plate(headline(2, 0, "￥", 38, GREEN)))
    for name, colour in (("buy", GREEN), ("movie", BLUE)):
        yield from button_pair(f"{FOLDER}/btn_{name}", *ROW_BUTTON,
                               lambda pressed: button(0, 0, *ROW_BUTTON, colour, pressed=pressed))
