"""The framed dialog, its title plates, and what the reward dialogs put inside it."""
import random

from kit import (BLUE, GREEN, PALE, PIT, PURPLE, RED, ROT, SLATE, STONE, WOOD, YELLOW, Hue, at, box, button, centred,
                 effects, flat, glow, headline, icons, line, localized, oval, pill, solid, well, words)

FOLDER = "common_dialog"
PARCHMENT = Hue("#fffbe9", "#f6e2b3", "#cfa970")


def frame():
    """Stretches at (80, 111), so every detail stays in a corner."""
    rivets = "".join(solid(oval(x, y, 3.2), PALE, 1, 1.35) for x in (-67, 67) for y in (-98, 98))
    return (solid(box(-79, -110, 158, 220, 19), STONE, 4, 3.5) + flat(box(-66, -96, 132, 191, 10), SLATE[2])
            + flat(box(-66, -92, 132, 187, 10), SLATE[1]) + line(box(-66, -96, 132, 191, 10), 2.5) + rivets)


def list_fade():
    """Lies over the foot of a scrolling list, whose rows melt into the frame and pass behind its rim."""
    fade = "".join(flat(box(-58, y - 20, 116, 1, 0), SLATE[1], min(1, y / 16)) for y in range(24))
    return fade + flat(box(-58, 4, 116, 7, 0), STONE[1]) + line("M-58 4H58", 2.5)


def chain(x, top, bottom):
    rings = "".join(line(box(x - 12, y, 24, 42, 12), 12) + line(box(x - 12, y, 24, 42, 12), 5, STONE[0])
                    for y in range(bottom - 48, top - 60, -60))
    return rings + "".join(solid(box(x - 5, y, 10, 40, 5), STONE, 2, 3.5) for y in range(bottom - 77, top - 60, -60))


def grass():
    rng = random.Random(5)

    def tuft(x, hue, height):
        blades = "".join(f"Q{x + dx - 4} {40 - h * .6} {x + dx + lean} {40 - h}"
                         f"Q{x + dx + 6} {40 - h * .5} {x + dx + 9} 30"
                         for dx, h, lean in ((-18, height * .7, -12), (0, height, rng.randint(-6, 6)),
                                             (18, height * .75, 12)))
        return solid(f"M{x - 26} 44V34{blades}V44Z", hue, 4, 4)

    return ("".join(tuft(x, ROT, rng.randint(62, 76)) for x in range(-240, 241, 60))
            + "".join(tuft(x, GREEN, rng.randint(48, 60)) for x in range(-258, 259, 43)))


def plate(width, hue):
    """A swallow-tailed plate, 76 high, about the origin."""
    half = width / 2
    nails = "".join(solid(oval(x, y, 4), PALE, 1, 2.5) for x in (30 - half, half - 30) for y in (-22, 21))
    return solid(f"M{-half} -38H{half}l-16 38l16 38H{-half}l16 -38Z", hue) + nails


def drips(hue):
    return "".join(solid(f"M{x - 13} -8H{x + 13}Q{x + 6} 2 {x + 6} {n}a6 6 0 0 1 -12 0Q{x - 6} 2 {x - 13} -8Z",
                         hue, 3, 4)
                   for x, n in ((-140, 16), (-104, 8), (-20, 12), (86, 20), (132, 9)))


def coin_pile():
    spots = ((-62, 48, 1.35), (62, 48, 1.35), (-36, -8, 1.35), (40, -14, 1.35), (0, -58, 1.35), (0, 44, 1.8))
    return "".join(at(x, y, icons.coin(), 0, size) for x, y, size in spots) + sparkles(92)


def sparkles(reach):
    return "".join(effects.sparkle(x * reach, y * reach, r)
                   for x, y, r in ((-.9, -.7, 17), (.85, -.85, 13), (1.05, .1, 9)))


def ticket(hue):
    stub = "M-100 -56H100V-18a18 18 0 0 0 0 36V56H-100V18a18 18 0 0 0 0 -36Z"
    return (at(0, 0, solid(stub, hue, 8, 6) + line(box(-68, -38, 136, 74, 10), 4, hue[2])
               + at(0, 0, icons.skull(), 0, .9), -14) + sparkles(92))


def stat_plate(icon):
    return pill(-95, -24, 190, 48) + at(-70, 0, icon, scale=.56)


def part_frame():
    studs = "".join(solid(f"M{x} {y - 9}l9 9l-9 9l-9 -9Z", YELLOW, 2, 2.5) for x in (-72, 72) for y in (-67, 67))
    edge = box(-76, -71, 152, 142, 14)
    return line(edge, 11) + line(edge, 6, YELLOW[2]) + at(0, -1, line(edge, 3, YELLOW[1])) + studs


