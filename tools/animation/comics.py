"""Writes the chapter comics' clips and controllers (assets/Animations/Cutscene).

Every comic "Cut_2".."Cut_8" shows its five panels one after another, each coming in its own way with a claw
scratch, the fallen boss's panel with his last cry and Zarn's with his roar, and then holds. A comic whose sheet
(assets/art/Comics/CutN.svg) is not there yet, or lacks a panel, plays the same motion without that picture; run
this again when a sheet lands.

    python3 tools/animation/comics.py
"""
import os, re, sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets'))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'Animations', 'Cutscene')
ART = os.path.join(ROOT, 'art', 'Comics')

CHAPTERS = range(2, 9)
PANELS = 5
# When each panel starts to come in (seconds into the comic), and how.
ENTRANCES = [(0.5, 'left'), (1.7, 'drop'), (3.0, 'right'), (4.3, 'left'), (5.5, 'right')]
LENGTH = 6.4
# The fallen boss cries out as his panel lands, Zarn roars in his.
CRIES = {1: (0.4, 'AnimatorPlaySoundRoar'), 2: (0.35, 'AnimatorPlaySoundRoar2')}


def keys(*ks):
    return '; '.join(' '.join(f'{v:g}' if isinstance(v, float) else str(v) for v in k) for k in ks)


def sprites_of(chapter):
    """The panel sprites a comic's sheet has, by panel number."""
    path = os.path.join(ART, f'Cut{chapter}.svg')
    if not os.path.exists(path):
        return {}
    text = open(path, encoding='utf-8').read()
    return {k: f'Comics/Cut{chapter}/slide{k}' for k in range(1, PANELS + 1) if re.search(rf'<g[^>]*\bid="slide{k}"', text)}


def panel_curves(k, t0, how):
    p = f'Slide{k}/Panel'
    a = lambda t: round(t0 + t, 3)
    fade = keys((0, 0, "step"), (a(0), 0), (a(0.12), 1))
    out = [f'  <curve path="{p}" property="color.a">{fade}</curve>',
           f'  <curve path="{p}/Shadow" property="color.a">{fade}</curve>']
    if how in ('left', 'right'):
        s = -1 if how == 'left' else 1
        out.append(f'  <curve path="{p}" property="x">{keys((0, 3.0 * s, "step"), (a(0), 3.0 * s, "out"), (a(0.32), -0.14 * s, "ease"), (a(0.5), 0))}</curve>')
        out.append(f'  <curve path="{p}" property="rotation">{keys((0, 5.0 * s, "step"), (a(0), 5.0 * s, "out"), (a(0.32), -1.2 * s, "ease"), (a(0.5), 0))}</curve>')
    else:
        out.append(f'  <curve path="{p}" property="y">{keys((0, 2.4, "step"), (a(0), 2.4, "in"), (a(0.28), 0))}</curve>')
        out.append(f'  <curve path="{p}" property="scale.y">{keys((0, 1.0), (a(0.28), 1.0, "out"), (a(0.36), 0.9, "ease"), (a(0.5), 1.03, "ease"), (a(0.6), 1.0))}</curve>')
        out.append(f'  <curve path="{p}" property="scale.x">{keys((0, 1.0), (a(0.28), 1.0, "out"), (a(0.36), 1.06, "ease"), (a(0.5), 0.98, "ease"), (a(0.6), 1.0))}</curve>')
    return out


def comic(chapter):
    sprites = sprites_of(chapter)
    lines = [f'<!-- The comic after chapter {chapter - 1}: the backdrop comes up, five panels come in one after another, then it holds.',
             '     Written by tools/animation/comics.py. -->' if sprites else
             f'     Its sheet Comics/Cut{chapter} is not drawn yet, so the panels come in empty. Written by tools/animation/comics.py. -->',
             f'<clip length="{LENGTH:g}">',
             f'  <curve path="Backdrop" property="color.a">{keys((0, 0, "ease"), (0.45, 1))}</curve>']
    for k in range(1, PANELS + 1):
        if k in sprites:
            lines.append(f'  <curve path="Slide{k}/Panel" property="sprite">0 {sprites[k]}</curve>')
    for k, (t0, how) in enumerate(ENTRANCES, start=1):
        lines += panel_curves(k, t0, how)
    # Zarn's roar shakes his panel.
    t0 = ENTRANCES[1][0] + CRIES[2][0]
    lines.append(f'  <curve path="Slide2/Panel" property="rotation">{keys((0, 0), (round(t0, 3), 0, "ease"), (round(t0 + 0.08, 3), 1.6, "ease"), (round(t0 + 0.16, 3), -1.4, "ease"), (round(t0 + 0.24, 3), 1.0, "ease"), (round(t0 + 0.32, 3), -0.6, "ease"), (round(t0 + 0.42, 3), 0))}</curve>')
    for k, (t0, how) in enumerate(ENTRANCES, start=1):
        lines.append(f'  <event time="{t0 + 0.02:g}" call="AnimatorPlaySoundSlide"/>')
        if k in CRIES:
            lines.append(f'  <event time="{round(t0 + CRIES[k][0], 3):g}" call="{CRIES[k][1]}"/>')
    lines.append('</clip>')
    return '\n'.join(lines) + '\n'


