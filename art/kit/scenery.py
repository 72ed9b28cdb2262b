"""Pieces of the moonlit graveyard. Things that stand have their origin on the ground, between their edges."""
import math
import random

from .palette import BONE, GREEN, INK, MOONLIGHT, ORANGE, PALE, SILHOUETTE, STONE, WOOD, YELLOW, mix
from .shapes import at, box, flat, glow, gradient, inked, line, mirrored, oval, radial, solid, spikes

DUSK = ("#1d1448", "#5b2f86", "#e0668a")


def sky(w, h, colours=DUSK):
    return gradient(box(0, 0, w, h), *colours)


def stars(w, h, count=45, seed=3):
    rng = random.Random(seed)
    dots = "".join(oval(rng.randint(0, int(w)), rng.randint(0, int(h)), rng.choice((1, 1.5, 2))) for _ in range(count))
    twinkles = "".join(spikes(rng.randint(0, int(w)), rng.randint(0, int(h)), 7, 1.6, 4) for _ in range(count // 10))
    return flat(dots + twinkles, BONE, .7)


def moon(x, y, radius=84, colour=MOONLIGHT):
    craters = oval(-25, -25, 16) + oval(32, 20, 21) + oval(-20, 38, 9)
    return at(x, y, glow(0, 0, 190, colour, .55, .36) + flat(oval(0, 0, 84), colour)
              + flat(craters, mix(colour, "#b8903c", .25)), scale=radius / 84)


def night_cloud(colour="#43296f", opacity=.7):
    return flat("M-110 14Q-120 -4 -78 -6Q-66 -32 -26 -22Q4 -46 38 -18Q76 -24 82 -2Q126 0 112 14Z", colour, opacity)


def hills(w, top, bottom, colour, swell=30, count=3, seed=1):
    """Rolling ground whose ridge wanders about `top`."""
    rng, step = random.Random(seed), w / count
    ridge = "".join(f"q{step / 2:g} {(1 if index % 2 else -1) * swell * rng.uniform(.8, 1.8):.1f} {step:g} 0"
                    for index in range(count))
    return flat(f"M0 {top}{ridge}V{bottom}H0Z", colour)


def fence(w, height=58, colour=SILHOUETTE):
    """Iron railings from the origin to the right."""
    bars = "".join(f"M{x} 0v{-height}m-5 8l5 -12l5 12" for x in range(8, int(w), 26))
    return line(f"{bars}M0 {-height * .64:g}H{w}", 4, colour)


def dead_tree(colour=SILHOUETTE):
    """About 270 high."""
    return (flat("M-26 0Q-8 -30 -8 -90Q-10 -140 -28 -182L-16 -186Q4 -150 10 -108Q14 -40 30 0Z", colour)
            + line("M4 -90Q50 -128 84 -196M-12 -150Q-56 -170 -80 -222M-20 -180Q-2 -228 26 -258", 11, colour)
            + line("M54 -146l46 4l16 -16M-58 -186l-36 2l-12 -14M4 -232l-16 -30M76 -182l-14 -36M-6 -70q-34 -8 -50 -36",
                   6, colour))


def tombstone(style=0, hue=STONE):
    """About 72 high: 0 rounded, 1 a cross, 2 a cracked slab."""
    if style % 3 == 0:
        return solid("M-24 0V-46C-24 -78 24 -78 24 -46V0Z", hue, 6, 4) + line("M0 -54v28M-10 -44h20", 4, hue[2])
    if style % 3 == 1:
        return (solid("M-8 -6V-42H-24V-58H-8V-76H8V-58H24V-42H8V-6Z", hue, 4, 4)
                + solid(box(-18, -10, 36, 10, 2), hue, 2, 4))
    return (solid("M-27 0V-54L-15 -66H6L11 -55L18 -62L27 -52V0Z", hue, 6, 4)
            + line("M-14 -40H10M-14 -29H14M-14 -18H4", 3.5, hue[2]) + line("M11 -55l-4 9", 3))


def crypt(colour=SILHOUETTE, light=YELLOW.base):
    """A far chapel with lit windows, about 200 high."""
    return (flat("M-70 0V-70H-80L-34 -108V-130H-42L-10 -176V-186H-18V-192H-10V-202H-4V-192H4V-186H-4V-176L28 -130H20"
                 "V-108L80 -70H70V0Z", colour)
            + flat("M-14 -104v-14q7 -14 14 0v14ZM-50 -30v-20q7 -14 14 0v20ZM36 -30v-20q7 -14 14 0v20Z", light, .85))


def bat(flap=0, colour=SILHOUETTE):
    """About 80 wide, centred; `flap` runs from -1 (wings down) to 1 (wings up)."""
    tip = -14 * flap - 4
    wing = f"M3 -4Q18 {tip - 14} 40 {tip}Q30 {tip + 3} 28 {tip / 2 + 9}Q19 {tip / 3 + 1} 15 10Q9 4 2 9Z"
    return (mirrored(flat(wing, colour) + flat("M0 -6L6 -16L7 0Z", colour)) + flat(oval(0, 1, 7, 10), colour)
            + mirrored(flat(oval(3, -3, 1.5), YELLOW.light)))


def grass(colour="#24483f"):
    return flat("M-14 0L-17 -15L-7 -6L-3 -22L3 -7L13 -18L11 -4L19 -7L14 0Z", colour)


def pumpkin():
    return at(0, -26, glow(0, 0, 64, ORANGE.base, .4) + solid("M-4 -18L-1 -32L9 -30L5 -18Z", GREEN, 2, 3.5)
              + solid("M0 -19C26 -32 38 -6 33 8C30 28 9 29 0 26C-9 29 -30 28 -33 8C-38 -6 -26 -32 0 -19Z", ORANGE, 5, 4)
              + flat("M-20 1l8 -12l7 12ZM20 1l-8 -12l-7 12ZM-20 8l8 4l5 -3l7 4l7 -4l5 3l8 -4"
                     "q-5 14 -20 13q-15 1 -20 -13Z", YELLOW.light))


def candle(height=30):
    return (glow(0, -height - 10, 34, YELLOW.base, .5) + solid(box(-7, -height, 14, height, 3), PALE, 2, 3)
            + inked(f"M0 {-height - 20}q11 14 0 17q-11 -3 0 -17Z", YELLOW.base, 2.5))


def rising_hand(skin=GREEN):
    """A zombie's hand breaking out of the earth, about 100 high."""
    return (solid("M-11 -4L-13 -44L-31 -62Q-33 -73 -23 -70L-14 -62L-19 -90Q-13 -100 -8 -90L-3 -70L-1 -98Q6 -106 10 -96"
                  "L9 -70L18 -90Q27 -93 27 -84L18 -52L11 -42L12 -4Z", skin, 4, 4)
            + solid("M-36 0Q-28 -18 -12 -12Q0 -22 14 -12Q30 -16 36 0Z", WOOD, 3, 4))


def cobweb(size=90, colour=BONE, opacity=.35):
    """Fills a top left corner at the origin."""
    spokes = [(math.cos(math.radians(angle)), math.sin(math.radians(angle))) for angle in (0, 30, 60, 90)]
    threads = "".join(f"M0 0L{x * size:.1f} {y * size:.1f}" for x, y in spokes)
    for reach in (size * .3, size * .58, size * .86):
        sag = reach * .42
        threads += "".join(f"M{x * reach:.1f} {y * reach:.1f}Q{(x + nx) * sag:.1f} {(y + ny) * sag:.1f} "
                           f"{nx * reach:.1f} {ny * reach:.1f}" for (x, y), (nx, ny) in zip(spokes, spokes[1:]))
    return line(threads, 2, colour, opacity)


def fog(w, y, height=90, colour="#cdb8ff", opacity=.22):
    return gradient(box(0, y - height / 2, w, height), (0, colour, 0), (.5, colour, opacity), (1, colour, 0))


def vignette(w, h, opacity=.6):
    return radial(box(-w * .2, -h * .2, w * 1.4, h * 1.4), (.45, INK, 0), (1, INK, opacity))


def graveyard(w, h, horizon, colours=DUSK, moon_at=None, seed=3):
    """A whole backdrop: sky down to `horizon`, then ground. `moon_at` is (x, y, radius)."""
    rng = random.Random(seed)
    far = (sky(w, horizon + 20, colours) + stars(w, horizon * .7, int(w * horizon / 5500), seed)
           + moon(*(moon_at or (w / 2, horizon * .42, 84)))
           + at(w * .2, horizon * .36, night_cloud()) + at(w * .84, horizon * .2, night_cloud(), scale=.7, flip=True)
           + hills(w, horizon - 50, horizon + 30, mix(colours[1], SILHOUETTE, .45), seed=seed)
           + at(w * .14, horizon - 44, crypt(), scale=.6) + at(w * .84, horizon, dead_tree())
           + at(0, horizon, fence(w)))
    count = max(2, round(w / 150))
    stones = "".join(at(w * (index + rng.uniform(.2, .8)) / count, horizon + rng.uniform(18, 38), tombstone(index),
                        rng.uniform(-9, 9), rng.uniform(.7, 1.05)) for index in range(count))
    tufts = "".join(at(rng.uniform(0, w), rng.uniform(horizon + 70, max(h, horizon + 71)), grass(),
                       scale=rng.uniform(.7, 1.2)) for _ in range(int(w * (h - horizon) / 14000)))
    return (far + hills(w, horizon - 3, h, "#2c4a55", 8, seed=seed + 1) + stones + fog(w, horizon + 24)
            + hills(w, horizon + 50, h, "#35645a", 9, 2, seed + 2) + tufts
            + gradient(box(0, horizon + 60, w, max(h - horizon - 60, 1)), (0, INK, 0), (1, INK, .45)))
