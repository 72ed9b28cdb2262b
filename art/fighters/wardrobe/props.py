"""What animations bring on stage: streaks, missiles and the things that finish a fight. Each is about 100 across and
drawn about its centre; whatever travels points right."""
from kit import (BLUE, GREEN, INK, ORANGE, PALE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, WOOD, YELLOW, at, box, cord,
                 eye, flat, line, oval, solid)

from fighters.wardrobe.hues import ASH, COAL, FROST, FUR, IRON, SNOW
from fighters.wardrobe.trims import dots, fluff, little_skull, painted, star, stitches, stripes, studs


def arc():
    return flat("M-34 -48C26 -62 66 -10 44 36C44 -2 20 -42 -34 -48Z", WHITE, .9) + flat(
        "M-22 -36C18 -38 40 -4 33 26C28 -4 10 -28 -22 -36Z", FROST.base, .6
    )


def streak():
    return flat("M-60 0L50 -6L60 0L50 6ZM-50 -18L30 -21L36 -16ZM-44 19L24 16L20 22Z", WHITE, .9)


def burst():
    return solid(star(0, 0, 50, 8, .5), YELLOW, 0, 3) + flat(star(0, 0, 30, 8, .5), WHITE)


def dust():
    return solid(fluff(0, 0, 40, 22, 8), PALE, 5, 3)


def sparkle():
    return solid(star(0, 0, 44, 5, .52), YELLOW, 6)


def plasma():
    return solid("M-60 0L-24 -12L-38 -28L14 -28A28 28 0 0 1 14 28L-38 28L-24 12Z", TEAL, 4, 4) + flat(
        oval(16, 0, 17), WHITE
    )


def lightning():
    return solid("M-4 -60H20L4 -22H18L-2 12H10L-14 60L-8 22H-20L-8 -10H-20Z", YELLOW, 2, 2.5)


def ghost():
    return (
        line(oval(0, -58, 20, 6), 4, YELLOW.base)
        + solid("M-30 10C-40 -60 40 -60 32 6Q28 44 -22 54Q-6 36 -30 10Z", SNOW, 6, 4)
        + line("M-14 -18l9 9M-5 -18l-9 9M9 -18l9 9M18 -18l-9 9", 3.5)
        + flat(oval(3, 6, 6, 8), INK)
    )


def tombstone():
    return (
        solid("M-38 48V-18C-38 -66 38 -66 38 -18V48Z", ASH, 7, 4)
        + at(0, -16, little_skull(), 0, 1.5)
        + line("M-18 16H18M-12 26H12M22 -44l-6 12l7 6", 3, ASH.shade)
        + solid(box(-48, 38, 96, 14, 5), ASH, 3, 4)
    )


def mound():
    return solid("M-58 16Q-40 -10 -22 -8Q0 -28 22 -8Q42 -10 58 16Z", FUR, 4, 3.5) + dots(
        FUR.shade, 3, (-22, 4), (4, -4), (26, 6)
    )


def frog():
    return (
        solid(oval(-30, 26, 20, 16) + oval(32, 26, 20, 16), GREEN, 4, 4)
        + painted(oval(0, 8, 40, 32), GREEN, flat(oval(4, 34, 26, 16), PALE.base), 5, 4)
        + eye(-14, -24, 15, (4, 1))
        + eye(22, -22, 11)
        + line("M-22 4Q6 16 32 2", 3.5)
        + at(-26, 16, stitches(18), 60)
    )


def ice():
    block = "M-36 -44L-10 -56L34 -48L42 6L36 52H-38L-43 0Z"
    return flat(block, FROST.base, .55) + line("M-28 -20L-8 -42M-28 -4L4 -40M14 42L30 22", 3, WHITE) + line(block, 2)


def boulder():
    return solid("M-46 -14L-28 -42L10 -50L42 -28L50 10L28 44L-14 50L-44 26Z", ASH, 9, 4) + line(
        "M-20 -26l12 14l-8 14M24 -12l-6 16l14 10M-14 26l16 4", 3, ASH.shade
    )


def shopping_bag():
    return (
        cord("M-18 -24C-20 -58 20 -58 18 -24", 3, YELLOW.base)
        + painted("M-38 -26H38L44 50H-44Z", PINK, stripes(WHITE, 7, 18, 0, .6), 6, 4)
        + solid("M0 30C-36 6 -12 -14 0 2C12 -14 36 6 0 30Z", RED, 3, 3.5)
    )


def bomb():
    return (
        cord("M14 -38q8 -18 24 -12", 3, PALE.shade)
        + at(12, -32, solid(box(-11, -10, 22, 18, 3), IRON, 2, 4), 22)
        + solid(oval(0, 8, 41), COAL, 7, 4)
        + at(0, 10, little_skull(), 0, 1.6)
        + solid(star(42, -52, 14, 7), YELLOW, 0, 2.5)
    )


