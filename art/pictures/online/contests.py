"""The cash contest: its announcement, ranking, podium and refund page."""
from fighters import figure
from fighters.motion import poses
from kit import (BLUE, GREEN, PURPLE, RED, SLATE, STEEL, STONE, WOOD, YELLOW, at, box, button, button_pair, centred, effects,
                 glow, gradient, headline, icons, label, mirrored, oval, panel, picture, pill, ribbon, round_button, scenery,
                 solid, well)
from pictures.online.leagues import BRONZE, PROFILE, RANKING, bricks


def vault(width, height):
    return (gradient(box(0, 0, width, height), SLATE.shade, PURPLE.shade)
            + at(width / 2, height * .6, effects.sunburst(width * .7, YELLOW.light, 18, .35)))


def prize_counter(first, y, pitch):
    """A yen sign and the six wells in which the game writes the digits."""
    return headline(first - pitch - 8, y, "¥", 104, YELLOW) + "".join(
        well(first + pitch * (i - .5) + 3, y - 54, pitch - 6, 108) for i in range(6))


def poster():
    coins = "".join(at(x, y, icons.coin(), turn, .9) for x, y, turn in ((60, 420, -20), (545, 400, 15), (130, 455, 30), (478, 450, -10)))
    return (vault(600, 924) + prize_counter(168, 252, 76) + coins + at(300, 560, icons.trophy(), scale=4.6)
            + at(122, 728, figure.fighter("gang", poses.CHEER), scale=.54)
            + at(478, 728, figure.fighter("samurai", poses.CHEER), scale=.54, flip=True))


def podium():
    steps = "".join(solid(box(x - 97, top, 194, 760 - top, 12), hue) for x, top, hue in
                    ((164, 590, STEEL), (556, 590, BRONZE), (360, 498, YELLOW)))
    plates = "".join(well(x - 70, 612, 140, 66) for x in (164, 360, 556))
    return (scenery.graveyard(720, 700, 520, moon_at=(360, 330, 110)) + glow(360, 380, 260, YELLOW.light, .25) + steps
            + plates + at(360, 556, icons.crown(), scale=1.2))


def assets():
    yield picture(f"{RANKING}/contest_popup_title.png", 720, 204,
                  bricks(141) + ribbon(96, 78, 528, 124, PURPLE)
                  + at(360, 40, mirrored(at(76, 10, icons.star(), 12, .7)) + at(0, 0, icons.trophy(), scale=1.1)))
    columns = "".join(well(x - 96, 536, 192, 84) for x in (156, 360, 564))
    yield picture(f"{RANKING}/contest_popup_cash_bg.png", 720, 642, vault(720, 642) + prize_counter(207, 460, 85)
                  + at(0, 12, columns))
    for side, flip in (("right", False), ("left", True)):
        yield from button_pair(f"{RANKING}/contest_popup_move_button_{side}", 84, 88, lambda pressed, flip=flip: round_button(
            42, 40, 36, GREEN, at(0, 0, icons.chevron(), scale=.8, flip=flip), pressed))
    yield picture(f"{RANKING}/contest_list_point_box.png", 140, 80, well(0, 0, 140, 80))
    for rank, hue in enumerate((YELLOW, STEEL, BRONZE), 1):
        yield centred(f"{RANKING}/contest_list_rank_{rank}.png", 40, 40, solid(oval(0, 0, 17), hue, 3, 3) + label(0, 0, str(rank), 22))

    yield picture(f"{PROFILE}/contest_notice_bg.jpg", 600, 924, poster())
    yield picture(f"{PROFILE}/contest_result_popup_rank_bg.jpg", 720, 700, podium())
    yield picture(f"{PROFILE}/player_popup_contest_cash_title_bg.png", 280, 48, panel(0, 0, 280, 48, WOOD, 14, 4, 4))
    yield picture(f"{PROFILE}/player_popup_contest_cash_info_bg.png", 122, 56, well(0, 0, 122, 56, radius=10))
    yield picture(f"{PROFILE}/refund_popup_cash_bg.png", 720, 386, vault(720, 386) + panel(40, 126, 640, 144, STONE)
                  + pill(60, 144, 600, 106))
    yield from button_pair(f"{PROFILE}/refund_popup_link_button", 440, 104, lambda pressed: button(0, 0, 440, 104, GREEN, pressed=pressed))
    yield from button_pair(f"{PROFILE}/player_popup_contest_result_button", 420, 84,
                           lambda pressed: button(0, 0, 420, 84, BLUE, pressed=pressed))
    yield from button_pair("ui_notice/notice_close", 130, 66, lambda pressed: button(0, 0, 130, 66, RED, pressed=pressed))
