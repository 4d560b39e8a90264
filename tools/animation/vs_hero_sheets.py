"""Writes the sheets of Zarn's two battle-worn stages from the grown Zarn's: the same body, pieces and pivots, in a
darker skin, with the scars, the torn crest and (for the herd's leader) the bone necklace that the fights left on him.

    python3 tools/animation/vs_hero_sheets.py

Draw the shared body in assets/art/Hero/Zarn3.svg and run this again; what the battles add is drawn here."""
import math, os, re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets'))
SOURCE = os.path.join(ROOT, 'art', 'Hero', 'Zarn3.svg')
OUT = os.path.join(ROOT, 'art', 'VS', 'Hero')

# The grown Zarn's colours and what each stage wears in their place.
PALETTES = {
    # the scarred veteran: the teal weathered deeper, the crest burnt darker
    4: {'#44ccb4': '#40a996', '#17848f': '#135860', '#1a8290': '#136577', '#0f5f6d': '#0a4352',
        '#1f878a': '#166d77', '#2aa29f': '#238b88', '#36b5a9': '#2e9d93', '#34b9a6': '#2f9f91',
        '#46a9a6': '#3b8f8c', '#a8f7e0': '#8fe0c8', '#0f6f7f': '#0a505e', '#0b5563': '#063b48',
        '#ffe6b0': '#eccf98', '#e8b67c': '#cf965e', '#ffb457': '#f09a42', '#f0702a': '#c24a1c',
        '#f59a23': '#e59a1c'},
    # the herd's leader: night-blue under the teal, a crest of gold and crimson, golden eyes
    5: {'#44ccb4': '#2fa59c', '#17848f': '#143f62', '#1a8290': '#185670', '#0f5f6d': '#0d304c',
        '#1f878a': '#15566c', '#2aa29f': '#1e7c88', '#36b5a9': '#2a938e', '#34b9a6': '#2a948d',
        '#46a9a6': '#397f95', '#a8f7e0': '#9de6d5', '#0f6f7f': '#0a344e', '#0b5563': '#05253a',
        '#ffe6b0': '#f5d9a0', '#e8b67c': '#d49556', '#ffb457': '#ffd55e', '#f0702a': '#d2302a',
        '#f59a23': '#ffc22e'},
}

# Crest spikes broken off or torn in a fight: (piece, the whole spike as the grown Zarn has it, the stub left).
TORN = [
    ('head', 'M78 -121L63 -138L58 -122Z', 'M78 -121L72 -127L68 -124L63 -130L58 -122Z'),
    ('head', 'M55 -120L34 -135L36 -112Z', 'M55 -120L46 -127L47 -122L34 -135L36 -112Z'),
    ('body', 'M2 -52L-20 -80L-20 -47Z', 'M2 -52L-8 -63L-11 -59L-15 -65L-20 -47Z'),
    ('tail1', 'M-76 -41L-95 -66L-97 -41Z', 'M-76 -41L-84 -51L-87 -48L-90 -54L-97 -41Z'),
]

def scar(x1, y1, x2, y2, w=2.4):
    """A healed slash: a pale lens with a dark edge, thickest in its middle."""
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy)
    nx, ny = -dy / n * w, dx / n * w
    d = 'M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fZ' % (x1, y1, mx + nx * 2, my + ny * 2, x2, y2,
                                                           mx - nx * 2, my - ny * 2, x1, y1)
    inner = 'M%.1f %.1fQ%.1f %.1f %.1f %.1f' % (x1 + dx * 0.12, y1 + dy * 0.12, mx + nx * 0.4, my + ny * 0.4,
                                             x2 - dx * 0.12, y2 - dy * 0.12)
    return ('<path d="%s" fill="#e79f98" stroke="#5e1f2b" stroke-width="2.6"/>'
            '<path d="%s" fill="none" stroke="#ffd9cc" stroke-width="1.6"/>' % (d, inner))

# What the fights left, piece by piece, drawn over the piece's own shading and under its outline.
SCARS = {
    # three claw marks across the near thigh
    'nearThigh': [(-16, -24, -4, 6), (-4, -28, 8, 4), (8, -30, 19, 0)],
    # a bite across the snout
    'head': [(112, -106, 121, -89), (123, -104, 131, -90)],
    # the old slash through the brow, over the eye
    'eye': [(61, -106, 71, -70)],
    'eyeShut': [(61, -106, 71, -70)],
    # one across the haunch, by the tail
    'body': [(-44, -26, -30, -4)],
}

# Where the leader's crest rows grow from, and how much.
CREST = {'head': (66, -96, 1.16), 'body': (2, -40, 1.14), 'tail1': (-74, -36, 1.1)}

def span(src, piece, n):
    """Start and end of the group of a rig piece."""
    start = src.index('<g id="zarn%d.%s"' % (n, piece))
    depth, i = 0, start
    for m in re.finditer(r'<g\b|</g>', src[start:]):
        depth += 1 if m.group(0) == '<g' else -1
        if depth == 0:
            return start, start + m.end()
    raise ValueError(piece)

