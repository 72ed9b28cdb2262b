"""The shop popup: its tabs, the rows of its list and the reward track."""
from fighters import figure
from fighters.motion import poses
from kit import (BLUE, GREEN, INK, ORANGE, PALE, PINK, PIT, PURPLE, RED, SLATE, STONE, WOOD, YELLOW, at, box,
                 bubble, button, button_pair, centred, clipped, darker, effects, faded, flat, gauge_bar, glow, greyed,
                 headline, icons, line, oval, panel, picture, pill, solid)
from pictures.common.ui_chest import closed_chest

FOLDER = "ui_shop_scene"
TAB_WIDTH = 123
ROW = 556, 178
TRACK = 456, 40

# Where each further cross of a heap lies: x, y, turn, scale. Later ones stand behind.
HEAP = ((0, 4, 0, 1.3), (-34, 14, -24, 1), (34, 14, 24, 1), (-20, -16, -12, .95), (22, -16, 14, .95),
        (-52, -8, -38, .8), (52, -8, 38, .8))
CROSS_HEAPS = {301: 1, 302: 2, 303: 3, 304: 5, 305: 7}


def tabs():
    for name, icon in (("gold", icons.coin()), ("cash", icons.cross()), ("heart", icons.heart()),
                       ("item", icons.sword()), ("package", icons.gift())):
        middle = TAB_WIDTH / 2
        yield picture(f"{FOLDER}/shop_tab_{name}_on.png", TAB_WIDTH, 93,
                      panel(0, 0, TAB_WIDTH, 93, ORANGE, 20, 7, 5) + glow(middle, 44, 44, YELLOW.light)
                      + at(middle, 44, icon, 0, 1.05))
        yield picture(f"{FOLDER}/shop_tab_{name}_off.png", TAB_WIDTH, 67,
                      panel(2, 0, TAB_WIDTH - 4, 90, STONE, 20, 7, 5) + at(middle, 37, icon, 0, .75))


def showy_row(width, height, hue, light_x):
    """A raised card with rays of light behind its goods."""
    rays = at(light_x, height / 2, effects.sunburst(210, hue.light, opacity=.5))
    return panel(0, 0, width, height, darker(hue, .35), 22, 7, 5) + clipped(box(6, 6, width - 12, height - 16, 18), rays)


def first_purchase():
    yield picture(f"{FOLDER}/shop_first_bg.png", 556, 212, showy_row(556, 212, PINK, 290))
    punk = at(-16, 88, figure.fighter("gang", pose=poses.CHEER), 0, .4)
    yield centred(f"{FOLDER}/shop_first_reward_zombie.png", 170, 196, punk + at(44, 62, closed_chest(3), 0, .38))
    yield centred(f"{FOLDER}/shop_first_plus.png", 44, 44, icons.plus(YELLOW.base), .8)
    yield centred(f"{FOLDER}/shop_first_x.png", 26, 26, icons.close(), .5)
    yield picture(f"{FOLDER}/shop_first_bonus_bg.png", 176, 40, panel(0, 0, 176, 40, BLUE, 14, 4, 4))
    yield picture(f"{FOLDER}/shop_first_limited_bg.png", 164, 38, panel(0, 0, 164, 38, RED, 14, 4, 4))
    yield picture(f"{FOLDER}/shop_first_price_bg.png", 150, 52, pill(0, 3, 150, 46) + headline(28, 26, "￥", 34, GREEN))
    yield from button_pair(f"{FOLDER}/shop_first_button", 160, 80, lambda pressed: button(0, 0, 160, 80, GREEN, pressed=pressed))
    for product, count in CROSS_HEAPS.items():
        heap = "".join(at(x, y, icons.cross(), turn, scale) for x, y, turn, scale in reversed(HEAP[:count]))
        yield centred(f"{FOLDER}/shop_first_cross_{product}.png", 160, 100, glow(0, 0, 50, BLUE.light) + heap)


def packages():
    coin, heart, cross = icons.coin(), icons.heart(), icons.cross()
    goods = {
        0: (STONE, at(0, 0, icons.gift(), 0, 1.7)),
        1: (GREEN, at(0, -4, closed_chest(2), 0, .66) + at(-52, 42, coin, -10, .7) + at(54, 42, heart, 12, .75)),
        2: (BLUE, at(0, -4, closed_chest(4), 0, .66) + at(-54, 40, cross, -14, .8) + at(54, 42, coin, 10, .7)),
        # The game lays the part's own picture here.
        3: (ORANGE, effects.sparkle(-58, -16, 13) + effects.sparkle(56, -44, 16) + effects.sparkle(-40, 48, 9)),
    }
    for package_type, (hue, drawing) in goods.items():
        yield picture(f"{FOLDER}/shop_content_package_bg_{package_type}.png", *ROW,
                      showy_row(*ROW, hue, 100) + at(100, 96, drawing) + pill(356, 113, 180, 48))
    for name, hue in (("label_red", RED), ("lebel_purple", PURPLE)):
        yield picture(f"{FOLDER}/shop_content_package_{name}.png", 128, 38, solid("M3 3H124L112 19L124 35H3Z", hue, 4, 4))
    yield picture(f"{FOLDER}/shop_content_package_sale_bg.png", 108, 44, solid("M10 3H86L105 22L86 41H10Q3 41 3 34V10Q3 3 10 3Z", RED, 4, 4))
    yield centred(f"{FOLDER}/shop_content_package_sold_out.png", *ROW,
                  flat(box(-278, -89, *ROW, 24), INK, .72) + solid(box(-130, -36, 260, 72, 12), RED, 6))


def reward_track():
    width, height = TRACK
    groove = box(4, 8, width - 8, height - 16, 12)
    yield picture(f"{FOLDER}/vip_gage_black.png", *TRACK, flat(groove, PIT))
    yield picture(f"{FOLDER}/vip_gage_green.png", width - 40, 20, gauge_bar(0, 0, width - 40, 20, GREEN))
    yield picture(f"{FOLDER}/vip_gage_bg.png", *TRACK, line(groove, 8) + line(groove, 3, YELLOW.shade))
    # Larger than the stud, to be easier to hit.
    yield centred(f"{FOLDER}/vip_reward_point.png", 56, 52, solid(oval(0, 0, 16), STONE, 4, 4))
    yield centred(f"{FOLDER}/vip_reward_point_green.png", 40, 40, solid(oval(0, 0, 16), GREEN, 4, 4) + at(0, 0, icons.tick(), 0, .42))
    yield picture(f"{FOLDER}/vip_bubble.png", 116, 156, bubble(2, 2, 112, 148, PALE, 58, 12))

    rewards = (at(0, 2, closed_chest(1), 0, .38), figure.fitted(figure.wings(1), 78, 60), at(0, 4, closed_chest(4), 0, .36),
               figure.fitted(figure.wings(2), 78, 60), figure.fitted(figure.wings(3), 78, 60))
    for number, reward in enumerate(rewards, 1):
        for suffix, hue in (("", GREEN), ("_dim", SLATE)):
            goods = faded(greyed(reward, .45), .8) if suffix else reward
            yield centred(f"{FOLDER}/vip_reward_{number}{suffix}.png", 91, 78, panel(-45.5, -39, 91, 78, hue, 14, 4, 4) + goods)


def assets():
    yield from tabs()
    bones = "".join(at(x, 32, icons.bone(), 0, .7) for x in (44, 376))
    yield picture(f"{FOLDER}/shop_sub_title_bg.png", 420, 64, panel(0, 0, 420, 64, WOOD, 18, 5, 5) + bones)
    yield from first_purchase()
    yield from packages()
    yield from reward_track()
