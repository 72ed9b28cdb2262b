"""Where each of the arcade's bosses lives. The buttons cover the upper half, so the sights stand on a low horizon."""
import random

from fighters import catalogue
from kit import (
    BLUE,
    BONE,
    GREEN,
    INK,
    ORANGE,
    PALE,
    PINK,
    PURPLE,
    RED,
    STEEL,
    STONE,
    TEAL,
    WHITE,
    WOOD,
    YELLOW,
    at,
    box,
    cord,
    darker,
    effects,
    faded,
    flat,
    glow,
    gradient,
    haloed,
    headline,
    hue_of,
    icons,
    inked,
    line,
    mirrored,
    mix,
    oval,
    picture,
    polar,
    polygon,
    rect,
    scenery,
    solid,
    spikes,
    tinted,
)

W, H, HORIZON = 720, 1280, 960
MIDDLE = W / 2


def stand(x, drawing, scale=1, down=0, turn=0):
    return at(x, HORIZON + down, drawing, turn, scale)


def row(drawing, xs, scale=1, down=0):
    return "".join(stand(x, drawing, scale, down) for x in xs)


def outdoors(colours, ground, far, near, moon=(360, 690, 70)):
    """`far` fades into the sky; `near` stands on the ground."""
    return (
        scenery.sky(W, HORIZON + 10, colours)
        + scenery.stars(W, 700, 70, len(far) % 97)
        + (scenery.moon(*moon) if moon else "")
        + at(120, 660, scenery.night_cloud(colours[1], 0.6))
        + far
        + scenery.hills(W, HORIZON - 4, H, mix(ground, INK, 0.25), 6)
        + scenery.fog(W, HORIZON, colour=colours[-1])
        + scenery.hills(W, HORIZON + 50, H, ground, 8, 2)
        + near
    )


def indoors(wall, floor, fittings, near):
    boards = "".join(f"M{MIDDLE + x} {HORIZON}L{MIDDLE + x * 2.4} {H}" for x in range(-360, 361, 60))
    return (
        gradient(box(0, 0, W, HORIZON), *wall)
        + fittings
        + rect(0, HORIZON, W, H - HORIZON, floor)
        + line(boards, 3, INK, 0.3)
        + line(f"M0 {HORIZON}H{W}", 6)
        + near
    )


def peak(x, height, colour, snow=None):
    cap = flat(polygon([(0, -100), (26, -72), (12, -76), (3, -64), (-9, -77), (-26, -72)]), snow) if snow else ""
    return stand(
        x, flat("M-92 0L0 -100L92 0Z", colour) + flat("M0 -100L92 0H24L-6 -52Z", INK, 0.18) + cap, height / 100
    )


