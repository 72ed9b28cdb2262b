"""Turns a clip into the skeleton file's timelines, keeping only the keys that straight lines cannot replace."""
from itertools import accumulate
from typing import NamedTuple

from kit import WHITE, mix

from fighters import rig
from fighters.geometry import nearest_angle
from fighters.motion.timeline import FRAME_RATE

PROP_SLOTS = tuple(f"prop_{number}" for number in range(1, 9))

_SOOT, _FROST = "#3a3044", "#8fd8ff"


class _Kind(NamedTuple):
    names: tuple
    at_rest: float
    digits: int
    # How far a key may be missed: a small movement is followed closely, a wild one loosely.
    finest: float
    coarsest: float


_KINDS = {
    "rotate": _Kind(("angle",), 0, 1, .4, 4),
    "translate": _Kind(("x", "y"), 0, 1, .4, 2),
    "scale": _Kind(("x", "y"), 1, 3, .004, .02),
}
_MISS_PER_MOVEMENT = .06


def _short(value, digits):
    value = round(value, digits)
    return int(value) if value == int(value) else value


def _key(frame, **values):
    return ({"time": _short(frame / FRAME_RATE, 3)} if frame else {}) | values


def _needed(samples, finest, coarsest):
    """The indices of the samples that cannot be interpolated from their neighbours."""
    movement = max(max(channel) - min(channel) for channel in zip(*samples))
    if not movement:
        return [0]
    tolerance = min(coarsest, max(finest, movement * _MISS_PER_MOVEMENT))
    kept, spans = {0}, [(0, len(samples) - 1)]
    while spans:
        first, last = spans.pop()
        kept.add(last)
        if last - first < 2:
            continue
        ends = list(zip(samples[first], samples[last]))
        miss, worst = max(
            (abs(start + (end - start) * (index - first) / (last - first) - value), index)
            for index in range(first + 1, last)
            for (start, end), value in zip(ends, samples[index])
        )
        if miss > tolerance:
            spans += [(first, worst), (worst, last)]
    return sorted(kept)


def _bone_timelines(joints, rest_x=0, rest_y=0, start=0):
    """Values that are as set up are left out of a key."""
    turns = accumulate((joint.turn for joint in joints), lambda before, turn: nearest_angle(turn, before), initial=0)
    channels = {
        "rotate": [(turn,) for turn in turns][1:],
        "translate": [((joint.x - rest_x) * rig.SCALE, (joint.y - rest_y) * rig.SCALE) for joint in joints],
        "scale": [(joint.scale_x, joint.scale_y) for joint in joints],
    }
    timelines = {}
    for name, kind in _KINDS.items():
        samples = [tuple(_short(value, kind.digits) for value in sample) for sample in channels[name]]
        timelines[name] = [
            _key(
                start + index,
                **{axis: value for axis, value in zip(kind.names, samples[index]) if value != kind.at_rest},
            )
            for index in _needed(samples, kind.finest, kind.coarsest)
        ]
    return timelines


def _switches(names):
    return [_key(frame, name=name) for frame, (name, before) in enumerate(zip(names, [None, *names])) if name != before]


def _colour_keys(samples, colour, start=0):
    return [_key(start + index, color=colour(*samples[index])) for index in _needed(samples, .04, .04)]


def _prop_tracks(clip):
    """Shares the props out among the slots, which rest for a frame between two."""
    tracks = {slot: [] for slot in PROP_SLOTS}
    for prop in sorted(clip.props, key=lambda prop: prop.start):
        free = [track for track in tracks.values() if not track or track[-1].gone_by(prop.start - 1)]
        if not free:
            raise ValueError(f"no slot is left for the {prop.picture} on frame {prop.start}")
        free[0].append(prop)
    return {slot: track for slot, track in tracks.items() if track}


def _prop_timelines(track, frames):
    timelines = {name: [] for name in (*_KINDS, "color")}
    for prop in track:
        states = [prop.at(frame) for frame in range(prop.start, min(prop.end + 1, frames))]
        joints = [
            rig.Joint(state["x"], state["y"], state["turn"], state["size"], state["size"] * state["flip"])
            for state in states
        ]
        opacities = [(min(1, max(0, state["opacity"])),) for state in states]
        fade = _colour_keys(opacities, lambda opacity: f"ffffff{round(opacity * 255):02x}", prop.start)
        for name, keys in (_bone_timelines(joints, start=prop.start) | {"color": fade}).items():
            keys[-1]["curve"] = "stepped"  # or it would drift towards the slot's next prop
            timelines[name] += keys
    shown = [next((prop.picture for prop in track if prop.shown_on(frame)), None) for frame in range(frames)]
    colours = timelines.pop("color")
    return timelines, {"attachment": _switches(shown), "color": colours}


def _tint(soot, frost):
    return mix(mix(WHITE, _SOOT, soot), _FROST, frost)[1:] + "ff"


def animation(clip):
    poses = clip.poses()
    solved = [rig.solve(pose) for pose in poses]
    bones, slots = {}, {}
    for bone, (_, x, y) in rig.BONES.items():
        timelines = _bone_timelines([joints[bone] for joints in solved], x, y)
        if moving := {name: keys for name, keys in timelines.items() if any(keys)}:
            bones[bone] = moving
    bones["root"] = {"rotate": [_key(clip.end)]}  # an animation lasts until its last key
    if expressions := _switches([pose["eyes"] for pose in poses]):
        slots["eyes"] = {"attachment": expressions}
    for slot, track in _prop_tracks(clip).items():
        bones[slot], slots[slot] = _prop_timelines(track, len(poses))
    tints = [(pose["soot"], pose["frost"]) for pose in poses]
    if any(any(tint) for tint in tints):
        slots |= {slot: {"color": _colour_keys(tints, _tint)} for slot in rig.SLOTS if slot not in ("eyes", "shadow")}
    return {"bones": bones, "slots": slots}
