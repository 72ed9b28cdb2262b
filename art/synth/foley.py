"""The noises that sound effects are put together from."""
import random

from .instruments import bell
from .signal import Signal, hertz, in_turn, mixed, noise, partials, saw, sine, square

VOWELS = {"a": (760, 1200, 2600), "e": (520, 1800, 2500), "o": (480, 820, 2500), "u": (330, 720, 2400)}


def run(instrument, notes, gap, length=.2, transpose=0):
    """The notes of a text such as "C5 E5 G5", one after the other."""
    return in_turn(gap, (instrument(hertz(note, transpose), length) for note in notes.split()))


def chord(instrument, notes, length):
    return run(instrument, notes, 0, length) * (1 / len(notes.split())) ** .7


def scattered(count, length, make, seed=1):
    """`count` results of `make(rng)` at random moments, thinning out and fading."""
    rng, total = random.Random(seed), Signal()
    for index in range(count):
        share = ((index + rng.random() * .8) / count) ** 1.3
        total.mix_in(make(rng) * rng.uniform(.6, 1) * (1 - .7 * share), share * length)
    return total


def bloop(pitch, length=.09):
    return sine((pitch * .55, pitch * 1.2, pitch * 1.7), length).struck(3.5)


def click(pitch=2200, seed=1):
    return noise(.02, seed).bandpass(pitch, 3).struck() * 2.5


def knock(pitch, length=.12):
    return partials(pitch, length, ((1, 1, 1), (1.58, .5, .6), (2.6, .3, .4))) + click(pitch * 4) * .5


def clink(pitch, length=.3):
    return partials(pitch, length, ((1, .6, 1), (1.47, .4, .8), (2.09, .3, .6), (2.76, .25, .4), (3.9, .15, .25)))


def thump(pitch=110, length=.22):
    return sine((pitch * 2.4, pitch, pitch * .7, pitch * .55), length).struck(4).driven(2)


def smack(pitch=1400, length=.12, seed=1):
    return noise(length, seed).bandpass((pitch * 1.6, pitch * .5), .9).struck(5) * 2.2


def whoosh(pitches=(400, 2400, 700), length=.3, peak=.5, seed=1):
    return noise(length, seed).bandpass(pitches, 2.2).swelling(peak) * 3


def boom(length=.8, brightness=2600, seed=1):
    blast = (noise(length, seed).lowpass((brightness, 520, 220, 110)) * 3).struck(4)
    return (blast + thump(62, length * .6) * .8).driven(1.5)


def rumble(length, seed=1):
    return (noise(length, seed).lowpass(190, 1.6) * 9).trembling(11, .5).driven(1.5)


def rubble(length=.4, count=14, pitch=900, seed=1):
    return scattered(count, length, lambda rng: smack(pitch * rng.uniform(.5, 2), .04, rng.random()), seed)


def rattle(length, count, pitch, material=clink, seed=1):
    return scattered(count, length, lambda rng: material(pitch * rng.uniform(.7, 1.4), .11), seed)


def twinkle(length=.5, count=8, seed=1):
    notes = ("C7", "D7", "E7", "G7", "A6", "G6")
    return scattered(count, length, lambda rng: bell(hertz(rng.choice(notes)), 0) * .35, seed)


def squelch(pitch=700, length=.16, seed=1):
    return noise(length, seed).lowpass((pitch * .6, pitch * 2.4, pitch * .5), 7).trembling(46, .7).struck(2.5) * 1.6


def zap(length=.4, pitch=110, seed=1):
    buzz = square((pitch * 5, pitch, pitch * 1.4, pitch * .8), length, (37, .35))
    return (buzz * .6 + noise(length, seed).highpass(2600).trembling(53, 1)).lowpass(8000).struck(2)


def voice(vowel, pitch, length, rasp=.25, vibrato=(6, .015)):
    """A buzz through the resonances of a mouth."""
    throat = saw(pitch, length, vibrato).trembling(31, rasp) + noise(length) * rasp * .6
    mouth = mixed(throat.bandpass(formant, 6) * gain for formant, gain in zip(VOWELS[vowel], (3, 2, 1)))
    return mouth.gated(.025, length * .45)