def skyline(colour, light, tallest=420, seed=1):
    rng, x, blocks = random.Random(seed), -20, ""
    while x < W:
        width, height = rng.randint(70, 110), rng.randint(tallest // 2, tallest)
        windows = "".join(
            box(x + left, HORIZON - height + top, 10, 15)
            for left in range(12, width - 16, 22)
            for top in range(18, height - 20, 32)
            if rng.random() < 0.4
        )
        blocks += rect(x, HORIZON - height, width, height, colour) + flat(windows, light, 0.7)
        x += width + 4
    return blocks


def beam(x, y, turn, colour=YELLOW.light, length=900):
    return at(
        x,
        y,
        gradient(polygon([(-8, 0), (-110, -length), (110, -length), (8, 0)]), (0, colour, 0), (1, colour, 0.45)),
        turn,
    )


def window(x, y, w, h, light=YELLOW.base):
    return inked(box(x, y, w, h, 4), light) + line(f"M{x + w / 2} {y}v{h}M{x} {y + h / 2}h{w}", 3)


def pine(colour):
    tiers = "".join(
        polygon([(-70 + 14 * tier, -30 - 55 * tier), (0, -130 - 50 * tier), (70 - 14 * tier, -30 - 55 * tier)])
        for tier in range(4)
    )
    return flat(tiers, colour) + rect(-9, -32, 18, 34, colour)


def fire(size=1):
    return glow(0, -24 * size, 90 * size, ORANGE.base, 0.55) + at(0, -26 * size, icons.flame(), scale=size)


def lantern(hue=RED):
    return (
        glow(0, 24, 56, hue.light, 0.45)
        + solid(oval(0, 24, 19, 23), hue, 4, 3.5)
        + line("M-17 16H17M-17 31H17", 2, hue.shade)
        + rect(-9, -2, 18, 6, INK)
        + rect(-9, 44, 18, 6, INK)
    )


def garland(y, draw, count=7, sag=60):
    return line(f"M0 {y}Q{MIDDLE} {y + 2 * sag} {W} {y}", 3) + "".join(
        at(W * t, y + 4 * sag * t * (1 - t), draw(index))
        for index, t in enumerate((step + 0.5) / count for step in range(count))
    )


def flurry(draw, count, seed):
    rng = random.Random(seed)
    return "".join(
        at(rng.uniform(0, W), rng.uniform(80, 1100), draw, rng.uniform(0, 180), rng.uniform(0.6, 1.3))
        for _ in range(count)
    )


def pagoda(floors, wall, roof, light=YELLOW.base):
    storeys = ""
    for floor in range(floors):
        storey = (
            solid(box(-76, -62, 152, 62), wall, 5, 4)
            + "".join(window(x, -44, 26, 30, light) for x in (-56, -13, 30))
            + solid("M-122 -70Q-76 -66 -56 -100H56Q76 -66 122 -70Q110 -52 84 -52H-84Q-110 -52 -122 -70Z", roof, 5, 4)
        )
        storeys += at(0, -84 * floor + 4 * floor * floor, storey, scale=1 - 0.14 * floor)
    return storeys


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


def bedroom():
    paper = "".join(rect(x, 0, 30, HORIZON, BONE, 0.05) for x in range(15, W, 60))
    pane = box(270, 630, 180, 170, 8)
    night = (
        gradient(pane, "#141040", "#4a58b0")
        + scenery.moon(392, 684, 26)
        + at(320, 730, scenery.bat(1), scale=0.6)
        + cord(pane + "M360 630v170M270 716h180", 7, WOOD.base, 3)
        + at(MIDDLE, 610, mirrored(solid("M-130 0H-56Q-60 110 -106 140L-96 220H-130Z", PINK)))
    )
    bed = (
        mirrored(cord("M116 0V-130", 12, WOOD.shade) + solid(oval(116, -138, 14), WOOD, 3, 4))
        + solid("M-110 -60V-116Q0 -160 110 -116V-60Z", WOOD)
        + solid(box(-64, -112, 128, 40, 18), PALE, 4, 4)
        + rect(-110, -30, 220, 34, INK)
        + solid(box(-116, -84, 232, 60, 16), BLUE)
        + "".join(flat(spikes(x, -54, 13, 6), YELLOW.light) for x in (-76, -26, 26, 76))
        + mirrored(flat("M8 -8L30 -16Q26 0 8 -8Z", YELLOW.light))
    )
    frame = (
        solid(box(-46, -58, 92, 116, 6), YELLOW, 4, 4)
        + inked(box(-33, -45, 66, 90), STONE.shade, 3)
        + at(0, 0, icons.skull(), scale=0.8)
    )
    return indoors(
        ("#1a1840", "#44508f"),
        "#5a4058",
        paper + night + at(90, 700, frame, -8) + at(640, 690, frame, 6) + scenery.cobweb(220),
        stand(MIDDLE, bed, down=44) + row(scenery.candle(44), (24, 696), down=20),
    )


def boxing_ring():
    rng = random.Random(7)
    crowd = "".join(
        at(
            x + rng.uniform(-9, 9),
            y + rng.uniform(-7, 7),
            flat(oval(0, 0, 19) + box(-27, 14, 54, 60, 18), shade) + mirrored(flat(oval(7, -2, 3), YELLOW.light)),
        )
        for y, shade in ((680, "#4a1830"), (740, "#3a1428"), (800, "#2a1022"), (870, "#1e0c1c"))
        for x in range(10, W, 54)
    )
    ropes = "".join(
        cord(f"M30 {y}Q{MIDDLE} {y + 22} 690 {y}", 8, colour)
        for y, colour in ((810, RED.base), (860, BONE), (910, BLUE.base))
    )
    posts = "".join(solid(box(x, 780, 40, 190, 12), hue) for x, hue in ((8, RED), (672, BLUE)))
    return indoors(
        ("#160a1e", "#7a2038"),
        "#8a94b8",
        crowd + beam(90, 0, 164, length=1200) + beam(630, 0, -164, length=1200),
        ropes + posts + faded(at(MIDDLE, 1020, icons.crossbones(RED), scale=(3, 1.1)), 0.6),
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


def laboratory():
    plates = "".join(
        line(box(x, y, 180, 160), 3, INK, 0.4)
        + flat(oval(x + 14, y + 14, 4) + oval(x + 166, y + 14, 4), STEEL.shade, 0.5)
        for x in range(0, W, 180)
        for y in range(0, HORIZON, 160)
    )
    pipes = cord("M-10 640H200Q240 640 240 680V960M730 640H520Q480 640 480 680V960", 20, ORANGE.shade)
    reactor = (
        glow(0, 0, 230, TEAL.base, 0.7)
        + at(0, 0, icons.gear(), scale=3.8)
        + solid(oval(0, 0, 62), TEAL)
        + at(0, 0, icons.bolt(PALE), scale=1.4)
    )
    tank = (
        gradient(box(-46, -220, 92, 200), GREEN.light, GREEN.shade)
        + faded(at(0, -130, icons.zombie_head()), 0.7)
        + line(box(-46, -220, 92, 200), 4)
        + solid(box(-56, -244, 112, 30, 8) + box(-56, -28, 112, 30, 8), STEEL, 4, 4)
    )
    hazard = rect(0, HORIZON - 30, W, 30, YELLOW.base) + flat(
        "".join(f"M{x} {HORIZON}l24 -30h24l-24 30Z" for x in range(-24, W, 48)), INK
    )
    sparks = effects.lightning((60, 700), (290, 770), TEAL, 2, 4, 18) + effects.lightning(
        (660, 700), (430, 770), TEAL, 5, 4, 18
    )
    return indoors(
        ("#0a1420", "#24485a"),
        "#3a4860",
        plates + pipes + hazard + sparks + at(MIDDLE, 790, reactor),
        row(tank, (56, 664), 1.1, 20),
    )


HOMES = {
    "barbarian": viking_shore,
    "dress": shopping_street,
    "soldier": trenches,
    "brownbear": pine_forest,
    "cat": funfair,
    "pajama": bedroom,
    "bear": boxing_ring,
    "hiphop": block_party,
    "ninja": bamboo_grove,
    "witch": swamp,
    "blackcat": shrine,
    "gang": junkyard,
    "bossbear": ballpark,
    "samurai": snow_castle,
    "pumpkin": pumpkin_farm,
    "ironman": laboratory,
}


def assets():
    shade = gradient(box(0, HORIZON + 40, W, H - HORIZON - 40), (0, INK, 0), (1, INK, 0.7))
    for chapter in catalogue.CHAPTERS:
        yield picture(f"ui_stage_scene/arcade_bg_{chapter['chapter']}.jpg", W, H, HOMES[chapter["set"]]() + shade)
