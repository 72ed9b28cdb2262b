"""Zombies who fought for a living, and two who merely look it."""
from dataclasses import replace

from kit import (GREEN, INK, ORANGE, PALE, RED, STEEL, STONE, TEAL, WHITE, WOOD, YELLOW, at, box, cord, flat, line,
                 oval, solid)

from fighters.wardrobe import anatomy as body
from fighters.wardrobe.anatomy import SKIN, Outfit
from fighters.wardrobe.hues import COAL, COPPER, CRIMSON, FUR, GLOW, IRON, NAVY, OLIVE, SNOW, TAN
from fighters.wardrobe.trims import dots, fluff, little_skull, painted, star, stitches, stripes, studs


def barbarian():
    horns = "M-48 -52Q-94 -54 -88 -112Q-70 -80 -38 -78ZM52 -54Q96 -58 88 -114Q72 -82 42 -78Z"
    crown = "M-63 -36L-64 -66L-44 -56L-30 -76L-12 -60L6 -82L22 -60L40 -76L52 -56L68 -66L68 -38Q2 -52 -63 -36Z"
    braid = "".join(solid(oval(-62 - 3 * i, 16 + 17 * i, 14 - i, 12), ORANGE, 3, 4) for i in (3, 2, 1, 0))
    return Outfit(
        back=solid("M-74 74L-84 96L-70 90L-62 98L-64 74Z", ORANGE, 2, 4) + braid,
        face=(
            body.skull()
            + solid(horns, PALE, 4)
            + solid("M-60 -44C-60 -112 66 -112 66 -46Z", STONE, 8)
            + solid(crown, YELLOW, 4)
            + studs(RED, 5, (6, -58))
            + solid("M-24 -42L26 -34L22 -25L-22 -31ZM64 -36L35 -31L37 -23L63 -27Z", ORANGE, 2, 3.5)
            + solid("M32 14Q4 6 -18 24Q-26 36 -20 50Q-6 28 32 26Q56 26 66 46Q76 30 66 18Q50 8 32 14Z", ORANGE, 4, 4)
        ),
        torso=(
            painted(
                body.TORSO,
                SKIN,
                line("M-10 -40q12 8 22 -2q12 10 26 0M12 -42v22", 3, SKIN.shade) + cord("M44 -66L-34 -8", 9, WOOD.shade),
            )
            + solid("M-44 -4H46L52 26L36 18L26 30L10 20L-4 31L-18 20L-32 29L-48 22Z", FUR, 5)
            + solid(box(-45, -16, 92, 18, 6), COAL, 3, 4)
            + at(12, -7, little_skull(), 0, 1.15)
        ),
        shoulder=body.bare_arm() + solid(fluff(0, -1, 20, 15, 8), TAN, 4, 4.5),
        forearm=body.forearm(solid(box(-13, 2, 26, 21, 4), WOOD, 3, 4) + studs(STEEL, 2, (-5, 12), (5, 12))),
        leg=body.shin()
        + body.shoe(FUR, shape=body.BOOT)
        + line("M-14 46l26 8M12 44l-26 12", 3, FUR.shade)
        + solid(fluff(0, 33, 19, 7, 8), TAN, 3, 4),
    )


