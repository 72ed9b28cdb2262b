"""The weapons. One that is held points up from its grip with its edge to the right; one that is worn covers a hand."""
from dataclasses import dataclass

from kit import (BLUE, GREEN, INK, ORANGE, PALE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, WOOD, YELLOW, at, box, cord,
                 flat, line, oval, solid)

from fighters.wardrobe.hues import COAL, COPPER, CRIMSON, FROST, FUR, IRON, NAVY, OLIVE, TAN
from fighters.wardrobe.trims import bow, dots, little_skull, painted, spike, star, stripes, studs


@dataclass(frozen=True)
class Weapon:
    held: str = ""
    near_hand: str = ""
    far_hand: str = ""


def _shaft(top, bottom, hue, width=11):
    return solid(box(-width / 2, top, width, bottom - top, 5), hue, 2, 4.5)


def _grip(hue, top=-18, bottom=26):
    return painted(box(-7, top, 14, bottom - top, 5), hue, stripes(INK, 2, 9, 65, .6), 2, 4.5)


def ax():
    blade = "M4 -104Q26 -106 44 -128Q62 -108 62 -92L53 -87L62 -81Q60 -62 44 -46Q26 -68 4 -70Z"
    return Weapon(
        _shaft(-120, 28, WOOD)
        + _grip(FUR)
        + solid("M-6 -100L-30 -87L-6 -74Z", IRON, 3, 4.5)
        + painted(blade, IRON, line("M42 -128Q68 -87 42 -46", 20, STEEL.light), 5)
        + solid(box(-10, -106, 20, 38, 4), COAL, 3, 4)
        + studs(YELLOW, 2.5, (0, -96), (0, -79))
    )


def _scythe(metal, handle):
    blade = "M-4 -156Q74 -176 112 -92Q62 -134 -2 -126Z"
    return Weapon(
        cord("M0 52Q-6 -40 2 -150", 8, handle.base)
        + painted(blade, metal, line("M112 -92Q62 -134 -2 -126", 16, WHITE), 4)
        + at(0, -142, little_skull(), 0, 1.6)
        + _grip(COAL)
    )


def side():
    return _scythe(PURPLE, WOOD)


def frost_scythe():
    return _scythe(FROST, NAVY)


def magicbong():
    return Weapon(
        painted(box(-5, -90, 10, 116, 5), PALE, stripes(PINK.base, 7, 16, 55), 2, 4.5)
        + at(0, -74, bow(PINK), 0, .7)
        + solid(star(0, -112, 38, 5, .52), YELLOW, 5)
        + studs(PINK, 8, (0, -111))
        + solid(star(38, -142, 11, 4, .35) + star(-36, -146, 8, 4, .35), FROST, 0, 2.5)
    )


def ninjaspear():
    return Weapon(
        _shaft(-112, 70, NAVY, 10)
        + solid("M-4 -106Q-34 -104 -36 -72Q-22 -88 -4 -92Z", RED, 2, 4)
        + painted(
            "M-8 -112Q-4 -160 -16 -192Q26 -166 14 -112Z", STEEL, line("M-8 -112Q-4 -160 -16 -192", 12, IRON.shade), 3
        )
        + solid(box(-15, -116, 34, 11, 5), YELLOW, 2, 4)
        + studs(YELLOW, 6, (0, 70))
    )


def glove():
    mitt = (
        solid("M-20 -14C-40 14 -26 40 2 40C32 40 36 8 20 -14Z", RED, 6)
        + solid("M16 -6Q38 -4 33 14Q26 22 16 16Z", RED, 3, 4)
        + solid(box(-19, -26, 38, 16, 5), PALE, 2, 4)
        + flat(star(-4, 14, 11), WHITE)
    )
    return Weapon(near_hand=mitt, far_hand=mitt)


def spear():
    ribs = "".join(
        f"M{-reach} {y + 12}Q0 {y - 10} {reach} {y + 12}" for y, reach in ((-128, 22), (-110, 19), (-92, 14))
    )
    return Weapon(
        _shaft(-84, 68, CRIMSON, 10)
        + cord("M0 -76V-140" + ribs, 4, PALE.base)
        + solid("M-22 -138Q-20 -170 0 -194Q20 -170 22 -138Q0 -148 -22 -138Z", PALE, 4)
        + line("M-1 -164l10 10M9 -164l-10 10", 3)
        + solid("M0 58L-18 84L0 77L18 84Z", PALE, 2, 4)
    )


def bat():
    nails = "".join(
        at(x, y, cord("M0 0V-16M-4 -17h8", 2, STEEL.base), turn)
        for x, y, turn in ((-14, -116, -70), (15, -104, 80), (-12, -86, -100), (10, -128, 40), (11, -72, 105))
    )
    return Weapon(
        nails
        + painted(
            "M-6 24L-7 -28Q-19 -80 -18 -122Q0 -148 18 -122Q19 -80 7 -28L6 24Z",
            TAN,
            line("M-20 -58H20M-20 -48H20", 5, CRIMSON.base) + line("M4 -122q4 20 -1 44", 2.5, TAN.shade),
            5,
        )
        + _grip(COAL)
        + solid(oval(0, 27, 11, 6), TAN, 2, 4)
    )