def grade_medal(letter, hue):
    return solid(oval(0, 0, 38), hue, 6) + words(0, 18, letter, 54)


def title(text):
    return headline(190, 40, text, 46, YELLOW, max_width=380)


def assets():
    yield centred(f"{FOLDER}/common_dialog_background.png", 162, 224, frame())
    yield centred(f"{FOLDER}/common_dialog_background_under.png", 162, 40, list_fade())
    yield centred(f"{FOLDER}/common_dialog_title_chain.png", 400, 600, chain(-160, -300, 300) + chain(160, -300, 300))
    yield centred(f"{FOLDER}/common_title_grass.png", 600, 88, grass())
    crest = at(0, -34,
               at(-22, 5, icons.bone(), 14, .8) + at(22, 5, icons.bone(), -14, .8) + at(0, -1, icons.skull(), 0, .66))
    yield centred(f"{FOLDER}/common_dialog_title_nomal.png", 460, 116, at(0, 11, plate(448, WOOD)) + crest)
    pendant = at(0, 36, solid("M-16 -18H16V2L0 18L-16 2Z", RED, 4, 4))
    yield centred(f"{FOLDER}/common_dialog_title_gold.png", 460, 120, pendant + at(0, -18, plate(448, YELLOW)))
    yield centred(f"{FOLDER}/common_dialog_title_red.png", 420, 112, at(0, 26, drips(RED))
                  + at(0, -14, plate(408, RED)))
    yield centred(f"{FOLDER}/back_light_effect_circle.png", 460, 460, effects.sunburst(228, YELLOW[0]))
    yield centred(f"{FOLDER}/name_bg.png", 500, 112, at(0, -19, solid(box(-244, -33, 488, 68, 22), PURPLE, 7)))
    yield centred(f"{FOLDER}/button_ok.png", 216, 96, button(-106, -45, 212, 90, GREEN))

    yield centred(f"{FOLDER}/get_item/get_item_bg.png", 136, 170, at(-2, 3, glow(0, 0, 66, PURPLE[1], .75)))
    yield centred(f"{FOLDER}/get_item/get_item_description_bg.png", 470, 180,
                  solid(box(-212, -74, 424, 148, 8), PARCHMENT, 6)
                  + solid(box(-230, -86, 32, 172, 15) + box(198, -86, 32, 172, 15), PARCHMENT, 6))
    yield centred(f"{FOLDER}/get_item/get_item_gold.png", 240, 240, coin_pile())
    yield centred(f"{FOLDER}/get_item/get_item_cross.png", 240, 240, at(0, 0, icons.cross(), 8, 3.2) + sparkles(92))
    yield centred(f"{FOLDER}/get_item/get_item_heart.png", 240, 240, at(0, 2, icons.heart(), -6, 3.4) + sparkles(96))
    yield centred(f"{FOLDER}/get_item/get_item_ticket_nomal.png", 240, 240, ticket(BLUE))
    yield centred(f"{FOLDER}/get_item/get_item_ticket_rare.png", 240, 240, ticket(YELLOW))

    yield centred(f"{FOLDER}/get_parts/get_parts_bg.png", 136, 138, at(0, 4, glow(0, 0, 64, PURPLE[1], .75)))
    yield centred(f"{FOLDER}/get_parts/get_parts_effect_circle.png", 420, 420, effects.sunburst(208, YELLOW[0]))
    yield centred(f"{FOLDER}/get_parts/get_parts_frame.png", 170, 160, part_frame())
    yield centred(f"{FOLDER}/get_parts/get_parts_grade_b.png", 84, 84, grade_medal("B", BLUE))
    yield centred(f"{FOLDER}/get_parts/get_parts_grade_s.png", 84, 84, grade_medal("S", YELLOW))
    yield centred(f"{FOLDER}/get_parts/get_parts_desc_bg.png", 440, 190,
                  well(-218, -93, 436, 186, (SLATE.base, SLATE.shade, PIT)))
    yield centred(f"{FOLDER}/get_parts/get_parts_attack_text_bg.png", 192, 52, stat_plate(icons.sword()))
    yield centred(f"{FOLDER}/get_parts/get_parts_health_text_bg.png", 192, 52, stat_plate(icons.heart()))

    yield from localized(f"{FOLDER}/get_item/get_item_title.png", 380, 76, title,
                         en="You got it!", ko="아이템 획득!", cn="獲得道具！")
    yield from localized(f"{FOLDER}/get_parts/get_parts_title.png", 380, 76, title,
                         en="New part!", ko="새 장비!", cn="新裝備！")
