"""The dialogs and the toast of the desktop's activity. All but the advert are stretched at their middle third."""
from kit import (BLUE, GREEN, INK, PALE, PURPLE, RED, STEEL, YELLOW, at, box, button, button_pair, clipped,
                 effects, flat, gradient, icons, line, oval, panel, picture, pill, ribbon, scenery, solid, well)

FOLDER = "desktop"


def bottle():
    glass = "M-13 -84H13V-52Q40 -34 40 -6V68Q40 84 24 84H-24Q-40 84 -40 68V-6Q-40 -34 -13 -52Z"
    return (solid(glass, PURPLE) + solid(box(-18, -98, 36, 20, 5), STEEL, 4, 4) + solid(box(-40, 0, 80, 56), YELLOW, 5)
            + at(0, 28, icons.skull(), scale=.66) + line("M-26 -12Q-24 -28 -12 -36", 6, PALE.light, .7))


def advert(w, h):
    frame = box(3, 3, w - 6, h - 6, 16)
    fizz = "".join(solid(oval(x, y, r), BLUE, 3, 3) for x, y, r in
                   [(300, 44, 11), (326, 74, 8), (338, 34, 6), (164, 60, 9), (182, 30, 6)])
    scene = (gradient(frame, PURPLE.shade, "#c85a8a") + at(w / 2, h / 2, effects.sunburst(300, YELLOW.light, 14, .55))
             + flat(oval(w / 2, h + 44, w * .7, 80), "#2f5f57") + at(84, h - 22, scenery.rising_hand(), scale=1.25)
             + at(w - 78, h - 84, icons.zombie_head(), turn=10, scale=1.7) + at(w / 2, h / 2 + 6, bottle(), turn=12)
             + fizz)
    return clipped(frame, scene) + line(frame, 5, INK)


def assets():
    yield picture(f"{FOLDER}/panel.png", 144, 144, panel(0, 0, 144, 144))
    yield picture(f"{FOLDER}/well.png", 72, 72, well(0, 0, 72, 72))
    yield picture(f"{FOLDER}/ribbon.png", 440, 84, ribbon(0, 0, 440, 84))
    yield picture(f"{FOLDER}/toast.png", 120, 72, pill(0, 0, 120, 72))
    yield picture(f"{FOLDER}/advert.png", 464, 250, advert(464, 250))
    for name, hue in {"go": GREEN, "stop": RED, "plain": BLUE}.items():
        yield from button_pair(f"{FOLDER}/button_{name}", 400, 92,
                               lambda pressed, hue=hue: button(0, 0, 400, 92, hue, pressed=pressed))
