"""The homes out in the country."""
from kit import (BLUE, BONE, GREEN, INK, ORANGE, PALE, PINK, PURPLE, RED, STEEL, STONE, TEAL, WHITE, WOOD, YELLOW, at,
                 box, cord, darker, effects, faded, flat, glow, hue_of, icons, inked, line, mirrored, oval, rect,
                 scenery, solid, spikes, tinted)

from .stagecraft import (H, HORIZON, MIDDLE, W, beam, fire, flurry, garland, lantern, outdoors, pagoda, peak, pine, row,
                         stand, window)


def viking_shore():
    stripes = "".join(flat(f"M{x} -250q16 75 0 150h28q16 -75 0 -150Z", RED.base) for x in (-70, -14, 42))
    ship = (
        cord("M0 -40V-276", 7, WOOD.shade)
        + flat("M-98 -250H98q16 75 0 150H-98q16 -75 0 -150Z", BONE)
        + stripes
        + line("M-98 -250H98q16 75 0 150H-98q16 -75 0 -150Z", 5)
        + at(6, -176, icons.skull())
        + solid(
            "M-150 -130Q-138 -62 -90 -60H90Q132 -64 128 -136Q140 -166 176 -140L152 -128Q160 0 80 0H-80"
            "Q-164 -4 -150 -130Z",
            WOOD,
        )
        + "".join(
            solid(oval(x, -46, 18), hue, 3, 4) + flat(oval(x, -46, 5), INK)
            for x, hue in zip(range(-84, 85, 42), (RED, YELLOW, BLUE, YELLOW, RED))
        )
    )
    stake = solid("M-14 0V-120L0 -152L14 -120V0Z", darker(WOOD), 5, 4)
    return outdoors(
        ("#1d1448", "#7a3570", "#ff9a5a"),
        "#6b5a48",
        peak(70, 380, "#4a2c66", "#e9c8e0")
        + peak(640, 430, "#40285e", "#e9c8e0")
        + rect(0, HORIZON - 60, W, 70, "#35508f")
        + stand(MIDDLE, ship, 0.9, -22),
        row(stake, (10, 40, 70, 100, 620, 650, 680, 710), down=24) + stand(MIDDLE, fire(0.9), down=70),
        (470, 690, 56),
    )


def trenches():
    sand = hue_of("#a89868")
    tower = (
        cord("M-56 0L-36 -210M56 0L36 -210M-52 -30L44 -120L-38 -200M52 -30L-44 -120L38 -200", 6, WOOD.shade, 3)
        + cord("M-48 -250v-40M48 -250v-40", 5, WOOD.shade, 3)
        + solid(box(-60, -256, 120, 52, 4), hue_of("#6d7440"))
        + at(0, -232, icons.star(PALE), scale=0.55)
        + solid("M-76 -286L0 -326L76 -286Z", darker(WOOD))
    )
    bags = "".join(
        solid(box(x + 30 * (level % 2), HORIZON + 18 - 26 * level, 64, 30, 14), sand, 4, 4)
        for level in range(3)
        for x in range(-40, W, 60)
    )
    wire = line("".join(oval(x, HORIZON - 58, 26, 28) for x in range(0, W + 1, 34)), 2.5)
    return outdoors(
        ("#101c22", "#3c5238", "#c9b458"),
        "#4f5232",
        beam(120, HORIZON, 16)
        + beam(620, HORIZON, -22)
        + scenery.hills(W, 820, HORIZON, "#2c3a2c", 36)
        + row(scenery.dead_tree("#1c281f"), (70, 650), 1.2)
        + stand(MIDDLE, tower),
        wire + bags,
        None,
    )


def pine_forest():
    logs = "".join(solid(box(-104, -26 - 24 * level, 208, 26, 12), WOOD, 4, 4) for level in range(5))
    cabin = (
        solid(box(46, -216, 30, 70), STONE, 4, 4)
        + faded(effects.billow([(66, -240, 18), (84, -272, 24)], STEEL), 0.5)
        + logs
        + solid("M-128 -116L0 -214L128 -116Z", darker(RED, 0.35))
        + glow(-48, -70, 80, YELLOW.base, 0.5)
        + window(-72, -94, 48, 46)
        + solid(box(16, -96, 54, 96, 6), darker(WOOD, 0.4), 4, 4)
    )
    stump = solid("M-34 0L-26 -40H26L34 0Z", WOOD, 4, 4) + inked(oval(0, -40, 26, 9), WOOD.light, 3.5)
    return outdoors(
        ("#0c1a38", "#1c5560", "#8fd0a0"),
        "#2f5c44",
        row(pine("#1f5258"), range(0, W + 1, 90), 1.15) + row(pine("#123238"), (40, 170, 560, 690), 2.3),
        stand(MIDDLE, cabin, down=10) + stand(330, stump, down=80),
        (360, 640, 76),
    )


def bamboo_grove():
    def cane(colour):
        joints = "".join(box(-11, -96 * (joint + 1), 22, 91, 6) for joint in range(11))
        leaves = "".join(
            f"M0 {y}q{40 * side} -40 {90 * side} -26q{-40 * side} 30 {-90 * side} 26Z"
            for y, side in ((-190, 1), (-290, -1), (-480, 1), (-670, -1), (-860, 1))
        )
        return flat(joints + leaves, colour)

    grove = "".join(
        stand(x, cane(colour), down=x % 70, turn=x % 9 - 4)
        for colour, xs in (("#1c4a6a", (80, 150, 212, 520, 590, 655)), ("#1f7a6a", (22, 118, 611, 700)))
        for x in xs
    )
    star = solid(spikes(0, 0, 26, 8, 4, 20), STEEL, 2, 3) + flat(oval(0, 0, 4), INK)
    return outdoors(
        ("#060c28", "#14306e", "#4a90d0"),
        "#1f4058",
        stand(MIDDLE, pagoda(3, darker(BLUE, 0.6), darker(STONE, 0.4))) + grove,
        stand(330, star, down=50) + stand(396, star, 0.8, 70),
        (360, 740, 130),
    )


