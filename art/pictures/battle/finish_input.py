"""The board on which a finish move is entered, the banners that announce it, and the skip button."""
import random

from kit import (BLUE, BONE, GREEN, INK, ORANGE, PIT, PURPLE, RED, SLATE, STONE, WHITE, YELLOW, at, box, button,
                 button_pair, centred, effects, flat, gradient, headline, icons, label, line, localized, oval, panel,
                 picture, polar, polygon, radial, ribbon, rivet, round_button, solid, well)

FOLDER = "finish_input"
KEYS = {"a": RED, "b": YELLOW, "c": BLUE}
# The banners are shown four times enlarged, over the whole screen.
BANNER = (180, 320)


def board(rows):
    """Shown at twice its size. Each row is marked with the kind of finish that it spells."""
    height = 42 + 47.5 * len(rows)
    body = panel(0, 0, 700, 2 * height, STONE)
    for index, mark in enumerate(rows):
        y = 105 + 95 * index
        body += well(20, y - 46, 660, 92, SLATE) + at(61, y, mark, scale=0.9) + at(639, y, mark, scale=0.9, flip=True)
    return int(height), at(0, 0, body + rivet(34, 30, 7) + rivet(666, 30, 7), scale=0.5)


def key(letter, hue, pressed):
    return round_button(100, 96, 88, hue, label(0, -2, letter, 112), pressed=pressed)


def speed_lines(colour, seed):
    """Slivers that rush in from the edges and leave the fighters clear."""
    rng = random.Random(seed)
    slivers = ""
    for ray in range(56):
        angle, spread = ray * 360 / 56 + rng.uniform(-2, 2), rng.uniform(0.4, 1.3)
        corners = [polar(rng.uniform(72, 130), angle), polar(200, angle - spread), polar(200, angle + spread)]
        slivers += flat(polygon(corners), colour, rng.uniform(0.5, 0.95))
    return at(0, 0, slivers, scale=(0.9, 1.1))


def banner_backdrop(hue):
    return radial(
        oval(0, 0, 150, 200), (0, hue.base, 0), (0.35, hue.base, 0.15), (0.7, hue.shade, 0.8), (1, INK, 1)
    ) + effects.sunburst(190, hue.light, 14, 0.22)


def sash():
    band = polygon([(-184, -30), (184, -44), (184, 30), (-184, 44)])
    return (
        gradient(band, PURPLE.shade, INK)
        + line("M-184 -30L184 -44M-184 44L184 30", 7)
        + line("M-184 -30L184 -44M-184 44L184 30", 3, YELLOW.base)
    )


def skip(pressed, text):
    face = (
        label(-16, 0, text, 32, max_width=104)
        + at(48, 0, icons.chevron(), scale=0.42)
        + at(60, 0, icons.chevron(), scale=0.42)
    )
    return button(0, 0, 172, 76, STONE, pressed=pressed, icon=face)


def input_board():
    for name, rows in [("board", [icons.sword()]), ("board_set", [icons.sword(), icons.crown()])]:
        yield picture(f"{FOLDER}/finish_input_{name}.png", 350, *board(rows))
    yield from localized(
        f"{FOLDER}/finish_input_board_text.png",
        560,
        84,
        lambda text: ribbon(0, 0, 560, 84, RED) + label(280, 40, text, 38, max_width=440),
        en="Guess the secret combo!",
        ko="비밀 커맨드를 맞혀라!",
        cn="猜出終結指令！",
    )
    yield centred(
        f"{FOLDER}/finish_input_board_command_box.png",
        112,
        80,
        flat(box(-53, -37, 106, 74, 16), PIT)
        + line(box(-53, -37, 106, 74, 16), 4, STONE.base)
        + line("M-16 18H16", 6, SLATE.light),
    )
    for letter, hue in KEYS.items():
        yield from button_pair(f"{FOLDER}/button_{letter}", 200, 204, lambda down: key(letter.upper(), hue, down))
        yield centred(
            f"{FOLDER}/input_{letter}.png",
            100,
            72,
            solid(box(-46, -32, 92, 64, 14), hue, 6, 4) + label(0, -3, letter.upper(), 52),
        )
    # The verdicts sit on a corner of the letter, so that the player can still read it.
    for name, hue, mark in [("o", GREEN, icons.tick(WHITE)), ("x", RED, icons.close(WHITE))]:
        yield centred(
            f"{FOLDER}/input_{name}.png",
            128,
            92,
            at(40, 22, solid(oval(0, 0, 20), hue, 3, 4) + at(0, 0, mark, scale=0.46)),
        )

    yield picture(f"{FOLDER}/finish_input_time_bg.png", 600, 64, panel(0, 0, 600, 64, STONE, 28, 5, 5))
    yield picture(f"{FOLDER}/finish_input_time_bar_bg.png", 552, 30, flat(box(0, 0, 552, 30, 15), PIT))
    yield picture(
        f"{FOLDER}/finish_input_time_gage.png",
        552,
        30,
        gradient(box(3, 3, 546, 24, 12), GREEN.base, YELLOW.base, ORANGE.base, RED.base, across=True)
        + line("M16 9H536", 4, WHITE, 0.45),
    )


def banners():
    for kind, hue, texts in [
        ("weapon", RED, dict(en="WEAPON FINISH!", ko="무기 피니시!", cn="武器終結技！")),
        ("set", PURPLE, dict(en="SET FINISH!", ko="세트 피니시!", cn="套裝終結技！")),
    ]:
        yield centred(f"{FOLDER}/finish_{kind}_effect_background.png", *BANNER, banner_backdrop(hue))
        yield centred(f"{FOLDER}/finish_{kind}_effect_line.png", *BANNER, speed_lines(BONE, len(kind)))
        # The set's title leaves room on its left for the performer, who slides in there.
        x, width = (180, 340) if kind == "weapon" else (238, 226)
        yield from localized(
            f"{FOLDER}/finish_{kind}_text.png",
            360,
            80,
            lambda text: headline(x, 40, text, 48, YELLOW, max_width=width),
            **texts,
        )
    yield centred(f"{FOLDER}/finish_set_text_bg.png", 360, 100, sash())
    yield from localized(
        "ui_game_scene/finish_text.png",
        680,
        230,
        lambda text: at(340, 110, headline(0, 0, text, 128, RED, max_width=650), -4),
        en="FINISHED!",
        ko="끝장났다!",
        cn="終結！",
    )


def assets():
    yield from input_board()
    yield from banners()
    yield from button_pair("ui_game_scene/button_finish_skip", 172, 76, skip, en="Skip", ko="건너뛰기", cn="跳過")
