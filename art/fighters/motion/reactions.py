"""Animations that are the same whatever the weapon: pain, moods, entrances and changing clothes."""
import math

from fighters.motion import poses
from fighters.motion.attacks import idle
from fighters.motion.poses import pose
from fighters.motion.timeline import Clip, linear, overshoot, slow_down, speed_up

_READY = poses.FORWARD


def hit(flinch):
    return Clip(_READY).to(2, flinch, slow_down, x=-24).to(7, ease=linear, x=-30).to(14, _READY, x=0)


def see_stars(clip, start, end, x=0, laps=1):
    """Three stars circling the head."""
    steps = 12 * laps
    for index in range(3):

        def place(step):
            angle = math.tau * (step / 12 + index / 3)
            return dict(
                x=x + 36 + 72 * math.cos(angle),
                y=286 - 14 * math.sin(angle),
                size=.4 - .09 * math.sin(angle),
                turn=step * 30,
            )

        star = clip.prop("sparkle", start, **place(0))
        for step in range(1, steps + 1):
            star.to(start + (end - start) * step // steps, place(step), linear)


def groggy():
    clip = Clip(poses.GROGGY, loops=True).hold(48).wave(0, 48, 1, lean=9, x=7).wave(0, 48, 2, crouch=3, jaw=.2)
    clip.wave(0, 48, 1, -.15, nod=11, near_arm=-13, far_arm=-13, wings=8)
    clip.wave(0, 48, 1, -.3, near_forearm=-20, far_forearm=-20)
    see_stars(clip, 0, 48)
    return clip


def dead():
    """Played at about a third of its speed."""
    clip = Clip(poses.GROGGY).to(3, poses.FLINCHES[0], slow_down, x=-20).to(8, poses.GROGGY, x=0, lean=18, eyes="out")
    clip.to(14, poses.FACE_DOWN, speed_up, x=70).to(18, ease=linear, hop=16, near_leg=-30, x=76).to(22, near_leg=10)
    clip.flash("dust", 14, 5, size=1.6, x=150, y=24)
    return clip.hold(30)


def greeting():
    clip = Clip(_READY).to(7, poses.CROUCHED).to(14, poses.ROAR, overshoot, hop=26).tremble(16, nod=3, jaw=.15)
    return clip.to(37, poses.POINT, overshoot).hold(43).to(52, _READY)


def confident():
    clip = Clip(_READY).to(6, poses.CROUCHED).to(16, poses.CHEER, hop=50, wind={"weapon": 1})
    clip.to(19, squash=.1, crouch=10)
    return clip.to(26, poses.LAUGH, overshoot).sway(24, 4, nod=5, jaw=.4, crouch=3).to(58, _READY)


def nervous():
    clip = Clip(_READY).hold(8).to(15, poses.FLAIL, slow_down, hop=30, x=-16).to(21, poses.COWER)
    return clip.tremble(27, x=2.5, near_leg=5, far_leg=-5, jaw=.3).to(58, _READY, x=0)


def entrance():
    clip = Clip(poses.AIRBORNE, x=-320, y=60).to(14, ease=linear, hop=120, x=0, y=0, wind={"spin": -1})
    clip.flash("dust", 14, 7, size=1.5, y=18)
    return clip.to(17, poses.CROUCHED, slow_down).to(27, _READY, overshoot)


def _with_sparkles(clip, y):
    for x, lift in ((-100, 40), (110, 60), (-70, -30), (90, -20)):
        sparkle = clip.prop("sparkle", 0, x=x * .3, y=y, size=.15)
        sparkle.to(12, ease=slow_down, x=x, y=y + lift, size=.42, turn=x * 2).to(17, size=0)
    return clip


def _change_head():
    toss = pose((-140, -170), (140, 170), weapon=195, head_off=1, head_x=8, head_y=300, head_turn=360)
    before = Clip(_READY, head_x=8, head_y=200).to(5, poses.CROUCHED).to(15, toss, slow_down)
    after = Clip(before.last).to(8, _READY, speed_up, head_y=196, head_turn=720).to(11, head_y=168, squash=.14)
    after.to(15, _READY, head_y=200).to(16, head_off=0).to(22, jaw=.8).to(28, _READY)
    return before, _with_sparkles(after, 230)


def _change_body():
    before = Clip(_READY).to(4, poses.CROUCHED).to(10, poses.CHEER, y=24).pirouette(3, 10)
    after = Clip(before.last).to(6, poses.ROAR, y=0, eyes=None).to(14, nod=14, jaw=.3).hold(19).to(27, _READY)
    return before, _with_sparkles(after, 110)


def _change_legs():
    before = Clip(_READY).to(4, poses.CROUCHED).to(10, poses.AIRBORNE, slow_down, y=70, near_leg=-55, far_leg=60)
    after = Clip(before.last).to(6, poses.CROUCHED, speed_up, y=0)
    after.to(13, _READY, overshoot, far_leg=60, lean=-8, nod=20).hold(19).to(27, _READY)
    return before, _with_sparkles(after, 50)


def _change_weapon():
    before = Clip(_READY).to(10, pose((-60, -50), weapon=-40, lean=12, nod=10), weapon_size=.2)
    after = Clip(before.last).to(10, poses.CHEER, overshoot, weapon_size=1.15, wind={"weapon": -1})
    return before, _with_sparkles(after.hold(18).to(27, _READY, weapon_size=1), 220)


def _change_set():
    before = Clip(_READY).to(5, poses.CROUCHED).to(15, poses.AIRBORNE, slow_down, y=70).pirouette(6, 15)
    after = Clip(before.last).to(9, poses.CROUCHED, speed_up, y=0).pirouette(0, 8)
    after.flash("dust", 9, 7, size=1.6, y=18)
    return before, _with_sparkles(after.to(16, poses.ROAR, overshoot).hold(26).to(34, _READY), 170)


# The part is swapped on the last frame of "before", so each "after" starts from that very pose.
_CHANGES = dict(head=_change_head, body=_change_body, leg=_change_legs, weapon=_change_weapon, set=_change_set)


def clips():
    for number, flinch in enumerate(poses.FLINCHES, 1):
        yield f"hit_{number}", hit(flinch)
    yield "pose_hp_60_default", idle(poses.WINDED, 28, 1.5)
    yield "pose_hp_20_default", idle(poses.SPENT, 22, 2)
    yield "pose_groggy_3", groggy()
    yield "dead_1", dead()
    yield "action_default_1", greeting()
    yield "action_ready_high", confident()
    yield "action_ready_low", nervous()
    yield "appear_left", entrance()
    for part, change in _CHANGES.items():
        before, after = change()
        yield f"action_equip_{part}_before", before
        yield f"action_equip_{part}_after", after
