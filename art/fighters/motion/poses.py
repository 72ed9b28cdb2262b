"""Poses that several animations share. Each is complete but for the fighter's place."""
from fighters.rig import REST

_PLACE = ("x", "y", "size", "facing", "soot", "frost", "head_off", "head_x", "head_y", "head_turn", "scatter",
          "weapon_size")


def pose(near=(-12, 10), far=(25, 55), legs=(-8, 10), **channels):
    """`near` and `far` are an arm's upper and lower angle; `legs` are the near and the far one's."""
    limbs = dict(zip(("near_arm", "near_forearm", "far_arm", "far_forearm", "near_leg", "far_leg"), near + far + legs))
    return {name: value for name, value in REST.items() if name not in _PLACE} | limbs | channels


# Guards: how each kind of weapon is carried.
SHAMBLE = pose((55, 80), (75, 92), lean=5, nod=-4, jaw=.2)
FORWARD = pose((8, 78), (40, 95), (-12, 13), weapon=118, lean=3, crouch=3)
RAISED = pose((-38, -112), (45, 100), (-12, 14), weapon=186, lean=2, crouch=2)
LOW = pose((-28, 12), (50, 115), (-16, 17), weapon=92, lean=8, nod=-7, crouch=6)
LEVELLED = pose((-22, 42), (28, 80), (-17, 18), weapon=108, lean=4, nod=-3, crouch=5)
BOXER = pose((-8, 85), (62, 104), (-15, 16), lean=6, crouch=6)
AIMED = pose((25, 88), (15, 50), (-14, 15), crouch=3)

CROUCHED = pose((-40, -10), (-10, 30), (-20, 22), weapon=102, lean=20, nod=-10, crouch=18, squash=.08)
AIRBORNE = pose((-110, -140), (120, 150), (-25, 35), weapon=210, lean=-6, nod=-8, jaw=.6, squash=-.08)
CHEER = pose((-98, -138), (98, 135), (-14, 14), weapon=194, twist=-.25, lean=-7, nod=-12, jaw=1)
ROAR = pose((-70, -122), (80, 130), (-22, 22), weapon=190, twist=-.2, lean=-12, nod=-16, jaw=1.2, crouch=6,
            eyes="furious")
POINT = pose((-35, -5), (92, 96), (-18, 20), weapon=96, twist=-.5, lean=6, nod=-6, jaw=.7, crouch=5)
LAUGH = pose((-45, 45), (55, -20), weapon=110, lean=-13, nod=-16, jaw=.8)
COWER = pose((50, 150), (80, 160), (6, 20), weapon=140, lean=-10, nod=8, jaw=.7, crouch=14, eyes="shocked")
GROGGY = pose((-4, 0), (8, 4), (-3, 14), weapon=60, lean=11, nod=7, jaw=.8, crouch=7, eyes="dizzy")
FLAIL = pose((-100, -60), (130, 170), (30, 60), lean=-14, nod=-12, jaw=1.2, eyes="shocked")
ON_BACK = pose((-20, -8), (40, 20), (-8, 6), spin=84, nod=4, jaw=.9, eyes="out", y=-68)
FACE_DOWN = pose((-12, -4), (20, 8), (12, 2), weapon=5, spin=-80, nod=-8, jaw=.7, eyes="out", y=-70)

# Taking a blow on the chin, in the belly and on the crown.
FLINCHES = (
    pose((50, 95), (85, 125), (-4, 30), weapon=130, lean=-20, nod=-20, jaw=1.1, eyes="shocked"),
    pose((35, 60), (55, 70), (14, 26), weapon=80, lean=26, nod=12, jaw=1.2, crouch=8, eyes="shocked"),
    pose((-70, -95), (85, 110), (-24, 26), weapon=170, nod=6, jaw=.1, crouch=14, squash=.2, eyes="out"),
)

# Guards that sag with the fighter's health, whatever it carries.
WINDED = pose((-8, 48), (25, 50), (-13, 15), weapon=100, lean=11, nod=-3, jaw=.4, crouch=7)
SPENT = pose((-2, 16), (8, -24), (-15, 19), weapon=84, lean=22, nod=3, jaw=.8, crouch=13)
