"""Zombies who were buried in their everyday clothes."""
from kit import (BLUE, INK, PALE, PINK, PURPLE, RED, SLATE, STEEL, TEAL, WHITE, WOOD, YELLOW, Hue, at, box, cord, flat,
                 line, oval, solid)

from fighters.wardrobe import anatomy as body
from fighters.wardrobe.anatomy import SKIN, Outfit
from fighters.wardrobe.hues import BLONDE, COAL, CRIMSON, DENIM, FROST, MOUTH, NAVY, SNOW
from fighters.wardrobe.trims import (bow, dots, fluff, little_skull, painted, plaid, spike, star, stitches, stripes,
                                     studs)


def default():
    brain = solid(fluff(-14, -62, 33, 18, 9), PINK, 5, 4.5) + line(
        "M-36 -64q8 -10 14 0t14 -2M-14 -76q8 -2 12 6M-2 -58q6 -8 14 -4", 3, PINK.shade
    )
    crack = "M-56 -38L-44 -52L-33 -43L-21 -55L-8 -46L4 -58L16 -52L24 -65Q40 -58 30 -44L-50 -28Z"
    ribs = "M12 -44L24 -50L36 -42L33 -20L20 -16L10 -26Z"
    return Outfit(
        face=(
            body.skull()
            + brain
            + flat(crack, SKIN.base)
            + line(crack.partition("Q")[0], 4.5)
            + body.eyes()
            + body.scowl()
            + line("M36 -60q0 -16 10 -22M44 -55q6 -12 17 -13", 3.5)
        ),
        torso=(
            solid(body.RAGGED_TORSO, BLUE)
            + painted(ribs, (MOUTH,) * 3, line("M8 -39q14 5 30 0M8 -28q14 5 30 0", 5, PALE.base), 0, 3.5)
            + at(-10, -18, stitches(24), 30)
        ),
        shoulder=body.bare_arm() + solid(body.RAGGED_SLEEVE, BLUE, 4),
        forearm=body.forearm(at(0, 10, stitches(18))),
        leg=(
            body.shin()
            + solid("M-17 -4C-17 -18 17 -18 17 -4L17 40L9 33L2 42L-6 33L-16 41Z", WOOD, 5)
            + body.shoe(SLATE)
            + solid(oval(34, 58, 7, 6), SKIN, 2, 3.5)
        ),
    )


def dress():
    fringe = "M-64 6C-84 -96 80 -108 72 -28Q50 -40 34 -56Q4 -34 -30 -38Q-34 -10 -48 -8Q-54 8 -64 6Z"
    skirt = "M-30 -26H34Q60 -6 66 22Q54 34 42 25Q30 38 15 28Q0 39 -14 28Q-28 37 -40 25Q-54 32 -62 20Q-54 -8 -30 -26Z"
    spots = dots(WHITE, 4.5, (-38, 10), (-16, -4), (-6, 18), (14, 0), (30, 16), (38, -6), (52, 14))
    return Outfit(
        back=solid(fluff(-8, 0, 72, 56, 11), BLONDE, 9)
        + line("M-66 14q-6 18 12 20M-52 36q2 12 16 10", 3, BLONDE.shade),
        face=(
            body.skull(flat(oval(-18, 13, 12, 7), PINK.base, .7))
            + body.lashes(PURPLE.base)
            + solid(fringe, BLONDE, 7)
            + line("M22 -66Q-8 -50 -36 -54M44 -66q8 14 18 20", 3, BLONDE.shade)
            + at(-34, -78, bow(PINK), -24, 1.15)
            + solid("M-6 23Q14 12 28 19Q42 12 58 21Q30 32 -6 23Z", RED, 2, 3.5)
            + cord(oval(-56, 24, 9), 3, YELLOW.base)
        ),
        torso=(
            solid("M-36 -70Q0 -92 38 -68L32 -20H-28Z", SKIN)
            + solid("M-36 -54Q-14 -62 4 -48Q22 -62 39 -52L33 -20H-30Z", PINK, 5)
            + painted(skirt, PINK, spots)
            + solid(box(-33, -30, 69, 12, 5), SNOW, 2, 4)
            + studs(SNOW, 4, (-14, -66), (-6, -61), (4, -59), (14, -60), (23, -64))
        ),
        shoulder=body.bare_arm() + solid(fluff(0, 2, 16, 14, 7), PINK, 4, 4.5),
        forearm=body.forearm(solid(box(-13, 14, 26, 8, 4), YELLOW, 2, 3.5)),
        leg=(
            painted(
                box(-11, -8, 22, 66, 10), SKIN, stripes(INK, 1.5, 9, 45, .5) + stripes(INK, 1.5, 9, -45, .5), 4, 4.5
            )
            + solid("M-14 44Q2 56 14 52Q32 56 34 68H8L-5 60L-6 68H-13Z", RED, 3, 4.5)
            + at(17, 53, bow(PINK), 10, .3)
        ),
    )


