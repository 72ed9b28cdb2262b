"""Item blocks: a medallion whose rim and stars give the level. Also the crystal skull."""
from kit import (BLUE, GREEN, ICE, INK, ORANGE, PINK, PURPLE, RED, STEEL, STONE, TEAL, WHITE, WOOD, YELLOW, at, centred,
                 clipped, darker, effects, flat, glow, icons, line, mirrored, oval, radial, solid, spikes)

FOLDER = "itemBlock"
SIZE = 102
LEVEL_RIMS = {1: WOOD, 2: STEEL, 3: YELLOW}


def smoke_cloud():
    return icons.cloud() + mirrored(flat("M3 2L14 -3L12 7Q4 9 3 2Z", INK))


ITEMS = {
    "smoke": (smoke_cloud, STONE),
    "freeze": (lambda: icons.snowflake(WHITE), BLUE),
    "electric": (icons.bolt, PURPLE),
    "heal": (icons.potion, GREEN),
    "mirror": (lambda: icons.hand_mirror(YELLOW), PINK),
    "shield": (lambda: icons.shield(RED), TEAL),
}


def medallion(icon, hue, level):
    rim = LEVEL_RIMS[level]
    face = oval(0, -1, 34)
    light = radial(face, hue.light, hue.base, darker(hue).shade) + at(0, -1, effects.sunburst(36, WHITE, 10, .6))
    stars = "".join(at(22 * (index - (level - 1) / 2), 37, icons.star(), scale=.39) for index in range(level))
    return (glow(0, 0, 51, rim.light, 1, .7) + solid(spikes(0, -1, 47, 41, 8 + 2 * level), rim, 4, 4)
            + clipped(face, light) + line(face, 3.5) + at(0, -3, icon, scale=.9) + stars)


def crystal_skull():
    facets = (flat("M-20 -19L-4 -28L-8 -13ZM6 -27L21 -18L10 -13Z", WHITE, .9)
              + line("M-25 -8L-8 -13L0 -6L10 -13L25 -8M-8 -13L-4 -28M10 -13L6 -27", 1.2, BLUE.base))
    embers = mirrored(glow(11, -1, 8, ORANGE.base, 1) + flat(oval(11, -1, 2.6), YELLOW.light))
    return (glow(0, 0, 51, BLUE.light, 1, .6) + at(0, 2, icons.skull(ICE) + facets + embers, scale=1.48)
            + effects.sparkle(33, -33, 13) + effects.sparkle(-37, 28, 8))


def assets():
    for name, (icon, hue) in ITEMS.items():
        for level in LEVEL_RIMS:
            yield centred(f"{FOLDER}/{name}_lv{level}.png", SIZE, SIZE, medallion(icon(), hue, level))
    yield centred(f"{FOLDER}/crystal_skull.png", SIZE, SIZE, crystal_skull())
