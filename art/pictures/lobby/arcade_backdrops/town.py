"""The homes in the streets and on the edge of town."""
import random

from kit import (BLUE, BONE, GREEN, INK, ORANGE, PALE, PINK, PURPLE, RED, STEEL, STONE, TEAL, WHITE, WOOD, YELLOW, at,
                 box, cord, darker, effects, flat, glow, haloed, headline, icons, inked, line, mirrored, oval, polar,
                 polygon, solid)

from .stagecraft import HORIZON, MIDDLE, W, fire, garland, outdoors, row, skyline, stand


def shopping_street():
    def shop(hue, sign):
        awning = "".join(
            inked(f"M{x} -168h40v34q-20 22 -40 0Z", BONE if index % 2 else hue.base, 3.5)
            for index, x in enumerate(range(-120, 120, 40))
        )
        gown = inked("M-9 -104H9L13 -80L32 -28H-32L-13 -80Z", hue.base, 3)
        return (
            solid(box(-112, -270, 224, 270), darker(hue, 0.45))
            + inked(box(-94, -128, 188, 108, 6), "#ffe9b8")
            + at(-46, 0, gown)
            + at(46, 0, gown)
            + awning
            + haloed(headline(0, -220, sign, 58, hue), hue.light)
        )

    bag = cord("M-12 -44q12 -30 24 0", 2, BONE, 2) + solid("M-22 -46H22L26 0H-26Z", PINK, 4, 4)
    return outdoors(
        ("#35124e", "#a0358a", "#ffb0c8"),
        "#7a5a8c",
        skyline("#55206a", PINK.light, 640, 2),
        stand(120, shop(TEAL, "50%"))
        + stand(600, shop(YELLOW, "70%"))
        + stand(MIDDLE, shop(PINK, "SALE"), 1.1)
        + row(bag, (320, 400), down=66),
        None,
    )


def funfair():
    hues = (PINK, YELLOW, TEAL, ORANGE)
    rim = [polar(220, angle) for angle in range(0, 360, 30)]
    wheel = (
        cord("M-110 290L0 0L110 290", 10, STONE.base)
        + line("".join(f"M0 0L{x} {y}" for x, y in rim), 4, PURPLE.light)
        + cord(oval(0, 0, 220), 6, PURPLE.light, 3)
        + solid(oval(0, 0, 40), PINK)
        + at(0, 0, icons.star(), scale=0.8)
        + "".join(
            at(x, y, glow(0, 10, 50, BONE, 0.35) + solid("M-26 0H26Q28 40 0 40Q-28 40 -26 0Z", hues[index % 4], 4, 4))
            for index, (x, y) in enumerate(rim)
        )
    )
    tent = (
        solid("M-90 0L-80 -100H80L90 0Z", PALE)
        + flat("M-26 0L0 -90L26 0Z", INK)
        + solid("M-100 -96Q-30 -130 0 -200Q30 -130 100 -96Z", RED)
        + flat("M-34 -99L0 -190L34 -99Z", BONE)
    )
    yarn = solid(oval(0, -28, 28), PINK, 4, 4) + line(
        "M-24 -40Q0 -34 14 -4M-10 -53Q12 -44 25 -18M26 -4q30 10 50 -2", 3, PINK.shade
    )
    return outdoors(
        ("#1c1660", "#4a48b8", "#7fe0e0"),
        "#5a4a9a",
        stand(MIDDLE, wheel, down=-280),
        row(tent, (70, 650), 1.2)
        + stand(350, yarn, down=76)
        + garland(40, lambda index: inked("M-20 0H20L0 40Z", hues[index % 4].base, 3), 12, 40),
        None,
    )