def swamp():
    hut = (
        cord("M-50 0L-40 -90M50 0L36 -90", 8, WOOD.shade)
        + solid("M-70 -84L-80 -190H72L62 -84Z", darker(WOOD, 0.3))
        + glow(-4, -140, 80, GREEN.base, 0.6)
        + window(-30, -164, 50, 48, GREEN.light)
        + solid(
            "M-120 -176Q-50 -200 -24 -290Q10 -340 70 -310Q26 -300 36 -262Q52 -204 116 -182Q0 -160 -120 -176Z", PURPLE
        )
    )
    cauldron = (
        fire(1.1)
        + glow(0, -90, 110, GREEN.base, 0.6)
        + solid("M-50 -84C-84 -10 84 -10 50 -84Z", darker(STONE, 0.45))
        + inked(oval(0, -86, 54, 12), GREEN.base)
        + "".join(inked(oval(x, y, r), GREEN.light, 2.5) for x, y, r in ((-18, -104, 9), (16, -122, 7), (2, -146, 5)))
    )
    toadstool = solid(box(-6, -26, 12, 26, 4), PALE, 2, 3) + solid("M-26 -22Q0 -66 26 -22Z", RED, 3, 3.5)
    return outdoors(
        ("#160c30", "#40286a", "#8ac850"),
        "#2a4438",
        row(scenery.dead_tree("#1a1430"), (60, 660), 2.6) + stand(MIDDLE, hut, 1.05),
        stand(MIDDLE, cauldron, 0.85, 76)
        + row(toadstool, (270, 456), down=50)
        + flurry(glow(0, 0, 12, GREEN.light, 0.9), 30, 3),
        (250, 680, 50, GREEN.light),
    )


def shrine():
    gate = (
        mirrored(solid("M74 0L66 -230H90L102 0Z", RED, 5, 4))
        + solid(box(-118, -196, 236, 20), RED, 4, 4)
        + solid("M-146 -262Q0 -238 146 -262L134 -228Q0 -214 -134 -228Z", darker(RED, 0.5), 4, 4)
    )
    gates = "".join(
        stand(MIDDLE, tinted(gate, "#3a1040", haze), scale, down)
        for scale, haze, down in ((0.45, 0.6, -30), (0.75, 0.35, -10), (1.15, 0, 20))
    )
    wisp = glow(0, 0, 50, BLUE.base, 0.7) + at(0, 0, icons.flame(BLUE, PALE), scale=0.6)
    return outdoors(
        ("#0e0620", "#4a1248", "#d0405a"),
        "#3a2444",
        scenery.hills(W, 800, HORIZON, "#2a0e38", 50) + row(pine("#1c0a2a"), (30, 130, 600, 700), 1.5),
        flat(f"M335 {HORIZON - 30}h50L520 {H}H200Z", STONE.base, 0.7)
        + gates
        + garland(590, lambda index: lantern(ORANGE), 8, 20)
        + at(MIDDLE, 890, wisp)
        + at(40, 790, wisp)
        + at(690, 820, wisp),
        (360, 800, 60, "#ffb0a0"),
    )


def snow_castle():
    blossom = scenery.dead_tree("#3a2444") + effects.billow(
        [(-70, -215, 40), (-14, -250, 46), (60, -205, 44), (100, -160, 28), (0, -190, 34)], PINK
    )
    keep = solid("M-124 0L-100 -56H100L124 0Z", STONE) + at(0, -56, pagoda(3, PALE, darker(TEAL, 0.4), RED.base))
    return outdoors(
        ("#28306a", "#7a88c8", "#f0d8f0"),
        "#c8d4f0",
        peak(150, 420, "#5a64a8", WHITE) + peak(590, 560, "#4c5498", WHITE),
        stand(MIDDLE, keep, 1, 10)
        + row(blossom, (50, 680), 1.2, 20)
        + flurry(flat(oval(0, 0, 4), WHITE, 0.85), 110, 2),
        (330, 690, 84, "#ff7a70"),
    )


def pumpkin_farm():
    barn = (
        solid("M-104 0V-130L-66 -204L0 -240L66 -204L104 -130V0Z", darker(RED, 0.25))
        + cord("M-114 -122L-70 -208L0 -246L70 -208L114 -122", 9, STONE.shade)
        + inked(box(-52, -108, 104, 108), RED.shade)
        + line("M-52 -108H52V0H-52ZL52 0M52 -108L-52 0", 6, BONE)
        + glow(0, -164, 70, YELLOW.base)
        + window(-20, -184, 40, 40)
    )
    sails = "".join(at(0, -300, flat("M-3 0V-150H36V-40H3V0Z", "#2a1226"), angle) for angle in range(20, 380, 90))
    mill = flat("M-50 0L-26 -300Q0 -336 26 -300L50 0Z", "#2a1226") + sails
    corn = line("M0 0V-130M0 -40q-24 -30 -40 -14M0 -70q24 -30 40 -14M0 -100q-18 -26 -32 -16", 6, "#4a2a22")
    return outdoors(
        ("#241034", "#8a3430", "#ffc04a"),
        "#5a3828",
        stand(90, mill) + row(corn, range(10, W, 38)),
        stand(MIDDLE, barn, down=6)
        + row(scenery.pumpkin(), (30, 270, 450, 690), 1, 40)
        + stand(MIDDLE, scenery.pumpkin(), 1.4, 90)
        + at(250, 680, scenery.bat(1)),
        (480, 720, 110, "#ffd27a"),
    )
