"""Bears and cats. Their heads are whole, so they are worn without the zombie's jaw."""
from kit import BLUE, GREEN, INK, PALE, PINK, PURPLE, RED, WHITE, WOOD, YELLOW, at, box, cord, flat, line, oval, solid

from fighters.wardrobe import anatomy as body
from fighters.wardrobe.anatomy import Outfit
from fighters.wardrobe.hues import ASH, COAL, CRIMSON, DENIM, FROST, FUR, GLOW, MOUTH, SNOW, TAN
from fighters.wardrobe.trims import bow, dots, fluff, painted, plaid, star, stitches, stripes, studs

CAT_HEAD = "M-62 -10C-62 -88 72 -88 70 -10L84 8L72 14L80 28L64 32Q44 60 6 58Q-34 60 -54 34L-74 30L-64 16L-78 8Z"


def _bear_head(fur, snout, paint=""):
    ears = "".join(
        solid(oval(x, y, 23), fur, 5) + flat(oval(x + 1, y + 1, 11), snout.shade) for x, y in ((-46, -60), (52, -62))
    )
    return (
        ears
        + painted(body.ANIMAL_HEAD, fur, paint, 9)
        + body.eyes()
        + body.scowl(7)
        + body.muzzle(snout)
        + at(-38, 20, stitches(28), 60)
    )


def _cat_head(fur, inner_ear, iris, whisker, paint):
    def slit_eye(x, y, radius):
        return (
            solid(oval(x, y, radius), (iris,) * 3, 0, 3.5)
            + flat(oval(x + radius * .2, y, radius * .26, radius * .76), INK)
            + flat(oval(x - radius * .3, y - radius * .4, radius * .2), WHITE)
        )

    mouth = "M14 22Q22 26 31 18Q40 26 48 21Q46 44 31 44Q16 44 14 22Z"
    return (
        solid("M-58 -30Q-72 -76 -56 -104Q-24 -92 -8 -64ZM22 -66Q42 -94 68 -102Q80 -68 66 -30Z", fur, 5)
        + flat("M-50 -50Q-58 -72 -52 -88Q-34 -80 -24 -64ZM38 -64Q48 -80 62 -87Q68 -70 62 -48Z", inner_ear)
        + painted(CAT_HEAD, fur, paint, 9)
        + slit_eye(*body.NEAR_EYE)
        + slit_eye(*body.FAR_EYE)
        + flat(mouth, MOUTH)
        + flat(oval(31, 38, 9, 5), PINK.base)
        + line(mouth, 3.5)
        + flat("M17 24l4 10l4 -11ZM38 23l4 10l4 -10Z", WHITE)
        + solid("M23 7H39L31 17Z", PINK, 0, 3)
        + line("M-16 18l-30 -4M-14 27l-28 6M58 12l32 -12M58 21l34 0", 2.5, whisker)
    )


def bear():
    plaster = at(
        -22,
        -50,
        solid(box(-17, -6, 34, 12, 4), TAN, 1, 3) + at(0, 0, solid(box(-17, -6, 34, 12, 4), TAN, 1, 3), 80),
        -30,
    )
    trunks = flat(box(-5, -20, 9, 60, 0), WHITE)
    return Outfit(
        face=_bear_head(SNOW, FROST, flat(oval(1, -12, 30, 28), PURPLE.base, .8)) + plaster,
        torso=(
            solid(fluff(-50, -6, 10, 10, 6), SNOW, 3, 4)
            + painted(body.PLUMP_TORSO, SNOW, flat(oval(16, -28, 27, 32), FROST.base))
            + solid("M-51 -18Q0 -8 54 -18L49 7Q0 20 -47 7Z", COAL, 3, 4.5)
            + solid(oval(14, -3, 24, 19), YELLOW, 4, 4.5)
            + solid(star(14, -3, 12), RED, 0, 2.5)
            + studs(YELLOW, 4, (-24, -2), (45, -5))
        ),
        shoulder=solid(box(-14, -15, 28, 55, 14), SNOW, 4),
        forearm=body.forearm(solid(box(-12, 8, 24, 15, 4), BLUE, 2, 3.5), SNOW),
        leg=(
            body.shin(SNOW)
            + painted(body.SHORTS, BLUE, trunks, 5)
            + body.shoe(RED, WHITE, "M-15 38H14V47Q38 47 37 68H-17Z")
            + line("M3 44h9M5 51h10", 2.5, WHITE)
        ),
    )


