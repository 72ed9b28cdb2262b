"""The five monsters of the board. Each has its own silhouette, so it reads without its colour."""
from enum import Enum

from kit import (BLUE, GREEN, INK, PALE, PURPLE, RED, STEEL, WHITE, WOOD, YELLOW, at, box, centred, clipped, eye, flat,
                 haloed, icons, inked, lighter, line, mirrored, oval, rivet, solid)

FOLDER = "gameBlock"
SIZE = 102
TONGUE = "#ff7d9a"


class Mood(Enum):
    """The value is the ending of the picture's name."""
    CALM = ""
    FALLING = "_down"
    POPPING = "_pop"
    TOUCHED = "_touch"
    BLINKING = "_emotion"


def shut_eye(x, y, r, mood):
    """Crossed out or smiling, or nothing when the mood has open eyes."""
    if mood is Mood.POPPING:
        arm = r * .6
        return line(f"M{x - arm} {y - arm}l{2 * arm} {2 * arm}m0 {-2 * arm}l{-2 * arm} {2 * arm}", 5.5)
    if mood is Mood.BLINKING:
        return line(f"M{x - r * .8} {y + 2}q{r * .8} {-r} {r * 1.6} 0", 5)
    return ""


def monster_eye(x, y, r, mood, look, white=WHITE):
    gaze = {Mood.FALLING: (0, r * .45), Mood.TOUCHED: (0, 0)}.get(mood, look)
    return shut_eye(x, y, r, mood) or eye(x, y, r + 2 * (mood is Mood.TOUCHED), gaze, white)


def mouth(y, mood, resting):
    if mood is Mood.FALLING:
        return flat(oval(0, y, 7, 9), INK)
    if mood in (Mood.POPPING, Mood.TOUCHED):
        gape = f"M-16 {y - 7}Q0 {y - 11} 16 {y - 7}Q14 {y + 12} 0 {y + 12}Q-14 {y + 12} -16 {y - 7}Z"
        return flat(gape, INK) + clipped(gape, flat(oval(0, y + 11, 9, 8), TONGUE)) + line(gape, 3)
    return resting


def imp(hue, mood):
    brows = line("M-28 -14L-6 -5M28 -14L6 -5", 5) if mood is Mood.CALM else line("M-26 -13L-9 -18M26 -13L9 -18", 4.5)
    grin = flat("M-17 19Q0 38 17 19Z", INK) + mirrored(flat("M4 19l4 8l4 -8Z", WHITE))
    return (mirrored(solid("M35 -12Q44 -28 39 -44Q30 -33 14 -31Z", PALE, 3, 4)) + solid(oval(0, 5, 41, 39), hue)
            + mirrored(monster_eye(15, 1, 10, mood, (-2, 1))) + brows + mouth(25, mood, grin))


def brute(hue, mood):
    hair = "M-39 -22v-4q0 -14 15 -14h48q15 0 15 14v4l-12 -5l-10 6l-10 -6l-12 6l-11 -6l-11 6Z"
    return (mirrored(inked(box(36, 14, 10, 13, 2), STEEL.base, 3.5)) + solid(box(-39, -40, 78, 82, 15), hue)
            + inked(hair, GREEN.shade) + line("M-26 -33h14M-4 -33h6", 3, GREEN.base)
            + monster_eye(-15, 0, 13, mood, (2, 1)) + monster_eye(18, 2, 9, mood, (-1, 0))
            + mouth(25, mood, line("M-20 25H20M-11 20v10M0 20v10M11 20v10", 3.5)))


def ghost(hue, mood):
    glint = 4 if mood is Mood.FALLING else -5
    hollow = "".join(shut_eye(x, -6, 11, mood) or flat(oval(x, -6, 8, 12), INK) + flat(oval(x - 2, glint - 6, 3), WHITE)
                     for x in (-14, 14))
    return (solid("M-38 42V-2C-38 -58 38 -58 38 -2V42L25 32L12 43L0 32L-12 43L-25 32Z", hue) + hollow
            + mirrored(flat(oval(25, 10, 6, 3.5), hue.light, .7)) + mouth(17, mood, flat(oval(0, 17, 7, 7), INK)))


def pumpkin(hue, mood):
    carved = shut_eye(17, -4, 11, mood) or flat("M28 3l-11 -17l-10 17Z", INK)
    pupils = {Mood.FALLING: flat(oval(17, -1, 3), hue.light), Mood.TOUCHED: flat(oval(17, -3, 3.5), WHITE)}
    grin = flat("M-27 13l11 5l6 -4l10 6l10 -6l6 4l11 -5q-6 21 -27 19q-21 2 -27 -19Z", INK)
    return (solid("M-6 -28L-2 -45L11 -42L6 -28Z", GREEN, 2, 4)
            + solid("M0 -27C34 -44 50 -10 44 12C40 42 12 44 0 40C-12 44 -40 42 -44 12C-50 -10 -34 -44 0 -27Z", hue)
            + mirrored(line("M9 -25q8 2 12 7M35 -6q3 9 0 18", 2.5, hue.shade) + carved + pupils.get(mood, ""))
            + mouth(22, mood, grin))


def cyclops(hue, mood):
    fangs = line("M-13 24Q0 28 13 24", 3.5) + mirrored(flat("M3 27l4 8l4 -9Z", WHITE))
    return (solid("M0 44L-20 32L-45 8L-36 -42L-14 -25Q0 -30 14 -25L36 -42L45 8L20 32Z", hue)
            + mirrored(flat("M33 -30L22 -21L35 -13Z", hue.shade)) + monster_eye(0, -1, 18, mood, (0, 1), "#fff7b8")
            + at(0, 28, mouth(0, mood, at(0, -28, fangs)), scale=1 if mood is Mood.CALM else .75))


def crate(hue, mood):
    studs = "".join(rivet(x, y, 3.5, YELLOW) for x in (-31, 31) for y in (-31, 31))
    return (solid(box(-41, -41, 82, 82, 10), hue) + line("M-39 -14H39M-39 13H39", 2.5, hue.shade) + studs
            + at(0, 0, icons.question(YELLOW.base), 12 * (mood is Mood.POPPING)))


MONSTERS = {"red": (imp, RED), "green": (brute, GREEN), "blue": (ghost, BLUE), "yellow": (pumpkin, YELLOW),
            "purple": (cyclops, PURPLE)}


def block(draw, hue, mood=Mood.CALM):
    if mood is Mood.FALLING:
        return at(0, 0, draw(hue, mood), scale=(.92, 1.05))
    if mood is Mood.POPPING:
        return at(0, 0, draw(lighter(hue, .3), mood), scale=(1.04, .96))
    if mood is Mood.TOUCHED:
        return haloed(at(0, 0, draw(lighter(hue, .15), mood), scale=.94), WHITE, 3)
    return draw(hue, mood)


def assets():
    for name, (draw, hue) in MONSTERS.items():
        for mood in Mood:
            yield centred(f"{FOLDER}/{name}{mood.value}.png", SIZE, SIZE, block(draw, hue, mood))
    for mood in (Mood.CALM, Mood.POPPING, Mood.TOUCHED):
        yield centred(f"{FOLDER}/itembox{mood.value}.png", SIZE, SIZE, block(crate, WOOD, mood))
