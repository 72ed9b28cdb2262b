"""Buttons, currencies, tabs, spinners and the iris that every screen shares."""
import math

from kit import (BLUE, GREEN, GREY, ORANGE, PALE, PIT, PURPLE, RED, STONE, TEAL, WHITE, YELLOW, at, box, button,
                 button_pair, centred, clipped, cord, cut_out, darker, effects, flat, frame_grid, icons, label, line,
                 localized, mirrored, oval, picture, pill, polar, rect, round_button, scenery, solid, text_width)

FOLDER = "ui_common"
PREFIX = f"{FOLDER}/common_ui"

# The game writes each caption on top. Name: (width, height, hue).
BUTTONS = {
    "big_btn_confirm": (210, 92, GREEN),
    "btn_ok": (210, 88, GREEN),
    "btn_no": (210, 88, RED),
    "btn_disable": (210, 88, GREY),
    "btn_confirm": (170, 80, GREEN),
    "small_btn_ok": (120, 80, GREEN),
    "btn_delete": (104, 80, RED),
    "btn_invite": (128, 80, BLUE),
}
ROUND_BUTTON = 108
BIG_ICON = 92
TAB_SIZE = (120, 116)
LOADING_FRAME = (175, 164)
SEARCHING_FRAME = (366, 313)


def buttons():
    for name, (width, height, hue) in BUTTONS.items():
        yield from button_pair(f"{PREFIX}_{name}", width, height,
                               lambda pressed: button(0, 0, width, height, hue, pressed=pressed))
    middle = ROUND_BUTTON / 2
    for name, hue, icon in (("close", RED, at(0, 0, icons.close(), scale=1.15)),
                            ("back", ORANGE, at(-2, 0, icons.arrow(PALE), scale=1.05, flip=True))):
        yield from button_pair(f"{PREFIX}_{name}", ROUND_BUTTON, ROUND_BUTTON,
                               lambda pressed: round_button(middle, middle, middle - 2, hue, icon, pressed))


def tab(hue, top):
    """Open at the bottom, where it meets its window."""
    width, height = TAB_SIZE
    return solid(box(3, top + 3, width - 6, height + 40, 20), hue, 7)


def coin_pile():
    edge = (solid("M-22 -4v8a22 9 0 0 0 44 0v-8Z", darker(YELLOW, .12), 2, 3.5)
            + solid(oval(0, -4, 22, 9), YELLOW, 2, 3.5))
    stacks = "".join(at(x + level % 2 * 2, bottom - 10 * level, edge)
                     for x, bottom, count in ((-6, 10, 5), (-21, 29, 3)) for level in range(count))
    return stacks + at(16, 15, icons.coin(), 10, .92) + effects.sparkle(30, -27, 11)


def radiant_cross():
    halo = cord(oval(0, -9, 22), 6, YELLOW.base)
    return (effects.sunburst(46, BLUE.light, 10, 1) + halo + at(0, 0, icons.cross(), scale=1.38)
            + effects.sparkle(-33, -33, 9) + effects.sparkle(28, 27, 8))


def trio(icon, scale):
    """One in front and two leaning out behind."""
    return (mirrored(at(21, -6, icon, 20, scale * .62)) + at(0, 6, icon, scale=scale) + effects.sparkle(-31, -33, 9)
            + effects.sparkle(34, 29, 7))


def ticket(hue, emblem):
    stub = "M-32 -20H32V-7a7 7 0 0 0 0 14V20H-32V7a7 7 0 0 0 0 -14Z"
    perforation = line("M18 -14v3M18 -6v3M18 3v3M18 11v3", 2, hue.shade)
    return at(0, 0, solid(stub, hue, 3, 4) + perforation + at(-4, 0, emblem, scale=.46), -12)


def currencies():
    yield centred(f"{PREFIX}_icon_gold.png", 62, 62, icons.coin())
    yield centred(f"{PREFIX}_icon_cash.png", 64, 80, icons.cross(), 1.25)
    yield centred(f"{PREFIX}_icon_heart.png", 42, 38, at(0, -1, icons.heart()), .68)
    yield centred(f"{PREFIX}_icon_big_gold.png", BIG_ICON, BIG_ICON, coin_pile())
    yield centred(f"{PREFIX}_icon_big_cash.png", BIG_ICON, BIG_ICON, radiant_cross())
    yield centred(f"{PREFIX}_icon_big_heart.png", BIG_ICON, BIG_ICON, at(0, 2, trio(icons.heart(), 1.1)))
    yield centred(f"{PREFIX}_normal_ticket.png", 76, 60, ticket(TEAL, icons.skull()))
    yield centred(f"{PREFIX}_rare_ticket.png", 76, 60, ticket(PURPLE, icons.star()))