def brownbear():
    beanie = (
        solid(fluff(2, -104, 12, 11, 7), SNOW, 3, 4)
        + painted("M-38 -62C-36 -112 44 -112 46 -62Z", GREEN, stripes(GREEN.shade, 3, 12), 5)
        + solid("M-44 -50Q4 -62 52 -50L50 -68Q4 -80 -42 -68Z", GREEN, 4, 4.5)
    )
    return Outfit(
        face=_bear_head(FUR, TAN) + beanie,
        torso=(
            solid(fluff(-50, -4, 10, 10, 6), FUR, 3, 4)
            + painted(
                body.PLUMP_TORSO,
                RED,
                plaid(INK)
                + flat("M-60 -8Q0 2 60 -8V30H-60Z", DENIM.base)
                + line("M-60 -8Q0 2 60 -8", 3.5)
                + cord("M-10 -78V-6M34 -74Q42 -40 38 -8", 6, YELLOW.shade),
            )
            + studs(YELLOW, 4, (-10, -3), (38, -5))
        ),
        shoulder=painted(body.SLEEVE, RED, plaid(INK), 4),
        forearm=body.forearm(solid(box(-14, -6, 28, 14, 6), RED, 3, 4), FUR),
        leg=solid(body.TROUSER, DENIM, 5)
        + solid(box(-6, 12, 16, 15, 2), TAN, 1, 2.5)
        + body.paw(FUR)
        + solid(box(-19, 38, 38, 11, 4), DENIM, 2, 4),
    )


def bossbear():
    fedora = painted(
        "M-40 -60L-34 -104Q-14 -114 4 -102Q24 -116 42 -104L50 -60Z",
        COAL,
        flat(box(-50, -82, 110, 22, 0), CRIMSON.base) + line("M-50 -82H60", 3),
        5,
    ) + solid("M-74 -56Q0 -76 88 -58Q70 -40 4 -48Q-50 -42 -74 -56Z", COAL, 4)
    cigar = at(
        50,
        36,
        solid(box(0, -6, 42, 12, 5), WOOD, 2, 3.5)
        + flat(box(12, -5, 6, 10, 0), YELLOW.base)
        + studs(RED, 4.5, (41, 0)),
        -10,
    )
    patch = line("M-62 -30L30 -34L70 -22", 4) + solid(oval(46, -12, 17), COAL, 3, 4)
    pinstripe = stripes(ASH.light, 1.5, 11, 0, .8)
    return Outfit(
        face=_bear_head(ASH, TAN, line("M-22 2l-12 14M-28 -6l-14 16", 3.5, CRIMSON.light))
        + patch
        + at(0, 0, fedora, -5)
        + cigar,
        torso=(
            painted(body.PLUMP_TORSO, COAL, pinstripe)
            + solid("M-12 -76H36L14 -14Z", SNOW, 2, 3.5)
            + solid("M8 -66H19L17 -57L22 -34L14 -20L6 -34L10 -57Z", CRIMSON, 2, 3)
            + line("M-22 -70L-16 -46L14 -12V14M42 -64L38 -42L14 -12", 3.5)
            + studs(YELLOW, 3, (21, -4))
            + line("M24 -2q12 10 24 -10", 3, YELLOW.base)
        ),
        shoulder=painted(body.SLEEVE, COAL, pinstripe, 4),
        forearm=body.forearm(
            solid(box(-14, 16, 28, 10, 3), SNOW, 1, 3.5)
            + painted("M-13 -2C-13 -16 13 -16 13 -2L15 19H-15Z", COAL, pinstripe, 4)
            + studs(YELLOW, 3.5, (8, 40)),
            ASH,
        ),
        leg=painted(body.TROUSER, COAL, pinstripe, 5)
        + painted(body.SHOE, SNOW, flat("M18 40H44V70H-20V62H14Z", CRIMSON.base), 3),
    )


