"""Common icons. Each is drawn about the origin and fits a square of 64; place one with `at(x, y, icon, scale=...)`."""
from .palette import BLUE, BONE, GREEN, INK, ORANGE, PALE, PURPLE, RED, STEEL, STONE, WHITE, WOOD, YELLOW
from .shapes import at, box, cord, flat, inked, line, mirrored, oval, polar, polygon, solid, spikes

SIZE = 64


def coin():
    emblem = "M-10 0C-12 -16 12 -16 10 0Q9 5 6 6V11H-6V6Q-9 5 -10 0Z"
    return (solid(oval(0, 0, 28), YELLOW, 5, 4.5) + line(oval(0, 0, 18.5), 2.5, YELLOW.shade)
            + flat(emblem, YELLOW.shade) + mirrored(flat(oval(4.2, -1, 2.8), YELLOW.light)))


def cross(hue=BLUE):
    """The premium currency."""
    return (solid("M-8 -29h16v14h14v16h-14v28h-16v-28h-14v-16h14Z", hue, 4, 4.5)
            + flat(spikes(0, -7, 7, 2.2, 4), WHITE))


def heart(hue=RED):
    return (solid("M0 26C-50 -6 -20 -42 0 -15C20 -42 50 -6 0 26Z", hue, 5, 4.5)
            + line("M-18 -9q1 -6 6 -7", 3.5, WHITE, .8))


def skull(hue=PALE, eyes=INK):
    return (solid("M-27 -3C-30 -38 30 -38 27 -3Q26 11 16 14V23Q16 27 12 27H-12Q-16 27 -16 23V14Q-26 11 -27 -3Z",
                  hue, 4, 4.5)
            + mirrored(flat(oval(11, -2, 7.5, 8.5), eyes)) + flat("M0 6l4 8h-8Z", INK) + line("M-5.5 20v6M5.5 20v6", 3))


def bone(hue=PALE):
    return solid("M-17 -5C-22 -19 -37 -8 -27 0C-37 8 -22 19 -17 5H17C22 19 37 8 27 0C37 -8 22 -19 17 -5Z", hue, 3, 3.5)


def crossbones(hue=PALE):
    return at(0, 6, bone(hue), 35, 1.05) + at(0, 6, bone(hue), -35, 1.05) + at(0, -4, skull(hue), scale=.74)


def star(hue=YELLOW):
    return solid(spikes(0, 3, 31, 16), hue, 4, 4.5)


def lock(hue=YELLOW):
    return (cord("M-13 0V-12C-13 -30 13 -30 13 -12V0", 6, STEEL.base, 3.5) + solid(box(-23, -6, 46, 35, 8), hue, 4, 4.5)
            + flat(oval(0, 7, 5) + "M-2.5 8L-4 20H4L2.5 8Z", INK))


def chest(wood=WOOD, metal=YELLOW, opened=False):
    bands = solid(box(-66, -18, 22, 84, 4) + box(44, -18, 22, 84, 4), metal, 4, 5)
    trunk = solid(box(-84, -20, 168, 86, 10), wood, 8, 7) + line("M-82 22H82", 3, wood[2]) + bands
    if opened:
        lid = (solid("M-84 -20L-76 -74Q0 -96 76 -74L84 -20Z", wood, 6, 7)
               + flat("M-70 -22L-64 -64Q0 -82 64 -64L70 -22Z", INK, .6)
               + solid("M-74 -18Q-50 -50 -22 -38Q0 -60 26 -40Q56 -50 74 -18Z", YELLOW, 6))
        return at(0, 3, lid + trunk + at(0, 8, skull(), scale=.8), scale=.34)
    lid = (solid("M-88 -14C-92 -90 92 -90 88 -14Z", wood, 8, 7)
           + mirrored(solid("M44 -14V-67Q56 -64 66 -57V-14Z", metal, 4, 5)))
    return at(0, 0, trunk + lid + at(0, -12, skull()), scale=.34)


def tick(colour=BONE):
    return cord("M-19 1L-6 15L20 -15", 10, colour)


def close(colour=BONE):
    return cord("M-15 -15L15 15M15 -15L-15 15", 10, colour)


def plus(colour=BONE):
    return cord("M-18 0H18M0 -18V18", 10, colour)


def arrow(hue=YELLOW):
    """Points right."""
    return solid("M-26 -11H0V-25L28 0L0 25V11H-26Z", hue, 4, 4.5)


def chevron(colour=BONE):
    """Points right."""
    return cord("M-8 -19L11 0L-8 19", 10, colour)


def question(colour=BONE):
    return cord("M-12 -11C-12 -28 14 -27 13 -11C12 -2 0 -3 0 7M0 22v.1", 8, colour)


def exclamation(colour=BONE):
    return cord("M0 -21V5M0 22v.1", 10, colour)


def sword(blade=STEEL):
    return at(0, 0, solid("M-7 12V-26L0 -38L7 -26V12Z", blade, 3, 4) + solid(box(-4, 16, 8, 16, 2), WOOD, 2, 4)
              + solid(box(-16, 10, 32, 8, 4), YELLOW, 2, 4) + inked(oval(0, 33, 5), YELLOW.base), 45)


