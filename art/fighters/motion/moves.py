"""The blows that attacks are composed from, each a wind-up, an impact and a follow-through."""
from dataclasses import dataclass, field, replace

from fighters.motion.poses import pose
from fighters.motion.timeline import linear, slow_down, smooth, speed_up

# From one fighter's feet to the other's, and from the feet to the chest that a blow lands on.
GAP = 389
CHEST_X, CHEST_Y = 44, 150


@dataclass(frozen=True)
class Move:
    wind_up: dict
    impact: dict
    follow: dict
    reach: float = 100  # of the body alone
    armed: bool = True  # the weapon's length adds to the reach
    trail: tuple = ()  # a prop drawn at the impact: picture, x, y, size, flip
    leap: float = 0
    wind: dict = field(default_factory=dict)  # full turns made on the way to the wind-up
    whirls: bool = False
    missile: str = ""
    flinch: int = 0  # which of poses.FLINCHES it causes


_LUNGE = (-34, 30)
_BRACED = (-14, 24)

CHOP = Move(pose((184, 222), (70, 110), _BRACED, weapon=255, lean=-16, nod=-6, squash=-.05),
            pose((98, 96), (-30, 10), _LUNGE, weapon=98, lean=18, nod=-10, twist=.8, jaw=.9),
            pose((58, 62), (-45, -15), _LUNGE, weapon=76, lean=24, nod=-14, twist=.8, jaw=.5, crouch=5),
            trail=("arc", 70, 190, 3.3, 1), flinch=2)
RISE = Move(pose((-55, -45), (60, 100), (-24, 26), weapon=-74, lean=20, nod=-12, crouch=14),
            pose((85, 98), (-25, 10), (-28, 18), weapon=108, lean=2, twist=.9, jaw=.9, squash=-.06),
            pose((135, 155), (-40, -10), (-20, 8), weapon=172, lean=-13, nod=-10, twist=1, jaw=.6, squash=-.08),
            trail=("arc", 60, 120, 2.7, -1))
THRUST = Move(pose((-70, 20), (65, 95), _BRACED, weapon=94, lean=-10, crouch=6),
              pose((84, 90), (-35, 0), _LUNGE, weapon=92, lean=20, nod=-14, twist=1, jaw=.8),
              pose((80, 86), (-45, -15), _LUNGE, weapon=89, lean=24, nod=-14, twist=1, jaw=.4, crouch=5),
              reach=112, trail=("streak", 150, 112, 2, 1), flinch=1)
HIGH_THRUST = replace(THRUST, impact=THRUST.impact | dict(near_arm=100, near_forearm=108, weapon=114, lean=10),
                      trail=("streak", 150, 175, 2, 1), flinch=0)
WHIRL = Move(pose((-85, -88), (85, 95), _BRACED, weapon=-92, lean=-6, crouch=8),
             pose((88, 90), (-60, -70), _LUNGE, weapon=96, lean=10, twist=1, jaw=1),
             pose((70, 78), (-50, -40), _LUNGE, weapon=80, lean=16, twist=1, jaw=.5, crouch=8),
             trail=("streak", 90, 125, 3, 1), whirls=True, flinch=1)
SLAM = replace(CHOP, impact=CHOP.impact | dict(squash=.1, crouch=8, eyes="furious"),
               wind_up=CHOP.wind_up | dict(near_leg=-40, far_leg=45, lean=-22, eyes="furious"), leap=120)
SOMERSAULT = replace(SLAM, wind={"spin": -1}, leap=140)
WINDMILL = replace(CHOP, wind=dict.fromkeys(("near_arm", "near_forearm", "weapon"), -2))
WINDMILL_RISE = replace(RISE, wind=dict.fromkeys(("near_arm", "near_forearm", "weapon"), 1))
TWIRL_THRUST = replace(THRUST, wind={"weapon": 2})
GRIND = replace(THRUST,
                wind_up=pose((80, 120), (70, 110), _BRACED, weapon=140, twist=1, lean=-14, eyes="furious"),
                impact=THRUST.impact | dict(eyes="furious", weapon=104),
                follow=THRUST.follow | dict(eyes="furious", weapon=80))

JAB = Move(pose((20, 120), (10, 130), _BRACED, lean=-4, crouch=8),
           pose((0, 110), (100, 100), _LUNGE, lean=16, nod=-16, twist=-.7, jaw=.5),
           pose((5, 115), (85, 105), _LUNGE, lean=14, nod=-10, twist=-.4),
           reach=156, armed=False, trail=("streak", 90, 128, 1.3, 1))
CROSS = replace(THRUST, reach=150, armed=False, trail=("streak", 90, 112, 1.5, 1))
UPPERCUT = replace(RISE, impact=RISE.impact | dict(near_arm=100, near_forearm=140, twist=1.4, eyes="furious"),
                   follow=RISE.follow | dict(twist=1.4, y=50), reach=128, armed=False, trail=("arc", 50, 140, 2, -1))
