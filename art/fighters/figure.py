"""Fighters as SVG, for any picture that shows one.

    fighter("gang")                              # the whole set with its weapon, on guard
    fighter("witch", pose=poses.CHEER, wings=1)  # poses are in fighters.motion.poses
    fighter("samurai", skin=10801)
    fighter("default", weapon="ax", head="cat")
    portrait("bossbear", 120)                    # a head that fits 120 x 120 about the origin
    fitted(weapon("saw"), 200, 80)               # anything, scaled into a box about the origin

Names are the catalogue's. All face right; `kit.at(x, y, ..., flip=True)` turns one round.
"""
from kit import INK, at, tinted

from fighters import catalogue, rig, wardrobe
from fighters.geometry import Matrix, bounds
from fighters.motion.attacks import STYLES
from fighters.wardrobe.expressions import EYES, SHADOW

HEAD_SLOTS = ("head", "jaw", "jaw_up", "eyes")
BODY_SLOTS = ("body", "left_shoulder", "left_arm", "right_shoulder", "right_arm")
LEG_SLOTS = ("left_leg", "right_leg")

_FLIP = Matrix(d=-1)


def dressed(outfit, weapon=None, skin=0, wings=0, head=None, body=None, leg=None):
    """Slot -> drawing. The weapon is the set's own unless one is named; "none" is bare hands."""
    weapon = weapon or catalogue.weapon_of(outfit)
    if skin:
        outfit = catalogue.skinned(outfit, skin)
        if catalogue.skinned(weapon, skin) in wardrobe.WEAPONS:
            weapon = catalogue.skinned(weapon, skin)
    pieces = wardrobe.weapon_pieces(weapon) | wardrobe.wing_pieces(wings)
    for name, slots in ((head, HEAD_SLOTS), (body, BODY_SLOTS), (leg, LEG_SLOTS)):
        pieces |= {slot: piece for slot, piece in wardrobe.outfit_pieces(name or outfit).items() if slot in slots}
    return pieces | {"jaw": wardrobe.JAWS[wardrobe.jaw_of(head or outfit)]()}


def posed(pieces, pose, slots=tuple(rig.SLOTS)):
    """Those of `pieces` that lie in `slots`, in drawing units with the origin between the feet."""
    pose = rig.REST | pose
    joints, layers = rig.solve(pose), []
    pieces = pieces | {"eyes": EYES.get(pose["eyes"], "")}
    for name, slot in rig.SLOTS.items():
        if name in slots and (piece := pieces.get(name)):
            own = Matrix.of(*slot.origin, scale_x=-1 if slot.mirrored else 1)
            matrix = " ".join(f"{value:.3f}" for value in _FLIP @ rig.world(joints, slot.bone) @ own @ _FLIP)
            shaded = tinted(piece, INK, rig.FAR_SHADE) if slot.far else piece
            layers.append(f'<g transform="matrix({matrix})">{shaded}</g>')
    return "".join(layers)


def fighter(outfit, pose=None, shadow=True, weapon=None, **parts):
    """As large as the skeleton at scale 1: about 390 tall with a hat, the origin between the feet."""
    pose = pose or STYLES[weapon or catalogue.weapon_of(outfit)].guard
    pieces = dressed(outfit, weapon, **parts) | {"shadow": SHADOW if shadow else ""}
    return at(0, 0, posed(pieces, pose), scale=rig.SCALE)


def fitted(drawing, width, height=None):
    """`drawing`, made of paths, as large as fits a box about the origin."""
    extent = bounds(drawing)
    scale = min(width / extent.width, (height or width) / extent.height)
    return at(-extent.centre[0] * scale, -extent.centre[1] * scale, drawing, scale=scale)


def portrait(outfit, size, skin=0, **channels):
    """`channels` set the expression, such as jaw=1 or eyes="furious"."""
    return fitted(posed(dressed(outfit, skin=skin), channels, HEAD_SLOTS), size)


def weapon(name):
    """Alone and pointing up."""
    pieces = wardrobe.weapon_pieces(name)
    if pieces["right_weapon"]:
        return at(30, -14, pieces["right_weapon"], 196) + at(-18, 6, pieces["weapon_up"], 172)
    return pieces["weapon"] or at(0, 0, pieces["weapon_up"], 180)


def wings(wing_seq):
    """A pair, about the point where they meet."""
    wing = at(-8, 0, wardrobe.wing_pieces(wing_seq)["left_wing"])
    return wing + at(0, 0, wing, flip=True)
