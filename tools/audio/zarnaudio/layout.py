"""Where the bank lives in the checkout and the numbers every clip is held to."""

from pathlib import Path

REPO = Path(__file__).resolve().parents[3]
SOURCES = REPO / "assets" / "Audio" / "Sources"
CLIPS = REPO / "assets" / "Audio" / "Clips"
NAMES = Path(__file__).resolve().parents[1] / "names.txt"
SCENE_NAMES = Path(__file__).resolve().parents[1] / "scene-sounds.txt"
PACKAGES = Path(__file__).resolve().parents[3] / "packages.txt"
SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")

RATE = 44100
# Every clip's highest sample stays below this (dBFS); the renderer aims a little lower so that the
# lossy encoding's overshoot still fits.
PEAK_LIMIT_DB = -1.0
PEAK_AIM_DB = -1.6
# Loudness, K-weighted RMS in dB: music over the whole track, effects over their loudest 100 ms.
MUSIC_TARGET_DB = -18.0
EFFECT_TARGET_DB = -13.0
LOUDNESS_TOLERANCE_DB = 1.5
OGG_QUALITY = 4


def _listed(path):
    lines = path.read_text().splitlines()
    return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


def expected_names():
    """Every sound with a source: the bank's names in the game's enumeration order, then the scenes' own."""
    return _listed(NAMES) + _listed(SCENE_NAMES)


def scene_names():
    """The sounds that scenes play from audio sources of their own."""
    return _listed(SCENE_NAMES)
