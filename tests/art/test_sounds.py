import tempfile
import unittest
from array import array
from pathlib import Path

import art_path  # noqa: F401
from kit.assets import run_tool
from synth import output
from synth.instruments import marimba
from synth.sequencer import Song
from synth.signal import RATE, Signal, noise, sine


class SoundsTest(unittest.TestCase):
    def decoded(self, asset):
        """SoX picks its decoder by the extension, so a file of another format fails here."""
        with tempfile.TemporaryDirectory() as folder:
            file = Path(folder) / asset.path
            asset.render(file)
            return Signal(array("f", run_tool("sox", file, "-t", "f32", "-c", 1, "-")))

    def test_faint_and_overdriven_signals_come_out_equally_loud_and_unclipped(self):
        for path, make in (("faint.mp3", lambda: sine(600, .3) * .01), ("harsh.wav", lambda: noise(.3).struck() * 40)):
            with self.subTest(path):
                heard = self.decoded(output.effect(path, make))
                self.assertAlmostEqual(output.loudness(heard), output.NORMAL, delta=1.5)
                self.assertLess(max(map(abs, heard.samples)), 1)

    def test_a_loop_keeps_time_through_the_encoder(self):
        song = Song(120)
        song.melody(0, marimba, "A4 . C5 . E5 . . A5", .5)
        heard = self.decoded(output.music("loop.mp3", lambda: song.looped(1), loops=True))
        self.assertAlmostEqual(len(heard) / RATE, 2, delta=output.MP3_FRAME / RATE)

    def test_a_part_that_does_not_fill_its_bars_is_refused(self):
        with self.assertRaises(ValueError):
            Song(120).melody(0, marimba, "A4 . C5", 1)
