"""The sign-up screen. Its backdrop also stands behind a battle's result."""
from fighters import figure
from kit import PIT, RED, STONE, YELLOW, at, button, button_pair, centred, glow, picture, rect, scenery

FOLDER = "ui_signup"


def onlookers():
    """What fills the dialog above the name box and below the button."""
    faces = (glow(0, -210, 170, YELLOW.base, .3) + at(-160, -186, figure.portrait("witch", 150), -10)
             + at(160, -186, figure.portrait("barbarian", 150), 10, flip=True)
             + at(0, -206, figure.portrait("default", 180, jaw=1)))
    plot = (at(-170, 300, scenery.tombstone(1), -8, 1.4) + at(170, 300, scenery.tombstone(2), 7, 1.4)
            + at(0, 300, scenery.rising_hand(), scale=1.1) + at(-86, 302, scenery.candle())
            + at(90, 302, scenery.pumpkin(), scale=.8))
    return faces + plot


def assets():
    night = scenery.graveyard(720, 1280, 1040, moon_at=(590, 120, 70), seed=5) + scenery.vignette(720, 1280)
    yield picture(f"{FOLDER}/bg.jpg", 360, 640, at(0, 0, night, scale=.5))
    yield picture(f"{FOLDER}/input_box.png", 10, 10, rect(0, 0, 10, 10, STONE.light) + rect(2, 2, 6, 6, PIT))
    yield centred(f"{FOLDER}/onlookers.png", 520, 700, onlookers())
    yield from button_pair(f"{FOLDER}/btn_ok", 210, 92, lambda pressed: button(0, 0, 210, 92, RED, pressed=pressed))