def counting_dots(y, text, size, step):
    """A word that stays put while up to three dots appear after it."""
    return label(-text_width(text + "..", size) / 2, y, text + "." * (step % 4), size, anchor="start")


def loading_strip(text):
    hops = ((0, 0, (1.62, 1.3)), (-16, -9, 1.45), (-24, 0, 1.45), (-12, 9, 1.45))
    frames = (flat(oval(0, 30, 40 + lift / 2, 7), PIT, .6) + at(0, lift - 10, icons.skull(), turn, scale)
              + counting_dots(56, text, 32, step) for step, (lift, turn, scale) in enumerate(hops))
    return frame_grid(*LOADING_FRAME, 4, frames)


def searching_frame(text, t):
    """A magnifying glass circles a graveyard while a zombie peeps over a stone."""
    window = oval(0, -34, 112)
    peep = at(0, 18 - 56 * max(0, math.sin(2 * math.pi * t)) ** .5, icons.zombie_head(), scale=1.1)
    view = (at(-112, -146, scenery.sky(224, 200) + scenery.stars(224, 110, 16) + scenery.moon(160, 60, 30)
               + at(0, 168, scenery.fence(224, 44)))
            + peep + at(-112, 0, scenery.hills(224, 44, 90, "#35645a", 6, 2))
            + at(0, 58, scenery.tombstone(0), scale=(1.5, 1.15)) + at(-70, 50, scenery.tombstone(1), -8, .8)
            + at(70, 52, scenery.tombstone(2), 8, .7))
    x, y = polar(58, 360 * t)
    glass = (line("M28 28L56 56", 22) + line("M28 28L56 56", 13, ORANGE.shade) + flat(oval(0, 0, 36), BLUE.light, .35)
             + line(oval(0, 0, 36), 16) + line(oval(0, 0, 36), 8, YELLOW.base) + line("M-21 -5q3 -14 16 -17", 5, WHITE))
    return (clipped(window, view) + line(window, 18) + line(window, 9, STONE.light) + at(x * 1.3, y * .8 - 34, glass)
            + counting_dots(118, text, 44, round(t * 12)))


def spinners():
    yield from localized(f"{PREFIX}_loading.png", 4 * LOADING_FRAME[0], LOADING_FRAME[1], loading_strip,
                         en="Loading", ko="로딩 중", cn="載入中")
    yield from localized(
        f"{PREFIX}_searching.png", 5 * SEARCHING_FRAME[0], 3 * SEARCHING_FRAME[1],
        lambda text: frame_grid(*SEARCHING_FRAME, 5, effects.loop(12, lambda t: searching_frame(text, t))),
        en="Searching", ko="찾는 중", cn="搜尋中")


def iris():
    """The fill is always shown 20 times as large as the hole, whose opaque margin hides the fill's blurred window.

    The skull's eyes and nose keep clear of the middle 103 x 183, which is the whole screen when the iris is open.
    """
    skull = ("M-186 -10C-200 -248 200 -248 186 -10Q182 84 112 104V160Q112 186 88 186H52V150H34V186H-34V150H-52V186H-88"
             "Q-112 186 -112 160V104Q-182 84 -186 -10Z")
    features = mirrored(flat("M56 4Q60 -22 140 -44Q166 44 104 50Q56 50 56 4Z", PIT)) + flat("M0 95l22 36h-44Z", PIT)
    yield centred(f"{PREFIX}_loading_skeleton_hole.png", 480, 480,
                  cut_out(skull, rect(-240, -240, 480, 480, PIT)) + features)
    yield centred(f"{PREFIX}_loading_skeleton_fill.png", 400, 680,
                  cut_out(box(-10, -10, 20, 20), rect(-200, -340, 400, 680, PIT)))


def assets():
    yield from buttons()
    yield from currencies()
    yield from spinners()
    yield from iris()
    yield picture(f"{PREFIX}_tab_open.png", *TAB_SIZE, tab(PURPLE, 0))
    yield picture(f"{PREFIX}_tab_close.png", *TAB_SIZE, tab(darker(STONE), 8))
    yield picture(f"{PREFIX}_topbar_bg.png", 58, 46, pill(0, 0, 58, 46))
    yield picture(f"{FOLDER}/dim_image.png", 100, 100, rect(0, 0, 100, 100, PIT))
    yield picture(f"{FOLDER}/invisible_image.png", 8, 8, "")