KICK = Move(pose((-30, 30), (60, 110), (-60, 8), weapon=120, lean=14, crouch=4),
            pose((-75, -50), (-20, 30), (98, -6), weapon=200, lean=-24, nod=14, jaw=.9, spin=10, y=26),
            pose((-85, -70), (-30, 10), (110, -4), weapon=215, lean=-28, nod=14, jaw=.5, spin=12, y=10),
            reach=80, armed=False, trail=("streak", 30, 100, 1.4, 1), flinch=1)
BITE = Move(pose((95, 130), (110, 140), _BRACED, lean=-18, nod=-22, jaw=1.5, eyes="furious"),
            pose((-40, -25), (-25, -10), _LUNGE, lean=30, nod=0, eyes="furious"),
            pose((-50, -40), (-35, -20), _LUNGE, lean=34, nod=12, crouch=6),
            reach=135, armed=False, flinch=2)

CAST = Move(pose((-130, -160), (70, 110), _BRACED, weapon=215, lean=-12, nod=-10),
            pose((95, 104), (-40, -70), (-38, 8), weapon=108, lean=14, nod=-12, twist=1, jaw=.9),
            pose((85, 92), (-50, -90), (-46, 6), weapon=92, lean=17, nod=-12, twist=1, jaw=.4),
            reach=190, missile="sparkle")
PIROUETTE = replace(CAST, whirls=True, leap=60)
BLAST = Move(pose((70, 90), (-20, 30), (-22, 24), lean=6, twist=.6, crouch=8),
             pose((92, 125), (-50, -20), (-8, 34), lean=-15, nod=6, twist=.7, jaw=.8),
             pose((70, 105), (-30, 10), (-16, 28), lean=-6, twist=.6, crouch=6),
             reach=270, armed=False, missile="plasma", flinch=1)

_LONGEST_WIND_UP = 15
_MISSILE_FRAMES = 4
_NEAREST_TO_EDGE = 24  # any further back and a wind-up leaves the screen


def _wind_up(clip, move, frame, x):
    """Fills the frames before a blow. Given time, the fighter turns, leaps or strains before it lets go."""
    spare = frame - clip.end
    if spare < 2:
        return
    ready = frame - min(3, spare // 2)
    roomy = spare >= 8
    back = dict(x=max(x - (60 if roomy else 26), min(clip.last["x"], x) - 14, 0), y=0)
    if roomy and move.leap:
        clip.to(max(clip.end + 2, ready - _LONGEST_WIND_UP), crouch=20, squash=.14, lean=16, y=0)
        clip.flash("dust", clip.end, 6, x=clip.last["x"], y=16)
        back["y"] = move.leap * .8
    if roomy and move.whirls:
        clip.pirouette(max(clip.end, ready - 16), ready, 1 if spare < 18 else 2)
    if roomy and (move.leap or move.wind or move.whirls):
        clip.to(ready, move.wind_up | back, smooth if move.wind else slow_down, hop=move.leap * .4, wind=move.wind)
    elif spare > 10:
        clip.to(ready - spare // 3, move.wind_up | back, slow_down).shiver(clip.end, ready, x=2.5, weapon=3)
        clip.to(ready, ease=linear, lean=move.wind_up["lean"] - 5)
    else:
        clip.to(ready, move.wind_up | back, slow_down)


def strike(clip, move, frame, length, target=GAP, rest=6):
    """Lands `move` on `frame`, with a weapon `length` long, on someone standing at `target`; the next blow is `rest`
    frames later."""
    chest = target - CHEST_X
    x = max(_NEAREST_TO_EDGE, chest - move.reach - (length * .85 * clip.last["weapon_size"] if move.armed else 0))
    _wind_up(clip, move, frame, x)
    clip.to(frame, dict(x=x, y=0) | move.impact, speed_up)
    if move.trail:
        picture, trail_x, trail_y, size, flip = move.trail
        grown = clip.last["weapon_size"] ** .6
        clip.flash(picture, frame, size=size * grown, x=x + trail_x * grown, y=trail_y, flip=flip)
    if move.missile:
        start = max(0, frame - _MISSILE_FRAMES)
        size = clip.last["weapon_size"]
        missile = clip.prop(move.missile, start, x=min(x + 110, chest - 60), y=125, size=.5 * size)
        missile.to(frame, ease=linear, x=chest, y=CHEST_Y, size=1.1 * size)
    scatter = frame * 37 % 50 - 20  # so that a flurry does not land on one spot
    clip.flash("burst", frame, 3, x=chest + 10, y=CHEST_Y + scatter, turn=frame * 23, size=1.1)
    if rest >= 6:
        clip.then(3, dict(x=x + (-14 if move.missile else 8), y=0) | move.follow, slow_down)
