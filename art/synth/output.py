"""Turns signals into sound assets, all at a known loudness.

Synthesis is slow, so a sound is given as a function, and is made again only when its module or this package changes.
"""
import math
from array import array
from functools import cache
from itertools import accumulate
from pathlib import Path

from kit.assets import Asset, run_tool

from .signal import RATE, TAU, Signal

# In decibels below full scale, over a sound's loudest moment.
QUIET, NORMAL, LOUD = -20, -15, -12
MUSIC = -13
CEILING = .85
LOUDNESS_WINDOW = .1
# Where the ear's presence starts to count for more, and by how much, in hertz and decibels.
PRESENCE = 1700, 4
# Variable bit rate, quality 4, for which the encoder writes the header that tells a decoder its delay and padding.
MP3_QUALITY = -4.2
# Longer than the hall takes to die away.
LOOP_LEAD_IN = 2


def _as_heard(signal):
    """Ears and small speakers make little of the lowest tones, and more of those above 2 kHz than of the middle."""
    pole, boost = 1 / (1 + TAU * PRESENCE[0] / RATE), 10 ** (PRESENCE[1] / 20) - 1
    previous = high = 0.0
    for sample in signal.highpass(120).samples:
        high = pole * (high + sample - previous)
        previous = sample
        yield sample + boost * high


def loudness(signal):
    energy = [0.0, *accumulate(sample * sample for sample in _as_heard(signal))]
    window = min(len(signal), round(LOUDNESS_WINDOW * RATE))
    loudest = max(energy[end] - energy[end - window] for end in range(window, len(energy), 64))
    return 10 * math.log10(loudest / (LOUDNESS_WINDOW * RATE))


def levelled(signal, level):
    """At `level`, with its peaks rounded off below the ceiling."""
    signal = signal.highpass(30)
    return signal.driven(10 ** ((level - loudness(signal)) / 20) / CEILING) * CEILING


def _write(signal, file, *sox_effects):
    encoding = ("-C", MP3_QUALITY) if file.suffix == ".mp3" else ("-e", "signed", "-b", 16)
    run_tool("sox", "-R", "-t", "f32", "-r", RATE, "-c", 1, "-", *encoding, file, *sox_effects,
             feed=array("f", signal.samples).tobytes())


def _with_room(signal, share):
    """A few dull echoes, as between walls."""
    if not share:
        return signal
    result, echo = Signal(signal.samples), signal.lowpass(3200)
    for index, delay in enumerate((.031, .053, .079, .113, .157, .211, .277)):
        result.mix_in(echo * (share * (-.72) ** index), delay)
    return result


@cache
def _source(file):
    return Path(file).read_text(encoding="utf-8")


def _asset(path, make, render):
    sources = [*sorted(Path(__file__).parent.glob("*.py")), make.__code__.co_filename]
    asset = Asset(path, path + "".join(map(_source, sources)), render)
    asset.slow = True
    return asset


def effect(path, make, level=NORMAL, room=.12):
    """An .mp3 or .wav of the signal that `make()` gives."""
    return _asset(path, make, lambda file: _write(levelled(_with_room(make(), room), level).gated(0, .01), file))


def music(path, make, loops=False):
    """In stereo, in a hall. A loop is played into the hall from its own end, so that its seam cannot be heard."""
    def render(file):
        signal = make()
        lead_in = min(len(signal), LOOP_LEAD_IN * RATE) if loops else 0
        signal = levelled(Signal(signal.samples[len(signal) - lead_in:] + signal.samples), MUSIC)
        hall = ("channels", 2, "gain", -2, "reverb", 38, 60, 70)
        if loops:
            _write(signal, file, *hall, "trim", f"{lead_in}s")
        else:
            _write(signal, file, "pad", 0, .6, *hall)

    return _asset(path, make, render)
