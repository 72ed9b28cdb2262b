"""Pictures that no screen shows but that the preloads ask for; the loading gauge counts them."""
from kit import (BLUE, INK, RED, SLATE, STONE, YELLOW, box, button, centred, effects, glow, gradient, headline, label,
                 localized, panel, picture, pill, ribbon, well)

VERSUS = "ui_gameloding_img"


def assets():
    for name, plate, hue in [("mybox", "my_name_bg", BLUE), ("enemybox", "enemy_name_bg", RED)]:
        yield picture(f"{VERSUS}/{name}.png", 200, 200, panel(0, 0, 200, 200, hue) + well(20, 20, 160, 152, SLATE))
        yield picture(f"{VERSUS}/{plate}.png", 280, 60, ribbon(0, 0, 280, 60, hue))
    for name, radius in [("wait_light", 32), ("wait_light_s", 16)]:
        light = glow(0, 0, radius, YELLOW.base) + effects.sparkle(0, 0, radius * .7)
        yield centred(f"{VERSUS}/{name}.png", 2 * radius, 2 * radius, light)
    yield from localized(f"{VERSUS}/gameLoding_vs.png", 180, 110,
                         lambda text: headline(90, 55, text, 84, YELLOW, max_width=180), en="VS", ko="대결", cn="對決")
    yield from localized(f"{VERSUS}/wins_bg.png", 180, 52,
                         lambda text: pill(0, 0, 180, 52) + label(126, 26, text, 26, max_width=84),
                         en="Wins", ko="연승", cn="連勝")
    yield picture("finish_input/finish_weapon_text_bg.png", 360, 80,
                  gradient(box(0, 0, 360, 80), (0, INK, 0), (.5, INK, .85), (1, INK, 0), across=True))
    yield from localized("ui_login_scene/guest_login_btn.png", 280, 84, lambda text: button(0, 0, 280, 84, STONE, text),
                         en="Guest", ko="게스트", cn="訪客")
