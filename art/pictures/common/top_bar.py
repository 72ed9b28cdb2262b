"""The plus button of the top bar's three panels."""
from kit import GREEN, at, button, button_pair, icons


def assets():
    plus = at(0, 0, icons.plus(), scale=.46)
    yield from button_pair("ui_main_scene/btn_plus", 42, 42,
                           lambda pressed: button(0, 0, 42, 42, GREEN, pressed=pressed, icon=plus))
