"""A rough fundamental frequency of a voiced sound, enough to tell a hatchling's squeal from a grown roar."""

import statistics

from .pcm import Pcm

ANALYSIS_RATE = 8000


def median_pitch_hz(path, low_hz=40.0, high_hz=1000.0, frame_s=0.05):
    """Median of the per-frame autocorrelation pitch over the frames within 12 dB of the loudest one;
    None when no frame is clearly periodic."""
    pcm = Pcm.read(path, ["lowpass", "1800"], channels=1, rate=ANALYSIS_RATE)
    s = pcm.samples
    n = int(frame_s * ANALYSIS_RATE)
    frames = [s[i:i + n] for i in range(0, len(s) - n, n // 2)]
    if not frames:
        return None
    energies = [sum(v * v for v in f) for f in frames]
    loudest = max(energies)
    lo, hi = max(2, int(ANALYSIS_RATE / high_hz)), int(ANALYSIS_RATE / low_hz)
    found = []
    for frame, energy in zip(frames, energies):
        if energy < loudest / 16 or energy == 0:
            continue
        lag = _yin_lag(frame, lo, min(hi, n // 2))
        if lag:
            found.append(ANALYSIS_RATE / lag)
    return statistics.median(found) if found else None


def _yin_lag(frame, lo, hi, threshold=0.3):
    """The first lag whose cumulative-mean-normalised difference dips below threshold (the YIN method)."""
    n = len(frame) - hi
    diff = [0.0] * (hi + 1)
    for lag in range(1, hi + 1):
        diff[lag] = sum((frame[i] - frame[i + lag]) ** 2 for i in range(n))
    running = 0.0
    normalised = [1.0] * (hi + 1)
    for lag in range(1, hi + 1):
        running += diff[lag]
        normalised[lag] = diff[lag] * lag / running if running > 0 else 1.0
    for lag in range(lo, hi):
        if normalised[lag] < threshold and normalised[lag] <= normalised[lag + 1]:
            return lag
    best = min(range(lo, hi + 1), key=lambda k: normalised[k])
    return best if normalised[best] < 0.5 else None
