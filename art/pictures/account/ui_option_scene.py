"""The settings popup, the option screen, and the rows of the older settings list."""
from kit import (BLUE, BONE, GREEN, GREY, ORANGE, PALE, PURPLE, RED, STEEL, TEAL, WOOD, YELLOW, at, box, button,
                 button_pair, centred, cord, flat, icons, label, localized, oval, panel, picture, rivet, solid, well)

FOLDER = "ui_option_scene"
SWITCH_WORDS = {True: {"en": "ON", "ko": "켜짐", "cn": "開"}, False: {"en": "OFF", "ko": "꺼짐", "cn": "關"}}


def speaker():
    return (solid("M-28 -11H-15L4 -27V27L-15 11H-28Z", BLUE, 5, 4)
            + cord("M14 -9Q20 0 14 9", 4, BONE, 3) + cord("M22 -20Q36 0 22 20", 4, BONE, 3))


def shaking_phone():
    phone = solid(box(-15, -27, 30, 54, 7), STEEL, 4, 4) + flat(box(-9, -19, 18, 32, 2), TEAL.shade)
    return at(0, 0, phone, 8) + "".join(cord(f"M{x} -14l-4 7l5 7l-5 7l4 7", 3, BONE, 2.5) for x in (-28, 31))


def bell():
    body = "M-26 17Q-17 8 -17 -5Q-17 -25 0 -25Q17 -25 17 -5Q17 8 26 17Z"
    return at(0, 0, solid(oval(0, 21, 8), ORANGE, 3, 3.5) + solid(oval(0, -26, 5), ORANGE, 2, 3.5)
              + solid(body, YELLOW, 5, 4), 12)


def switch(on, text):
    """A skull that slides along a slot, and wakes up at its right end."""
    knob = icons.skull() if on else icons.skull(GREY)
    track = well(4, 14, 218, 68, GREEN._replace(base=GREEN.shade), 34) if on else well(4, 14, 218, 68, radius=34)
    return (track + label(78 if on else 150, 47, text, 38, BONE if on else GREY.light, max_width=110)
            + at(180 if on else 46, 47, knob, scale=1.3))


def list_panel(height):
    rivets = "".join(rivet(x, y) for x in (24, 576) for y in sorted({50, height - 50}))
    return panel(4, 4, 592, height - 8, radius=22, depth=7, ink=5) + rivets


def old_list():
    yield picture("big_panel.png", 600, 380, list_panel(380) + well(44, 112, 512, 226)
                  + at(300, 225, speaker(), scale=2.6))
    yield picture("setting_panel.png", 600, 100, list_panel(100))
    for name, icon, text in (("sound", speaker(), "Sound"), ("vibration", shaking_phone(), "Vibration"),
                             ("push_noti", bell(), "Notices")):
        yield picture(f"{name}.png", 250, 76,
                      at(38, 38, icon, scale=.9) + label(82, 37, text, 32, anchor="start", max_width=164))
    for name, hue, icon, text in (("event_cupon", YELLOW, icons.gift(), "Coupon"),
                                  ("official_web", TEAL, icons.magnifier(), "Website"),
                                  ("customer_service", PURPLE, icons.envelope(), "Support"),
                                  ("daccount", RED, icons.crossbones(PALE), "Delete account"),
                                  ("logout_facebook", WOOD, icons.arrow(), "Logout")):
        face = at(-78, 0, icon, scale=.6) + label(24, 0, text, 26, max_width=150)
        yield picture(f"{name}.png", 230, 72, button(0, 0, 230, 72, hue, icon=face))
    for on, name in ((True, "btn_on"), (False, "btn_off")):
        yield picture(f"{name}.png", 181, 77, at(0, 0, switch(on, SWITCH_WORDS[on]["en"]), scale=.8))


def assets():
    for name, icon in (("sound", speaker()), ("vibration", shaking_phone()), ("notifications", bell())):
        yield centred(f"{FOLDER}/option_icon_{name}.png", 110, 96, icon, scale=1.3)
    for on, name in ((True, "on"), (False, "off")):
        yield from localized(f"{FOLDER}/option_switch_{name}.png", 226, 96, lambda text, on=on: switch(on, text),
                             **SWITCH_WORDS[on])
    yield from button_pair(f"{FOLDER}/option_button", 380, 92,
                           lambda pressed: button(0, 0, 380, 92, BLUE, pressed=pressed))
    yield from old_list()
