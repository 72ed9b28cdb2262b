"""Every drawing that a slot of the skeleton can show, under the names that the game asks for."""
from functools import cache

from fighters import catalogue
from fighters.wardrobe import anatomy, animals, townsfolk, warriors, weapons, wings

OUTFITS = {
    "default": townsfolk.default,
    "dress": townsfolk.dress,
    "pajama": townsfolk.pajama,
    "hiphop": townsfolk.hiphop,
    "gang": townsfolk.gang,
    "witch": townsfolk.witch,
    "witch_s_10201": townsfolk.frost_witch,
    "barbarian": warriors.barbarian,
    "soldier": warriors.soldier,
    "ninja": warriors.ninja,
    "ironman": warriors.ironman,
    "pumpkin": warriors.pumpkin,
    "samurai": warriors.samurai,
    "samurai_s_10801": warriors.oni,
    "bear": animals.bear,
    "brownbear": animals.brownbear,
    "bossbear": animals.bossbear,
    "cat": animals.cat,
    "blackcat": animals.blackcat,
}
WEAPONS = {name: getattr(weapons, name) for name in (catalogue.weapon_of(entry["name"]) for entry in catalogue.SETS)}
WEAPONS |= {"default": weapons.Weapon, "side_s_10201": weapons.frost_scythe, "scimitar_s_10801": weapons.oni_sabre}
JAWS = {"default": anatomy.jaw, "samurai_s_10801": warriors.oni_jaw, "none": lambda: ""}

_JAWLESS = ("bear", "blackcat", "bossbear", "brownbear", "cat")


def jaw_of(head):
    return "none" if head in _JAWLESS else head if head in JAWS else "default"


@cache
def outfit_pieces(name):
    """Slot -> drawing for the head, body and legs of an outfit."""
    outfit = OUTFITS[name]()
    return {
        "head": outfit.back,
        "jaw_up": outfit.face,
        "body": anatomy.neck() + outfit.torso,
        "left_shoulder": outfit.shoulder,
        "right_shoulder": outfit.shoulder,
        "left_arm": outfit.forearm,
        "right_arm": outfit.forearm,
        "left_leg": outfit.leg,
        "right_leg": outfit.leg,
    }


@cache
def weapon_pieces(name):
    weapon = WEAPONS["default" if name == "none" else name]()
    return {"weapon": weapon.held, "weapon_up": weapon.near_hand, "right_weapon": weapon.far_hand}


@cache
def wing_pieces(wing_seq):
    """0 is no wings."""
    drawing = "".join(getattr(wings, wing["name"])() for wing in catalogue.WINGS if wing["wing_seq"] == wing_seq)
    return {"left_wing": drawing, "right_wing": drawing}
