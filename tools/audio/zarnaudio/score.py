"""A score (*.abc): music written in ABC, played by abc2midi and FluidSynth with the General MIDI sound font.

The renderer reads a few comment lines in the header:

    % kind: music                 music (a stereo loop) or effect (a mono one-shot, such as a fanfare)
    % marks: 0 15.87 47.936       seconds where the game may start the track; each must be a section start,
                                  that is a tempo field ([Q:...]) on the first bar of a section
    % gain: 0.5                   FluidSynth's output gain (default 0.5)
    % level: -2                   dB from the group's common loudness (default 0)
    % master: equalizer 90 1q -2  sox effects on the rendered sound (optional)

A music track loops: the score ends exactly at the loop point, and what still rings after it (releases,
reverb) is folded back over the first bars, which is how the track sounds when it plays round again."""

import re
import shlex
from array import array

from . import layout
from .commands import run_text, ToolError
from .mastering import master, trim_silence
from .midi_timing import MidiTiming
from .pcm import Pcm

MARK_TOLERANCE_S = 0.001


class ScoreError(ValueError):
    pass


class Score:
    def __init__(self, path):
        self.path = path
        self.name = path.stem
        self.kind = "music"
        self.marks = []
        self.gain = 0.5
        self.level_db = 0.0
        self.master_effects = []
        for line in path.read_text().splitlines():
            found = re.match(r"%\s*(kind|marks|gain|level|master):\s*(.*)$", line)
            if not found:
                continue
            key, value = found.group(1), found.group(2).strip()
            if key == "kind":
                if value not in ("music", "effect"):
                    raise ScoreError(f"{path}: kind is music or effect, not {value}")
                self.kind = value
            elif key == "marks":
                self.marks = [float(v) for v in value.split()]
            elif key == "gain":
                self.gain = float(value)
            elif key == "level":
                self.level_db = float(value)
            elif key == "master":
                self.master_effects = shlex.split(value)

    @property
    def loops(self):
        return self.kind == "music"

    def render(self, work):
        midi = work / f"{self.name}.mid"
        try:
            out, err = run_text(["abc2midi", str(self.path), "-o", str(midi)])
        except ToolError as error:
            raise ScoreError(f"{self.path}: {error}") from None
        complaints = [line for line in (out + err).splitlines() if re.search(r"(?i)\b(error|warning)\b", line)]
        if complaints:
            raise ScoreError(f"{self.path}:\n" + "\n".join(complaints))
        timing = MidiTiming.read(midi)
        sections = timing.section_starts()
        for mark in self.marks:
            if not any(abs(mark - start) <= MARK_TOLERANCE_S for start in sections):
                near = min(sections, key=lambda start: abs(start - mark))
                raise ScoreError(f"{self.path}: no section starts at the mark {mark} s (nearest {near:.4f} s)")
        rendered = work / f"{self.name}.synth.wav"
        try:
            run_text(["fluidsynth", "-n", "-i", "-q", "-F", str(rendered), "-T", "wav", "-O", "float",
                      "-r", str(layout.RATE), "-g", str(self.gain), str(layout.SOUNDFONT), str(midi)])
        except ToolError as error:
            raise ScoreError(f"{self.path}: {error}") from None
        if self.master_effects:
            shaped = work / f"{self.name}.shaped.wav"
            run_text(["sox", "-R", "-G", str(rendered), "-e", "floating-point", "-b", "32", str(shaped)]
                     + self.master_effects)
            rendered = shaped
        if self.loops:
            pcm = wrap_tail(Pcm.read(rendered), timing.end_seconds)
            result = master(pcm, self.name, "music", work, self.level_db, loop=True)
        else:
            pcm = trim_silence(Pcm.read(rendered, channels=1))
            result = master(pcm, self.name, "effect", work, self.level_db)
        result["sections"] = sections
        result["marks"] = self.marks
        return result


def wrap_tail(pcm, loop_s):
    """Cuts at the loop point and adds the ring-out past it onto the start."""
    ch = pcm.channels
    n = int(round(loop_s * pcm.rate)) * ch
    s = pcm.samples
    if len(s) < n:
        raise ScoreError(f"the synthesiser stopped at {pcm.seconds:.3f} s, before the loop point {loop_s:.3f} s")
    out = array("f", s[:n])
    tail = s[n:]
    for i in range(min(len(tail), n)):
        out[i] += tail[i]
    return Pcm(pcm.rate, ch, out)
