"""ui_zombieset_scene: an icon and a large picture for every part and set, from the skeleton's own pieces."""
from kit import at, centred

from fighters import catalogue, figure
from fighters.motion.poses import pose

FOLDER = "ui_zombieset_scene"
ICON, ICON_ART = 104, 92
LARGE, LARGE_ART = 280, 264

_ON_A_HANGER = pose((-30, -16), (44, 24), (-7, 7))


def _parts(name):
    pieces = figure.dressed(name)
    yield f"head_{name}", figure.posed(pieces, dict(jaw=.15), figure.HEAD_SLOTS)
    yield f"body_{name}", figure.posed(pieces, _ON_A_HANGER, figure.BODY_SLOTS)
    yield f"leg_{name}", figure.posed(pieces, _ON_A_HANGER, figure.LEG_SLOTS)
    if (weapon := catalogue.weapon_of(name)) != "none":
        yield f"weapon_{weapon}", at(0, 0, figure.weapon(weapon), 42)


def _icon(stem, drawing):
    return centred(f"{FOLDER}/parts_icon/character_{stem}.png", ICON, ICON, figure.fitted(drawing, ICON_ART))


def _large(stem, drawing):
    return centred(f"{FOLDER}/parts_get_image/character_{stem}.png", LARGE, LARGE, figure.fitted(drawing, LARGE_ART))


def assets():
    for name in (entry["name"] for entry in catalogue.ALL_SETS):
        for stem, drawing in (*_parts(name), (f"set_{name}", figure.fighter(name, shadow=False))):
            yield _icon(stem, drawing)
            yield _large(stem, drawing)
    for skin in catalogue.SKINS:
        name = catalogue.set_of_item(skin["item_seq"])["name"]
        yield _icon(
            f"set_{catalogue.skinned(name, skin['skin_seq'])}",
            figure.fighter(name, shadow=False, skin=skin["skin_seq"]),
        )
