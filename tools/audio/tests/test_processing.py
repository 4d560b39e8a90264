"""Tests of the renderer's own signal processing and file reading; they need python3 alone, no audio tools.

    python3 -m unittest discover -s tools/audio/tests"""

import math
import random
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from zarnaudio.effect_recipe import EffectRecipe, RecipeError, seamless, with_headroom  # noqa: E402
from zarnaudio.mastering import limit, trim_silence  # noqa: E402
from zarnaudio.midi_timing import MidiTiming  # noqa: E402
from zarnaudio.pcm import Pcm  # noqa: E402
from zarnaudio.score import wrap_tail  # noqa: E402

RATE = 44100


def noise(seconds, channels=1, amplitude=1.0, seed=1):
    rng = random.Random(seed)
    return Pcm(RATE, channels, array("f", (rng.uniform(-amplitude, amplitude)
                                          for _ in range(int(seconds * RATE) * channels))))


def sine(seconds, hz, amplitude=0.5):
    return Pcm(RATE, 1, array("f", (amplitude * math.sin(2 * math.pi * hz * i / RATE)
                                    for i in range(int(seconds * RATE)))))


class LimiterTest(unittest.TestCase):
    def test_no_sample_passes_the_ceiling(self):
        ceiling = 10 ** (-1.6 / 20)
        loud = noise(0.3, amplitude=1.0)
        loud.samples[1000] = 4.0  # a lone spike far over the ceiling
        for circular in (False, True):
            for channels in (1, 2):
                pcm = Pcm(RATE, channels, loud.samples) if channels == 1 else noise(0.3, 2, 1.5, seed=3)
                out = limit(pcm, ceiling, circular=circular)
                self.assertLessEqual(out.peak(), ceiling + 1e-6, (circular, channels))
                self.assertEqual(len(out.samples), len(pcm.samples))

    def test_quiet_sound_is_left_alone(self):
        pcm = sine(0.2, 440, amplitude=0.3)
        self.assertEqual(limit(pcm, 0.8).samples, pcm.samples)

    def test_circular_limiter_keeps_a_loop_seam_whole(self):
        # A loud burst at the very end: a circular limiter must already be holding the gain down at the start.
        pcm = sine(0.5, 441, amplitude=0.4)
        for i in range(len(pcm.samples) - 300, len(pcm.samples)):
            pcm.samples[i] *= 2.5
        out = limit(pcm, 0.5, circular=True)
        ratio_end = out.samples[-1] / pcm.samples[-1]
        ratio_start = out.samples[5] / pcm.samples[5]
        self.assertAlmostEqual(ratio_start, ratio_end, delta=0.05)


class LoopTest(unittest.TestCase):
    def test_seamless_loop_leads_from_its_last_sample_into_its_first(self):
        pcm = noise(1.3, seed=7)
        out = seamless(pcm, 1.0, 0.25, "power", "test")
        self.assertEqual(out.frames, RATE)
        # The first sample is what followed the last one in the render.
        self.assertAlmostEqual(out.samples[0], pcm.samples[RATE], delta=0.01)
        self.assertEqual(out.samples[RATE - 1], pcm.samples[RATE - 1])

    def test_seamless_loop_needs_the_crossfade_rendered(self):
        with self.assertRaises(RecipeError):
            seamless(noise(1.1), 1.0, 0.25, "power", "test")

    def test_tail_past_the_loop_point_is_added_to_the_start(self):
        body = [0.1] * 100 + [0.05] * 10  # two channels, 50 frames of music, 5 frames of ring-out
        pcm = Pcm(100, 2, array("f", body))
        out = wrap_tail(pcm, 0.5)
        self.assertEqual(out.frames, 50)
        self.assertAlmostEqual(out.samples[0], 0.15, places=6)
        self.assertAlmostEqual(out.samples[9], 0.15, places=6)
        self.assertAlmostEqual(out.samples[10], 0.1, places=6)

    def test_trim_cuts_silence_and_fades_the_end(self):
        silence = [0.0] * 2000
        pcm = Pcm(RATE, 1, array("f", silence + list(sine(0.1, 300).samples) + silence))
        out = trim_silence(pcm)
        self.assertLess(out.frames, 0.1 * RATE + 200)
        self.assertLess(abs(out.samples[-1]), 1e-3)