def cat():
    tabby = flat("M-10 -72l7 26l7 -26ZM10 -72l6 22l7 -22ZM-30 -68l10 22l3 -26ZM-66 -14l26 8l-28 6Z", PINK.shade) + flat(
        oval(30, 28, 34, 24), WHITE
    )
    heart = solid("M12 -18C-10 -32 4 -46 12 -35C20 -46 34 -32 12 -18Z", RED, 2, 3)
    return Outfit(
        face=(
            _cat_head(PINK, WHITE, GREEN.light, INK, tabby)
            + line("M-17 -24l-10 -5M-11 -31l-7 -8M58 -19l8 -6", 3.5)
            + at(-42, -62, bow(YELLOW), -30, .9)
        ),
        torso=(
            cord("M-38 -2Q-84 4 -76 -34Q-72 -54 -88 -58", 13, PINK.base)
            + dots(WHITE, 6.5, (-88, -58))
            + solid(body.TORSO, PINK)
            + solid("M-12 -52H34V-24L46 -20L52 16Q0 28 -50 16L-43 -20L-12 -24Z", YELLOW, 5, 4.5)
            + heart
            + cord("M-26 -70Q8 -54 36 -68", 6, RED.base)
            + solid(oval(10, -56, 9), YELLOW, 2, 3.5)
            + line("M10 -55v6", 2.5)
        ),
        shoulder=painted(box(-12, -13, 24, 53, 12), PINK, stripes(PINK.shade, 4, 14, 90), 4, 4.5),
        forearm=body.forearm(hue=PINK, glove=SNOW),
        leg=painted(box(-14, -12, 28, 68, 12), PINK, stripes(PINK.shade, 4, 14, 90), 4) + body.paw(SNOW),
    )


def blackcat():
    markings = line(
        "M-26 -18q-6 -14 -16 -16M-24 2q-10 0 -18 -6M64 -26l6 -8M20 -62q-10 10 2 18q12 -4 6 -14", 5, RED.base
    )
    charm = at(
        -26,
        -62,
        solid(box(-11, -10, 22, 44, 2), PALE, 1, 3.5)
        + line("M-5 -2h10M0 -2v12M-5 8h10M-5 16l10 3l-10 6", 2.5, RED.shade),
        20,
    )

    def tail(path, x, y):
        return cord(path, 11, COAL.base) + at(
            x, y, solid("M0 8C-20 4 -10 -14 -2 -28C0 -18 8 -18 8 -22C18 -6 14 6 0 8Z", FROST, 3, 3.5)
        )

    return Outfit(
        face=_cat_head(COAL, RED.base, GLOW, SNOW.base, markings) + body.scowl(6) + charm,
        torso=(
            tail("M-36 -2Q-76 -8 -70 -52", -70, -56)
            + tail("M-36 2Q-96 14 -96 -22", -96, -26)
            + painted(body.TORSO, SNOW, cord("M-16 -76L14 -42M36 -74L-2 -18", 5, RED.base))
            + solid("M-43 -18H46L54 22Q0 30 -50 22Z", RED, 5)
            + line("M-20 0l-3 22M4 0v24M28 0l3 22", 2.5, RED.shade)
            + cord("M-42 -16Q0 -8 45 -16", 6, YELLOW.base)
            + studs(YELLOW, 7, (14, -8))
        ),
        shoulder=solid(body.SLEEVE, SNOW, 4),
        forearm=body.forearm(
            painted("M-13 -2C-13 -16 13 -16 13 -2L17 24L-28 30Z", SNOW, line("M-28 23L18 17", 3.5, RED.base), 4), COAL
        ),
        leg=body.paw(COAL)
        + solid("M-17 -4C-17 -18 17 -18 17 -4L23 48Q0 53 -22 48Z", RED, 5)
        + line("M-6 10l-2 36M8 10l2 36", 2.5, RED.shade),
    )
