"""The lobby's buttons: three graves for the ways to play, badges down both sides, the name plate and the free chest."""
from fighters import figure
from kit import (BLUE, BONE, GREEN, ICE, INK, ORANGE, PALE, PINK, PURPLE, RED, SLATE, STEEL, STONE, TEAL, WHITE,
                 WOOD, YELLOW, at, blurred, box, bubble, button, button_pair, centred, clipped, darker, effects, flat,
                 glow, greyed, headline, icons, inked, label, line, localized, mirrored, oval, panel, picture, radial,
                 rivet, round_button, scenery, solid, spikes, tinted, well)

FOLDER = "ui_main_scene"
CHEST = f"{FOLDER}/main_free_chest"
CHEST_WIDTH, CHEST_HEIGHT = 278, 126


def dimmed(body, pressed):
    return tinted(body, INK, .22) if pressed else body


# The graves


def arch(half, top, bottom):
    """About x = 0."""
    return f"M{-half} {bottom}V{top + half}A{half} {half} 0 0 1 {half} {top + half}V{bottom}Z"


def grave(width, height, half, hue, scene, text, size):
    """A headstone with `scene` in its niche and its name on a banner."""
    niche = arch(half - 18, 40, height - 112)
    middle = (40 + height - 112) / 2
    light = (flat(niche, hue.shade) + glow(0, middle, half * 1.15, hue.base, 1, .4)
             + at(0, middle, effects.sunburst(half * 1.3, hue.light, 12, .6)))
    cracks = line(f"M{half - 2} {height - 150}l-11 9l4 10M{-half * .55} 42l7 10l-3 8", 3)
    foot = (solid(box(-half - 6, height - 48, 2 * half + 12, 34, 8), darker(STONE, .2), 5)
            + mirrored(at(half - 12, height - 8, scenery.grass(GREEN.shade), scale=1.1)
                       + at(half - 44, height - 6, scenery.grass(), scale=.9)))
    return at(width / 2, 0, flat(oval(0, height - 16, half + 12, 14), INK, .5)
              + solid(arch(half, 22, height - 40), STONE, 9, 6) + cracks
              + clipped(niche, light + at(0, middle, scene)) + line(niche, 5) + foot
              + solid(box(-half - 5, height - 122, 2 * half + 10, 66, 12), hue, 7)
              + label(0, height - 91, text, size, BONE, max_width=2 * half - 12)
              + at(0, 27, icons.skull(), scale=.72))


def arcade_grave(pressed, text):
    blocks = at(-52, 66, scenery.pumpkin(), -12, .62) + at(50, 56, icons.star(), 14, .7)
    scene = at(0, -2, figure.portrait("samurai", 150, jaw=.6)) + blocks
    return dimmed(grave(224, 330, 94, GREEN, scene, text, 42), pressed)


def versus_grave(pressed, text):
    rivals = (at(-54, -18, figure.portrait("default", 122, jaw=1, eyes="furious"), 8)
              + at(54, -26, figure.portrait("gang", 138, jaw=1, eyes="furious"), -8, flip=True))
    clash = at(0, 46, solid(spikes(0, 0, 48, 34, 10), ORANGE, 4, 4) + headline(0, 0, "VS", 48, YELLOW), -6)
    return dimmed(grave(284, 340, 122, RED, rivals + clash, text, 54), pressed)


def friends_grave(pressed, text):
    pair = (at(-34, 6, figure.portrait("witch", 134, jaw=.5), -8)
            + at(38, 36, figure.portrait("brownbear", 104, jaw=.7), 8, flip=True) + at(42, -44, icons.heart(), 14, .6))
    return dimmed(grave(224, 330, 94, BLUE, pair, text, 42), pressed)


def equipment_plaque(pressed, text):
    arms = mirrored(at(52, 48, icons.sword(), -15, 1.2)) + at(0, 48, icons.shield(PURPLE), scale=1.3)
    return at(125, 0, arms) + button(12, 80, 226, 76, YELLOW, text, pressed, size=40)


# The side buttons


def scroll():
    ticks = "".join(line(f"M-14 {y}l3 4l6 -8", 3.5, GREEN.shade) + line(f"M1 {y}h13", 3.5, WOOD.base) for y in (-11, 1, 13))
    rolls = solid(box(-27, -31, 54, 11, 5), WOOD, 2, 4) + solid(box(-27, 21, 54, 11, 5), WOOD, 2, 4)
    return at(0, 0, solid(box(-22, -26, 44, 52), PALE, 3, 4) + ticks + rolls, -8, .92)


def stall():
    awning = "".join(inked(f"M{x * .8:g} -30h{14 * .8:g}L{x + 14} -10a7 7 0 0 1 -14 0Z", (RED.base, BONE)[index % 2], 3)
                     for index, x in enumerate(range(-35, 35, 14)))
    return (inked(box(-28, -12, 56, 36), SLATE.shade) + at(0, 6, icons.zombie_head(), scale=.52)
            + solid(box(-33, 17, 66, 14, 3), WOOD, 3, 4) + awning)


def tool(icon, hue):
    return lambda pressed, text: (round_button(46, 42, 41, hue, at(0, 0, icon, scale=.92), pressed)
                                  + label(46, 85, text, 22, max_width=92))


def offer(icon, hue):
    def draw(text, pressed=False):
        return dimmed(solid(spikes(65, 57, 55, 47, 14), hue, 5, 4.5) + glow(65, 52, 44, WHITE, .55) + at(65, 50, icon)
                      + solid(box(5, 84, 120, 33, 10), darker(hue, .3), 3, 4) + label(65, 100, text, 27, max_width=112),
                      pressed)

    return draw


