"""Fireworks, the ghost that leaves an opened chest, and the light behind a completed set."""
import math

from kit import (BLUE, GREEN, RED, YELLOW, at, centred, effects, faded, flat, glow, headline, icons, line, localized,
                 oval, sheet)

FRAME = 256


def firework(step, outer, inner):
    if step < 3:
        y = 90 - 36 * step
        return line(f"M0 {y}v28", 3, outer[1]) + effects.sparkle(0, y, 8 + 2 * step)
    age = (step - 2) / 13
    reach = 108 * (1 - (1 - age) ** 3)
    sparks = ""
    for count, share, hue in ((14, 1, outer), (9, .58, inner)):
        for i in range(count):
            dx, dy = math.cos(i * math.tau / count + share), math.sin(i * math.tau / count + share)
            far, near, drop = reach * share, reach * share * (.55 + .42 * age), 12 * age * age
            sparks += (line(f"M{dx * near:.1f} {dy * near + drop:.1f}L{dx * far:.1f} {dy * far + drop:.1f}",
                            5 - 3 * age, hue[1])
                       + flat(oval(dx * far, dy * far + drop, 5 - 2.5 * age), hue[0]))
    return faded(glow(0, 0, 70, outer[0], .8), 1 - 2 * age) + faded(sparks, 2.6 - 2.5 * age)


def escaping_ghost(step):
    """One of 32 frames: a laughing skull spirals up out of the chest and thins away."""
    age = step / 31
    rise = 1 - (1 - age) ** 2
    sway = math.sin(age * math.tau * 1.5)
    wisp = f"M-24 -8Q-28 30 {-sway * 22:.1f} 58Q28 26 24 -8Z"
    ghost = at(sway * 16, 62 - 128 * rise, glow(0, 0, 52, GREEN[0], .6) + flat(wisp, GREEN[0], .7) + icons.skull(),
               sway * 12, .3 + .65 * rise)
    stars = "".join(effects.sparkle((i - 3) * 30 * rise, 84 - (70 + 24 * (i * 5 % 4)) * rise + 40 * age * age,
                                    4 + i % 3 * 2) for i in range(7))
    return faded(stars, 1.6 - 2 * age) + faded(ghost, min(.3 + step / 3, 3 - 3 * age))


def assets():
    folder = "ui_zombieshop_scene"
    for side, outer, inner in (("left", RED, YELLOW), ("right", BLUE, GREEN)):
        yield sheet(f"{folder}/animation/ani_firework_{side}.png", FRAME, FRAME, 4,
                    (firework(i, outer, inner) for i in range(16)))
    for half in range(2):
        yield sheet(f"{folder}/animation/ani_skull_open_{half + 1}.png", FRAME, FRAME, 4,
                    (escaping_ghost(16 * half + i) for i in range(16)))
    yield centred(f"{folder}/set_fx_00.png", 440, 440, effects.sunburst(218, YELLOW[0]))
    stars = "".join(effects.sparkle(x, y, r)
                    for x, y, r in ((-170, -80, 20), (165, -110, 16), (185, 50, 22), (-150, 90, 13)))
    yield centred(f"{folder}/set_fx_01.png", 440, 340, glow(0, 0, 160, YELLOW[0], .5) + stars)
    yield centred("ui_limited_character_package_popup/limit_get_character_effect_10801.png", 576, 598,
                  at(4, 40, effects.sunburst(256, YELLOW[0])))
    arrows = "".join(at(x, 55, icons.arrow(GREEN), -90, 1.2) for x in (40, 520))
    yield from localized("ui_zombieset_scene/upgrade_success.png", 560, 110,
                         lambda text: arrows + headline(280, 55, text, 76, YELLOW, max_width=410),
                         en="Upgraded!", ko="강화 성공!", cn="升級成功！")