def hidden():
    lines = ['<!-- The comic before a chapter is chosen: the backdrop alone. Written by tools/animation/comics.py. -->',
             '<clip length="1">', '  <curve path="Backdrop" property="color.a">0 1</curve>']
    lines += [f'  <curve path="Slide{k}/{part}" property="color.a">0 0</curve>' for k in range(1, PANELS + 1)
              for part in ('Panel', 'Panel/Shadow')]
    return '\n'.join(lines + ['</clip>']) + '\n'


def controller():
    states = '\n'.join(f'    <state name="Cut_{c}" clip="Cut_{c}"/>' for c in CHAPTERS)
    return f'''<!-- The chapter comic: one state per comic, named "Cut_" and the number of the chapter to come, which the
     cutscene plays; until then the backdrop alone. Written by tools/animation/comics.py. -->
<controller>
  <layer name="Comic" default="Hidden">
    <state name="Hidden" clip="Hidden"/>
{states}
  </layer>
</controller>
'''


def skip_button():
    return {
        'SkipButton.xml': '''<!-- The comic's continue button: it pops up, breathes while it waits, and sinks and fades when the player
     goes on ("End"). Written by tools/animation/comics.py. -->
<controller>
  <trigger name="End"/>
  <layer name="Button" default="SkipShow">
    <state name="SkipShow" clip="SkipShow"/>
    <state name="SkipIdle" clip="SkipIdle"/>
    <state name="SkipEnd" clip="SkipEnd"/>
    <transition from="SkipShow" to="SkipIdle" exit="1"/>
    <transition from="SkipShow" to="SkipEnd" when="End"/>
    <transition from="SkipIdle" to="SkipEnd" when="End"/>
  </layer>
</controller>
''',
        'SkipShow.xml': '''<clip length="0.35">
  <curve path="." property="scale">0 0.2 out; 0.22 1.12 ease; 0.35 1</curve>
  <curve path="." property="color.a">0 0; 0.1 1</curve>
  <curve path="Glyph" property="color.a">0 0; 0.1 1</curve>
  <curve path="Glyph" property="x">0 0</curve>
</clip>
''',
        'SkipIdle.xml': '''<clip length="1.2" loop="true">
  <curve path="." property="scale">0 1 ease; 0.6 1.07 ease; 1.2 1</curve>
  <curve path="." property="color.a">0 1</curve>
  <curve path="Glyph" property="color.a">0 1</curve>
  <curve path="Glyph" property="x">0 0 ease; 0.6 0.08 ease; 1.2 0</curve>
</clip>
''',
        'SkipEnd.xml': '''<clip length="0.4">
  <curve path="." property="scale">0 1 out; 0.08 0.86 ease; 0.4 0.7</curve>
  <curve path="." property="color.a">0 1; 0.12 1 ease; 0.4 0</curve>
  <curve path="Glyph" property="color.a">0 1; 0.12 1 ease; 0.4 0</curve>
  <curve path="Glyph" property="x">0 0 out; 0.1 0.16 ease; 0.4 0.3</curve>
</clip>
''',
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {'Cutscene.xml': controller(), 'Hidden.xml': hidden()}
    files.update({f'Cut_{c}.xml': comic(c) for c in CHAPTERS})
    files.update(skip_button())
    for name, text in files.items():
        with open(os.path.join(OUT, name), 'w', encoding='utf-8') as f:
            f.write(text)
    missing = [f'Cut{c}' for c in CHAPTERS if len(sprites_of(c)) < PANELS]
    if missing:
        print('comics not drawn whole yet:', ', '.join(missing))


if __name__ == '__main__':
    main()
