"""How each weapon is carried and fought with."""
from typing import NamedTuple

from fighters.motion import poses
from fighters.motion.moves import (BITE, BLAST, CAST, CHOP, CROSS, GAP, GRIND, HIGH_THRUST, JAB, KICK, PIROUETTE, RISE,
                                   SLAM, SOMERSAULT, THRUST, TWIRL_THRUST, UPPERCUT, WHIRL, WINDMILL, WINDMILL_RISE,
                                   strike)
from fighters.motion.timeline import Clip


class Style(NamedTuple):
    guard: dict
    length: float
    sound: str  # under sound/game/weapon/, without its number
    normals: tuple
    special: dict  # frame -> move; the game deals the damage on these same frames


STYLES = {
    "none": Style(poses.SHAMBLE, 0, "hit", (CROSS, BITE), {41: UPPERCUT, 46: JAB, 50: CROSS, 54: BITE}),
    "ax": Style(poses.FORWARD, 115, "big_slash", (CHOP, RISE), {6: RISE, 18: CHOP, 40: SOMERSAULT}),
    "side": Style(poses.LEVELLED | dict(weapon=121, lean=0, crouch=2, far_arm=50, far_forearm=115), 150,
                  "big_slash", (CHOP, WHIRL), {6: RISE, 49: WHIRL}),
    "magicbong": Style(poses.RAISED | dict(far_arm=60, far_forearm=140, nod=-6), 110, "magicstick", (CAST, CHOP),
                       {56: PIROUETTE}),
    "ninjaspear": Style(poses.LEVELLED | dict(crouch=12, lean=10, weapon=100), 175, "sting", (HIGH_THRUST, WHIRL),
                        {6: THRUST, 9: HIGH_THRUST, 12: THRUST, 15: HIGH_THRUST, 17: THRUST, 21: RISE,
                         26: CHOP, 31: RISE, 57: SOMERSAULT}),
    "glove": Style(poses.BOXER, 0, "glove", (JAB, CROSS),
                   {7: JAB, 11: CROSS, 13: JAB, 16: CROSS, 21: JAB, 23: CROSS, 25: JAB, 28: CROSS, 30: JAB,
                    49: UPPERCUT}),
    "spear": Style(poses.LEVELLED, 180, "sting", (THRUST, HIGH_THRUST),
                   {5: THRUST, 10: HIGH_THRUST, 14: THRUST, 18: HIGH_THRUST, 22: THRUST, 26: HIGH_THRUST,
                    55: TWIRL_THRUST}),
    "bat": Style(poses.RAISED, 130, "hit", (WHIRL, CHOP), {30: WINDMILL_RISE}),
    "scimitar": Style(poses.LOW | dict(weapon=106, lean=3, nod=-2), 145, "slash", (RISE, CHOP),
                      {14: WHIRL, 28: SLAM, 41: WHIRL, 48: RISE}),
    "toyhammer": Style(poses.FORWARD | dict(weapon=108, nod=-7, lean=-2), 105, "hit", (CHOP, KICK),
                       {22: SLAM, 39: SLAM, 49: SOMERSAULT}),
    "knife": Style(poses.LOW, 100, "sting", (THRUST, KICK), {15: TWIRL_THRUST, 38: SLAM}),
    "lumber": Style(poses.RAISED | dict(weapon=192, lean=6, crouch=6), 125, "hit", (CHOP, THRUST),
                    {15: THRUST, 29: WHIRL, 34: CHOP}),
    "sod": Style(poses.FORWARD | dict(weapon=126, lean=-5, far_forearm=150), 150, "lightsaber", (RISE, HIGH_THRUST),
                 {23: WINDMILL, 34: RISE, 51: WHIRL}),
    "ironman": Style(poses.AIMED, 0, "glove", (BLAST, CROSS), dict.fromkeys((20, 28, 36, 42, 51), BLAST)),
    "kitchenknife": Style(poses.LOW | dict(lean=12, nod=4, far_arm=10, far_forearm=8), 110, "slash",
                          (CHOP, THRUST), {8: RISE, 32: WINDMILL}),
    "club": Style(poses.RAISED | dict(lean=8, nod=-9, jaw=.3), 125, "hit", (CHOP, RISE),
                  {22: WINDMILL, 39: RISE, 49: SLAM}),
    "saw": Style(poses.LEVELLED | dict(near_arm=-14, near_forearm=52, weapon=100), 150, "saw", (GRIND, RISE),
                 {29: GRIND, 50: SLAM}),
}

_IDLE_FRAMES = 30
_NORMAL_IMPACT, _NORMAL_FRAMES = 5, 17
_SPECIAL_FRAMES = 60
_LONG_WAIT = 32


def idle(guard, frames=_IDLE_FRAMES, breath=1):
    """Breathing, with each part a little later than the one it hangs from."""
    clip = Clip(guard, loops=True, jaw=guard["jaw"] + .16).hold(frames)
    clip.wave(0, frames, 1, crouch=3 * breath, lean=1.6 * breath, squash=.012)
    clip.wave(0, frames, 1, -.12, nod=2.6 * breath, near_arm=-4, far_arm=-5, wings=11)
    return clip.wave(0, frames, 1, -.25, jaw=.16, near_forearm=-4, far_forearm=-7, weapon=-3.5)


def _return_to_guard(clip, style, frame):
    clip.to(frame - 3, style.guard | dict(x=-4, y=0, lean=style.guard["lean"] - 6), hop=22)
    return clip.to(frame, style.guard, x=0)


def normal(style, move):
    clip = Clip(style.guard)
    strike(clip, move, _NORMAL_IMPACT, style.length)
    return _return_to_guard(clip, style, _NORMAL_FRAMES)


def flurry(clip, style, start=0, target=GAP):
    """The special's blows, on their frames after `start`. A long wait for one is spent showing off."""
    frames = list(style.special)
    for frame, following in zip(frames, frames[1:] + [frames[-1] + _SPECIAL_FRAMES]):
        if start + frame - clip.end > _LONG_WAIT:
            clip.then(6, poses.CROUCHED, x=clip.last["x"] * .4).then(6, poses.ROAR, wind={"weapon": 1})
            clip.tremble(8, nod=3, x=2)
        strike(clip, style.special[frame], start + frame, style.length, target, following - frame)


def special(style):
    clip = Clip(style.guard)
    flurry(clip, style)
    clip.hold(_SPECIAL_FRAMES - 16)
    return _return_to_guard(clip, style, max(_SPECIAL_FRAMES, clip.end + 9))


def clips():
    for name, style in STYLES.items():
        yield f"pose_{name}", idle(style.guard)
        if name == "none":
            # What a fighter whose weapon the catalogue does not know stands in.
            yield "pose_default", idle(style.guard)
        for number, move in enumerate(style.normals, 1):
            yield f"attack_nomal_{number}_{name}", normal(style, move)
        yield f"attack_special_{name}", special(style)
