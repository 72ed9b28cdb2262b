"""The tutorial's speech box and the pointers that guide a finger."""
from fighters import figure
from kit import GREEN, INK, PURPLE, WOOD, YELLOW, at, box, centred, flat, glow, line, oval, solid
from pictures.common.common_dialog import PARCHMENT

# The fingertip touches the picture's top left corner.
HAND = "M-9 0Q0 -12 9 0V34Q20 26 26 36Q38 31 42 43Q55 40 56 54V72Q54 88 44 94H2Q-16 84 -28 58Q-22 44 -9 58Z"


def hand():
    cuff = solid(box(-3, 90, 52, 18, 5), PURPLE, 3, 4)
    return at(-47, -50, solid(HAND, GREEN, 5, 4.5)
              + line("M9 34V50M26 36V52M42 43V56M14 70l18 8M20 68l-4 9M28 71l-4 9", 3) + cuff, -28)


def assets():
    for speaker, outfit in (("hero", "default"), ("punk", "gang")):
        yield centred(f"ui_chat_dialog/chat_dialog_cha_{speaker}.png", 164, 184, figure.portrait(outfit, 160, jaw=.6))
    yield centred("ui_chat_dialog/chat_dialog_text_box.png", 330, 115,
                  solid(box(-163, -55.5, 326, 111, 14), WOOD, 3, 3)
                  + solid(box(-155, -48, 310, 95, 9), PARCHMENT, 2, 2))
    yield centred("ui_chat_dialog/chat_dialog_btn_next.png", 84, 52, solid(box(-39, -23, 78, 46, 18), YELLOW, 5, 4))
    yield centred("ui_chat_dialog/chat_dialog_next_arrow.png", 48, 36,
                  flat("M-21 -15L0 0L-21 15ZM1 -15L22 0L1 15Z", INK))
    yield centred("waitingRoom/matching_loading_dim.png", 5, 5, flat(box(-4, -4, 8, 8, 0), "#0b0614", .62))
    rings = line(oval(0, 0, 62), 16) + line(oval(0, 0, 62), 8, YELLOW[0]) + line(oval(0, 0, 36), 5, YELLOW[1])
    yield centred("ui_game_scene/game_tutorial_point.png", 144, 144, glow(0, 0, 60, YELLOW[0], .7) + rings)
    yield centred("ui_game_scene/game_tutorial_hand.png", 124, 124, hand())
    yield centred("ui_game_scene/game_tutorial_arrow.png", 110, 76,
                  solid("M-50 -14H8V-33L51 0L8 33V14H-50Z", YELLOW, 6))
