"""The arcade screen: its stage buttons, boss cards, locks and signs."""
from fighters import catalogue, figure
from kit import (BLUE, GREEN, INK, PALE, PIT, PURPLE, RED, SLATE, STEEL, STONE, WOOD, YELLOW, at, blurred, box, bubble,
                 button_pair, centred, clipped, cord, darker, effects, faded, flat, glow, gradient, haloed, headline,
                 icons, line, localized, oval, panel, picture, radial, ribbon, rivet, round_button, scenery, slot,
                 solid, tinted, well)

FOLDER = "ui_stage_scene"
STAGE = 134
CARD_W, CARD_H = 272, 420
CARD_WINDOW = box(18, 18, CARD_W - 36, CARD_H - 36, 16)


def chain(start, end, size=1):
    (x, y), (far_x, far_y) = start, end
    links = max(2, round(((far_x - x) ** 2 + (far_y - y) ** 2) ** 0.5 / (17 * size)))
    dx, dy = (far_x - x) / links, (far_y - y) / links
    rings = "".join(
        cord(oval(x + dx * link, y + dy * link, 9 * size), 3.5 * size, STEEL.shade, 2.5)
        for link in range(0, links + 1, 2)
    )
    return rings + "".join(
        cord(
            f"M{x + dx * (link - .6):g} {y + dy * (link - .6):g}l{dx * 1.2:g} {dy * 1.2:g}", 4.5 * size, STEEL.base, 2.5
        )
        for link in range(1, links, 2)
    )


def lock_pictures(stem, width, height, door, size):
    """The whole lock, and the pieces into which it bursts: each chain reaches from its corner to the padlock."""
    margin, padlock = 12 * size, at(0, 0, icons.lock(), scale=size * 0.95)
    whole = door
    # How far inside its corner the game hangs each chain.
    for number, (right, low, inset_x, inset_y) in enumerate(
        ((0, 0, 3, 8), (1, 0, 2, 17), (0, 1, 0, 18), (1, 1, 4, 8)), 1
    ):
        w, h = width // 2 - inset_x, height // 2 - inset_y
        links = chain(
            (w - margin if right else margin, h - margin if low else margin),
            (margin if right else w - margin, margin if low else h - margin),
            size * 0.8,
        )
        yield picture(f"{FOLDER}/{stem}_chain_{number}.png", w, h, links)
        whole += at(width / 2 if right else inset_x, height / 2 if low else inset_y, links)
    yield picture(f"{FOLDER}/{stem}_bg.png", width, height, door)
    yield centred(f"{FOLDER}/{stem}_center.png", round(68 * size), round(68 * size), padlock)
    yield picture(f"{FOLDER}/{stem}.png", width, height, whole + at(width / 2, height / 2, padlock))


def chosen_frame(width, height, radius):
    outline = box(-width / 2, -height / 2, width, height, radius)
    return (
        blurred(line(outline, 14, YELLOW.base), 5) + cord(outline, 6, YELLOW.base, 2.5) + line(outline, 2, YELLOW.light)
    )


def stage_buttons():
    inside = box(15, 15, STAGE - 30, STAGE - 30, 10)
    goon = at(STAGE / 2, STAGE / 2 + 3, figure.portrait("default", 94, eyes="furious"))
    yield picture(
        f"{FOLDER}/character_normal.png",
        STAGE,
        STAGE,
        slot(0, 0, STAGE, WOOD) + clipped(inside, glow(67, 67, 70, PURPLE.base, 0.8) + goon),
    )
    yield from lock_pictures("character_lock", STAGE, STAGE, slot(0, 0, STAGE, darker(STONE, 0.2)), 1)
    yield picture(
        f"{FOLDER}/stage_clear.png",
        STAGE,
        STAGE,
        flat(inside, PIT, 0.5) + solid(oval(98, 98, 26), GREEN, 4, 4) + at(98, 98, icons.tick(), scale=0.66),
    )
    # The game centres it on the button's corner, so it is drawn towards the button.
    yield centred(
        f"{FOLDER}/tutorial_icon.png",
        64,
        64,
        at(-6, 10, solid(oval(0, 0, 19), BLUE, 3, 4) + at(0, 0, icons.question(), scale=0.48)),
    )
    yield centred(f"{FOLDER}/arcade_character_choice.png", 164, 164, chosen_frame(STAGE - 4, STAGE - 4, 20))