def soldier():
    camouflage = flat(
        "M-44 -82q20 -8 22 8t-24 12ZM22 -92q24 4 16 20t-26 -4ZM-12 -42q18 -6 20 8t-24 8ZM24 -22q20 -4 20 12t-24 2Z"
        "M-44 -20q18 -6 20 8t-22 10ZM-18 6q16 -8 20 6t-18 10ZM2 26q16 -4 16 10t-18 4Z",
        OLIVE.shade,
    ) + flat(
        "M-18 -66q16 -8 22 2t-18 8ZM44 -62q14 -4 18 6t-16 4ZM20 -52q14 -4 16 6t-16 6ZM-16 -10q12 -6 16 2t-14 8Z",
        TAN.shade,
    )
    shells = "".join(
        at(-16 + 12 * i, -58 + 11 * i, solid("M-4 9V-5Q0 -16 4 -5V9Z", YELLOW, 1, 2.5), 42) for i in range(5)
    )
    helmet = "M-72 -14Q-66 -26 -66 -40C-64 -114 68 -116 70 -48L80 -36Q20 -44 -30 -34Q-44 -14 -72 -14Z"
    return Outfit(
        face=(
            body.skull(line("M-18 12l24 3M46 8l16 -2", 5, COAL.base))
            + body.scowl()
            + at(-36, -76, solid(box(-11, -18, 22, 32, 3), SNOW, 1, 3) + flat("M0 -12l6 8l-6 8l-6 -8Z", RED.base), -22)
            + painted(helmet, OLIVE, camouflage + cord("M-70 -48Q0 -66 74 -54", 6, WOOD.shade), 7)
            + solid(star(24, -72, 16), SNOW, 0, 3)
        ),
        torso=(
            painted(body.TORSO, OLIVE, camouflage + cord("M-34 -74L46 -2", 12, WOOD.shade))
            + shells
            + solid(box(-44, -6, 90, 15, 4), WOOD, 2, 4)
            + solid(box(2, -8, 17, 19, 3), STEEL, 2, 3.5)
        ),
        shoulder=painted(body.SLEEVE, OLIVE, line("M-8 6l8 6l8 -6M-8 15l8 6l8 -6", 3.5, YELLOW.base), 4),
        forearm=body.forearm(solid(box(-14, -6, 28, 15, 6), OLIVE, 3, 4)),
        leg=painted(body.TROUSER, OLIVE, camouflage, 5)
        + body.shoe(WOOD, COAL.base, body.BOOT)
        + line("M4 38h10M4 45h10", 2.5),
    )


def ninja():
    hood = "M-62 -4C-70 -94 76 -96 70 -8Q74 40 50 58Q20 72 -16 62Q-58 46 -62 -4Z"
    slit = "M-30 -30Q20 -40 66 -30Q70 -12 66 4Q30 0 22 8Q0 14 -26 6Q-36 -12 -30 -30Z"
    wraps = line("M-16 2l32 6M-16 14l32 -4M-16 18l32 5", 2.5, SNOW.shade)
    return Outfit(
        back=solid("M-56 -46Q-88 -76 -122 -56Q-96 -50 -88 -38Q-108 -26 -112 -2Q-84 -24 -56 -32Z", RED, 4),
        face=(
            solid(hood, NAVY, 9)
            + solid(slit, SKIN, 3, 4)
            + body.eyes()
            + flat("M-24 -40L26 -22L36 -22L64 -32V-42Z", INK)
            + line("M-6 30Q28 20 60 26M4 44Q30 38 52 42", 3, NAVY.shade)
            + solid("M-62 -32Q0 -48 69 -36L62 -56Q0 -70 -54 -52Z", RED, 3, 4.5)
            + solid(box(2, -64, 44, 22, 5), STEEL, 3, 4)
            + flat(star(24, -53, 9, 4, .35), INK)
            + solid(oval(-60, -40, 9), RED, 2, 4)
        ),
        torso=(
            painted(
                body.TORSO,
                NAVY,
                flat("M-10 -78L12 -44L34 -78Z", COAL.shade) + cord("M-16 -76L14 -42M36 -74L-6 -14", 5, NAVY.light),
            )
            + solid("M18 -6L10 30L24 24L26 -2L36 26L46 18L30 -8Z", RED, 2, 4)
            + solid(box(-45, -17, 92, 18, 6), RED, 3, 4)
            + at(-12, -8, solid(star(0, 0, 16, 4, .35), STEEL, 2, 3), 20)
        ),
        shoulder=solid(body.SLEEVE, NAVY, 4),
        forearm=body.forearm(painted(box(-12, -4, 24, 28, 6), SNOW, wraps, 3, 4), NAVY, COAL),
        leg=(
            painted(box(-11, 24, 22, 32, 4), SNOW, at(0, 28, wraps), 3, 4)
            + solid("M-17 -4C-17 -18 17 -18 17 -4Q28 28 12 34H-12Q-28 28 -17 -4Z", NAVY, 5)
            + solid("M-14 52H12Q34 54 34 68H-15Z", COAL, 3)
            + line("M23 60v7", 3)
        ),
    )