def _sabre(metal, edge, grip):
    blade = "M-7 -24Q-2 -84 -20 -120L-12 -126L-30 -162Q42 -122 9 -24Z"
    return Weapon(
        painted(blade, metal, line("M-30 -162Q42 -122 9 -24", 15, edge), 3)
        + _grip(grip)
        + solid("M-24 -32Q0 -22 26 -32Q24 -14 0 -15Q-22 -14 -24 -32Z", YELLOW, 2, 4)
        + studs(YELLOW, 6, (0, 28))
    )


def scimitar():
    return _sabre(STEEL, FROST.base, NAVY)


def oni_sabre():
    return _sabre(COAL, RED.base, CRIMSON)


def toyhammer():
    return Weapon(
        _shaft(-84, 28, BLUE, 12)
        + painted(box(-48, -124, 96, 50, 12), RED, stripes(RED.shade, 3, 10), 6)
        + solid(box(-58, -128, 16, 58, 7) + box(42, -128, 16, 58, 7), YELLOW, 3, 4.5)
        + solid(box(-17, -127, 34, 56, 7), YELLOW, 4, 4.5)
        + flat(star(0, -99, 12), PINK.shade)
    )


def knife():
    blade = "M-9 -22V-40l-5 -4l5 -5l-5 -4l5 -5l-5 -4l5 -5V-84Q-2 -92 -4 -112Q20 -88 14 -22Z"
    return Weapon(
        painted(blade, STEEL, line("M1 -30V-76", 3, IRON.shade), 3, 4.5)
        + _grip(OLIVE)
        + solid(box(-17, -26, 39, 10, 4), COAL, 2, 4)
    )


def lumber():
    bark = line("M-10 10V-24M8 -14v-40M-10 -50v-36M10 -76v-28", 3, FUR.shade) + line(oval(-2, -100, 5, 8), 3, FUR.shade)
    return Weapon(
        cord("M18 -70L40 -90", 8, FUR.base)
        + solid("M40 -90Q36 -116 60 -120Q64 -96 40 -90Z", GREEN, 3, 3.5)
        + painted("M-15 28Q0 36 15 28L26 -128H-26Z", FUR, bark, 6)
        + solid(oval(0, -128, 26, 12), TAN, 0, 4.5)
        + line(oval(0, -128, 14, 5), 2.5, TAN.shade)
    )


def sod():
    bolt = "M-9 -26L-13 -78L-3 -74L-13 -124L2 -166L14 -116L5 -118L15 -66L9 -26Z"
    return Weapon(
        line(bolt, 20, PINK.base, .35)
        + solid(bolt, ("#ffffff", "#ff5fd0", "#c22ba8"), 2, 4)
        + line("M0 -30L3 -66L-2 -118L1 -144", 4, WHITE)
        + _grip(COAL)
        + solid(oval(0, -24, 22, 8), TEAL, 2, 4)
    )


def ironman():
    barrel = (
        painted("M-19 -34Q0 -44 19 -34L25 34H-25Z", COPPER, line("M-26 -18H26M-26 16H26", 7, IRON.shade), 5)
        + solid(box(-31, 30, 62, 18, 7), IRON, 3, 4.5)
        + flat(box(-19, 36, 38, 7, 3), TEAL.light)
        + solid(oval(0, -1, 11), PALE, 0, 3.5)
        + line("M0 0l5 -6", 2.5, RED.base)
    )
    return Weapon(near_hand=barrel)


def kitchenknife():
    blade = "M-9 -22V-122Q20 -130 50 -120Q54 -76 46 -32L8 -30V-22Z"
    stain = flat(star(40, -62, 17, 7, .6) + oval(18, -48, 4), GREEN.base)
    return Weapon(
        painted(blade, STEEL, line("M50 -124Q54 -76 46 -30", 16, WHITE) + stain, 4)
        + dots(INK, 5.5, (6, -108))
        + solid(box(-8, -24, 16, 52, 6), WOOD, 2, 4.5)
        + dots(STEEL.light, 2.2, (0, 20))
    )


def club():
    points = ((-20, -70, -100), (-26, -104, -80), (-14, -130, -35), (14, -130, 35), (26, -104, 80), (20, -70, 100))
    return Weapon(
        "".join(spike(x, y, turn, 20, STEEL) for x, y, turn in points)
        + painted(
            "M-7 24V-24Q-30 -84 -27 -110Q-22 -136 0 -136Q22 -136 27 -110Q30 -84 7 -24V24Z",
            COAL,
            line("M-30 -52H30", 8, RED.base),
            6,
        )
        + studs(STEEL, 4.5, (-9, -110), (10, -100), (-4, -80))
        + _grip(RED)
        + cord(oval(0, 33, 7), 2, STEEL.base)
    )


def saw():
    teeth = "".join(f"M-15 {y}l-10 -3l10 -10ZM15 {y - 13}l10 3l-10 10Z" for y in range(-52, -150, -16))
    return Weapon(
        solid(teeth + "M-9 -158l3 -16l10 12Z", STEEL, 0, 3.5)
        + solid(box(-16, -164, 32, 130, 16), IRON, 4)
        + line("M0 -60V-144", 4, IRON.shade)
        + cord("M-14 -2V20H14V-2", 5, COAL.base)
        + cord("M-22 -48H-42V-20H-22", 4, COAL.base)
        + painted(box(-27, -58, 56, 54, 12), ORANGE, line("M10 -48v30M19 -48v30", 3.5), 6)
        + studs(COAL, 8, (-9, -31))
    )