def block_party():
    bricks = "".join(
        box(x - 32 * (level % 2), 720 + 30 * level, 60, 26, 3) for level in range(8) for x in range(0, W + 40, 64)
    )
    wall = inked(box(-10, 712, W + 20, 250), "#4a2438") + flat(bricks, "#8a4048")
    speaker = solid(box(-52, -170, 104, 170, 8), darker(STONE, 0.4)) + "".join(
        solid(oval(0, y, r), TEAL, 4, 4) + inked(oval(0, y, r * 0.4), INK) for y, r in ((-128, 24), (-52, 38))
    )
    note = cord("M10 0V-44l22 8", 3, YELLOW.base, 3) + inked(oval(0, 0, 12, 9), YELLOW.base, 3)
    return outdoors(
        ("#141038", "#2a4a9a", "#40d0c0"),
        "#454060",
        skyline("#1c2458", TEAL.light, 700, 5),
        wall
        + at(MIDDLE, 830, flat(effects.splat(120), PURPLE.base) + headline(0, 0, "YO!", 130, GREEN), -10)
        + row(speaker, (50, 670), 1.2, 30)
        + at(270, 690, note, -14)
        + at(440, 670, note, 12),
        None,
    )


def junkyard():
    def wreck(hue):
        return (
            solid("M-110 -16V-52L-66 -60L-40 -100H44L72 -60L112 -50V-16Z", darker(hue, 0.3))
            + inked("M-50 -62L-32 -90H-4V-62ZM8 -62V-90H38L56 -62Z", "#28304a", 3)
            + mirrored(inked(oval(64, -16, 20), INK) + flat(oval(64, -16, 8), STEEL.shade))
        )

    mesh = line(
        "".join(f"M{x} {HORIZON}l200 -200M{x} {HORIZON - 200}l200 200" for x in range(-200, W, 32)), 2, STEEL.shade, 0.5
    )
    barrel = (
        at(0, -62, fire(1.2))
        + solid(box(-32, -76, 64, 76, 6), darker(ORANGE, 0.35))
        + line("M-32 -52h64M-32 -24h64", 3)
    )
    pile = "".join(
        stand(x, wreck(hue), 1, down, turn)
        for x, hue, down, turn in (
            (70, BLUE, 0, 0),
            (650, GREEN, 0, 0),
            (60, PINK, -90, 8),
            (660, YELLOW, -90, -7),
            (MIDDLE, TEAL, 0, 0),
            (350, RED, -88, -9),
        )
    )
    return outdoors(
        ("#1a0a14", "#6a2018", "#ff8a2b"),
        "#48343a",
        skyline("#30121a", ORANGE.base, 620, 9) + mesh + line(f"M0 {HORIZON - 200}H{W}", 6, STEEL.shade),
        pile + at(340, 740, icons.crossbones(), -9, 1.3) + stand(MIDDLE, barrel, 0.9, 84),
        None,
    )


def ballpark():
    lamps = "".join(oval(x, y, 9) for x in (-33, -11, 11, 33) for y in (-362, -338))
    mast = (
        cord("M0 0V-320", 8, STONE.shade)
        + solid(box(-52, -380, 104, 60, 6), STONE, 3, 4)
        + glow(0, -350, 170, WHITE, 0.55)
        + flat(lamps, WHITE)
    )
    rng = random.Random(4)
    stands = inked(f"M-10 740Q{MIDDLE} 850 730 740V{HORIZON}H-10Z", "#2a2a58") + "".join(
        flat(oval(x, y, 7), rng.choice((GREEN, PINK, YELLOW, BLUE)).shade)
        for y in range(815, 900, 22)
        for x in range(y % 20, W, 22)
    )
    board = (
        cord("M-60 0V-190M60 0V-190", 8, STONE.shade)
        + solid(box(-116, -310, 232, 130, 10), darker(GREEN, 0.55))
        + at(-62, -268, icons.crown(), scale=0.8)
        + at(62, -268, icons.skull(), scale=0.7)
        + headline(0, -214, "99 : 0", 56, YELLOW)
    )
    diamond = polygon([(MIDDLE, 985), (640, 1060), (MIDDLE, 1200), (80, 1060)])
    return outdoors(
        ("#080c24", "#1c2c60", "#6a7ac0"),
        "#3a8040",
        row(mast, (50, 670)) + stand(MIDDLE, board) + stands + inked(box(-10, 905, W + 20, 60), "#1c5a48"),
        flat(diamond, WOOD.base) + line(diamond, 5, BONE) + inked("M342 980h36v10l-18 9l-18 -9Z", WHITE, 3),
        None,
    )