def _samurai(plate, lace, face, crest):
    lacing = "".join(
        line(f"M-100 {y - 3}H100", 5, plate.shade)
        + line(f"M-100 {y}H100", 3)
        + line("".join(f"M{x} {y - 4}v8" for x in range(-80, 90, 18)), 4, lace.base)
        for y in range(-54, 30, 18)
    )
    guard = "M-52 -52Q-84 -20 -92 30Q-64 40 -38 26L-30 -40Z"
    return Outfit(
        back=painted("M50 -52Q80 -24 88 24Q66 34 40 24Z", plate, lacing, 4),
        face=(
            face
            + painted(guard, plate, lacing, 4)
            + solid("M-62 -42C-62 -112 66 -112 66 -44Z", plate, 8)
            + line("M-26 -48Q-24 -80 -4 -94", 3, plate.shade)
            + solid("M-66 -34Q0 -50 78 -34L68 -52Q0 -64 -62 -52Z", lace, 3, 4.5)
            + solid("M-40 -58L-68 -68Q-78 -46 -66 -24L-38 -32Z", plate, 3, 4)
            + studs(YELLOW, 4, (-56, -46))
            + crest
        ),
        torso=(
            painted("M-42 -8H44L56 28L22 32L18 14H2L-2 33L-52 28Z", plate, lacing, 4)
            + painted("M-38 -70Q0 -92 40 -68Q50 -36 42 -8H-40Q-46 -36 -38 -70Z", plate, lacing)
            + solid(oval(12, -42, 13), YELLOW, 3, 4)
            + flat(star(12, -42, 9, 6, .5), lace.base)
            + cord("M-40 -9H43", 7, lace.base)
        ),
        shoulder=solid(body.SLEEVE, COAL, 4)
        + painted("M-16 -14Q0 -20 16 -14L23 26Q0 32 -23 26Z", plate, lacing, 3, 4.5),
        forearm=body.forearm(solid(box(-13, -2, 26, 26, 6), plate, 3, 4) + line("M-11 11h22", 4, lace.base), COAL),
        leg=(
            solid("M-17 -4C-17 -18 17 -18 17 -4Q26 30 14 38H-14Q-26 30 -17 -4Z", lace, 5)
            + body.shoe(COAL, TAN.base)
            + solid("M-14 30Q0 22 15 30L13 52H-12Z", plate, 3, 4)
            + line("M-4 32v17M5 32v17", 2.5, plate.shade)
        ),
    )


def samurai():
    crescent = solid("M20 -56C-30 -58 -44 -100 -28 -130C-20 -72 60 -72 68 -130C84 -100 70 -58 20 -56Z", YELLOW, 4, 4.5)
    face = body.skull(line("M-16 10l18 4M48 8l14 -3", 4, RED.base)) + body.scowl(7)
    return _samurai(SNOW, RED, face, crescent + studs(RED, 7, (20, -64)))


def oni():
    horns = solid("M-14 -58Q-50 -84 -32 -134Q-22 -92 10 -72ZM36 -70Q62 -90 68 -132Q88 -86 56 -56Z", YELLOW, 4, 4.5)
    mask = (
        solid("M-2 22l7 20l8 -20ZM38 22l7 18l7 -18Z", PALE, 0, 3)
        + solid(body.SKULL, RED, 9)
        + body.eyes(GLOW)
        + body.scowl(10)
        + solid(oval(31, 10, 13, 8), RED, 3, 3.5)
        + line("M-22 10q8 10 22 6", 3)
    )
    armour = _samurai(CRIMSON, YELLOW, mask, horns + at(22, -68, little_skull(), 0, 1.3))
    return replace(armour, back=solid(star(-22, 8, 84, 11, .7), SNOW, 7) + armour.back)


def oni_jaw():
    return body.jaw(RED, solid("M-6 42Q-14 26 -6 14Q0 32 8 46ZM42 42Q54 30 56 14Q64 34 50 44Z", PALE, 0, 3))