def pajama():
    hair = "M-64 -30Q-86 30 -78 84L-62 70L-52 90L-38 72L-20 80L50 60L64 74L72 52L80 60Q80 0 64 -36Z"
    cap = "M-62 -44Q-92 -36 -92 -8Q-112 -70 -52 -98C0 -122 64 -90 66 -48Z"
    cloth = stripes(WHITE, 7, 18, 0, .85)
    bunny = (
        at(18, 48, solid(oval(0, -10, 5, 13), SNOW, 2, 3.5), -24)
        + at(28, 48, solid(oval(0, -10, 5, 13), SNOW, 2, 3.5), 12)
        + solid("M-18 52Q0 46 14 46Q42 42 40 68H-18Z", SNOW, 4)
        + dots(INK, 2.4, (22, 56), (32, 55))
        + dots(PINK.base, 3, (29, 61))
    )
    return Outfit(
        back=solid(hair, COAL, 6) + line("M-66 20q-4 24 0 40M-50 34v28", 3, COAL.light),
        face=(
            body.skull(flat(oval(2, -4, 24) + oval(46, -4, 17), PURPLE.shade, .6))
            + body.lashes(SKIN.base)
            + solid(
                "M-64 -46H66L70 -14L58 -34L46 -30L34 -38L26 -22L16 -38L-18 -36L-30 -10L-40 -26L-52 30L-66 10Z",
                COAL,
                4,
                4.5,
            )
            + painted(cap, TEAL, stripes(WHITE, 9, 24, 28, .85))
            + solid("M-68 -40Q0 -56 70 -42L69 -58Q0 -76 -64 -57Z", SNOW, 4)
            + solid(fluff(-92, 2, 12, 12, 7), YELLOW, 4, 4)
        ),
        torso=(
            painted(body.TORSO, TEAL, cloth)
            + line("M10 -60V12", 3)
            + studs(YELLOW, 3.5, (17, -40), (17, -22), (17, -4))
            + solid("M-22 -74L10 -62L-6 -46ZM38 -72L10 -62L26 -46Z", SNOW, 2, 4)
        ),
        shoulder=painted(body.SLEEVE, TEAL, cloth, 4),
        forearm=body.forearm(painted(body.CUFFED_SLEEVE, TEAL, cloth, 4)),
        leg=painted(body.TROUSER, TEAL, cloth, 5) + bunny,
    )


def hiphop():
    shades = "M-26 -32H68V-14Q66 4 46 3Q32 2 30 -16H25Q24 9 0 9Q-24 9 -26 -16Z"
    glint = line("M-12 0L6 -28M0 2L18 -26M42 -4L56 -28", 4, PINK.base)
    links = [(-18, -64), (-13, -54), (-6, -46), (3, -41), (20, -43), (27, -51), (31, -61)]
    return Outfit(
        back=solid(oval(-26, 52, 40, 24), YELLOW, 6),
        face=(
            body.skull()
            + painted(shades, COAL, glint, 3)
            + solid("M-52 -54Q-92 -66 -106 -44Q-80 -34 -54 -38Z", YELLOW, 4)
            + solid("M-60 -36C-66 -110 68 -110 66 -42Q0 -52 -60 -36Z", PURPLE, 7)
            + flat("M20 -47Q22 -70 38 -68Q52 -66 52 -44Z", INK)
            + cord("M22 -50l30 3", 3, YELLOW.base)
            + studs(YELLOW, 5, (2, -94))
            + cord("M-52 -14Q-52 -70 -22 -92", 8, SNOW.base)
            + solid(oval(-52, 0, 20, 25), RED, 5)
            + solid(oval(-55, 0, 9, 13), SNOW, 2, 3.5)
        ),
        torso=(
            painted(
                "M-40 -70Q0 -92 42 -68Q54 -30 48 14Q0 24 -46 14Q-52 -30 -40 -70Z",
                YELLOW,
                flat("M-60 2Q0 12 60 2V30H-60Z", PURPLE.base) + line("M-60 2Q0 12 60 2", 3),
            )
            + studs(STEEL, 4, *links)
            + solid(oval(12, -26, 15), STEEL, 3, 4)
            + flat(star(12, -26, 10), PURPLE.base)
        ),
        shoulder=painted(body.SLEEVE, YELLOW, line("M0 -16V40", 6, PURPLE.base), 4),
        forearm=body.forearm(painted(body.CUFFED_SLEEVE, YELLOW, line("M0 -16V40", 6, PURPLE.base), 4)),
        leg=(
            solid("M-19 -4C-19 -18 19 -18 19 -4Q26 34 17 48H-17Q-26 34 -19 -4Z", DENIM, 5)
            + line("M-12 32q10 6 22 0", 2.5, DENIM.shade)
            + painted(
                "M-19 44H14Q42 44 41 68H-20Z",
                SNOW,
                flat("M-20 40H12L4 60H-20Z", RED.base) + line("M-20 60H44M14 47l-3 6M22 48l-3 6", 2.5),
                3,
            )
        ),
    )


