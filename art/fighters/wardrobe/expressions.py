"""Eyes that an animation lays over any head, and the shadow under the feet."""
from kit import INK, RED, WHITE, at, flat, line, oval

from fighters.wardrobe.anatomy import FAR_EYE, NEAR_EYE
from fighters.wardrobe.hues import GLOW


def _pair(pupil, white=WHITE, bulge=1.12):
    """`pupil` is drawn for the near eye, about its centre."""

    def one(x, y, radius):
        return (
            flat(oval(x, y, radius * bulge), white)
            + line(oval(x, y, radius * bulge), 3.5)
            + at(x, y, pupil, 0, radius / NEAR_EYE[2])
        )

    return one(*NEAR_EYE) + one(*FAR_EYE)


EYES = {
    "shocked": _pair(flat(oval(4, 0, 4.5), INK) + line("M-24 8l9 -2l4 4M-18 -18l7 6", 2, RED.base), bulge=1.38),
    "dizzy": _pair(line("M0 0a3 3 0 0 1 6 0a6 6 0 0 1 -12 0a9 9 0 0 1 18 0a13 13 0 0 1 -26 0", 3.5)),
    "out": _pair(line("M-10 -10L10 10M10 -10L-10 10", 6.5)),
    "furious": _pair(flat(oval(5, 2, 7), RED.base), GLOW, 1.05) + line("M-24 -42L26 -24M64 -34L34 -22", 10),
}
SHADOW = flat(oval(4, 0, 76, 13), INK, .4)