def ironman():
    helmet = "M-60 -56Q-60 -80 -34 -80H44Q68 -80 68 -56V16Q68 26 56 26H-48Q-60 26 -60 14Z"
    grille = flat("M-8 12H70V30H-8Z", COPPER.base) + line("M-8 28V12H70M6 12v14M20 12v14M34 12v14M48 12v14", 3)

    def lamp(x, y, radius):
        return (
            solid(oval(x, y, radius), COPPER, 3, 4)
            + flat(oval(x, y, radius * .7), TEAL.base)
            + line(oval(x, y, radius * .7), 3)
            + flat(oval(x + 2, y, radius * .36), WHITE)
        )

    return Outfit(
        back=solid(box(-76, -34, 20, 110, 6), COPPER, 4)
        + solid(box(-81, -46, 30, 16, 4), IRON, 2, 4)
        + solid(fluff(-74, -66, 13, 9, 6), SNOW, 3, 3.5),
        face=(
            cord("M6 -80V-96l10 -6l-12 -8", 3, STEEL.base)
            + studs(RED, 8, (4, -116))
            + painted(
                helmet, IRON, grille + flat("M-62 -84H70V-56H-62Z", TEAL.base) + line("M-62 -56H70M-30 -56V26", 3), 8
            )
            + studs(STEEL, 2.5, *((x, -67) for x in range(-42, 60, 19)))
            + lamp(2, -16, 23)
            + lamp(47, -14, 16)
            + body.scowl(7)
            + solid(oval(-52, -8, 15, 18), COPPER, 3, 4)
            + line("M-58 -14l12 12", 3.5)
        ),
        torso=(
            painted(
                "M-42 -70Q0 -88 44 -68Q56 -30 42 10H-40Q-52 -30 -42 -70Z",
                IRON,
                flat("M-60 -8H60V20H-60Z", YELLOW.base)
                + line("M-36 12l14 -20M-14 12l14 -20M8 12l14 -20M30 12l14 -20", 7)
                + line("M-60 -9H60", 3.5),
            )
            + solid(oval(12, -40, 22), COPPER, 3, 4)
            + solid(oval(12, -40, 15), TEAL, 3, 3)
            + line("M5 -47h14l-14 14h14", 4, WHITE)
        ),
        shoulder=(
            painted(box(-10, 0, 20, 40, 8), COAL, stripes(IRON.base, 3, 8, 90), 3, 4.5)
            + solid("M-21 14C-26 -28 26 -28 21 14Z", TEAL, 5)
            + studs(STEEL, 2.5, (-10, 5), (0, 5), (10, 5))
        ),
        forearm=body.forearm(solid("M-12 -6H12L17 24H-17Z", IRON, 4, 4.5), COAL, COPPER),
        leg=(
            painted(box(-12, -10, 24, 50, 8), COAL, stripes(IRON.base, 3, 8, 90), 3, 4.5)
            + solid("M-15 28H15L19 54H-19Z", IRON, 4)
            + studs(COPPER, 7, (3, 27))
            + body.shoe(TEAL, IRON.shade, "M-21 50H16Q40 50 40 68H-21Z")
        ),
    )


def pumpkin():
    gourd = (
        "M4 -76C50 -96 88 -62 84 -18C84 14 68 30 52 24L44 34L34 24L22 35L12 24L0 34L-12 22"
        "C-44 44 -78 22 -78 -20C-80 -66 -40 -94 4 -76Z"
    )
    ribs = line(
        "M-8 -76Q-58 -50 -44 30M2 -76Q-28 -60 -28 -36M14 -76Q26 -62 26 -40M26 -78Q68 -64 70 -24", 3.5, ORANGE.shade
    )
    holes = "M-22 -40L24 -20Q18 6 -2 5Q-26 2 -22 -40ZM68 -34L36 -19Q38 2 52 2Q70 0 68 -34ZM30 2l8 13h-16Z"
    apron = "M-14 -64H32L34 -34Q48 -26 50 30Q6 40 -34 30Q-32 -24 -16 -34Z"
    stains = flat(star(24, -6, 15, 7, .6) + oval(4, 18, 6) + oval(0, -44, 5) + oval(38, 18, 3.5), GREEN.base)
    return Outfit(
        face=(
            solid("M-6 -74Q-10 -96 -20 -104L2 -112Q14 -96 14 -74Z", GREEN, 3, 4.5)
            + cord("M12 -86q22 -22 28 -8t16 -8", 2, GREEN.base)
            + painted(gourd, ORANGE, ribs, 9)
            + flat(holes, GLOW)
            + line(holes, 4.5)
            + dots(RED.base, 6, (4, -10))
            + dots(RED.base, 4.5, (53, -10))
            + at(-50, -34, stitches(36), 110)
        ),
        torso=(
            solid(body.PLUMP_TORSO, COAL)
            + cord("M-48 -22H54M-10 -62l-6 -14M28 -62l4 -12", 3, SNOW.base)
            + painted(apron, SNOW, stains, 5, 4.5)
            + line("M-18 -8h22v16q-11 8 -22 0Z", 2.5, SNOW.shade)
        ),
        shoulder=body.bare_arm() + solid(body.RAGGED_SLEEVE, COAL, 4),
        forearm=body.forearm(solid("M-16 2H16L12 26H-12Z", ORANGE, 3, 4), glove=ORANGE),
        leg=solid(body.TROUSER, COAL, 5)
        + body.shoe(ORANGE, COAL.base, body.BOOT)
        + solid(box(-20, 27, 39, 10, 4), ORANGE, 2, 4),
    )
