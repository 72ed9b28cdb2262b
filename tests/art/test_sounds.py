import ctypes
import ctypes.util
import math
import tempfile
import unittest
from array import array
from pathlib import Path

import art_path  # noqa: F401
from kit.assets import run_tool
from synth import output
from synth.instruments import bell, marimba
from synth.sequencer import Song
from synth.signal import RATE, Signal, noise, sine

MPG123_DONE, MPG123_NEW_FORMAT = -12, -11
MPG123_MONO, MPG123_STEREO, MPG123_ENC_FLOAT_32 = 1, 2, 0x200


def decoded_as_the_game_does(file):
    """The game's mixer reads MP3s with this library, which drops the encoder's delay and padding when told them."""
    library = ctypes.CDLL(ctypes.util.find_library("mpg123") or "libmpg123.so.0")
    library.mpg123_new.restype = ctypes.c_void_p
    library.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
    for name in ("mpg123_format_none", "mpg123_close", "mpg123_delete"):
        getattr(library, name).argtypes = [ctypes.c_void_p]
    library.mpg123_format.argtypes = [ctypes.c_void_p, ctypes.c_long, ctypes.c_int, ctypes.c_int]
    library.mpg123_open.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    library.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t, ctypes.POINTER(ctypes.c_size_t)]
    library.mpg123_getformat.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_long),
                                         ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    error = ctypes.c_int()
    handle = library.mpg123_new(None, ctypes.byref(error))
    library.mpg123_format_none(handle)
    library.mpg123_format(handle, RATE, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32)
    if library.mpg123_open(handle, str(file).encode()) != 0:
        raise RuntimeError(f"cannot open {file}")
    samples, buffer, done, result = array("f"), ctypes.create_string_buffer(1 << 16), ctypes.c_size_t(), 0
    while result in (0, MPG123_NEW_FORMAT):
        result = library.mpg123_read(handle, buffer, len(buffer), ctypes.byref(done))
        samples.frombytes(buffer.raw[:done.value])
    rate, channels, encoding = ctypes.c_long(), ctypes.c_int(), ctypes.c_int()
    library.mpg123_getformat(handle, ctypes.byref(rate), ctypes.byref(channels), ctypes.byref(encoding))
    library.mpg123_close(handle)
    library.mpg123_delete(handle)
    if result != MPG123_DONE:
        raise RuntimeError(f"cannot decode {file}: error {result}")
    count = channels.value
    return Signal(sum(frame) / count for frame in zip(*(samples[channel::count] for channel in range(count))))


def decibels(samples):
    return 10 * math.log10(max(sum(sample * sample for sample in samples) / len(samples), 1e-12))


class SoundsTest(unittest.TestCase):
    def decoded(self, asset):
        """An MP3 is decoded as the game decodes it, a WAV by SoX, so a file in the wrong format fails here."""
        with tempfile.TemporaryDirectory() as folder:
            file = Path(folder) / asset.path
            asset.render(file)
            if file.suffix == ".mp3":
                return decoded_as_the_game_does(file)
            return Signal(array("f", run_tool("sox", file, "-t", "f32", "-c", 1, "-")))

    def test_an_effect_comes_out_at_its_loudness_unclipped_and_on_time_and_ends_without_a_click(self):
        for path, make in (("faint.mp3", lambda: sine(600, .3) * .01), ("harsh.wav", lambda: noise(.3).struck() * 40),
                           ("harsh.mp3", lambda: noise(.3).struck() * 40)):
            with self.subTest(path):
                heard = self.decoded(output.effect(path, make))
                self.assertAlmostEqual(output.loudness(heard), output.NORMAL, delta=1.5)
                self.assertLess(max(map(abs, heard.samples)), 1)
                self.assertGreater(decibels(heard.samples[:RATE // 1000]), -40, "it starts late")
                self.assertLess(abs(heard.samples[-1]), .001)

    def test_a_loop_keeps_time_and_runs_from_its_end_into_its_start_without_a_gap_or_a_click(self):
        song = Song(120)
        song.melody(0, bell, "A4 . C5 . E5 . . A5", .5)
        heard = self.decoded(output.music("loop.mp3", lambda: song.looped(1), loops=True)).samples
        self.assertEqual(len(heard), 2 * RATE)
        # The last bell rings on over the seam, so no stretch of it may fall silent.
        around = heard[-RATE // 20:] + heard[:RATE // 20]
        quietest = min(decibels(around[start:start + RATE // 500]) for start in range(0, len(around), RATE // 1000))
        self.assertGreater(quietest, -48)
        steepest = max(abs(later - earlier) for earlier, later in zip(heard[-RATE // 100:], heard[-RATE // 100 + 1:]))
        self.assertLessEqual(abs(heard[0] - heard[-1]), 2 * steepest)

    def test_a_part_that_does_not_fill_its_bars_is_refused(self):
        with self.assertRaises(ValueError):
            Song(120).melody(0, marimba, "A4 . C5", 1)