def gang():
    mohawk = "M-50 -38L-82 -62L-48 -64L-62 -104L-24 -80L-16 -128L6 -84L34 -120L32 -74L68 -92L46 -50Q0 -72 -50 -38Z"
    jacket = "M-38 -70Q-20 -82 -4 -80L2 -30L-2 10L-44 8Q-46 -30 -38 -70ZM41 -68L28 -78L30 -30L34 10L47 6Q49 -30 41 -68Z"
    return Outfit(
        face=(
            body.skull(flat(star(2, -14, 36), PURPLE.shade))
            + painted(mohawk, RED, line("M-40 -54l-10 -30M-10 -68l-4 -36M18 -68l8 -30", 3, RED.light), 6)
            + body.scowl(7)
            + cord("M-64 -4q-9 2 -2 8M-62 8q-8 6 1 8", 2, STEEL.base)
            + cord("M27 16q5 12 11 0", 2, YELLOW.base)
        ),
        torso=(
            solid(body.TORSO, CRIMSON)
            + at(16, -36, little_skull(), 0, 1.1)
            + solid(box(-42, -6, 87, 15, 4), COAL, 2, 4)
            + studs(STEEL, 2.5, (6, 1), (16, 1), (26, 1))
            + solid(jacket, COAL, 5)
            + solid("M-6 -78L-22 -56L1 -40Z", COAL, 2, 3.5)
            + line("M-28 -16l18 -4", 3, STEEL.base)
        ),
        shoulder=(
            body.bare_arm()
            + spike(-13, -6, -55, 18, STEEL)
            + spike(0, -13, 0, 18, STEEL)
            + spike(13, -6, 55, 18, STEEL)
            + solid("M-18 14C-22 -24 22 -24 18 14Q0 20 -18 14Z", COAL, 4)
        ),
        forearm=body.forearm(
            solid(box(-13, 8, 26, 14, 4), COAL, 2, 4) + dots(STEEL.light, 2.5, (-7, 15), (0, 15), (7, 15))
        ),
        leg=(
            painted(body.TROUSER, RED, plaid(INK, 16), 5)
            + body.shoe(COAL, YELLOW.shade, body.BOOT)
            + line("M4 38h10M4 45h10", 2.5, YELLOW.base)
        ),
    )


def _witch(robe, hair, band, charm):
    locks = "M-58 -36Q-92 0 -80 30L-94 52L-72 50L-76 80L-52 64L-40 84L40 56L66 62L66 40L82 38Q82 -6 60 -38Z"
    cone = "M-46 -54Q-34 -90 -30 -108Q-54 -108 -72 -92Q-62 -140 -8 -136Q20 -120 48 -58Z"
    gown = "M-36 -70Q0 -92 38 -68Q40 -30 60 26L42 18L30 32L14 20L-2 33L-18 20L-34 31L-44 18L-58 25Q-40 -30 -36 -70Z"
    return Outfit(
        back=solid(locks, hair, 7) + line("M-70 0q-4 20 4 38M-54 30v22", 3, hair.shade),
        face=(
            body.skull()
            + body.lashes(robe.base)
            + solid("M24 -4Q58 -6 86 20Q54 24 26 17Z", SKIN, 3, 4)
            + studs(SKIN, 3, (58, 2))
            + painted(
                cone, robe, flat("M-50 -80Q0 -92 50 -82V-50H-50Z", band.base) + line("M-50 -80Q0 -92 50 -82", 3.5)
            )
            + solid("M-98 -28Q-60 -68 4 -68Q66 -68 100 -40Q56 -34 4 -44Q-50 -44 -98 -28Z", robe, 5)
            + at(12, -78, charm)
        ),
        torso=(
            painted(
                gown,
                robe,
                flat(star(-22, 6, 8) + star(32, 4, 7) + star(6, 10, 5), band.light)
                + line("M-46 -24Q0 -14 50 -24", 16)
                + line("M-46 -24Q0 -14 50 -24", 9, band.base),
            )
            + solid("M-42 -72Q0 -92 44 -70L46 -50L28 -56L12 -44L-4 -56L-22 -46Z", COAL, 3, 4)
            + at(12, -50, charm, 0, .7)
        ),
        shoulder=solid(body.SLEEVE, robe, 4),
        forearm=body.forearm(solid("M-13 -2C-13 -16 13 -16 13 -2L21 26L9 20L0 27L-10 20L-24 30Z", robe, 4)),
        leg=(
            painted(box(-12, -10, 24, 66, 10), band, stripes(INK, 6, 14, 90, .8), 4, 4.5)
            + solid("M-16 44L0 49L14 44Q28 60 44 44Q48 68 22 68H-16Z", COAL, 4)
            + studs(band, 3.5, (44, 43))
        ),
    )


def witch():
    return _witch(PURPLE, Hue("#ffb070", "#f0662a", "#a83424"), YELLOW, little_skull())


def frost_witch():
    return _witch(FROST, SNOW, NAVY, solid(star(0, 0, 17, 6, .45), SNOW, 2, 3))
