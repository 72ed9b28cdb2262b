"""The five reward chests, closed and open, large and as buttons of the waiting room."""
from kit import (BLUE, GREEN, INK, PALE, PURPLE, RED, SLATE, STEEL, STONE, WOOD, YELLOW, Hue, at, box, centred, effects,
                 flat, glow, icons, line, mirrored, oval, picture, scenery, solid)

BRONZE = Hue("#ffc99a", "#d98648", "#8f4a2a")
MINT = Hue("#e4fff6", "#8fe6d2", "#3f9f9c")
# Boards, bands and jewel of the bronze, silver, gold, platinum and diamond chests.
TIERS = ((WOOD, BRONZE, None), (STONE, STEEL, None), (RED, YELLOW, None), (SLATE, MINT, GREEN), (PURPLE, BLUE, BLUE))


def studs(heights):
    return "".join(flat(oval(x, y, 3), INK, .55) for x in (-55, 55) for y in heights)


def trunk(boards, bands, jewel):
    planks = line("M-82 14H82M-82 40H82", 2.5, boards[2])
    gem = solid("M0 28l13 11l-13 16l-13 -16Z", jewel, 3, 3) if jewel else ""
    return (solid(box(-84, -16, 168, 82, 10), boards, 7, 4) + planks
            + solid(box(-66, -16, 22, 84, 5) + box(44, -16, 22, 84, 5), bands, 4, 3.5)
            + solid(box(-90, 54, 30, 18, 6) + box(60, 54, 30, 18, 6), bands, 3, 3.5) + studs((10, 38)) + gem)


def closed_chest(tier):
    """About 190 x 150, centred."""
    boards, bands, jewel = TIERS[tier]
    horns = mirrored(solid("M74 -44Q102 -50 98 -82Q84 -62 60 -60Z", PALE, 3, 3.5)) if jewel else ""
    lid = (solid("M-88 -14C-92 -90 92 -90 88 -14Z", boards, 7, 4) + line("M-76 -42Q0 -52 76 -42", 2.5, boards[2])
           + solid("M-66 -14V-55Q-56 -64 -44 -67V-14ZM66 -14V-55Q56 -64 44 -67V-14Z", bands, 4, 3.5) + studs((-42,)))
    return (horns + trunk(boards, bands, jewel) + lid + solid(box(-91, -22, 182, 15, 6), bands, 3, 3.5)
            + at(0, -12, icons.skull(), 0, .78))


def open_chest(tier):
    boards, bands, jewel = TIERS[tier]
    lid = (solid("M-82 -18L-92 -78Q0 -112 92 -78L82 -18Z", bands, 4, 4)
           + flat("M-70 -20L-78 -70Q0 -98 78 -70L70 -20Z", boards[2])
           + line("M-70 -20L-78 -70Q0 -98 78 -70L70 -20Z", 3))
    heap = ((-20, -38), (16, -42), (-46, -26), (46, -28), (-64, -16), (64, -16), (-22, -18), (4, -24), (28, -16))
    loot = "".join(at(x, y, icons.coin(), 0, .55) for x, y in heap)
    shine = "".join(effects.sparkle(x, y, r) for x, y, r in ((-52, -60, 10), (44, -70, 13), (0, -74, 7)))
    return (lid + at(0, -30, glow(0, 0, 84, YELLOW[0], .9)) + loot + shine + trunk(boards, bands, jewel)
            + solid(box(-91, -18, 182, 15, 6), bands, 3, 3.5) + flat(oval(0, 10, 6) + "M-3 12h6l2 12h-10Z", INK))


def assets():
    for tier in range(len(TIERS)):
        yield centred(f"ui_chest/chest_{tier + 1}_close.png", 500, 500, at(0, 0, closed_chest(tier), 0, 2.4))
        yield centred(f"ui_chest/chest_{tier + 1}_open.png", 500, 500, at(0, 0, open_chest(tier), 0, 2.4))
        small = f"ui_battlewaitingroom_scene/chest/chest_{tier + 1}"
        yield centred(f"{small}_n.png", 140, 120, at(0, 4, closed_chest(tier), 0, .66))
        yield centred(f"{small}_p.png", 140, 120, at(0, 7, closed_chest(tier), 0, .61))
    # The backdrop of an opening chest, drawn at twice this size.
    yield picture("ui_battlewaitingroom_scene/bg.jpg", 360, 640,
                  at(0, 0, scenery.graveyard(720, 1280, 640, moon_at=(540, 190, 76)), scale=.5)
                  + scenery.vignette(360, 640))
