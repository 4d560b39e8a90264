"""Sampled sound held in memory as 32-bit floats, interleaved, full scale 1.0; read and written through sox."""

from array import array
import sys

from .commands import run, run_text


class Pcm:
    def __init__(self, rate, channels, samples):
        self.rate = rate
        self.channels = channels
        self.samples = samples  # array('f'), frames * channels values

    @property
    def frames(self):
        return len(self.samples) // self.channels

    @property
    def seconds(self):
        return self.frames / self.rate

    @staticmethod
    def read(path, effects=(), channels=None, rate=None):
        """Decodes any file sox reads (wav, ogg), optionally through a sox effects chain, mixed down to
        channels or resampled to rate when those are given."""
        out, _ = run_text(["soxi", str(path)])
        channels = channels or int(_field(out, "Channels"))
        rate = rate or int(_field(out, "Sample Rate"))
        raw = run(["sox", "-R", str(path), "-t", "f32", "-c", str(channels), "-r", str(rate), "-"] + list(effects),
                  what="sox read")
        samples = array("f")
        samples.frombytes(raw)
        if sys.byteorder != "little":
            samples.byteswap()
        return Pcm(rate, channels, samples)

    def write(self, path, bits=24):
        """Writes a wav (or anything sox writes, by extension) without dither, so renders repeat exactly."""
        samples = self.samples
        if sys.byteorder != "little":
            samples = array("f", samples)
            samples.byteswap()
        run(["sox", "-R", "-t", "f32", "-r", str(self.rate), "-c", str(self.channels), "-",
             "-D", "-b", str(bits), str(path)], input_bytes=samples.tobytes(), what="sox write")

    def peak(self):
        return max((abs(v) for v in self.samples), default=0.0)

    def scaled(self, factor):
        return Pcm(self.rate, self.channels, array("f", (v * factor for v in self.samples)))


def _field(soxi_text, label):
    for line in soxi_text.splitlines():
        if line.startswith(label):
            return line.split(":", 1)[1].strip()
    raise ValueError(f"soxi gave no {label}")
