"""The homes under a roof."""
import random

from kit import (BLUE, BONE, GREEN, INK, ORANGE, PALE, PINK, RED, STEEL, STONE, TEAL, WOOD, YELLOW, at, box, cord,
                 effects, faded, flat, glow, gradient, icons, inked, line, mirrored, oval, rect, scenery, solid, spikes)

from .stagecraft import HORIZON, MIDDLE, W, beam, indoors, row, stand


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
