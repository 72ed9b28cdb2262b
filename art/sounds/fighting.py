"""Weapons landing, the fighters' voices, and what finish scripts play."""
from synth.foley import boom, clink, knock, rattle, rubble, run, smack, squelch, thump, twinkle, voice, whoosh, zap
from synth.instruments import bell
from synth.output import LOUD, NORMAL, effect
from synth.signal import in_turn, noise, saw, sine, triangle

TAKE_PITCHES = (1, 1.17, .86)


def blunt_hit(pitch, seed):
    return thump(120 * pitch) + knock(310 * pitch) * .8 + smack(1100 * pitch, .1, seed)


def punch(pitch, seed):
    return thump(150 * pitch, .14) + smack(2100 * pitch, .07, seed) * 1.2


def cut(pitch, seed):
    swing = whoosh((6500 * pitch, 2200 * pitch), .17, .15, seed)
    return swing + clink(2900 * pitch, .25) * .3 + squelch(1100, .1, seed).after(.04) * .5


def heavy_cut(pitch, seed):
    swing = whoosh((3600 * pitch, 700 * pitch), .28, .12, seed)
    return swing + clink(1150 * pitch, .4) * .35 + (thump(95 * pitch) + squelch(600, .2, seed)).after(.03) * .7


def stab(pitch, seed):
    return (whoosh((2500, 7000 * pitch), .06, .6, seed)
            + (squelch(950 * pitch, .13, seed) + knock(520 * pitch, .06)).after(.04))


def energy_blade(pitch, seed):
    hum = saw((260 * pitch, 120 * pitch, 95 * pitch), .38) + saw((264 * pitch, 123 * pitch, 96 * pitch), .38)
    return hum.lowpass((3800, 500), 3).struck(2.5) + zap(.14, 300, seed) * .6


def spell(pitch, seed):
    return sine((2200 * pitch, 500 * pitch), .2, (35, .1)).struck(3) + twinkle(.2, 4, seed) * 1.4 + thump(160, .1) * .5


def chainsaw(pitch, seed):
    motor = saw((85 * pitch, 165 * pitch, 150 * pitch, 110 * pitch), .45).trembling(43, .7).driven(4)
    return (motor + noise(.45, seed).bandpass(2800).trembling(70, 1)).lowpass(5200).gated(.01, .15)


# Name: (signal from a pitch and a seed, takes, extension).
WEAPONS = {
    "hit": (blunt_hit, 3, "mp3"), "glove": (punch, 3, "mp3"), "slash": (cut, 2, "mp3"),
    "big_slash": (heavy_cut, 3, "mp3"),
    "sting": (stab, 2, "mp3"), "lightsaber": (energy_blade, 3, "mp3"), "magicstick": (spell, 2, "mp3"),
    "saw": (chainsaw, 2, "wav"),
}

VOICES = {
    "appear_soldier": lambda: voice("u", (150, 175), .13, .4) + voice("a", (190, 210, 130), .34, .4).after(.17),
    "appear_barbarian": lambda: voice("a", (85, 135, 120, 70), .85, .9).driven(2),
}

FINISH_SOUNDS = {
    "whoosh": (NORMAL, lambda: whoosh((280, 2600, 500), .42, seed=9)),
    "slam": (LOUD, lambda: boom(.55, 1700, 3) + knock(170, .2) + rubble(.4, 9).after(.06) * .4),
    "explosion": (LOUD, lambda: boom(1.4, 6000, 5) + rubble(.9, 18, 1300).after(.15) * .35),
    "slash": (LOUD, lambda: heavy_cut(1.45, 8) + clink(2500, .7) * .3),
    "zap": (LOUD, lambda: zap(.6, 170, 4) + boom(.6, 7000) * .5),
    "magic": (NORMAL, lambda: run(bell, "C5 D5 E5 F#5 G#5 A#5 C6 D6", .05) + twinkle(.6, 8, 5).after(.3)),
    "crunch": (LOUD,
               lambda: rubble(.16, 9, 1700) + rattle(.2, 5, 600, knock) * .6 + squelch(520, .25) + thump(90) * .6),
    "scream": (NORMAL, lambda: voice("a", (380, 620, 560, 470, 260), .95, .35, (9, .04))),
    "charge": (NORMAL, lambda: saw((70, 620), 1, (17, .05)).lowpass((300, 4200), 4).swelling(.9)),
    "laugh": (NORMAL, lambda: in_turn(.17, (voice("a", (pitch * 1.12, pitch * .88), .3 if pitch < 130 else .13, .5)
                                            for pitch in (190, 178, 164, 148, 125)))),
    "boing": (NORMAL, lambda: triangle((130, 330, 390, 420), .55, (15, .2)).struck(3)),
    "fall": (NORMAL, lambda: sine((1900, 1300, 420), .8, (7, .012)).gated(.04, .12)),
}


def assets():
    for name, (make, takes, extension) in WEAPONS.items():
        for take, pitch in enumerate(TAKE_PITCHES[:takes], 1):
            yield effect(f"sound/game/weapon/{name}_{take}.{extension}",
                         lambda make=make, pitch=pitch, take=take: make(pitch, take))
    for name, make in VOICES.items():
        yield effect(f"sound/character/{name}.mp3", make)
    for name, (level, make) in FINISH_SOUNDS.items():
        yield effect(f"sound/finish/{name}.mp3", make, level, room=.22)