def name_plate(_text):
    return (panel(-30, 4, 340, 62, STONE, 31, 6, 5) + well(52, 14, 196, 42, radius=12, ink=3)
            + at(28, 35, icons.zombie_head(), scale=.72))


def info_icon(pressed):
    return round_button(32, 33, 27, BLUE, line("M0 -2V12M0 -12v.1", 13) + line("M0 -2V12M0 -12v.1", 7, BONE), pressed)


# The free chest


def chest_plate(hue, light):
    return (panel(2, 14, CHEST_WIDTH - 6, 104, hue, 24, 6, 5) + well(12, 24, CHEST_WIDTH - 26, 84, radius=16, ink=3)
            + glow(62, 64, 58, light, .75) + rivet(258, 34, 4, hue) + rivet(258, 98, 4, hue))


def chest_assets():
    yield picture(f"{CHEST}_button_on.png", CHEST_WIDTH, CHEST_HEIGHT, chest_plate(YELLOW, YELLOW.light))
    yield picture(f"{CHEST}_button_off.png", CHEST_WIDTH, CHEST_HEIGHT, chest_plate(STONE, SLATE.light))
    yield picture(f"{CHEST}_button_special_off.png", CHEST_WIDTH, CHEST_HEIGHT, chest_plate(PURPLE, PURPLE.base))

    twinkles = effects.sparkle(-36, -28, 11) + effects.sparkle(38, -16, 8) + effects.sparkle(32, 30, 6)
    for kind, chest in (("nomal", icons.chest()), ("special", icons.chest(BLUE, ICE))):
        chest = at(0, 2, chest, scale=1.34)
        yield centred(f"{CHEST}_icon_{kind}_on.png", 104, 96, chest + twinkles)
        yield centred(f"{CHEST}_icon_{kind}_off.png", 104, 96, greyed(chest, .25 if kind == "nomal" else .8))

    yield centred(f"{CHEST}_lock.png", 64, 80, at(0, 14, icons.lock(), scale=.66))
    yield picture(f"{CHEST}_special_bubble.png", 188, 60, bubble(0, 0, 188, 56, PALE, 66, 10, 12))
    yield picture(f"{CHEST}_effect_top_light.png", CHEST_WIDTH, 40,
                  radial(oval(170, 18, 104, 9), (0, WHITE, .9), (1, PURPLE.light, 0)) + effects.sparkle(236, 18, 13))
    yield centred(f"{CHEST}_special_effect_light.png", 150, 150, effects.sunburst(74, ICE.base, 10, .9))
    yield centred(f"{CHEST}_special_effect_light_2.png", 150, 150, effects.sunburst(74, PINK.light, 10, .9, 18))
    yield centred(f"{CHEST}_special_effect_bg.png", CHEST_WIDTH, CHEST_HEIGHT,
                  blurred(line(box(-122, -44, 244, 92, 24), 6, PURPLE.light, .8), 4))
    yield from localized(f"{FOLDER}/free_legendary_chest.png", 134, 34,
                         lambda text: headline(3, 19, text, 26, YELLOW, "start", 130),
                         en="Legendary", ko="전설 상자", cn="傳說寶箱")


def assets():
    yield from button_pair(f"{FOLDER}/btn_single", 224, 330, arcade_grave, en="Arcade", ko="아케이드", cn="街機")
    yield from button_pair(f"{FOLDER}/btn_vs", 284, 340, versus_grave, en="Versus", ko="대전", cn="對戰")
    yield from button_pair(f"{FOLDER}/btn_friends", 224, 330, friends_grave, en="Friends", ko="친구", cn="好友")
    yield from button_pair(f"{FOLDER}/btn_show_character", 250, 158, equipment_plaque, en="Equipment", ko="장비", cn="裝備")
    yield centred(f"{FOLDER}/lock_vs_mode.png", 130, 130, icons.lock(STEEL), scale=1.9)

    yield from button_pair(f"{FOLDER}/btn_mission", 92, 100, tool(scroll(), ORANGE), en="Missions", ko="미션", cn="任務")
    yield from button_pair(f"{FOLDER}/btn_mail", 92, 100, tool(icons.envelope(), TEAL), en="Mail", ko="우편함", cn="信箱")
    yield from button_pair(f"{FOLDER}/btn_option", 92, 100, tool(icons.gear(), STONE), en="Settings", ko="설정", cn="設定")

    shop = offer(at(0, 0, stall(), scale=1.1), GREEN)
    yield from button_pair(f"{FOLDER}/btn_shop", 130, 120, lambda pressed, text: shop(text, pressed),
                           en="Shop", ko="상점", cn="商店")
    package = offer(at(0, 0, icons.gift(), scale=1.15), BLUE)
    yield from button_pair(f"{FOLDER}/zombie_package_shop", 130, 120, lambda pressed, text: package(text, pressed),
                           en="Packages", ko="패키지", cn="禮包")
    yield from localized(f"{FOLDER}/btn_event_n.png", 130, 120, offer(figure.portrait("witch", 88), PINK),
                         en="Event", ko="이벤트", cn="活動")
    crosses = mirrored(at(22, 6, icons.cross(), 20, .8)) + at(0, 0, icons.cross(), scale=1.15)
    yield from localized(f"{FOLDER}/btn_limited_n.png", 130, 120, offer(crosses, YELLOW),
                         en="First buy", ko="첫 구매", cn="首儲")

    yield from localized(f"{FOLDER}/id_bg.png", 312, 70, name_plate, en="", ko="", cn="")
    yield from button_pair(f"{FOLDER}/icon_id_info", 64, 66, info_icon)
    yield from chest_assets()
