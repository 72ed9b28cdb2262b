"""Mono signals and what can be done to them. Times are in seconds and pitches in hertz.

Wherever a pitch or cutoff is asked for, a tuple of values glides through them over the signal's length.
"""
import math
import operator
import random
from itertools import accumulate, repeat

RATE = 44100
TAU = 2 * math.pi
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note, transpose=0):
    """The pitch of a name such as "A4", "F#3" or "Bb2"."""
    accidental = note.count("#") - note.count("b")
    return 440 * 2 ** ((_SEMITONES[note[0]] + accidental + transpose - 9) / 12 + int(note[-1]) - 4)


def _glide(values, count):
    if not isinstance(values, tuple):
        return repeat(values, count)
    legs = len(values) - 1
    places = (divmod(index * legs / count, 1) for index in range(count))
    return (values[int(leg)] * (values[int(leg) + 1] / values[int(leg)]) ** share for leg, share in places)


class Signal:
    """`+` mixes two signals and `*` sets the gain; every method gives a new signal."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        total = Signal(self.samples)
        total.mix_in(other, 0)
        return total

    def __mul__(self, gain):
        return Signal(sample * gain for sample in self.samples)

    def mix_in(self, other, start):
        """Adds `other` in place, from `start` on."""
        first = round(start * RATE)
        last = first + len(other)
        self.samples += [0.0] * (last - len(self))
        self.samples[first:last] = map(operator.add, self.samples[first:last], other.samples)

    def after(self, delay):
        return Signal([0.0] * round(delay * RATE) + self.samples)

    def reversed(self):
        return Signal(self.samples[::-1])

    def shaped(self, envelope):
        """`envelope` maps the share of the length gone by to a gain."""
        count = len(self)
        return Signal(sample * envelope(index / count) for index, sample in enumerate(self.samples))

    def gated(self, attack=.004, release=.02):
        """Ramps in and out, so that neither end clicks."""
        samples = self.samples[:]
        rise, fall = (min(len(samples), round(time * RATE)) for time in (attack, release))
        for index in range(rise):
            samples[index] *= index / rise
        for index in range(fall):
            samples[-1 - index] *= index / fall
        return Signal(samples)

    def struck(self, sharpness=5):
        """Starts at once and dies away."""
        return self.shaped(lambda share: math.exp(-sharpness * share) * (1 - share ** 4)).gated(.001, 0)

    def swelling(self, peak=.5):
        return self.shaped(lambda share: (share / peak if share < peak else (1 - share) / (1 - peak)) ** 1.6)

    def trembling(self, rate, depth=.6):
        return Signal(sample * (1 - depth * (.5 + .5 * math.sin(TAU * rate * index / RATE)))
                      for index, sample in enumerate(self.samples))

    def driven(self, amount=3):
        return Signal(math.tanh(sample * amount) for sample in self.samples)

    def _filtered(self, cutoff, resonance):
        """A state variable filter: (low, band, high) for each sample."""
        damping, first, second = 1 / resonance, 0.0, 0.0
        for sample, frequency in zip(self.samples, _glide(cutoff, len(self))):
            gain = math.tan(math.pi * min(frequency, RATE * .45) / RATE)
            band = (first + gain * (sample - second)) / (1 + gain * (gain + damping))
            low = second + gain * band
            first, second = 2 * band - first, 2 * low - second
            yield low, band * damping, sample - damping * band - low

    def lowpass(self, cutoff, resonance=.8):
        return Signal(low for low, _, _ in self._filtered(cutoff, resonance))

    def bandpass(self, centre, resonance=2):
        return Signal(band for _, band, _ in self._filtered(centre, resonance))

    def highpass(self, cutoff, resonance=.8):
        return Signal(high for _, _, high in self._filtered(cutoff, resonance))


def mixed(signals):
    return sum(signals, Signal())


def in_turn(gap, signals):
    """Each signal starts `gap` after the one before."""
    total = Signal()
    for index, signal in enumerate(signals):
        total.mix_in(signal, index * gap)
    return total


def _cycles(pitch, length, vibrato):
    """How many periods have gone by at each sample. `vibrato` is (rate, depth as a share of the pitch)."""
    rate, depth = vibrato
    pitches = enumerate(_glide(pitch, round(length * RATE)))
    return accumulate(now * (1 + depth * math.sin(TAU * rate * index / RATE)) / RATE for index, now in pitches)


def sine(pitch, length, vibrato=(0, 0)):
    return Signal(math.sin(TAU * cycle) for cycle in _cycles(pitch, length, vibrato))


def triangle(pitch, length, vibrato=(0, 0)):
    return Signal(4 * abs((cycle + .75) % 1 - .5) - 1 for cycle in _cycles(pitch, length, vibrato))


def saw(pitch, length, vibrato=(0, 0)):
    """Its drop is spread over a few samples, which keeps high notes from aliasing."""
    samples, previous = [], 0.0
    for cycle in _cycles(pitch, length, vibrato):
        place, edge = cycle % 1, min(.5, 4 * (cycle - previous))
        samples.append(2 * place / edge - 1 if place < edge else 1 - 2 * (place - edge) / (1 - edge))
        previous = cycle
    return Signal(samples)


def square(pitch, length, vibrato=(0, 0)):
    return sine(pitch, length, vibrato).driven(5) * .8


def noise(length, seed=1):
    rng = random.Random(seed)
    return Signal(2 * rng.random() - 1 for _ in range(round(length * RATE)))


def partials(pitch, length, overtones):
    """A struck body. Each overtone is (ratio to the pitch, gain, share of the length that it rings for)."""
    return mixed(sine(pitch * ratio, length * ring).struck() * gain
                 for ratio, gain, ring in overtones if pitch * ratio < RATE * .45)
