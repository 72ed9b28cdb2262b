"""The stand-alone versus loading screen, and the pictures of the developer scenes."""
from kit import (BLUE, GREEN, PURPLE, RED, STEEL, STONE, WHITE, WOOD, YELLOW, at, centred, headline, icons, panel, picture,
                 pill, rect, round_button, scenery, slot, solid, spikes, well)

RANKS = ("beginner", "newboy", "stinkyboy", "rottenboy", "newlich", "stinkylich", "rottenlich", "primelich", "lichking",
         "fighter", "worrior", "berserker", "destrotyer", "zombielord", "zombieking", "zombiegod")
# Four ranks share a metal and an emblem, and count up in stars.
TIERS = ((WOOD, icons.zombie_head), (STEEL, icons.skull), (PURPLE, icons.sword), (YELLOW, icons.crown))


def badge(rank):
    tier, step = divmod(rank, 4)
    metal, emblem = TIERS[tier]
    stars = "".join(at(30 * (i - step / 2), 56, icons.star(), scale=.5) for i in range(step + 1))
    return solid(spikes(0, -6, 68, 55, 8 + 2 * tier), metal) + at(0, -8, emblem(), scale=1.2) + stars


def assets():
    yield picture("top/top_bg.png", 716, 70, panel(0, 0, 716, 70, STONE, 22, 7, 5) + pill(34, 14, 150, 42)
                  + pill(214, 14, 140, 42) + at(40, 35, icons.coin(), scale=.75) + at(224, 35, icons.cross(), scale=.75)
                  + "".join(at(450 + 52 * i, 35, icons.heart(), scale=.7) for i in range(5)))
    yield centred("top/Plus.png", 48, 52, round_button(0, -2, 21, GREEN, at(0, 0, icons.plus(), scale=.55)))
    yield picture("gameloding_box.png", 660, 790, panel(0, 0, 660, 790) + well(22, 40, 194, 250, BLUE) + well(452, 40, 190, 250, RED)
                  + well(224, 40, 220, 250) + well(22, 296, 620, 440) + headline(330, 500, "VS", 170, YELLOW))
    yield picture("gameloding_bottom.png", 700, 64, panel(0, 0, 700, 64, WOOD, 16, 8, 5) + at(350, 32, icons.crossbones(), scale=.8))
    yield picture("gameloding_itembox.png", 96, 96, slot(0, 0, 96))
    for rank, name in enumerate(RANKS):
        yield centred(f"{name}.png", 150, 156, badge(rank))

    for name, pressed in (("CloseNormal", False), ("CloseSelected", True)):
        yield centred(f"{name}.png", 48, 52, round_button(0, -2, 21, RED, at(0, 0, icons.close(), scale=.55), pressed))
    yield picture("ui_intro_scene/temp_white.jpg", 1, 1, rect(0, 0, 1, 1, WHITE))
    yield picture("ui_intro_scene/bg00.png", 480, 320, scenery.graveyard(480, 320, 220, moon_at=(330, 80, 44)))
