"""Where each of the arcade's bosses lives. The buttons cover the upper half, so the sights stand on a low horizon."""
from fighters import catalogue
from kit import INK, box, gradient, picture

from . import rooms, town, wilds
from .stagecraft import H, HORIZON, W

HOMES = {
    "barbarian": wilds.viking_shore,
    "dress": town.shopping_street,
    "soldier": wilds.trenches,
    "brownbear": wilds.pine_forest,
    "cat": town.funfair,
    "pajama": rooms.bedroom,
    "bear": rooms.boxing_ring,
    "hiphop": town.block_party,
    "ninja": wilds.bamboo_grove,
    "witch": wilds.swamp,
    "blackcat": wilds.shrine,
    "gang": town.junkyard,
    "bossbear": town.ballpark,
    "samurai": wilds.snow_castle,
    "pumpkin": wilds.pumpkin_farm,
    "ironman": rooms.laboratory,
}


def assets():
    shade = gradient(box(0, HORIZON + 40, W, H - HORIZON - 40), (0, INK, 0), (1, INK, 0.7))
    for chapter in catalogue.CHAPTERS:
        yield picture(f"ui_stage_scene/arcade_bg_{chapter['chapter']}.jpg", W, H, HOMES[chapter["set"]]() + shade)
