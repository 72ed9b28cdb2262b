"""What data/catalogue.json says exists."""
import json

from kit import DATA

_TABLES = json.loads((DATA / "catalogue.json").read_text(encoding="utf-8"))

SETS = [entry for entry in _TABLES["sets"] if entry["name"] != "default"]
ALL_SETS = _TABLES["sets"]
SKINS = _TABLES["skins"]
WINGS = _TABLES["wings"]
CHAPTERS = _TABLES["chapters"]

_NUMBERS_PER_TYPE = 10000
_WEAPON_TYPE = 4


def find_set(name):
    return next(entry for entry in ALL_SETS if entry["name"] == name)


def set_of_item(item_seq):
    return next(entry for entry in ALL_SETS if entry["number"] == item_seq % _NUMBERS_PER_TYPE)


def weapon_of(set_name):
    """The name of the weapon that completes a set; "none" for the plain outfit."""
    parts = find_set(set_name)["parts"]
    return next((part["name"] for part in parts if part["item_seq"] // _NUMBERS_PER_TYPE == _WEAPON_TYPE), "none")


def skinned(name, skin_seq):
    """A part's name under a skin, as the game spells it."""
    return f"{name}_s_{skin_seq}"


def texts():
    """The string-table keys that name what the catalogue holds, each with its four languages."""
    for entry in ALL_SETS:
        yield f"TEXT_ITEM_{entry['number']}", entry["title"]
    for entry in SETS:
        yield f"TEXT_ITEM_WEAPON_{entry['number']}", entry["weapon_title"]
    for skin in SKINS:
        yield f"TEXT_LIMIT_SKIN_NAME_{skin['skin_seq']}", skin["title"]
        yield f"TEXT_LIMIT_SKIN_CHARACTER_DESCRIPTION_{skin['skin_seq']}", skin["description"]
    for wing in WINGS:
        yield f"TEXT_WING_NAME_{wing['wing_seq']}", wing["title"]
        yield f"TEXT_WING_DESCRIPTION_{wing['wing_seq']}", wing["description"]
    for chapter in CHAPTERS:
        yield f"TEXT_CHARACTER_NAME_{chapter['chapter']}", find_set(chapter["set"])["title"]