def beehive():
    rings = "".join(
        solid(box(-reach, y, 2 * reach, 24, 12), YELLOW, 4, 4)
        for y, reach in ((24, 32), (6, 44), (-12, 42), (-30, 32), (-46, 18))
    )
    bee = solid(oval(-2, -9, 5, 7), SNOW, 0, 2) + painted(oval(0, 0, 10, 7), YELLOW, stripes(INK, 3, 7), 0, 2.5)
    return rings + flat(oval(4, 18, 10, 11), INK) + at(-46, -36, bee) + at(48, -28, bee, -20)


def yarn():
    threads = line("M-50 -10Q0 -44 44 -30M-50 6Q0 -28 52 -14M-46 22Q4 -12 52 2", 3, BLUE.shade)
    threads += line("M-16 6Q-8 36 10 50M2 0Q10 30 28 42M20 -4Q28 20 42 28", 3, BLUE.shade)
    return painted(oval(0, 0, 48), BLUE, threads, 7, 4)


def sheep():
    return (
        cord("M-22 26v20M18 26v20", 5, COAL.base)
        + solid(fluff(-2, 0, 40, 28, 10), SNOW, 6, 4)
        + solid(oval(36, -6, 17, 20), COAL, 3, 4)
        + solid(fluff(34, -24, 12, 6, 6), SNOW, 2, 3)
        + eye(31, -8, 7)
        + eye(45, -7, 5, (1, 0))
    )


def snowball():
    return solid(fluff(0, 0, 44, 44, 13), SNOW, 9, 4) + line("M-24 -8q10 -20 30 -14M0 22q20 0 26 -18", 3, FROST.shade)


def note():
    return cord("M-10 28V-34L36 -44V16M-10 -20L36 -30", 7, PINK.base) + solid(
        oval(-24, 30, 19, 14) + oval(22, 18, 19, 14), PINK, 4, 4
    )


def shuriken():
    return solid(star(0, 0, 52, 4, .36), STEEL, 5, 4) + flat(oval(0, 0, 8), INK)


def potion():
    flask = "M-10 -38H10V-20A36 36 0 1 1 -10 -20Z"
    return (
        solid(box(-9, -52, 18, 18, 3), WOOD, 2, 4)
        + painted(flask, FROST, flat("M-40 4q20 -12 40 0t40 0V54H-40Z", PURPLE.base), 4, 4)
        + dots(PURPLE.light, 5, (-12, 24), (12, 16), (6, 36))
    )


def spirit_flame():
    return solid(
        "M48 4C48 44 -4 44 -58 22Q-28 18 -26 8Q-44 4 -54 -12Q-30 -6 -20 -14Q-30 -22 -30 -36C0 -22 48 -42 48 4Z",
        FROST,
        5,
        4,
    ) + flat(oval(14, -2, 5, 8) + oval(33, -2, 4, 7) + oval(24, 17, 6, 5), INK)


def amplifier():
    return (
        solid(box(-48, -46, 96, 96, 8), COAL, 5, 4)
        + solid(box(-40, -38, 80, 16, 3), YELLOW, 1, 3)
        + dots(INK, 3.5, (-28, -30), (-14, -30), (0, -30), (28, -30))
        + solid(oval(0, 14, 29), RED, 4, 3.5)
        + at(0, 15, little_skull(), 0, 1.4)
    )


def safe():
    return (
        solid(box(-40, 40, 18, 12, 3) + box(22, 40, 18, 12, 3), COAL, 1, 3.5)
        + solid(box(-48, -48, 96, 92, 8), IRON, 6, 4)
        + line(box(-37, -37, 74, 68, 5), 3)
        + cord("M-16 -3H24M4 -23V17", 3, YELLOW.base)
        + studs(YELLOW, 10, (4, -3))
        + studs(STEEL, 3, (-37, -20), (-37, 16))
    )


def blossom():
    petal = solid("M0 0C-28 -18 -20 -44 -7 -48L0 -39L7 -48C20 -44 28 -18 0 0Z", PINK, 3, 4)
    return "".join(at(0, 0, petal, 72 * i) for i in range(5)) + studs(YELLOW, 7, (0, 0))


def gourd():
    return (
        solid("M-6 -30L-4 -52L12 -48L7 -30Z", GREEN, 2, 4)
        + solid("M0 -30C38 -48 56 -10 50 14C44 48 12 50 0 46C-12 50 -44 48 -50 14C-56 -10 -38 -48 0 -30Z", ORANGE, 7, 4)
        + flat("M-32 2l12 -18l12 18ZM32 2l-12 -18l-12 18Z", INK)
        + flat("M-30 14l12 6l7 -5l11 7l11 -7l7 5l12 -6q-6 24 -30 22q-24 2 -30 -22Z", INK)
    )


def rocket():
    return (
        solid("M-34 -10L-66 0L-34 10Z", YELLOW, 2, 3)
        + solid("M-16 -14L-42 -32L-34 0L-42 32L-16 14Z", TEAL, 3, 4)
        + painted("M-34 -14Q20 -30 58 0Q20 30 -34 14Z", STEEL, flat(box(26, -30, 40, 60, 0), RED.base), 4, 4)
        + studs(TEAL, 6, (4, 0))
    )
