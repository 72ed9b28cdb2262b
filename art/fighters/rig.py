"""The bones and slots of the skeleton, and how a pose moves them.

Lengths are in drawing units with y up; the skeleton file holds them times SCALE. The fighter faces right, so its near
side is the one that the slots call left.
"""
import math
from typing import NamedTuple

from fighters.geometry import Matrix

SCALE = 1.2
FAR_SHADE = .16  # how much darker the far limbs are
LEG_LENGTH, UPPER_ARM, FOREARM = 68, 30, 37


class Joint(NamedTuple):
    """A bone's place in its parent; turns are anticlockwise."""

    x: float = 0
    y: float = 0
    turn: float = 0
    scale_x: float = 1
    scale_y: float = 1


# Each bone's parent and rest position, parents first.
BONES = {
    "root": (None, 0, 0),
    "shadow": ("root", 0, 0),
    "stand": ("root", 0, 0),
    "core": ("stand", 0, 120),
    "hips": ("core", 0, LEG_LENGTH - 120),
    "near_leg": ("hips", -19, 0),
    "far_leg": ("hips", 19, 0),
    "torso": ("hips", 0, 0),
    "near_wing": ("torso", -22, 52),
    "far_wing": ("torso", 22, 54),
    "head": ("torso", 8, 132),
    "jaw": ("head", -26, -20),
    "near_shoulder": ("torso", -30, 56),
    "near_elbow": ("near_shoulder", 0, -UPPER_ARM),
    "near_hand": ("near_elbow", 0, -FOREARM),
    "far_shoulder": ("torso", 30, 56),
    "far_elbow": ("far_shoulder", 0, -UPPER_ARM),
    "far_hand": ("far_elbow", 0, -FOREARM),
    "weapon": ("near_hand", 0, 0),
}


class Slot(NamedTuple):
    bone: str
    origin: tuple = (0, 0)  # where the drawing's origin lies on the bone
    mirrored: bool = False
    far: bool = False  # shaded, to sit behind the body


# In drawing order.
SLOTS = {
    "shadow": Slot("shadow"),
    "right_wing": Slot("far_wing", mirrored=True, far=True),
    "left_wing": Slot("near_wing"),
    "head": Slot("head"),
    "right_arm": Slot("far_elbow", far=True),
    "right_shoulder": Slot("far_shoulder", far=True),
    "right_leg": Slot("far_leg", far=True),
    "left_leg": Slot("near_leg"),
    "body": Slot("torso"),
    "jaw": Slot("jaw", (26, 20)),
    "jaw_up": Slot("head"),
    "eyes": Slot("head"),
    "right_weapon": Slot("far_hand"),
    "weapon": Slot("weapon"),
    "left_arm": Slot("near_elbow"),
    "left_shoulder": Slot("near_shoulder"),
    "weapon_up": Slot("near_hand"),
}

# Everything a pose can say. Limbs and the weapon point along an angle: 0 down, 90 forward, 180 up.
REST = dict(
    x=0, y=0, size=1,
    facing=1,  # -1 turns the fighter round
    squash=0,  # negative stretches
    spin=0,  # the whole body, backwards
    crouch=0, lean=0, nod=0, jaw=0,
    twist=0,  # 1 brings the near shoulder to the front
    near_leg=-8, far_leg=10, near_arm=-12, near_forearm=10, far_arm=25, far_forearm=55,
    weapon=100, weapon_size=1,
    wings=0,
    head_off=0, head_x=0, head_y=0, head_turn=0,  # 1 takes the head to this place on the ground's axes
    scatter=0,  # 1 is a heap of limbs
    soot=0, frost=0, eyes=None)

_NECK = 52
# Where each limb lands in a heap: x from the feet, y, turn, and how high it flies on the way.
_HEAP = {"near_leg": (-20, 16, -450, 130), "far_leg": (60, 18, 460, 210), "torso": (30, 36, 80, 60),
         "head": (-6, 112, 380, 240), "near_shoulder": (-70, 14, -440, 250), "far_shoulder": (96, 14, 810, 170)}


def world(joints, bone):
    parent = BONES[bone][0]
    own = Matrix.of(*joints[bone])
    return world(joints, parent) @ own if parent else own


def _mix(start, end, share):
    return start + (end - start) * share


def _detach(joints, bone, share, x, y, turn):
    """Takes a bone towards a place on the ground's axes, whatever its parent does."""
    parent, joint = world(joints, BONES[bone][0]), joints[bone]
    x, y = parent.undo(x, y)
    joints[bone] = joint._replace(x=_mix(joint.x, x, share), y=_mix(joint.y, y, share),
                                  turn=_mix(joint.turn, turn - parent.turn, share))


def solve(pose):
    """Every bone's Joint for a pose."""
    joints = {}

    def place(bone, x=0, y=0, turn=0, scale_x=1, scale_y=1):
        joints[bone] = Joint(BONES[bone][1] + x, BONES[bone][2] + y, turn, scale_x, scale_y)

    size, lean, nod, twist = pose["size"], pose["lean"], math.radians(pose["nod"]), pose["twist"]
    leg = LEG_LENGTH - pose["crouch"]
    planted = math.cos(math.radians(min(abs(pose["near_leg"]), abs(pose["far_leg"]), 45)))
    shadow = size * max(0, 1 - max(0, pose["y"]) / 500)
    place("root")
    place("shadow", pose["x"], 0, 0, shadow, shadow)
    width, height = size * (1 + pose["squash"] * .7), size * (1 - pose["squash"])
    place("stand", pose["x"], pose["y"], 0, width * pose["facing"], height)
    place("core", turn=pose["spin"])
    place("hips", y=leg * planted - LEG_LENGTH)
    place("torso", turn=-lean)
    place("head", _NECK * math.sin(nod), _NECK * (math.cos(nod) - 1), -pose["nod"])
    place("jaw", y=-7 * pose["jaw"], turn=-17 * pose["jaw"])
    for side, sign in (("near", 1), ("far", -1)):
        place(f"{side}_leg", turn=pose[f"{side}_leg"], scale_y=leg / LEG_LENGTH)
        place(f"{side}_wing", turn=sign * pose["wings"])
        place(f"{side}_shoulder", twist * (52 if side == "near" else -24), turn=pose[f"{side}_arm"] + lean)
        place(f"{side}_elbow", turn=pose[f"{side}_forearm"] - pose[f"{side}_arm"])
        place(f"{side}_hand", scale_x=pose["weapon_size"], scale_y=pose["weapon_size"])
    place("weapon", turn=pose["weapon"] - 180 - pose["near_forearm"])

    if pose["head_off"] > 0:
        _detach(joints, "head", pose["head_off"], pose["head_x"], pose["head_y"], pose["head_turn"])
    if (share := pose["scatter"]) > 0:
        for bone, (x, y, turn, flight) in _HEAP.items():
            _detach(joints, bone, share, pose["x"] + x, y + flight * 5 * (1 - share), turn)
    return joints
