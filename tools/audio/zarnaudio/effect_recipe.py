"""An effect recipe (*.sox): layers of sox synthesis mixed into one mono sound.

    # what the sound is, for whoever edits it next
    length 0.8                      # optional; {len} in a layer stands for it
    loop 2.0 xfade=0.3              # optional: a seamless loop of 2.0 s, {len} then covers loop + xfade
    level -3                        # optional: dB from the effects' common loudness
    layer growl gain=-2: synth {len} sawtooth 140/80 ... fade q 0.05 {len} 0.4
    layer breath at=0.1 gain=-9: synth 0.6 pinknoise bandpass 2500 1.5q ...
    master: highpass 45 reverb 20

Each layer is `sox -n` followed by its effects: its synthesis (the first synth effects) is taken 12 dB down
before the rest so that filters have room, and the finished layer is brought to a peak of -1 dBFS, started `at` seconds in and
mixed `gain` dB down. The master effects work on the mix; a layer or master chain that clips is an error. Unless it loops, the result is trimmed of silence at both ends."""

import math
import shlex
from array import array

from . import layout
from .commands import run_text, ToolError
from .mastering import master, trim_silence
from .pcm import Pcm


class RecipeError(ValueError):
    pass


class Layer:
    def __init__(self, name, at, gain_db, effects):
        self.name = name
        self.at = at
        self.gain_db = gain_db
        self.effects = effects


class EffectRecipe:
    def __init__(self, path):
        self.path = path
        self.name = path.stem
        self.length = None
        self.loop = None
        self.xfade = 0.25
        self.xfade_shape = "power"
        self.level_db = 0.0
        self.layers = []
        self.master_effects = []
        self._parse(path.read_text())
        if not self.layers:
            raise RecipeError(f"{path}: no layer")

    @property
    def span(self):
        if self.loop is not None:
            return self.loop + self.xfade
        return self.length

    def _parse(self, text):
        for number, raw in enumerate(text.splitlines(), 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            where = f"{self.path}:{number}"
            head, _, body = line.partition(":") if line.startswith(("layer", "master")) else (line, "", "")
            words = head.split()
            try:
                if words[0] == "length":
                    self.length = float(words[1])
                elif words[0] == "loop":
                    self.loop = float(words[1])
                    for option in words[2:]:
                        key, _, value = option.partition("=")
                        if key == "xfade":
                            self.xfade = float(value)
                        elif key == "shape" and value in ("power", "linear"):
                            self.xfade_shape = value
                        else:
                            raise RecipeError(f"{where}: unknown loop option {option}")
                elif words[0] == "level":
                    self.level_db = float(words[1])
                elif words[0] == "layer":
                    self.layers.append(self._layer(words[1:], body, where))
                elif words[0] == "master":
                    self.master_effects = self._effects(body, where)
                else:
                    raise RecipeError(f"{where}: unknown line '{words[0]}'")
            except (IndexError, ValueError) as error:
                if isinstance(error, RecipeError):
                    raise
                raise RecipeError(f"{where}: {error}") from None

    def _layer(self, words, body, where):
        if not words or "=" in words[0]:
            raise RecipeError(f"{where}: a layer needs a name")
        at, gain = 0.0, 0.0
        for option in words[1:]:
            key, _, value = option.partition("=")
            if key == "at":
                at = float(value)
            elif key == "gain":
                gain = float(value)
            else:
                raise RecipeError(f"{where}: unknown layer option {option}")
        effects = self._effects(body, where)
        if not effects:
            raise RecipeError(f"{where}: the layer has no effects")
        return Layer(words[0], at, gain, effects)

    def _effects(self, body, where):
        if "{len}" in body and self.span is None:
            raise RecipeError(f"{where}: {{len}} needs a length or loop line above it")
        if self.span is not None:
            body = body.replace("{len}", f"{self.span:.6f}")
        return shlex.split(body)

    def render(self, work):
        parts = []
        for index, layer in enumerate(self.layers):
            part = work / f"{self.name}.{index}.{layer.name}.wav"
            args = ["sox", "-R", "-r", str(layout.RATE), "-c", "1", "-n", "-e", "floating-point", "-b", "32",
                    str(part)] + with_headroom(layer.effects) + ["gain", "-n", "-1"]
            if layer.at > 0:
                args += ["pad", f"{layer.at:.6f}"]
            self._sox(args, layer.name)
            parts.append((part, layer.gain_db))
        mixed = work / f"{self.name}.mix.wav"
        args = ["sox", "-R"]
        if len(parts) > 1:
            args.append("-m")
        for part, gain_db in parts:
            args += ["-v", f"{10 ** (gain_db / 20) / len(parts):.6f}", str(part)]
        args += ["-e", "floating-point", "-b", "32", str(mixed)] + self.master_effects
        self._sox(args, "master")
        pcm = Pcm.read(mixed)
        if self.loop is not None:
            pcm = seamless(pcm, self.loop, self.xfade, self.xfade_shape, self.path)
        else:
            if self.length is not None:
                pcm = Pcm(pcm.rate, 1, pcm.samples[:int(round(self.length * pcm.rate))])
            pcm = trim_silence(pcm)
        return master(pcm, self.name, "effect", work, self.level_db, loop=self.loop is not None)

    def _sox(self, args, what):
        try:
            _, err = run_text(args)
        except ToolError as error:
            raise RecipeError(f"{self.path} ({what}): {error}") from None
        if "clipped" in err:
            raise RecipeError(f"{self.path} ({what}) clips; lower a gain: {err.strip()}")


# Effects that shape the synthesis; a layer's headroom goes in front of the first of them.
SOX_EFFECTS = set("""allpass band bandpass bandreject bass bend biquad chorus channels compand contrast dcshift
    deemph delay dither downsample earwax echo echos equalizer fade fir flanger gain highpass hilbert loudness
    lowpass mcompand norm oops overdrive pad phaser pitch rate remix repeat reverb reverse riaa silence sinc speed
    splice stretch swap tempo treble tremolo trim upsample vad vol""".split())
HEADROOM_DB = 12


def with_headroom(effects):
    for index, word in enumerate(effects):
        if index > 0 and word in SOX_EFFECTS:
            return effects[:index] + ["gain", f"-{HEADROOM_DB}"] + effects[index:]
    return list(effects)


def seamless(pcm, loop_s, xfade_s, shape, where):
    """Folds the audio past the loop point back over the start, so that the last sample leads into the
    first as if the sound went on."""
    n = int(round(loop_s * pcm.rate))
    x = int(round(xfade_s * pcm.rate))
    if pcm.frames < n + x:
        raise RecipeError(f"{where}: the layers last {pcm.seconds:.3f} s, the loop needs {loop_s + xfade_s:.3f} s")
    s = pcm.samples
    out = array("f", s[:n])
    for i in range(x):
        t = (i + 0.5) / x
        if shape == "power":
            fade_in, fade_out = math.sin(0.5 * math.pi * t), math.cos(0.5 * math.pi * t)
        else:
            fade_in, fade_out = t, 1.0 - t
        out[i] = s[i] * fade_in + s[n + i] * fade_out
    return Pcm(pcm.rate, 1, out)
