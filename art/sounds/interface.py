"""The sounds of menus, popups, the login and the shop."""
from synth.foley import (bloop, boom, chord, click, clink, knock, rattle, rubble, rumble, run, scattered, smack, thump,
                         twinkle, voice, whoosh)
from synth.instruments import bell, brass, church_bell, crash, guitar, marimba, organ
from synth.output import LOUD, NORMAL, QUIET, effect
from synth.signal import in_turn, noise, sine, triangle


def bat_squeaks():
    wings = in_turn(.11, (whoosh((300, 900), .08, seed=beat) * .5 for beat in range(6)))
    return wings + scattered(4, .4, lambda rng: sine((3600, rng.uniform(4400, 5400), 3200), .05).swelling(.3) * .35)


def filling_flask():
    return in_turn(.06, (bloop(280 + 26 * step + step * 97 % 110, .08) for step in range(18)))


def shaking_bones():
    return in_turn(.055, (knock(430 + step * 173 % 260 + step * 14, .07) * (.4 + step / 30) for step in range(21)))


def cash_register():
    return (knock(320) + rattle(.35, 9, 3400).after(.16) * .5 + chord(bell, "E6 B6", .8).after(.1) * 1.3)


def firework():
    whistle = sine((900, 2300), .22, (30, .02)).swelling(.8) * .25
    return whistle + (boom(.45, 5000) + rubble(.5, 18, 4200).after(.08) * .5).after(.22)


def grinding_stone():
    return noise(.28).bandpass((260, 520), 3).trembling(34, .8).swelling(.3) * 5 + thump(120, .16).after(.2) * .7


def rare_prize():
    return (run(brass, "G4 C5 E5 G5", .08, .12) + chord(brass, "C5 E5 G5 C6", .8).after(.34) * 1.3
            + twinkle(.9, 12).after(.34) + crash().after(.34))


def new_challenger():
    stabs = in_turn(.17, (chord(brass, notes, length) for notes, length in
                          (("D3 A3 D4", .13), ("D3 A3 D4", .13), ("Eb3 Bb3 Eb4 G4", .75))))
    return stabs + (boom(.7) * .6 + crash()).after(.34)


# Path: (level, signal).
SOUNDS = {
    "sound/ui/button01.mp3": (NORMAL, lambda: bloop(620, .08) + click() * .3),
    "sound/ui/button02.wav": (NORMAL, lambda: sine((760, 520, 340), .1).struck(3.5) + click(1500) * .3),
    "sound/ui/button_game_start.mp3": (
        LOUD, lambda: thump() + guitar(147, .12) + (guitar(220, .55) + crash()).after(.13)),
    "sound/ui/button_grave.mp3": (NORMAL, grinding_stone),
    "sound/ui/tab.mp3": (QUIET, lambda: knock(820, .07)),
    "sound/ui/option_switch.mp3": (QUIET, lambda: click(1800) + click(2700).after(.05)),
    "sound/ui/option_switch_on.mp3": (QUIET, lambda: click() * .5 + run(marimba, "E5 B5", .06)),
    "sound/ui/option_switch_off.mp3": (QUIET, lambda: click() * .5 + run(marimba, "B4 E4", .06)),
    "sound/ui/popup_drop.mp3": (QUIET, lambda: whoosh((1900, 450), .3) + rattle(.3, 7, 2100) * .35),
    "sound/ui/popup_drop_bounce.wav": (
        NORMAL, lambda: knock(190, .2) + knock(210).after(.15) * .4 + rattle(.2, 4, 2300) * .2),
    "sound/ui/chapter_move.mp3": (NORMAL, lambda: whoosh((300, 1700, 400), .45) + knock(240).after(.38) * .5),
    "sound/ui/inven_item_equip.wav": (
        NORMAL, lambda: whoosh((900, 3200), .12) + (clink(1250) + thump(150, .1)).after(.1) * .7),
    "sound/ui/attendance_flask.mp3": (NORMAL, filling_flask),
    "sound/ui/login_earthquake.mp3": (NORMAL, lambda: rumble(1.7).swelling(.45) + rubble(1.3, 16, 600).after(.3) * .3),
    "sound/ui/login_handup.mp3": (
        LOUD, lambda: boom(.5, 1500) + rubble(.6) * .6 + voice("u", (90, 120, 70), .8, .7).after(.2)),
    "sound/ui/login_title.mp3": (
        LOUD, lambda: whoosh((500, 2600), .4, .9) * .6 + (boom(1) + church_bell(147, 2)).after(.4)),
    "sound/ui/main_bat.mp3": (QUIET - 5, bat_squeaks),
    "sound/ui/main_ghost.mp3": (QUIET, lambda: triangle((330, 560, 480, 290), 1.4, (5, .03)).swelling(.35)),
    "sound/ui/money_machine.mp3": (NORMAL, cash_register),
    "sound/ui/shop_item_firework.mp3": (NORMAL, firework),
    "sound/ui/shop_item_highlight.mp3": (
        NORMAL, lambda: run(bell, "C5 D5 E5 G5 A5 C6 D6 E6 G6", .045) + whoosh((900, 7000), .6) * .4),
    "sound/ui/shop_item_pop_a.mp3": (NORMAL, lambda: bloop(420, .12) + run(bell, "G5 C6 E6", .08).after(.06)),
    "sound/ui/shop_item_pop_s.mp3": (LOUD, rare_prize),
    "sound/ui/shop_skeleton_ani.mp3": (NORMAL, shaking_bones),
    "sound/ui/single_chain_rattle.mp3": (NORMAL, lambda: rattle(.65, 24, 1900, seed=4)),
    "sound/ui/single_chain_unlock.mp3": (
        LOUD, lambda: click(1200) + (clink(620, .8) + thump()).after(.06) + rattle(.8, 16, 2300).after(.2) * .6),
    "sound/ui/single_character_select.mp3": (NORMAL, lambda: smack(2000, .05) * .5 + run(marimba, "D5 A5", .07)),
    "sound/ui/single_new_challenger.mp3": (LOUD, new_challenger),
    "sound/tutorial/tutorial_next_button.mp3": (QUIET, lambda: bloop(880, .05) + bloop(1170, .06).after(.05)),
    "sounds/button.mp3": (NORMAL, lambda: triangle((260, 520, 440), .18, (26, .12)).struck(3)),
    "sounds/item_on.mp3": (NORMAL, lambda: run(organ, "C5 G5 C6", .05, .08)),
}


def assets():
    for path, (level, make) in SOUNDS.items():
        yield effect(path, make, level)