def card(hue, inside):
    return panel(0, 0, CARD_W, CARD_H, hue, 28) + well(15, 15, CARD_W - 30, CARD_H - 30) + clipped(CARD_WINDOW, inside)


def boss_cards():
    yield picture(
        f"{FOLDER}/boss_bg.png",
        CARD_W,
        CARD_H,
        card(
            darker(RED, 0.2),
            gradient(CARD_WINDOW, SLATE.shade, RED.shade) + at(136, 190, effects.sunburst(280, YELLOW.base, 14, 0.55)),
        ),
    )
    band = ribbon(6, CARD_H - 78, CARD_W - 12, 66, YELLOW) + "".join(
        at(136 + x, CARD_H - 50, icon, scale=size)
        for x, icon, size in ((-58, icons.skull(), 0.5), (0, icons.crown(), 0.72), (58, icons.skull(), 0.5))
    )
    for chapter in catalogue.CHAPTERS:
        boss = at(136, 192, figure.fitted(figure.fighter(chapter["set"], shadow=False), 290, 330), flip=True)
        yield picture(f"{FOLDER}/character_{chapter['chapter']}.png", CARD_W, CARD_H, clipped(CARD_WINDOW, boss) + band)
    door = card(
        darker(STONE, 0.2),
        glow(136, 110, 130, RED.shade, 0.7)
        + at(18, 18, scenery.cobweb(100))
        + at(136, 92, icons.skull(STONE, RED.base), scale=1.7)
        + at(136, 346, icons.question(STONE.light), scale=1.3),
    )
    yield from lock_pictures("boss_lock", CARD_W, CARD_H, door, 1.7)
    # The game sets it 20 to the right of the card's middle.
    yield picture(
        f"{FOLDER}/boss_clear.png",
        CARD_W + 40,
        CARD_H,
        flat(box(18, 18, CARD_W - 36, CARD_H - 96, 16), PIT, 0.4)
        + at(136, 270, headline(0, 0, "K.O.", 104, GREEN), -12),
    )
    yield centred(f"{FOLDER}/boss_choice.png", CARD_W + 32, CARD_H + 32, chosen_frame(CARD_W - 4, CARD_H - 4, 28))


def signs():
    # The title and the arrows stand 20 above the middle of their pictures, level with the lettering.
    yield picture(
        f"{FOLDER}/arcade_top_comment_box.png",
        530,
        112,
        panel(0, 0, 530, 74, WOOD, 16, 7, 5) + rivet(13, 37, 4) + rivet(517, 37, 4),
    )
    for name, flip in (("prev", True), ("next", False)):
        yield from button_pair(
            f"{FOLDER}/arrow_{name}",
            88,
            116,
            lambda pressed, flip=flip: round_button(
                44, 39, 38, YELLOW, at(0, 0, icons.chevron(), scale=0.8, flip=flip), pressed
            ),
        )
    yield picture(f"{FOLDER}/message_bubble.png", 262, 122, bubble(22, 0, 236, 122, PALE, 214, 16, 26))
    shadow = tinted(figure.fighter("default", weapon="ax", shadow=False), INK)
    yield picture(
        f"{FOLDER}/arcade_character_select_silhouette.png",
        420,
        420,
        haloed(at(260, 405, shadow, scale=0.92, flip=True), PURPLE.base, 5) + at(256, 150, icons.question(), scale=1.3),
    )

    yield picture(
        f"{FOLDER}/new_challenger_dim.png",
        90,
        160,
        radial(box(-45, -70, 180, 240), (0.3, INK, 0.1), (0.75, INK, 0.5), (1, INK, 0.7)),
    )
    band = gradient(
        box(0, 30, 720, 140), (0, RED.shade, 0), (0.15, RED.shade), (0.85, RED.shade), (1, RED.shade, 0), across=True
    )
    streaks = faded(line("M40 30H680M40 170H680", 6, YELLOW.base), 0.9)
    yield from localized(
        f"{FOLDER}/new_challenger.png",
        720,
        200,
        lambda text: band + streaks + headline(360, 100, text, 88, YELLOW, max_width=640),
        en="NEW CHALLENGER!",
        ko="새로운 도전자!",
        cn="新的挑戰者！",
    )


def assets():
    yield from stage_buttons()
    yield from boss_cards()
    yield from signs()