def shield(hue=BLUE):
    return (solid("M0 -29Q12 -21 25 -21C27 6 18 21 0 29C-18 21 -27 6 -25 -21Q-12 -21 0 -29Z", STEEL, 3, 4.5)
            + solid("M0 -20Q8 -15 17 -14C17 4 12 14 0 20C-12 14 -17 4 -17 -14Q-8 -15 0 -20Z", hue, 3, 2.5))


def bolt(hue=YELLOW):
    return solid("M-4 -29H17L6 -7H21L-11 30L-4 5H-19Z", hue, 3, 4)


def flame(hue=ORANGE, core=YELLOW):
    return (solid("M0 29C-26 29 -28 2 -16 -13Q-14 -4 -9 -3C-12 -16 -4 -26 5 -30C4 -16 24 -10 23 8Q22 29 0 29Z", hue,
                  3, 4)
            + flat("M0 25C-15 24 -11 9 1 -1C2 8 12 9 11 16Q10 25 0 25Z", core[0]))


def snowflake(colour=BLUE.light):
    spoke = [[(0, 0), polar(25, angle)] for angle in range(0, 360, 60)]
    barbs = [[polar(23, angle - 20), polar(15, angle), polar(23, angle + 20), polar(15, angle)]
             for angle in range(0, 360, 60)]
    return cord("".join(map(polygon, spoke + barbs)), 4.5, colour, 3)


def cloud(hue=STEEL):
    return solid("M-17 19C-35 18 -33 -6 -18 -5C-20 -24 6 -28 11 -12C30 -18 38 16 17 19Z", hue, 4, 4)


def potion(hue=RED):
    flask = "M-7 -20V-11C-30 -4 -28 29 0 29C28 29 30 -4 7 -11V-20Z"
    return (flat(flask, "#dff3ff") + solid("M-21 4Q-10 -2 0 3T21 3C25 18 14 29 0 29C-14 29 -25 18 -21 4Z", hue, 3, 0)
            + line(flask, 4) + solid(box(-10, -29, 20, 10, 3), WOOD, 2, 4) + line("M-14 10q0 7 5 10", 3, WHITE, .8))


def hand_mirror(hue=PURPLE):
    return at(0, 0, solid(box(-5, 10, 10, 23, 4), hue, 2, 4) + solid(oval(0, -8, 20, 23), hue, 3, 4)
              + inked(oval(0, -8, 13, 16), BLUE.light, 2.5) + line("M-7 -7L3 -18M-3 0L7 -11", 3, WHITE), 20)


def crown(hue=YELLOW):
    return (solid("M-23 21L-28 -13L-13 0L0 -22L13 0L28 -13L23 21Z", hue, 4, 4.5) + inked(oval(0, 9, 5), RED.base, 2.5))


def trophy(hue=YELLOW):
    return (mirrored(cord("M16 -19H26Q27 -2 11 1", 3.5, hue[1], 3)) + solid(box(-5, 2, 10, 18), hue, 2, 4)
            + solid("M-19 -27H19C20 -2 10 8 0 8C-10 8 -20 -2 -19 -27Z", hue, 4, 4)
            + solid(box(-16, 18, 32, 11, 3), WOOD, 2, 4) + flat(spikes(0, -11, 9, 4), hue[2]))


def clock(hue=BLUE):
    return solid(oval(0, 0, 28), hue, 4, 4.5) + inked(oval(0, 0, 19), BONE, 3) + line("M0 -12V0L9 6", 4)


def envelope(hue=PALE):
    return (solid(box(-29, -20, 58, 40, 6), hue, 4, 4.5) + line("M-27 -17L0 5L27 -17", 3.5)
            + inked(oval(0, 4, 7), RED.base, 3))


def gear(hue=STEEL):
    teeth = (polar(radius, angle + offset) for angle in range(0, 360, 45)
             for radius, offset in ((21, -15), (29, -9), (29, 9), (21, 15)))
    return solid(polygon(teeth), hue, 3, 4) + inked(oval(0, 0, 8), STONE.shade)


def gift(hue=PURPLE, band=YELLOW):
    return (mirrored(solid("M0 -14C6 -36 30 -24 15 -14Z", band, 2, 3.5)) + solid(box(-22, -4, 44, 32, 4), hue, 4, 4)
            + solid(box(-27, -15, 54, 14, 4), hue, 3, 4) + solid(box(-5, -15, 10, 43), band, 2, 3))


def magnifier(hue=YELLOW):
    return (cord("M8 8L23 23", 7, WOOD.base) + solid(oval(-7, -7, 21), hue, 3, 4)
            + inked(oval(-7, -7, 13.5), BLUE.light, 3) + line("M-14 -8q1 -6 7 -7", 3, WHITE))


def zombie_head(skin=GREEN):
    return (solid("M-26 -4C-28 -38 28 -38 26 -4L22 18Q20 28 0 28Q-20 28 -22 18Z", skin, 4, 4.5)
            + inked(oval(-9, -3, 9), "#fffbd0", 3) + inked(oval(12, -2, 6), "#fffbd0", 3)
            + flat(oval(-7, -2, 3.6) + oval(12, -1, 2.6), INK) + line("M-12 16H12M-6 12v8M1 12v8M8 12v8", 2.5)
            + line("M2 -22l12 5M7 -24l-3 7M13 -22l-3 7", 2))
