"""The pictures of the lobby's windows: missions, mail, notices and the daily bonus."""
from kit import (BLUE, GREEN, GREY, PALE, PIT, RED, STONE, WHITE, WOOD, at, box, button, button_pair,
                 centred, clipped, darker, flat, gradient, icons, line, oval, panel, picture, rivet, solid, spikes, well)

MISSIONS = "ui_mission_scene"
# The flask's liquid, which the game crops from the top: one seventh of it to a day.
LIQUID_WIDTH, LIQUID_HEIGHT = 72, 600
LIQUID_LEFT, LIQUID_TOP = 24, 36


def separator(path, width):
    return picture(path, width, 6, line(f"M3 2H{width - 3}", 3, STONE.shade) + line(f"M3 4.5H{width - 3}", 1.5, STONE.light))


def tube(x, y):
    radius = LIQUID_WIDTH / 2
    return f"M{x} {y}v{LIQUID_HEIGHT - radius}a{radius} {radius} 0 0 0 {LIQUID_WIDTH} 0V{y}Z"


def liquid():
    bubbles = "".join(line(oval(14 + step * 29 % 44, 20 + step * 31, 3 + step * 7 % 5), 2.5, GREEN.light) for step in range(18))
    floating = at(38, 556, icons.skull(), -14, .66) + at(34, 330, icons.bone(), 60, .7) + at(38, 130, icons.bone(), -50, .6)
    body = gradient(box(0, 0, LIQUID_WIDTH, LIQUID_HEIGHT), GREEN.light, GREEN.base, GREEN.base, GREEN.shade, across=True)
    return clipped(tube(0, 0), body + bubbles + floating)


def glass():
    outline, right = tube(LIQUID_LEFT, LIQUID_TOP), LIQUID_LEFT + LIQUID_WIDTH
    marks = "".join(f"M{right - 18} {LIQUID_TOP + LIQUID_HEIGHT * day / 7:.1f}h16" for day in range(1, 7))
    return (flat(outline, BLUE.light, .14) + line(outline, 13) + line(outline, 5, BLUE.light) + line(marks, 4, WHITE, .8)
            + line(f"M{LIQUID_LEFT + 14} 70v380m0 26v40", 7, WHITE, .45)
            + solid("M34 28L30 3H90L86 28Z", WOOD, 4, 4.5) + solid(box(10, 22, 100, 20, 10), BLUE, 3, 4.5))


def check_box(pressed):
    return well(2, 2, 44, 44, PALE, 10) + (at(24, 24, icons.tick(GREEN.base), scale=.8) if pressed else "")


def mail_box():
    stripes = "".join(flat(f"M{x} 22l16 -22h18l-16 22Z", (RED.base, BLUE.base)[index % 2])
                      for index, x in enumerate(range(-10, 480, 36)))
    return (panel(0, 0, 468, 149, STONE, 18, 6, 5) + clipped(box(12, 6, 444, 8, 4), stripes)
            + well(26, 77, 250, 58, radius=29, ink=3))


def assets():
    yield centred(f"{MISSIONS}/icon_new.png", 44, 44,
                  solid(spikes(0, 0, 20, 16, 10), RED, 3, 3.5) + at(0, 0, icons.exclamation(), scale=.42))
    yield picture(f"{MISSIONS}/mission_content_bg.png", 120, 120, panel(0, 0, 120, 120, STONE, 22, 7, 5)
                  + "".join(rivet(x, y, 4) for x in (19, 101) for y in (20, 98)))
    yield separator(f"{MISSIONS}/mission_content_line.png", 448)
    yield picture(f"{MISSIONS}/mission_content_reward_bg.png", 240, 80,
                  well(0, 0, 240, 80, radius=22) + flat(oval(42, 41, 32), PIT, .6))
    for name, hue in (("button", BLUE), ("button_clear", GREEN), ("button_get", darker(GREY))):
        yield from button_pair(f"{MISSIONS}/mission_content_{name}", 148, 68,
                               lambda pressed, hue=hue: button(0, 0, 148, 68, hue, pressed=pressed))

    yield picture("ui_mail/mail_content_box.png", 468, 149, mail_box())
    yield separator("ui_mail/mail_content_line.png", 420)

    yield picture("ui_notice/notice_bottom_bg.png", 600, 76, well(0, 4, 600, 72, darker(STONE), 14))
    yield from button_pair("ui_notice/notice_check", 48, 48, check_box)

    yield picture("ui_attendance/flask_full.png", LIQUID_WIDTH, LIQUID_HEIGHT, liquid())
    yield picture("ui_attendance/flask_background.png", 120, 646, glass())
