"""The sounds of the board, the items, the countdown and the results."""
from synth.foley import (bloop, boom, chord, click, clink, knock, rattle, rubble, run, smack, squelch, thump, twinkle,
                         voice, whoosh, zap)
from synth.instruments import bell, brass, church_bell, crash, guitar, lead, organ, snare, tom
from synth.output import LOUD, NORMAL, QUIET, effect
from synth.signal import hertz, in_turn, noise, saw, sine, square, triangle

# Each longer combo starts a step higher in the key of the battle music.
COMBO_STEPS = (0, 2, 3, 5, 7, 8, 10, 12)


def pops(count, pitch):
    return in_turn(.035, (bloop(pitch * 1.19 ** step) for step in range(count))) + squelch(900, .1, count) * .35


def combo(step):
    return (run(bell, "E5 B5 E6", .055, transpose=step) + run(lead, "E4 B4 E5", .055, .09, step) * .5
            + twinkle(.3, 1 + step // 2, step).after(.15))


def countdown(note):
    return tom() + lead(hertz(note), .26).struck(1.5) * .8


def fight_bell():
    return in_turn(.13, [clink(980, .9)] * 3) + guitar(hertz("E3"), .8) * .8 + boom(.5) * .6 + crash() * .7


def victory_sting():
    return run(lead, "E5 G#5 B5", .09, .09) + chord(lead, "B4 G#5 E6", .6).after(.27) + crash().after(.27) * .7


def victory_fanfare():
    call = in_turn(.13, [chord(brass, "G4 C5 E5", .1)] * 3)
    answer = in_turn(.3, (chord(brass, notes, length) for notes, length in
                          (("Ab4 C5 Eb5", .27), ("Bb4 D5 F5", .27), ("C4 C5 E5 G5", 1.1))))
    return call + answer.after(.42) + in_turn(.13, [snare() * .4] * 3) + (crash() + twinkle(1, 10)).after(1.02)


def sad_trombone():
    last = saw((hertz("G3"), hertz("G3"), hertz("F#3")), 1.1, (6, .025)).lowpass((500, 1500, 900, 400), 3)
    return run(brass, "Bb3 A3 Ab3", .36, .32) + last.gated(.03, .4).after(1.08) * .8


def freezing():
    return rubble(.55, 22, 5200) * .6 + run(bell, "B6 F#6 E6 B5", .07) * .6 + whoosh((7000, 2500), .7, .2) * .6


def force_field():
    hum = saw((110, 220, 220), .7) + saw((165, 331, 331), .7)
    return hum.lowpass((300, 2800, 900), 4).swelling(.3)


def hiss(pitches, seed):
    return thump(90, .15) * .5 + noise(.75, seed).bandpass(pitches, .9).swelling(.08) * 2


# Path: (level, signal).
SOUNDS = {
    "sound/game/game_block_move.mp3": (
        QUIET, lambda: whoosh((700, 2400), .1) * .6 + triangle((380, 620), .07).struck(3) * .5),
    "sound/game/game_block_miss.mp3": (
        QUIET, lambda: in_turn(.1, (square(pitch, .09).lowpass(1100).gated() for pitch in (233, 175)))),
    "sound/game/game_block_hint.mp3": (QUIET - 4, lambda: run(bell, "B5 E6", .1)),
    "sound/game/game_block_pop_3.mp3": (NORMAL, lambda: pops(3, 440)),
    "sound/game/game_block_pop_4.mp3": (
        NORMAL, lambda: pops(4, 520) + thump(140, .16) * .6 + bell(hertz("B5"), 0).after(.1) * .4),
    "sound/game/game_block_pop_5.mp3": (LOUD, lambda: pops(5, 590) + boom(.45) * .7 + twinkle(.3, 5).after(.1)),
    "sound/game/game_block_pop_6.mp3": (
        LOUD, lambda: boom(1.1, 5000) + sine((1900, 130), .7, (18, .08)).struck(3) * .6),
    "sound/game/game_block_pop_6_create.mp3": (
        NORMAL, lambda: whoosh((250, 3400), .45, .7) + chord(organ, "E4 B4 E5 G5", .6).swelling(.5).after(.1)
        + twinkle().after(.3)),
    "sound/game/game_block_pop_6_chain_explosion.mp3": (NORMAL, lambda: boom(.26, 4200, 7) + bloop(330) * .5),
    "sound/game/game_matching.mp3": (
        LOUD, lambda: whoosh((500, 4000), .22, .9) + (clink(1400, .7) + clink(930, .7) + boom(.6)).after(.22)),
    "sound/game/game_ready_3.wav": (NORMAL, lambda: countdown("E4")),
    "sound/game/game_ready_2.wav": (NORMAL, lambda: countdown("G4")),
    "sound/game/game_ready_1.wav": (NORMAL, lambda: countdown("B4")),
    "sound/game/game_ready_fight.wav": (LOUD, fight_bell),
    "sound/game/game_result_win.wav": (LOUD, victory_sting),
    "sound/game/game_result_lose.wav": (
        NORMAL, lambda: run(organ, "B4 G4 Eb4", .17, .17) + church_bell(hertz("E3"), 1.8).after(.5)),
    "sound/game/result/result_win.mp3": (LOUD, victory_fanfare),
    "sound/game/result/result_lose.mp3": (NORMAL, sad_trombone),
    "sound/game/item/game_item_use.mp3": (
        NORMAL, lambda: square((300, 1500), .22, (24, .1)).lowpass(3500).struck(2) * .5 + twinkle(.2, 4, 3).after(.1)),
    "sound/game/item/game_item_warning.mp3": (NORMAL, lambda: run(lead, "A5 Eb5 A5 Eb5", .13, .12)),
    "sound/game/item/game_item_electric.mp3": (NORMAL, lambda: smack(4000, .08) + zap(.9)),
    "sound/game/item/game_item_freeze_start.mp3": (NORMAL, freezing),
    "sound/game/item/game_item_freeze_end.mp3": (QUIET - 3, lambda: smack(5000, .07) + rattle(.3, 10, 3900, seed=6)),
    "sound/game/item/game_item_heal.mp3": (
        NORMAL, lambda: run(bell, "G5 B5 D6 G6 B6", .08) + chord(organ, "G4 D5 B5", .8).swelling(.4) * .6),
    "sound/game/item/game_item_mirror.mp3": (
        NORMAL, lambda: clink(1760, .3).reversed() + clink(2349, .7).trembling(14).after(.28)),
    "sound/game/item/game_item_mirror_effect.mp3": (
        NORMAL, lambda: clink(2100, .25) + sine((2600, 900, 1900), .35, (20, .04)).struck(3) * .6),
    "sound/game/item/game_item_smoke_1.mp3": (NORMAL, lambda: hiss((3400, 900), 1)),
    "sound/game/item/game_item_smoke_2.mp3": (
        NORMAL, lambda: hiss((700, 1900, 500), 2) + in_turn(.2, [voice("o", (170, 120), .12, 1)] * 2).after(.25)),
    "sound/game/finish/game_finish_start.mp3": (
        LOUD, lambda: whoosh((200, 5000), .35, .9) + (boom(1) + chord(brass, "E3 B3 E4 G4", .9) + crash()).after(.33)),
    "sound/game/finish/game_finish_input_success.mp3": (NORMAL, lambda: click() * .4 + run(bell, "E6 B6", .05)),
    "sound/game/finish/game_finish_input_fail.mp3": (
        NORMAL, lambda: (saw(139, .36) + saw(147, .36)).lowpass(1700).gated(.005, .06)),
    "sounds/pop_fail.mp3": (QUIET, lambda: triangle((330, 150), .2, (18, .06)).struck(2.5)),
    "sounds/item_shield.wav": (NORMAL, force_field),
    "sounds/shield_success.mp3": (NORMAL, lambda: clink(540, .55) + knock(260) * .7),
}


def assets():
    for path, (level, make) in SOUNDS.items():
        yield effect(path, make, level)
    for number, step in enumerate(COMBO_STEPS, 1):
        yield effect(f"sound/game/game_combo_{number}.mp3", lambda step=step: combo(step))
