"""Plays written parts into one signal.

A part is a text of steps, two to a beat: a note ("A4"), "-" to hold it, "." for a rest. A "|" is only for the eye.
"""
from functools import cache

from . import instruments
from .signal import RATE, Signal, hertz

STEPS_PER_BAR = 8
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 10)}
DRUMS = {"k": instruments.kick, "s": instruments.snare, "h": instruments.hat, "c": instruments.crash,
         "t": instruments.tom, "w": instruments.woodblock}


@cache
def _note(instrument, pitch, length, gain):
    return instrument(pitch, length) * gain


@cache
def _drum(letter, gain):
    return DRUMS[letter]() * gain


def _events(part):
    """(step, word, steps held) for each word that is neither a hold nor a rest."""
    words = part.replace("|", " ").split()
    if len(words) % STEPS_PER_BAR:
        raise ValueError(f"a part of {len(words)} steps does not fill its last bar: {part}")
    for step, word in enumerate(words):
        if word not in ("-", "."):
            following = words[step + 1:] + ["."]
            yield step, word, 1 + next(index for index, later in enumerate(following) if later != "-")


def _chord(name):
    """The root and the intervals of a name such as "Bb", "F#m" or "A7"."""
    root = name.rstrip("m7")
    return root, CHORD_SHAPES[name[len(root):]]


class Song:
    def __init__(self, tempo, swing=0, transpose=0):
        """`swing` is the share of a step by which every off-beat comes late."""
        self.step_length = 30 / tempo
        self.swing = swing
        self.transpose = transpose
        self.signal = Signal()

    def _time(self, bar, step):
        return (bar * STEPS_PER_BAR + step + self.swing * (step % 2)) * self.step_length

    def _play(self, instrument, pitch, bar, step, held, gain):
        length = round((self._time(bar, step + held) - self._time(bar, step)) * .94, 3)
        self.signal.mix_in(_note(instrument, pitch, length, gain), self._time(bar, step))

    def melody(self, bar, instrument, part, gain, octave=0):
        for step, note, held in _events(part):
            self._play(instrument, hertz(note, self.transpose + 12 * octave), bar, step, held, gain)

    def backing(self, bar, instrument, chords, figure, octave, gain):
        """Plays the one-bar `figure` on each of `chords`. Its digits pick chord tones: 0 is the root, 3 its octave."""
        for offset, name in enumerate(chords.split()):
            root, intervals = _chord(name)
            for step, tones, held in _events(figure):
                for octaves, tone in (divmod(int(digit), len(intervals)) for digit in tones):
                    pitch = hertz(f"{root}{octave}", self.transpose + intervals[tone] + 12 * octaves)
                    self._play(instrument, pitch, bar + offset, step, held, gain)

    def drums(self, bar, part, gain):
        """Each word is the letters of the drums hit together."""
        for step, letters, _ in _events(part):
            for letter in letters:
                self.signal.mix_in(_drum(letter, gain), self._time(bar, step))

    def looped(self, bars):
        """Exactly `bars` long, with whatever rings past the end heard at the start."""
        end = round(self._time(bars, 0) * RATE)
        samples = self.signal.samples + [0.0] * (end - len(self.signal))
        return Signal(samples[:end]) + Signal(samples[end:])
