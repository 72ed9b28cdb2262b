"""One ink, and three tones to a hue."""
from typing import NamedTuple


class Hue(NamedTuple):
    light: str
    base: str
    shade: str


INK = "#1b1026"
BONE = "#fff3d6"
WHITE = "#ffffff"
PIT = "#120a1c"  # the bottom of gauges and wells
MOONLIGHT = "#fff3c4"
SILHOUETTE = "#241a45"  # far scenery

RED = Hue("#ff9a8a", "#f0433a", "#a81f35")
ORANGE = Hue("#ffc98a", "#ff8a2b", "#c44f1a")
YELLOW = Hue("#fff3a0", "#ffc531", "#e0801c")
GREEN = Hue("#d2f77c", "#7fcf3a", "#3f8a35")
TEAL = Hue("#a8f7e4", "#2fc7b0", "#1c7f86")
BLUE = Hue("#b5ecff", "#3fb0f5", "#2462c4")
PURPLE = Hue("#e3b3ff", "#a95cf0", "#6530b5")
PINK = Hue("#ffc9e0", "#f76fae", "#b83a80")
STONE = Hue("#8d82ad", "#5d5280", "#3a3057")
SLATE = Hue("#4a3a70", "#33264f", "#241a3a")
WOOD = Hue("#d9a066", "#a8683c", "#6b3a2a")
ROT = Hue("#c9e6b8", "#93c29a", "#5a8a7c")
PALE = Hue(WHITE, BONE, "#cdb9a0")
STEEL = Hue(WHITE, "#c9d2e6", "#7f88ad")
ICE = Hue(WHITE, "#c8f3ff", "#6fbdea")
GREY = Hue("#b9b6c4", "#85818f", "#57535f")  # whatever is switched off

GRADE_HUES = {"C": STONE, "B": BLUE, "A": PURPLE, "S": YELLOW}


def channels(colour):
    """The red, green and blue of "#rrggbb", from 0 to 255."""
    return tuple(int(colour[start:start + 2], 16) for start in (1, 3, 5))


def mix(colour, other, share):
    """`colour` moved `share` of the way to `other`."""
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in zip(channels(colour), channels(other)))


def hue_of(base):
    """Three tones from one colour."""
    return Hue(mix(base, WHITE, .5), base, mix(base, "#2a1250", .4))


def darker(hue, share=.25):
    return Hue(*(mix(tone, INK, share) for tone in hue))


def lighter(hue, share=.25):
    return Hue(*(mix(tone, WHITE, share) for tone in hue))