def addToPiece(src, n, piece, svg, beforeOutline=True):
    s, e = span(src, piece, n)
    group = src[s:e]
    # the piece's outline is its last stroked shape; the scars go just under it
    closing = group.rindex('</g>')
    cut = closing
    if beforeOutline:
        m = list(re.finditer(r'\n\s*<(use|path)[^\n]*fill="none"/>\n', group[:closing]))
        if m: cut = m[-1].start() + 1
    return src[:s] + group[:cut] + '      ' + svg + '\n' + group[cut:] + src[e:]

CLIPS = {'nearThigh': 'inThigh', 'head': 'inHead', 'body': 'inBody'}

def necklace(n):
    """The bone necklace of the herd's leader: a hide cord round the throat with the teeth of those he beat."""
    p0, c, p1 = (30, -50), (60, -14), (86, -40)
    def at(t):
        return tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * d for a, b, d in zip(p0, c, p1))
    parts = ['<g id="zarn%d.necklace" data-pivot="50 -30" data-parent="zarn%d.neck">' % (n, n)]
    cord = 'M%d %dQ%d %d %d %d' % (p0 + c + p1)
    parts.append('  <path d="%s" fill="none" stroke-width="8"/>' % cord)
    parts.append('  <path d="%s" fill="none" stroke="#9a6638" stroke-width="3.6"/>' % cord)
    # teeth hang from the cord, the great one in the middle
    for t, size in ((0.42, 0.8), (0.56, 1.05), (0.7, 1.4), (0.84, 1.05)):
        x, y = at(t)
        L, W = 17 * size, 5.5 * size
        d = 'M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ' % (
            x - W, y, x - W, y + L * 0.6, x - W * 0.2, y + L * 0.9, x + W * 0.5, y + L,
            x + W * 0.4, y + L * 0.6, x + W, y + L * 0.3, x + W, y)
        parts.append('  <path d="%s" fill="url(#z%d-bone)" stroke-width="2.8"/>' % (d, n))
        parts.append('  <path d="M%.1f %.1fQ%.1f %.1f %.1f %.1f" fill="none" stroke="#fffaf0" stroke-width="1.8"/>' % (
            x - W * 0.45, y + 2, x - W * 0.5, y + L * 0.5, x - W * 0.05, y + L * 0.78))
        # a bead of bone on the cord between teeth
    for t in (0.35, 0.49, 0.63, 0.77, 0.91):
        x, y = at(t)
        parts.append('  <ellipse cx="%.1f" cy="%.1f" rx="3.6" ry="3" fill="#e9d2a6" stroke-width="2.2"/>' % (x, y))
    parts.append('</g>')
    return '\n    '.join(parts)

BONE = '''    <linearGradient id="z%d-bone" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#fff5dc"/>
      <stop offset="1" stop-color="#c9ad7e"/>
    </linearGradient>
'''

TITLES = {
    4: 'Zarn the scarred veteran (stage 4): the grown body, weathered darker, with the scars and the torn crest of his fights.',
    5: 'Zarn the herd\'s leader (stage 5): the veteran\'s scars in a night-blue skin, a crest of gold and crimson and a '
       'necklace of the teeth of those he beat.',
}

def sheet(n):
    src = open(SOURCE).read()
    src = src.replace('z3-', 'z%d-' % n).replace('zarn3.', 'zarn%d.' % n).replace('data-rig="Zarn3"', 'data-rig="VSZarn%d"' % n)
    for old, new in PALETTES[n].items():
        src = re.sub(re.escape(old), new, src, flags=re.I)
    # the header comment names where it comes from
    src = re.sub(r'<!-- Zarn grown up \(stage 3\).*?-->', '<!-- ' + TITLES[n] + '\n       Written by '
                 'tools/animation/vs_hero_sheets.py from the grown Zarn\'s sheet: the same pieces and pivots, so the '
                 'soles rest on y 95. -->', src, count=1, flags=re.S)
    for piece, whole, stub in TORN:
        s, e = span(src, piece, n)
        g = src[s:e]
        assert whole in g, (piece, whole)
        src = src[:s] + g.replace(whole, stub) + src[e:]
    for piece, cuts in SCARS.items():
        drawn = ''.join(scar(*c) for c in cuts)
        if piece in CLIPS:
            drawn = '<g clip-path="url(#z%d-%s)">%s</g>' % (n, CLIPS[piece], drawn)
        src = addToPiece(src, n, piece, drawn, beforeOutline=piece in CLIPS)
    if n == 5:
        # the leader carries a fuller crest: each row of spikes grows out from the skull and the back
        for piece, (cx, cy, k) in CREST.items():
            s, e = span(src, piece, n)
            g = src[s:e]
            m = re.search(r'<path d="[^"]*" fill="url\(#z5-crest\)"', g)
            grown = m.group(0).replace('<path ', '<path transform="translate(%g %g) scale(%g) translate(%g %g)" '
                                       % (cx, cy, k, -cx, -cy), 1)
            src = src[:s] + g.replace(m.group(0), grown, 1) + src[e:]
        src = src.replace('  </defs>', BONE % n + '  </defs>', 1)
        s, e = span(src, 'eyeShut', n)
        src = src[:e] + '\n\n    <!-- the bone necklace, round the throat and over the chest -->\n    ' + necklace(n) + src[e:]
    os.makedirs(OUT, exist_ok=True)
    open(os.path.join(OUT, 'Zarn%d.svg' % n), 'w').write(src)

if __name__ == '__main__':
    for n in (4, 5): sheet(n)
