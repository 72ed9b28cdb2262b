"""The script that goes with a cinematic: what the battle scene fires, and on which frame."""
from typing import NamedTuple
from xml.etree import ElementTree

from fighters.motion.timeline import FRAME_RATE
from fighters.rig import SCALE

_STAGE_PARTICLES, _STAGE_STRIP, _SHAKE, _SOUND, _PERFORMER_IN_FRONT, _BLACK_OUT = 3, 6, 7, 8, 11, 13
_STRIP_FRAMES, _STRIP_SIDE, _STRIP_FRAME_SECONDS = 8, 128, .045


class Stage(NamedTuple):
    """Where the performer's feet are on the node that effects are added to, and how large it is drawn. The scene
    mirrors effects for a performer on the right, so these are given as if it stood on the left."""

    x: float
    y: float
    scale: float


BATTLE = Stage(-210, -223, .9)
INTRO = Stage(-150, -319, .8)


class Script:
    """Places are in drawing units from the performer's feet, as its own animation has them."""

    def __init__(self, stage=BATTLE):
        self._stage = stage
        self._effects = []
        self._add(0, _PERFORMER_IN_FRONT)

    def _add(self, frame, flag, **elements):
        self._effects.append({"time": frame, "flag": flag} | elements)
        return self

    def _place(self, x, y):
        points = self._stage.scale * SCALE
        return dict(position_x=round(self._stage.x + x * points), position_y=round(self._stage.y + y * points))

    def sound(self, frame, name):
        return self._add(frame, _SOUND, name=name if "/" in name else f"finish/{name}.mp3")

    def strip(self, frame, name, x, y, scale=3):
        return self._add(
            frame,
            _STAGE_STRIP,
            name=f"finish_effect/{name}.png",
            **self._place(x, y),
            scale=scale,
            count=_STRIP_FRAMES,
            width=_STRIP_SIDE,
            height=_STRIP_SIDE,
            speed=_STRIP_FRAME_SECONDS,
        )

    def particles(self, frame, name, x, y, scale=1):
        return self._add(frame, _STAGE_PARTICLES, name=f"finish_{name}", **self._place(x, y), scale=scale)

    def shake(self, frame, x, y):
        return self._add(frame, _SHAKE, position_x=x, position_y=y, scale=.02)

    def black_out(self, frame, frames):
        return self._add(frame, _BLACK_OUT, speed=round(frames / FRAME_RATE, 3))

    def xml(self, name, frames):
        """The scene ends a script on a whole second, so the length is rounded up to one."""
        root = ElementTree.Element("finish")
        ElementTree.SubElement(root, "finish_name").text = name
        ElementTree.SubElement(root, "finish_time").text = str(frames + -frames % FRAME_RATE)
        effects = ElementTree.SubElement(root, "effects")
        for elements in sorted(self._effects, key=lambda effect: effect["time"]):
            effect = ElementTree.SubElement(effects, "effect")
            for key, value in elements.items():
                ElementTree.SubElement(effect, f"effect_{key}").text = str(value)
        ElementTree.indent(root)
        return ElementTree.tostring(root, encoding="unicode") + "\n"
