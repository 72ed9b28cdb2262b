"""The friends' heart list and the Facebook invitation card."""
from fighters import figure
from kit import (BLUE, GREEN, INK, PALE, PURPLE, RED, SLATE, STEEL, STONE, WHITE, YELLOW, at, box, button, centred,
                 clipped, flat, gauge_bar, gauge_track, glow, greyed, hue_of, icons, label, line, localized,
                 mirrored, oval, panel, picture, round_button, sheet, slot, solid, well)

LOBBY = "ui_main_scene"
BRONZE = hue_of("#c47a45")
FACES = (("default", BLUE), ("witch", PURPLE), ("gang", RED), ("barbarian", YELLOW))
# Where the game puts the check mark, the friends needed, and the reward.
STEPS = ((300, 1, icons.heart, 5), (370, 3, icons.coin, 2000), (440, 5, icons.cross, 20), (510, 7, icons.coin, 9000))


def row(metal=None, place=""):
    medal = solid(oval(54, 52, 34), metal) + label(54, 52, place, 40) if metal else at(54, 52, icons.bone(), 30)
    return panel(0, 0, 608, 104, PALE, 20, 7, 4) + medal


def portrait(outfit, hue):
    frame = box(3, 3, 74, 74, 14)
    return flat(frame, hue.shade) + clipped(frame, at(40, 44, figure.portrait(outfit, 76))) + line(frame, 5, INK)


def round_key(hue, icon):
    return round_button(42, 40, 36, hue, at(0, 0, icon, scale=.72))


def reward_step(y, friends, reward, height=60):
    return (well(36, y - height / 2, 488, height) + at(80, y, icons.zombie_head(), scale=.62)
            + label(136, y, str(friends), 32) + slot(178, y - 24, 48) + reward)


def invite_card():
    pals = (glow(150, 130, 120, YELLOW.base, .3) + at(96, 140, figure.portrait("witch", 116), -10)
            + at(186, 132, figure.portrait("gang", 130, jaw=1), 6))
    steps = "".join(reward_step(y, friends, at(290, y, icon(), scale=.7) + label(330, y, f"x {amount}", 32, anchor="start"))
                    for y, friends, icon, amount in STEPS)
    prize = glow(370, 605, 90, YELLOW.light, .5) + at(370, 605, icons.chest(PURPLE), scale=1.45)
    return (panel(0, 0, 560, 700, STONE) + pals + at(404, 214, icons.zombie_head(), scale=.5)
            + gauge_track(106, 235, 348, 30) + steps + reward_step(605, 10, prize, 110))


def heart_list():
    for name, metal, place in (("1st", YELLOW, "1"), ("2nd", STEEL, "2"), ("3rd", BRONZE, "3"), ("basic", None, "")):
        yield picture(f"{LOBBY}/list_{name}.png", 608, 104, row(metal, place))
    swords = mirrored(at(0, 0, icons.sword()))
    keys = {"main_vs": round_key(BLUE, swords), "main_vs_on": round_key(YELLOW, swords),
            "heartSend_Btn": round_key(GREEN, icons.envelope() + at(0, 4, icons.heart(), scale=.5)),
            "heartOn_Btn": round_key(GREEN, icons.heart()), "heartOff_Btn": round_key(SLATE, greyed(icons.heart()))}
    for name, key in keys.items():
        yield picture(f"{LOBBY}/{name}.png", 84, 88, key)
    for number, (outfit, hue) in enumerate(FACES, 1):
        yield picture(f"p_{number}.png", 80, 80, portrait(outfit, hue))


def assets():
    yield from heart_list()
    yield picture(f"{LOBBY}/main_invite_bg.png", 560, 760, invite_card())
    yield from localized(f"{LOBBY}/main_invitebtn_friend.png", 240, 96, lambda text: button(0, 0, 240, 96, BLUE, text),
                         en="Invite", ko="친구 초대", cn="邀請朋友")
    yield picture(f"{LOBBY}/main_invite_bar.png", 24, 22, gauge_bar(0, 0, 24, 22, GREEN))
    yield centred(f"{LOBBY}/main_invite_check.png", 56, 56, icons.tick(GREEN.base), scale=.8)
    yield sheet("ui_share_img/white_number.png", 38, 47, 10, [label(0, 0, str(digit), 46, WHITE) for digit in range(10)])
