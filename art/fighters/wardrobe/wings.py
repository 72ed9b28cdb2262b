"""Wings, each spread to the left of its root."""
from kit import ORANGE, PALE, PURPLE, RED, YELLOW, at, cord, flat, line, solid

from fighters.wardrobe.hues import SNOW
from fighters.wardrobe.trims import painted, spike


def bat():
    membrane = "M0 0Q-30 -30 -66 -92Q-120 -72 -146 -14Q-120 -30 -106 10Q-84 -12 -66 28Q-40 4 -22 32Z"
    return (
        spike(-66, -92, 10, 20, PALE)
        + painted(membrane, PURPLE, line("M-66 -90L-106 10M-66 -90V28M-66 -90L-22 32", 4, PURPLE.shade))
        + cord("M0 0Q-30 -30 -66 -92Q-120 -72 -146 -14", 5, PURPLE.shade)
    )


def angel():
    def feather(x, y, turn, length):
        return at(x, y, solid(f"M0 -12Q{-length * .7} -22 {-length} 0Q{-length * .6} 20 0 12Z", SNOW, 4, 4), turn)

    quills = ((-16, -4, -62, 52), (-28, -18, -42, 68), (-40, -36, -20, 82), (-50, -56, 2, 94), (-56, -74, 24, 98))
    return "".join(feather(*quill) for quill in quills) + solid(
        "M4 4Q-8 -80 -58 -90Q-86 -90 -80 -70Q-88 -52 -68 -46Q-70 -26 -48 -24Q-46 -2 -26 -4Q-16 14 4 4Z", SNOW, 5, 4.5
    )


def flame():
    tongue = (
        "M0 4Q-10 -60 -60 -80Q-100 -92 -118 -128Q-130 -88 -104 -66Q-128 -66 -150 -80Q-142 -36 -104 -28"
        "Q-120 -16 -138 -18Q-114 14 -74 4Q-78 22 -92 32Q-40 42 0 4Z"
    )
    return painted(
        tongue, RED, at(0, 0, flat(tongue, ORANGE.base), 0, .76) + at(0, 0, flat(tongue, YELLOW.light), 0, .48)
    )
