"""Turns clips into the skeleton file's timelines, keeping only the keys that straight lines cannot replace."""
from kit import WHITE, mix

from fighters import rig
from fighters.motion.timeline import FRAME_RATE

SOOT, FROST = "#3a3044", "#8fd8ff"

_LARGEST_TURN = 150  # the runtime turns the short way between two keys
_TOLERANCE = {"rotate": 1.1, "translate": .7, "scale": .008}
_AT_REST = {"rotate": (0,), "translate": (0, 0), "scale": (1, 1)}


def _seconds(frame):
    return round(frame / FRAME_RATE, 3)


def _short(value, digits):
    value = round(value, digits)
    return int(value) if value == int(value) else value


def _needed(samples, tolerance, longest_step=float("inf")):
    """The indices of the samples that cannot be interpolated from their neighbours."""
    kept, spans = {0}, [(0, len(samples) - 1)]
    if all(sample == samples[0] for sample in samples):
        return [0]
    while spans:
        first, last = spans.pop()
        kept.add(last)
        if last - first < 2:
            continue
        ends = list(zip(samples[first], samples[last]))
        error, worst = max((abs(a + (b - a) * (index - first) / (last - first) - value), index)
                           for index in range(first + 1, last) for (a, b), value in zip(ends, samples[index]))
        if error > tolerance or abs(ends[0][0] - ends[0][1]) > longest_step:
            split = worst if error > tolerance else (first + last) // 2
            spans += [(first, split), (split, last)]
    return sorted(kept)


def _bone_keys(kind, samples, start=0):
    indices = _needed(samples, _TOLERANCE[kind], _LARGEST_TURN if kind == "rotate" else float("inf"))
    names, digits = {"rotate": (("angle",), 1), "translate": ("xy", 1), "scale": ("xy", 3)}[kind]
    return [{"time": _seconds(start + index)} | {name: _short(value, digits) for name, value in zip(names, samples[index])}
            for index in indices]


def _channels(joints, rest_x=0, rest_y=0):
    return {"rotate": [(joint.turn,) for joint in joints],
            "translate": [((joint.x - rest_x) * rig.SCALE, (joint.y - rest_y) * rig.SCALE) for joint in joints],
            "scale": [(joint.scale_x, joint.scale_y) for joint in joints]}


def _switches(names):
    return [{"time": _seconds(frame), "name": name} for frame, name in enumerate(names) if not frame or name != names[frame - 1]]


def _colour_keys(samples, colour, start=0):
    return [{"time": _seconds(start + index), "color": colour(*samples[index])} for index in _needed(samples, .03)]


def prop_tracks(clip):
    """Shares the props out among slots. Of two on stage together, the later one is drawn in front."""
    tracks = []
    for prop in sorted(clip.props, key=lambda prop: prop.start):
        free = next((track for track in tracks if not track[-1].stays and track[-1].end < prop.start), None)
        if free is None:
            tracks.append(free := [])
        free.append(prop)
    return tracks


def _prop_timelines(track, frames):
    bone, colours = {kind: [] for kind in _AT_REST}, []
    for prop in track:
        states = [prop.at(frame) for frame in range(prop.start, min(prop.end, frames - 1) + 1)]
        joints = [rig.Joint(state["x"], state["y"], state["turn"], state["size"], state["size"] * state["flip"]) for state in states]
        opacities = [(min(1, max(0, state["opacity"])),) for state in states]
        keys = {kind: _bone_keys(kind, samples, prop.start) for kind, samples in _channels(joints).items()}
        fade = _colour_keys(opacities, lambda opacity: f"ffffff{round(opacity * 255):02x}", prop.start)
        for timeline, own in (*((bone[kind], keys[kind]) for kind in bone), (colours, fade)):
            own[-1]["curve"] = "stepped"  # or it would drift towards the slot's next prop
            timeline += own
    shown = [next((prop.picture for prop in track if prop.shown_on(frame)), None) for frame in range(frames)]
    return bone, {"attachment": _switches(shown), "color": colours}


def animations(clips, prop_slots):
    """Every animation keys all that any other moves, so that none inherits a bent limb or a prop from the last."""
    poses = {name: clip.poses() for name, clip in clips.items()}
    channels = {}
    for name in clips:
        solved = [rig.solve(pose) for pose in poses[name]]
        channels[name] = {bone: _channels([joints[bone] for joints in solved], x, y) for bone, (_, x, y) in rig.BONES.items()}
    moved = {(bone, kind) for bones in channels.values() for bone, kinds in bones.items()
             for kind, samples in kinds.items() if any(sample != _AT_REST[kind] for sample in samples)}

    result = {}
    for name, clip in clips.items():
        bones = {bone: {kind: _bone_keys(kind, samples) for kind, samples in kinds.items() if (bone, kind) in moved}
                 for bone, kinds in channels[name].items()}
        bones["root"] = {"rotate": [{"time": _seconds(frame), "angle": 0} for frame in (0, clip.end)]}  # fixes the length
        slots = {"eyes": {"attachment": _switches([pose["eyes"] for pose in poses[name]])}}
        slots |= {slot: {"attachment": _switches([None])} for slot in prop_slots}
        for slot, track in zip(prop_slots, prop_tracks(clip)):
            bones[slot], slots[slot] = _prop_timelines(track, len(poses[name]))
        tints = [(pose["soot"], pose["frost"]) for pose in poses[name]]
        if any(any(tint) for tint in tints):
            keys = _colour_keys(tints, lambda soot, frost: mix(mix(WHITE, SOOT, soot), FROST, frost)[1:] + "ff")
            slots |= {slot: {"color": keys} for slot in rig.SLOTS if slot not in ("eyes", "shadow")}
        result[name] = {"bones": bones, "slots": slots}
    return result
