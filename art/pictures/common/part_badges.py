"""What stands round a part wherever it is shown: its slot, grade, level, gauge of copies and skill."""
from kit import (BLUE, GRADE_HUES, GREEN, ORANGE, PIT, RED, SLATE, STONE, WHITE, YELLOW, at, box, centred, effects,
                 flat, gauge_bar, icons, inked, label, line, oval, picture, radial, solid, spikes, well)

INVENTORY = "ui_zombieset_scene/inventory"
SKILL = "ui_zombieset_scene/skill"


def combo():
    """Three blows that land one after another, each harder than the last."""
    blows = ((-16, 16, 11, RED, -8), (-3, 2, 15, ORANGE, 6), (11, -10, 20, YELLOW, -4))
    trail = line("M-30 28L-24 22M-25 31L-19 26M-31 20L-27 17", 4, WHITE, .8)
    return trail + "".join(solid(spikes(x, y, r, r * .6, 8, turn), hue, r * .2, 3.5) for x, y, r, hue, turn in blows)


SKILL_ICONS = {"electric": icons.bolt, "freeze": icons.snowflake, "smoke": icons.cloud, "heal": icons.potion,
               "shield": icons.shield, "mirror": icons.hand_mirror, "combo": combo}


def slot():
    return solid(box(3, 3, 98, 98, 16), STONE, 4, 4) + radial(box(10, 10, 84, 83, 10), SLATE.light, SLATE.shade)


def medal(letter, radius):
    return solid(oval(0, 0, radius), GRADE_HUES[letter], radius * .2, radius * .2) + label(0, 0, letter, radius * 1.35)


def inventory():
    yield picture(f"{INVENTORY}/char_bg.png", 104, 104, slot())
    for letter in GRADE_HUES:
        yield centred(f"{INVENTORY}/char_rank_{letter.lower()}.png", 38, 38, medal(letter, 17))
    yield picture(f"{INVENTORY}/char_upgrade.png", 60, 26, inked(box(1.5, 1.5, 57, 23, 10), SLATE.shade, 3))
    yield centred(f"{INVENTORY}/char_lock.png", 116, 116,
                  flat(box(-49, -49, 98, 98, 16), PIT, .4) + at(33, 31, icons.lock(), scale=.55))

    yield picture(f"{INVENTORY}/item_count_gage_bg.png", 116, 28,
                  flat(box(1, 1, 114, 26, 9), PIT) + line(box(1, 1, 114, 26, 9), 2, STONE.base))
    for name, hue in (("more", BLUE), ("upgrade", GREEN)):
        yield picture(f"{INVENTORY}/item_count_gage_{name}.png", 112, 24, gauge_bar(0, 0, 112, 24, hue))
        yield centred(f"{INVENTORY}/item_count_arrow_{name}.png", 32, 34, at(0, 0, icons.arrow(hue), -90), scale=.52)
    # Shown over the bar once the part can grow no further.
    shine = line("M10 8H70", 3, WHITE, .6) + effects.sparkle(86, 9, 6) + effects.sparkle(98, 15, 4)
    yield picture(f"{INVENTORY}/item_count_gage_max.png", 112, 24, gauge_bar(0, 0, 112, 24, YELLOW) + shine)
    # White, since the game tints it for both the track and the bar.
    yield picture(f"{INVENTORY}/item_slot_count_temp.png", 240, 32,
                  solid(box(2, 2, 236, 28, 10), (WHITE, "#e4e4e4", "#a8a8a8"), 6, 4))


def skills():
    for name, icon in SKILL_ICONS.items():
        yield centred(f"{SKILL}/{name}.png", 64, 64, well(-31, -31, 62, 62, radius=14) + at(0, 0, icon(), scale=.72))
    for letter in GRADE_HUES:
        yield centred(f"{SKILL}/rank_{letter.lower()}.png", 24, 24, medal(letter, 10.5))
    yield centred(f"{SKILL}/increase.png", 26, 30, at(0, 0, icons.arrow(GREEN), -90), scale=.42)
    yield centred(f"{SKILL}/item_resistance.png", 26, 30, icons.shield(), scale=.42)


def assets():
    yield from inventory()
    yield from skills()
