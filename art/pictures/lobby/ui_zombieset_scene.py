"""The equipment screen: a dressing room in a crypt, its status boxes and the inventory's frame and tabs."""
from fighters import figure
from kit import (BLUE, BONE, GREEN, GREY, INK, PIT, PURPLE, RED, SLATE, STONE, WOOD, YELLOW, at, blurred, box, button,
                 button_pair, centred, cord, darker, faded, flat, glow, gradient, icons, inked, label, line, localized,
                 oval, panel, picture, pill, rivet, scenery, solid, well)

FOLDER = "ui_zombieset_scene"
INVENTORY = f"{FOLDER}/inventory"
BOX_W = 292
FINISH_BUTTONS = (("A", RED), ("B", YELLOW), ("C", BLUE))


def dressing_room():
    """At the screen's full size; the picture is half that."""
    stones = "".join(box(x - 45 * (level % 2), 56 * level, 84, 50, 8) for level in range(23) for x in range(0, 800, 90))
    arch = "M30 470V230C30 70 290 70 290 230V470Z"
    return (
        gradient(box(0, 0, 720, 1280), SLATE.base, SLATE.shade, PIT)
        + flat(stones, STONE.base, 0.22)
        + cord(arch, 18, STONE.base, 5)
        + gradient(arch, *scenery.DUSK)
        + scenery.moon(220, 200, 36)
        + at(90, 440, scenery.dead_tree(), scale=0.8)
        + line(arch, 6)
        + glow(160, 330, 190, PURPLE.light, 0.3)
        + scenery.cobweb(150)
        + at(318, 440, scenery.candle(46), scale=1.2)
        + "".join(
            at(x, 1262, icon, turn, 0.8)
            for x, icon, turn in ((250, icons.bone(), 14), (320, icons.skull(), -10), (384, icons.bone(), -24))
        )
    )


def power_box(words):
    rows = zip((20, 55), (icons.sword(), icons.heart()), words)
    return well(0, 0, BOX_W, 78) + "".join(
        at(24, y + 1, icon, scale=0.42) + label(42, y + 1, word, 20, anchor="start", max_width=46)
        for y, icon, word in rows
    )


def status_boxes():
    yield from localized(
        f"{FOLDER}/avatar_power_bg.png", BOX_W, 78, power_box, en=("ATK", "HP"), ko=("공격", "체력"), cn=("攻擊", "體力")
    )
    sockets = "".join(
        flat(box(15 + 68 * index, 7, 60, 60, 13), PIT, 0.6)
        + faded(at(45 + 68 * index, 37, icons.star(STONE), scale=0.5), 0.35)
        for index in range(4)
    )
    yield picture(f"{FOLDER}/avatar_skill_bg.png", BOX_W, 76, well(0, 0, BOX_W, 76) + sockets)
    yield picture(
        f"{FOLDER}/avatar_fatality_bg.png", BOX_W, 92, well(0, 0, BOX_W, 92) + line("M16 45H276", 2, STONE.base, 0.5)
    )
    for name, icon in (
        ("weapon_on", icons.sword()),
        ("set_on", icons.crown()),
        ("set_off", faded(icons.crown(GREY), 0.5)),
    ):
        yield centred(f"{FOLDER}/avatar_fatality_icon_{name}.png", 38, 38, icon, scale=0.56)
    for name, (letter, hue) in (*enumerate(FINISH_BUTTONS, 1), ("none", ("?", STONE))):
        yield centred(
            f"{FOLDER}/fatality_icon_{name}.png", 40, 40, solid(oval(0, 0, 17), hue, 3, 3) + label(0, 0, letter, 23)
        )


def tab(icon, is_open):
    """The top 9 are clear, so that the tab fills the tutorial's hole."""
    return panel(0, 9, 104, 71, YELLOW if is_open else darker(STONE, 0.15), 16, 6, 5) + faded(
        at(52, 43, icon), 1 if is_open else 0.75
    )


def tab_icons():
    return {
        "set": at(0, 0, icons.crown(), scale=0.85),
        "head": figure.portrait("default", 52),
        "upper": solid(
            "M-12 -22Q0 -12 12 -22L31 -10L23 3L16 -2V22L8 17L0 23L-8 17L-16 22V-2L-23 3L-31 -10Z", BLUE, 4, 4
        ),
        "lower": solid("M-17 -22H17L23 22H6L0 -4L-6 22H-23Z", WOOD, 4, 4) + line("M-17 -13H17", 3),
        "weapon": at(0, 0, icons.sword(), scale=0.85),
    }


def mark(hue, icon):
    outline = box(-59, -59, 118, 118, 20)
    return (
        blurred(line(outline, 10, hue.base), 4)
        + cord(outline, 5, hue.base, 2)
        + at(-46, -46, solid(oval(0, 0, 19), hue, 3, 3.5) + at(0, 0, icon, scale=0.46))
    )


def inventory():
    corners = "".join(rivet(x, y) for x in (17, 261) for y in (19, 257))
    yield picture(f"{INVENTORY}/bg.png", 278, 278, panel(0, 0, 278, 278) + well(24, 46, 230, 208) + corners)
    yield picture(f"{INVENTORY}/line.png", 640, 8, inked(box(2, 1, 636, 6, 3), STONE.base, 2))
    for name, icon in tab_icons().items():
        yield from button_pair(f"{INVENTORY}/tab_{name}", 104, 80, lambda pressed, icon=icon: tab(icon, pressed))
    yield centred(f"{INVENTORY}/choice_y.png", 140, 140, mark(GREEN, icons.tick()))
    yield centred(f"{INVENTORY}/choice_n.png", 140, 140, mark(PURPLE, icons.magnifier()))
    yield picture(f"{FOLDER}/empty.png", 104, 104, flat(box(3, 3, 98, 98, 16), INK, 0.35))


def shop_button(pressed, text):
    face = at(-70, 0, icons.chest(), scale=0.9) + label(32, 0, text, 42, BONE, max_width=120)
    return button(0, 0, 236, 100, YELLOW, pressed=pressed, icon=face)


def assets():
    yield picture(f"{FOLDER}/zombieset_bg.jpg", 360, 640, at(0, 0, dressing_room(), scale=0.5))
    yield from status_boxes()
    yield from inventory()
    yield picture(f"{FOLDER}/upgrade_price.png", 200, 48, pill(0, 0, 200, 48) + at(25, 24, icons.coin(), scale=0.64))
    yield from button_pair(f"{FOLDER}/zombie_setting_shop", 236, 100, shop_button, en="Shop", ko="상점", cn="商店")
