"""Finds the bank's sources: one recipe (*.sox) or score (*.abc) per sound name, anywhere below
assets/Audio/Sources/."""

from . import layout
from .effect_recipe import EffectRecipe
from .score import Score


def find_sources():
    """Maps each name to its source file; two sources for one name is an error."""
    found = {}
    for path in sorted(layout.SOURCES.rglob("*")):
        if path.suffix not in (".sox", ".abc") or not path.is_file():
            continue
        if path.stem in found:
            raise ValueError(f"two sources for {path.stem}: {found[path.stem]} and {path}")
        found[path.stem] = path
    return found


def load(path):
    return EffectRecipe(path) if path.suffix == ".sox" else Score(path)


def is_loop(path):
    source = load(path)
    return source.loops if isinstance(source, Score) else source.loop is not None


def group_of(path):
    source = load(path)
    if isinstance(source, Score):
        return "music" if source.loops else "effect"
    return "effect"


def level_of(path):
    return load(path).level_db