def midi_file(tracks, division=480):
    def vlq(value):
        out = [value & 0x7F]
        value >>= 7
        while value:
            out.insert(0, (value & 0x7F) | 0x80)
            value >>= 7
        return bytes(out)
    data = b"MThd" + (6).to_bytes(4, "big") + (1).to_bytes(2, "big") + len(tracks).to_bytes(2, "big") \
        + division.to_bytes(2, "big")
    for events in tracks:
        body = b"".join(vlq(delta) + event for delta, event in events)
        data += b"MTrk" + len(body).to_bytes(4, "big") + body
    return data


def tempo(microseconds):
    return b"\xff\x51\x03" + microseconds.to_bytes(3, "big")


END = b"\xff\x2f\x00"


class MidiTimingTest(unittest.TestCase):
    def test_sections_and_end_follow_the_tempo_map(self):
        # Eight quarters at 0.5 s, then eight at 0.25 s; abc2midi closes tracks a few ticks late.
        conductor = [(0, tempo(500000)), (8 * 480, tempo(250000)), (9999, END)]
        notes = [(0, b"\x90\x3c\x64"), (16 * 480, b"\x80\x3c\x00"), (26, END)]
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "t.mid"
            path.write_bytes(midi_file([conductor, notes]))
            timing = MidiTiming.read(path)
        self.assertEqual(timing.section_starts(), [0.0, 4.0])
        self.assertAlmostEqual(timing.end_seconds, 6.0)

    def test_a_file_that_is_not_midi_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "t.mid"
            path.write_bytes(b"RIFF....")
            with self.assertRaises(ValueError):
                MidiTiming.read(path)


class RecipeTest(unittest.TestCase):
    def parse(self, text):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "Thing.sox"
            path.write_text(text)
            return EffectRecipe(path)

    def test_a_recipe_reads_its_layers(self):
        recipe = self.parse("# a thing\nlength 0.5\nlevel -3\nlayer a at=0.1 gain=-6: synth {len} sine 440:220\n"
                            "master: reverb 20\n")
        self.assertEqual(recipe.length, 0.5)
        self.assertEqual(recipe.level_db, -3)
        self.assertEqual(recipe.layers[0].at, 0.1)
        self.assertEqual(recipe.layers[0].effects, ["synth", "0.500000", "sine", "440:220"])
        self.assertEqual(recipe.master_effects, ["reverb", "20"])

    def test_bad_recipes_name_their_line(self):
        cases = {
            "length 1\nbogus 2\nlayer a: synth 1 sine\n": "Thing.sox:2",
            "layer a: synth {len} sine\n": "needs a length",
            "length 1\nlayer a wobble=2: synth 1 sine\n": "unknown layer option",
            "length 1\nlayer gain=2: synth 1 sine\n": "needs a name",
            "length 1\n": "no layer",
            "loop 2 xfade=0.3 shape=round\nlayer a: synth {len} sine\n": "unknown loop option",
        }
        for text, message in cases.items():
            with self.assertRaises(RecipeError, msg=text) as caught:
                self.parse(text)
            self.assertIn(message, str(caught.exception), text)

    def test_headroom_goes_after_the_synthesis(self):
        self.assertEqual(with_headroom(["synth", "1", "sine", "synth", "sine", "amod", "3", "lowpass", "900"]),
                         ["synth", "1", "sine", "synth", "sine", "amod", "3", "gain", "-12", "lowpass", "900"])
        self.assertEqual(with_headroom(["synth", "1", "sine"]), ["synth", "1", "sine"])


if __name__ == "__main__":
    unittest.main()
