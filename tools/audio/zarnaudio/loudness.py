"""Loudness as the bank measures it: RMS of the K-weighted signal (a 40 Hz high-pass and a +4 dB shelf
above 1.7 kHz, close to how broadcast loudness weighs a sound), in dB of full scale.

Music is measured over the whole track. An effect is measured over its loudest 100 ms, because a click
and a roar are heard by their loudest moment, not by their average over silence."""

import math

from .commands import run_text
from .pcm import Pcm

K_WEIGHTING = ["highpass", "40", "treble", "4", "1700"]
EFFECT_WINDOW_S = 0.1


def db(value):
    return 20.0 * math.log10(value) if value > 0 else -math.inf


def music_loudness(path):
    _, err = run_text(["sox", "-R", str(path), "-n"] + K_WEIGHTING + ["stats"])
    return _stat(err, "RMS lev dB")


def effect_loudness(path):
    pcm = Pcm.read(path, K_WEIGHTING)
    return windowed_max_rms_db(pcm, EFFECT_WINDOW_S)


def windowed_max_rms_db(pcm, window_s):
    """Highest RMS over any window of window_s (hop 10 ms), channels summed in power. A clip shorter than
    the window is measured whole."""
    ch = pcm.channels
    frames = pcm.frames
    if frames == 0:
        return -math.inf
    power = [0.0] * (frames + 1)
    s = pcm.samples
    acc = 0.0
    for i in range(frames):
        base = i * ch
        p = 0.0
        for c in range(ch):
            v = s[base + c]
            p += v * v
        acc += p / ch
        power[i + 1] = acc
    window = min(frames, max(1, int(window_s * pcm.rate)))
    hop = max(1, int(0.01 * pcm.rate))
    best = 0.0
    for start in range(0, frames - window + 1, hop):
        best = max(best, power[start + window] - power[start])
    best = max(best, power[frames] - power[frames - window])
    return 10.0 * math.log10(best / window) if best > 0 else -math.inf


def peak_db(path):
    _, err = run_text(["sox", "-R", str(path), "-n", "stats"])
    return _stat(err, "Pk lev dB")


def _stat(stats_text, label):
    for line in stats_text.splitlines():
        if line.startswith(label):
            value = line[len(label):].split()[0]
            return -math.inf if value == "-inf" else float(value)
    raise ValueError(f"sox stats gave no {label}")
