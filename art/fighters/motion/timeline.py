"""Key poses, and the frames between them."""
import math

from fighters.geometry import nearest_angle
from fighters.rig import REST

FRAME_RATE = 30

# Angles that hang from one another. Each joint turns the short way, so an elbow never folds through its arm.
_CHAINS = (("spin",), ("near_arm", "near_forearm", "weapon"), ("far_arm", "far_forearm"))
_PROP_REST = dict(x=0, y=0, turn=0, size=1, flip=1, opacity=1)


def linear(t):
    return t


def smooth(t):
    return t * t * (3 - 2 * t)


def speed_up(t):
    return t * t


def slow_down(t):
    return 1 - (1 - t) ** 2


def overshoot(t):
    return 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2


class Timeline:
    """Each key changes some channels and keeps the rest. A channel that is not a number switches as its move starts."""

    def __init__(self, values, start=0):
        self._keys = [(start, dict(values), linear)]
        self._layers = []

    @property
    def start(self):
        return self._keys[0][0]

    @property
    def end(self):
        return self._keys[-1][0]

    @property
    def last(self):
        return self._keys[-1][1]

    def to(self, frame, pose=None, ease=smooth, hop=0, wind=None, **channels):
        """Reaches a pose on `frame` by an arc `hop` high. Limbs turn the short way, plus `wind[channel]` turns."""
        if frame <= self.end:
            raise ValueError(f"a key on frame {frame} comes after one on frame {self.end}")
        values = self.last | (pose or {}) | channels
        if unknown := values.keys() - self.last.keys():
            raise ValueError(f"unknown channels {sorted(unknown)}")
        for chain in _CHAINS:
            turn = 0
            for name in (name for name in chain if name in values):
                turn = nearest_angle(values[name] - self.last[name], turn)
                values[name] = self.last[name] + turn + 360 * (wind or {}).get(name, 0)
        if hop:
            self.arch(self.end, frame, y=hop)
        self._keys.append((frame, values, ease))
        return self

    def then(self, frames, pose=None, ease=smooth, **options):
        return self.to(self.end + frames, pose, ease, **options)

    def hold(self, frame):
        return self.to(frame) if frame > self.end else self

    def arch(self, start, end, **heights):
        """Adds a rise and fall on top of the keys."""
        self._layers.append((start, end, heights, lambda t: 4 * t * (1 - t)))
        return self

    def wave(self, start, end, cycles, phase=0, **amplitudes):
        """Adds a sway on top of the keys; with whole cycles over the whole length it loops."""
        self._layers.append((start, end, amplitudes, lambda t: math.sin(math.tau * (cycles * t + phase))))
        return self

    def shiver(self, start, end, **amplitudes):
        return self.wave(start, end, (end - start) // 4 or 1, **amplitudes)

    def tremble(self, frames, **amplitudes):
        """Holds the last pose, shivering."""
        return self.shiver(self.end, self.end + frames, **amplitudes).then(frames)

    def sway(self, frames, cycles, **amplitudes):
        """Holds the last pose, swaying."""
        return self.wave(self.end, self.end + frames, cycles, **amplitudes).then(frames)

    def at(self, frame):
        values = dict(self.last if frame >= self.end else self._keys[0][1])
        for (start, before, _), (end, after, ease) in zip(self._keys, self._keys[1:]):
            if start < frame <= end:
                share = ease((frame - start) / (end - start))
                values = {
                    name: before[name] + (value - before[name]) * share if isinstance(value, (int, float)) else value
                    for name, value in after.items()
                }
        for start, end, amounts, shape in self._layers:
            if start <= frame <= end:
                for name, amount in amounts.items():
                    values[name] += amount * shape((frame - start) / (end - start))
        return values


class Prop(Timeline):
    """One of wardrobe.props, placed on the ground's axes and shown from its first key to its last unless it stays."""

    def __init__(self, picture, start, stays, channels):
        super().__init__(_PROP_REST | channels, start)
        self.picture = picture
        self.stays = stays

    def gone_by(self, frame):
        return not self.stays and frame > self.end

    def shown_on(self, frame):
        return self.start <= frame and not self.gone_by(frame)


class Clip(Timeline):
    """One animation: the fighter's poses, and the props that come and go round it."""

    def __init__(self, pose=None, loops=False, **channels):
        super().__init__(REST | (pose or {}) | channels)
        self.loops = loops
        self.props = []

    def prop(self, picture, frame, stays=False, **channels):
        self.props.append(Prop(picture, frame, stays, channels))
        return self.props[-1]

    def flash(self, picture, frame, frames=4, size=1, **channels):
        """A prop that swells and fades."""
        self.prop(picture, frame, size=size * .8, **channels).then(frames, ease=speed_up, size=size * 1.1, opacity=.2)

    def pirouette(self, start, end, turns=1):
        """Spins on the spot, on top of the keys, never quite as thin as paper."""

        def turned_away(t):
            side = math.cos(math.tau * turns * t + 1e-6)
            return 1 - math.copysign(.55 + .45 * abs(side), side)

        self._layers.append((start, end, {"facing": -1}, turned_away))
        return self

    def poses(self):
        """One pose for each frame, with the head and jaw trailing the body on a spring."""
        poses = [self.at(frame) for frame in range(self.end + 1)]
        if self.loops:
            return poses
        drive = [pose["lean"] + pose["x"] * .12 * pose["facing"] - pose["y"] * .06 for pose in poses]
        follower, speed = drive[0], 0
        for frame, pose in enumerate(poses):
            speed = speed * .58 + (drive[frame] - follower) * .34
            follower += speed
            lag = max(-14, min(14, follower - drive[frame])) * min(1, (self.end - frame) / 4)
            pose["nod"] += lag * .7
            pose["wings"] += lag * 1.5
            pose["jaw"] = max(0, pose["jaw"] - lag * .02)
        return poses
