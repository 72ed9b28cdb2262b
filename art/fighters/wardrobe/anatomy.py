"""The zombie under the clothes, and the cuts that outfits are made from.

Every piece faces right and is drawn about its own joint: a head about its centre, a torso about the hips, a limb
hanging down from where it is attached. All heads keep their eyes in the same place, so one set of expressions fits all.
"""
from dataclasses import dataclass

from kit import GREEN, INK, PALE, PINK, WHITE, at, box, eye, flat, line, oval, solid

from fighters.wardrobe.hues import EYE_WHITE, MOUTH
from fighters.wardrobe.trims import painted, stitches

SKIN = GREEN
NEAR_EYE, FAR_EYE = (2, -14, 21), (46, -12, 14)
SKULL = "M-58 -6C-66 -84 70 -88 66 -8Q66 22 52 24H-14Q-54 34 -58 -6Z"
ANIMAL_HEAD = "M-64 4C-72 -92 78 -92 72 2C72 46 40 60 6 60C-30 60 -62 46 -64 4Z"
TORSO = "M-38 -70Q0 -92 40 -68Q48 -30 44 8Q0 18 -42 8Q-46 -30 -38 -70Z"
RAGGED_TORSO = "M-38 -70Q0 -92 40 -68Q47 -30 45 8L30 -2L18 13L3 0L-13 13L-26 0L-43 9Q-46 -30 -38 -70Z"
PLUMP_TORSO = "M-38 -70Q0 -92 40 -68Q64 -26 48 6Q0 24 -46 6Q-56 -30 -38 -70Z"
SLEEVE = "M-15 -2C-15 -20 15 -20 15 -2L14 34Q0 40 -14 34Z"
RAGGED_SLEEVE = "M-15 -2C-15 -20 15 -20 15 -2L16 32L8 24L1 35L-7 25L-16 32Z"
CUFFED_SLEEVE = "M-13 -2C-13 -16 13 -16 13 -2L15 24Q0 29 -15 24Z"
TROUSER = "M-17 -4C-17 -18 17 -18 17 -4L15 50H-15Z"
SHORTS = "M-18 -4C-18 -18 18 -18 18 -4L20 28Q0 33 -20 28Z"
SHOE = "M-17 47Q0 43 13 46Q38 46 37 68H-18Z"
BOOT = "M-17 32H16V46Q39 46 38 68H-19Z"


@dataclass(frozen=True)
class Outfit:
    """One set's drawings. `back` lies behind the body and the jaw, `face` in front of both."""

    face: str
    torso: str
    shoulder: str
    forearm: str
    leg: str
    back: str = ""


def neck():
    """Part of the torso, and seen mostly when the head comes off."""
    return solid(box(-2, -98, 11, 18, 5), PALE, 2, 3.5) + solid(box(-13, -88, 33, 24, 6), SKIN, 3, 4.5)


def jaw(hue=SKIN, teeth=None):
    """The throat reaches up behind the skull, so that an open mouth shows no gap."""
    teeth = teeth or solid("M8 47l2 -13h10l2 13ZM32 45l1 -11h9l1 7Z", PALE, 0, 3)
    throat = "M-26 -8H52V30H-26Z"
    return (
        flat(throat, MOUTH)
        + line(throat, 5)
        + solid("M-34 14Q-22 8 -12 20L50 24L57 22Q63 61 20 62Q-30 64 -34 14Z", hue, 6)
        + flat("M-12 12H51V24Q48 46 20 46Q-8 46 -12 20Z", MOUTH)
        + flat("M-3 37Q8 27 24 37Q28 44 20 46Q4 46 -3 37Z", PINK.shade)
        + line("M-12 20Q-8 46 20 46Q48 46 52 24", 3.5)
        + teeth
    )


def eyes(white=EYE_WHITE):
    return eye(*NEAR_EYE, (6, 2), white) + eye(*FAR_EYE, (3, 1), white)


def scowl(width=6, colour=INK):
    return line("M-20 -42L24 -30M61 -32L36 -26", width, colour)


def lashes(shadow):
    """Heavy painted lids."""
    lids = "M-19 -16A21 21 0 0 1 23 -18Q2 -25 -19 -16ZM32 -14A14 14 0 0 1 60 -14Q46 -19 32 -14Z"
    return flat(lids, shadow) + line(lids, 3.5) + line("M-18 -18l-10 -3M-14 -27l-9 -7M59 -17l9 -5M56 -22l6 -8", 3.5)


def ear():
    return solid(oval(-56, 2, 10, 13), SKIN, 3, 4) + line("M-54 -3q-6 4 -1 10", 2.5, SKIN.shade)


def skull(paint=""):
    """A bare face with its upper teeth; `paint` is kept inside the outline."""
    bags = flat(oval(2, -8, 24) + oval(46, -7, 17), SKIN.shade, .55)
    return (
        solid("M0 22v13h12v-13ZM22 22v10h11v-10Z", PALE, 0, 3)
        + painted(SKULL, SKIN, bags + paint, 9)
        + ear()
        + eyes()
        + flat(oval(28, 12, 2.5, 4) + oval(36, 12, 2.5, 4), INK)
        + at(-34, -4, stitches(24), 72)
    )


def muzzle(hue, nose=INK):
    """A bear's snout over a snarling mouth."""
    mouth = "M2 28Q30 64 58 26Z"
    return (
        flat(mouth, MOUTH)
        + flat("M18 43Q30 34 42 42Q30 51 18 43Z", PINK.shade)
        + line(mouth, 4)
        + solid("M10 30l5 13l6 -11ZM42 32l5 10l5 -13Z", PALE, 0, 2.5)
        + solid("M0 20C0 -4 66 -6 66 17Q64 34 48 33Q38 33 35 27Q30 35 18 35Q0 35 0 20Z", hue, 5, 4)
        + flat("M24 6Q37 0 50 6Q48 17 36 19Q26 17 24 6Z", nose)
        + flat(oval(32, 7, 4, 2), WHITE, .8)
        + line("M36 18l-1 9", 3)
    )


def hand(hue=SKIN):
    return solid(oval(0, 37, 16, 15), hue, 4, 4.5) + line("M2 45v6M9 42l2 6", 2.5)


def bare_arm(hue=SKIN):
    return solid(box(-11, -12, 22, 52, 11), hue, 4, 4.5)


def forearm(cover="", hue=SKIN, glove=None):
    return solid(box(-10, -9, 20, 44, 10), hue, 4, 4.5) + hand(glove or hue) + cover


def shin(hue=SKIN):
    return solid(box(-11, -8, 22, 66, 10), hue, 4, 4.5)


def shoe(hue, sole=None, shape=SHOE):
    return painted(shape, hue, flat(box(-22, 60, 64, 12, 0), sole) + line("M-20 60H40", 2.5) if sole else "", 4)


def paw(hue):
    return solid("M-18 48Q0 40 16 45Q40 46 38 68H-19Z", hue, 4) + line("M18 58v9M28 57v10", 3)
