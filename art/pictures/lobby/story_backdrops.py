"""The backdrop that the story mode and the versus loading screen share, and the story's opening movie."""
from fighters import figure
from fighters.motion import poses
from kit import RED, at, button, centred, icons, picture, scenery
from kit.designer import designer_file, node, sprite

MOVIE = "intro_movie"
FONT = "fonts/Dead Font Walking.ttf"


def chapel_row():
    return (scenery.hills(720, 210, 290, scenery.SILHOUETTE, 16) + at(110, 230, scenery.crypt())
            + at(610, 250, scenery.dead_tree(), scale=.85) + at(200, 240, scenery.fence(360)))


def caption(number, start, end=None):
    fade = {start: 0, start + .5: 255, **({end - .4: 255, end: 0} if end else {})}
    return node("Label", text=f"TEXT_INTRO_MOVIE_{number}", font=FONT, size=42, width=620, x=360, y=150, opacity=fade)


def movie():
    """The punk swaggers in and roars at a grave; its tenant springs up."""
    return node(
        "Layer",
        sprite("ui_share_img/bg.png", x=360, y=640, scale={0: 1.25, 4: 1.03}, opacity={0: 0, 1: 255}),
        sprite(f"{MOVIE}/bat.png", x={.3: -60, 4: 790}, y={.3: 900, 1.5: 1060, 2.5: 960, 4: 1120}),
        sprite(f"{MOVIE}/grave.png", x=130, y=440, opacity={0: 0, 1: 255},
               rotation={5: 0, 5.1: -6, 5.2: 5, 5.5: 0, 5.6: -6, 5.7: 5, 5.9: 0, 6.6: 0, 6.8: -22}),
        sprite(f"{MOVIE}/punk.png", x={3: 950, 4.6: 480, 6.6: 480, 6.9: 570}, y=500,
               rotation={4.8: 0, 5.1: -12, 5.3: 0, 5.6: -12, 5.8: 0, 6.6: 0, 6.9: 10}),
        sprite(f"{MOVIE}/hero.png", x=240, y={6.5: 300, 6.85: 620, 7.1: 500}, scale={6.5: 0, 6.85: 1}),
        caption(1, .5, 3.4), caption(2, 3.5, 6.8), caption(3, 7))


def assets():
    night = scenery.graveyard(720, 1300, 760, moon_at=(480, 250, 110))
    yield picture("ui_share_img/bg.png", 720, 1300, night)
    yield picture("bg.png", 720, 1280, night)
    for path in ("ui_share_img/bg_House.png", "bg_House.png"):
        yield picture(path, 720, 290, chapel_row())
    yield picture("ui_share_img/backBtn.png", 220, 92,
                  button(0, 0, 220, 92, RED, icon=at(0, 0, icons.arrow(), flip=True)))

    yield centred(f"{MOVIE}/bat.png", 110, 70, scenery.bat(.6), scale=1.2)
    yield picture(f"{MOVIE}/grave.png", 200, 230, at(100, 215, scenery.tombstone(), scale=2.6))
    yield picture(f"{MOVIE}/punk.png", 440, 520, at(220, 490, figure.fighter("gang", poses.ROAR), flip=True))
    yield picture(f"{MOVIE}/hero.png", 440, 520, at(220, 490, figure.fighter("default", poses.BOXER)))
    # The captions come from the string tables, so one movie serves under both of its names.
    for path in ("intro_en.ccbi", "intro2.ccbi"):
        yield designer_file(path, movie())
