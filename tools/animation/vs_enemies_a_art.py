"""Draws the sheets of the first four battle enemies (assets/art/VS/Enemies/Enemy1..4.svg): the young raptors of the
pack, the great python of the river, the giant scorpion of the dunes and the scarred raptor chief. Each creature is a
rig drawn assembled, facing left, its origin on the ground under it; vs_enemies_a.py poses the rigs.

    python3 tools/animation/vs_enemies_a_art.py
"""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets'))
OUT = os.path.join(ROOT, 'art', 'VS', 'Enemies')
INK = '#2b1418'


def grad(gid, top, bottom, y1, y2):
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%g" x2="0" y2="%g">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (gid, y1, y2, top, bottom))


SCALE = [1.0]  # the drawing's size in the sheet: pieces are drawn in design units and scaled by this


def piece(pid, pivot, body, parent=None, hidden=False):
    s = SCALE[0]
    attrs = 'id="%s" data-pivot="%g %g"' % (pid, round(pivot[0] * s, 2), round(pivot[1] * s, 2))
    if s != 1: body = '<g transform="scale(%g)">%s</g>' % (s, body)
    if parent: attrs += ' data-parent="%s"' % parent
    if hidden: attrs += ' data-hidden="true"'
    return '    <g %s>\n      %s\n    </g>' % (attrs, body.strip().replace('\n', '\n      '))


def shadowGrad(gid):
    return ('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="%s" stop-opacity=".42"/>'
            '<stop offset=".6" stop-color="%s" stop-opacity=".26"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (gid, INK, INK, INK))


def shadow(pid, cx, rx, ry, gid):
    """The shadow a creature casts on the ground under it: a piece of its own, drawn first, that the clips slide
    along under the body."""
    return piece(pid, (cx, 0), '<ellipse cx="%g" cy="0" rx="%g" ry="%g" fill="url(#%s)" stroke="none"/>' % (cx, rx, ry, gid))


def sheet(viewbox, scale, comment, defs, rigs):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s" data-scale="%g">\n  <!-- %s -->\n  <defs>\n    %s\n  </defs>\n%s\n</svg>\n'
            % (viewbox, scale, comment, '\n    '.join(defs), '\n'.join(rigs)))


def rig(name, stroke, pieces, note):
    return ('  <!-- %s -->\n  <g data-rig="%s" data-pivot="0 0" stroke="%s" stroke-width="%g" stroke-linejoin="round" '
            'stroke-linecap="round">\n%s\n  </g>' % (note, name, INK, stroke, '\n'.join(pieces)))


# ------------------------------------------------------------------------------------------------------- raptor

def raptor(p, chief=False):
    """A raptor facing left, feet on y 0: 2 units tall at its head. `p` prefixes its ids. The chief is the same
    animal grown old: a rust crest of quills, heavy brow, three scars over the eye, a torn tail and darker hide."""
    if chief:
        skin, skinDark, far, farDark = '#8e89bd', '#4f4a7c', '#5a5586', '#3a3562'
        light, stripe, quill, quillLight = '#c2bee6', '#3f3a66', '#d0583c', '#f59a6a'
        sw = 4.6 / 1.55
    else:
        skin, skinDark, far, farDark = '#aaa6d6', '#67619a', '#6b6698', '#4b467a'
        light, stripe, quill, quillLight = '#d6d3f2', '#4d4878', '#e8874a', '#ffc08a'
        sw = 4.6
    belly, bellyDark, claw = '#efe0c0', '#cdb88e', '#fff6e0'
    defs = [
        grad(p + 'skin', skin, skinDark, -200, -60),
        grad(p + 'leg', skin, skinDark, -110, 0),
        grad(p + 'far', far, farDark, -110, 0),
        '<path id="%sbodyShape" d="M-50 -108C-48 -128 -16 -138 14 -134C44 -130 62 -116 62 -100C62 -82 44 -70 14 -70C-16 -70 -44 -78 -52 -94Z"/>' % p,
        '<clipPath id="%sinBody"><use href="#%sbodyShape"/></clipPath>' % (p, p),
        '<path id="%sheadShape" d="M-46 -172C-44 -192 -68 -200 -90 -194L-130 -178C-140 -174 -140 -162 -132 -160L-78 -154C-60 -152 -46 -160 -46 -172Z"/>' % p,
        '<clipPath id="%sinHead"><use href="#%sheadShape"/></clipPath>' % (p, p),
        '<path id="%sthigh" d="M-4 -100C-6 -120 34 -122 38 -100C40 -82 22 -62 6 -58C-8 -56 -10 -74 -4 -100Z"/>' % p,
        '<path id="%sshin" d="M-10 -62C-8 -74 8 -72 10 -64L24 -32C27 -22 12 -16 8 -26Z"/>' % p,
        '<path id="%sfoot" d="M8 -32C14 -38 28 -32 24 -22L14 -7C19 -5 19 0 12 0L-22 0C-30 0 -30 -8 -22 -8L2 -10Z"/>' % p,
        '<path id="%sfootClaws" d="M-22 -8L-32 -4L-24 0ZM-8 -9L-16 -5L-9 -2Z"/>' % p,
        '<path id="%ssickle" d="M4 -9C-2 -22 -12 -26 -20 -22C-10 -20 -4 -16 -2 -8Z"/>' % p,
        '<path id="%sarm" d="M-38 -112C-46 -104 -54 -94 -58 -84L-50 -80C-44 -88 -36 -96 -26 -102Z"/>' % p,
        '<path id="%shand" d="M-58 -84L-68 -82L-60 -78ZM-55 -80L-62 -74L-54 -75Z"/>' % p,
    ]
    defs.append(shadowGrad(p + 'shadow'))
    P = [shadow(p[:-1] + '.shadow', 20, 130, 16, p + 'shadow')]
    # far leg and arm, behind the body
    P.append(piece(p[:-1] + '.farThigh', (34, -92), '<g transform="translate(18 0)"><use href="#%sthigh" fill="url(#%sfar)"/></g>' % (p, p), p[:-1] + '.body'))
    P.append(piece(p[:-1] + '.farShin', (18, -60), '<g transform="translate(18 0)"><use href="#%sshin" fill="url(#%sfar)"/></g>' % (p, p), p[:-1] + '.farThigh'))
    P.append(piece(p[:-1] + '.farFoot', (34, -26), '<g transform="translate(18 0)"><use href="#%sfoot" fill="url(#%sfar)"/><use href="#%sfootClaws" fill="%s" stroke-width="2.5"/><use href="#%ssickle" fill="%s" stroke-width="3"/></g>' % (p, p, p, bellyDark, p, bellyDark), p[:-1] + '.farShin'))
    P.append(piece(p[:-1] + '.farArm', (-22, -106), '<g transform="translate(8 -2)"><use href="#%sarm" fill="%s"/><use href="#%shand" fill="%s" stroke-width="2.5"/></g>' % (p, far, p, bellyDark), p[:-1] + '.body'))
    # the tail in three pieces, outlined only along its edges so that the joints do not show
    tailEnd = ('M144 -132C160 -138 176 -148 190 -164C184 -140 168 -120 142 -110Z' if not chief else
               'M144 -132C156 -136 166 -142 172 -150L176 -140L184 -146C176 -126 162 -116 142 -110Z')
    tails = [
        ('tail1', (50, -104), 'M40 -124C60 -126 80 -126 100 -126L100 -104C80 -102 62 -96 44 -86Z', 'M40 -124C60 -126 80 -126 100 -126M100 -104C80 -102 62 -96 44 -86',
         'M60 -124l-6 12M78 -125l-6 13M94 -125l-5 12', '.body'),
        ('tail2', (98, -114), 'M96 -126C114 -127 130 -129 146 -132L144 -110C128 -108 112 -106 96 -104Z', 'M96 -126C114 -127 130 -129 146 -132M144 -110C128 -108 112 -106 96 -104',
         'M112 -127l-4 11M128 -129l-4 11', '.tail1'),
        ('tail3', (144, -121), tailEnd, tailEnd[:-1], 'M158 -137l-4 9', '.tail2'),
    ]
    for name, pv, shape, edge, stripes, parent in tails:
        body = '<path d="%s" fill="url(#%sskin)"%s/>' % (shape, p, ' stroke="none"' if edge else '')
        body += '\n<path d="%s" fill="none" stroke="%s" stroke-width="%g"/>' % (stripes, stripe, 5)
        if edge: body += '\n<path d="%s" fill="none"/>' % edge
        body += '\n<path d="%s" fill="none" stroke="%s" stroke-width="3" opacity=".8"/>' % (
            {'tail1': 'M46 -118C66 -121 84 -121 98 -121', 'tail2': 'M100 -121C116 -122 130 -124 142 -126', 'tail3': 'M148 -128C160 -132 170 -138 178 -146'}[name], light)
        P.append(piece(p[:-1] + '.' + name, pv, body, p[:-1] + parent))
    # the body: hide, cream belly, stripes, a highlight along the back
    body = '<use href="#%sbodyShape" fill="url(#%sskin)" stroke="none"/>' % (p, p)
    body += '\n<g clip-path="url(#%sinBody)" stroke="none">' % p
    body += '<path d="M-60 -96C-30 -78 20 -76 70 -92V-60H-60Z" fill="%s"/>' % belly
    body += '<path d="M-60 -84C-30 -70 20 -70 70 -80V-60H-60Z" fill="%s"/>' % bellyDark
    body += '<path d="M-20 -136l-6 22M0 -138l-4 24M20 -136l-2 22M40 -130l0 20" stroke="%s" stroke-width="7" fill="none"/>' % stripe
    if chief:
        body += '<path d="M-30 -118l26 -10M-26 -110l26 -10" stroke="#f6c2b4" stroke-width="4" fill="none"/>'
    body += '</g>\n<use href="#%sbodyShape" fill="none"/>' % p
    body += '\n<path d="M-30 -126C-8 -134 20 -134 44 -124" fill="none" stroke="%s" stroke-width="4"/>' % light
    P.append(piece(p[:-1] + '.body', (14, -96), body))
    # the near leg
    P.append(piece(p[:-1] + '.nearThigh', (16, -92), '<use href="#%sthigh" fill="url(#%sleg)"/>\n<path d="M4 -108C12 -114 24 -114 30 -108" fill="none" stroke="%s" stroke-width="3.5"/>' % (p, p, light), p[:-1] + '.body'))
    P.append(piece(p[:-1] + '.nearShin', (0, -60), '<use href="#%sshin" fill="url(#%sleg)"/>' % (p, p), p[:-1] + '.nearThigh'))
    P.append(piece(p[:-1] + '.nearFoot', (16, -26), '<use href="#%sfoot" fill="url(#%sleg)"/>\n<use href="#%sfootClaws" fill="%s" stroke-width="2.5"/>\n<use href="#%ssickle" fill="%s" stroke-width="3"/>' % (p, p, p, claw, p, claw), p[:-1] + '.nearShin'))
    # the neck, outlined along its sides, with a cream throat
    neck = '<path d="M-56 -100C-66 -120 -70 -142 -74 -160L-48 -168C-48 -148 -40 -128 -22 -112Z" fill="url(#%sskin)" stroke="none"/>' % p
    neck += '\n<path d="M-58 -104C-66 -122 -70 -140 -72 -156L-62 -158C-60 -140 -56 -122 -48 -108Z" fill="%s" stroke="none"/>' % belly
    neck += '\n<path d="M-56 -100C-66 -120 -70 -142 -74 -160M-48 -168C-48 -148 -40 -128 -22 -112" fill="none"/>'
    neck += '\n<path d="M-46 -150l10 -4M-40 -134l10 -4" stroke="%s" stroke-width="5" fill="none"/>' % stripe
    if chief:
        neck += '\n<path d="M-46 -166C-30 -170 -22 -160 -18 -150C-30 -152 -38 -156 -46 -156ZM-40 -146C-26 -148 -16 -138 -12 -126C-24 -130 -32 -134 -40 -136Z" fill="%s"/>' % quill
    P.append(piece(p[:-1] + '.neck', (-36, -110), neck, p[:-1] + '.body'))
    # the jaw, behind the head, with its teeth
    jaw = '<path d="M-62 -162L-128 -162C-134 -156 -130 -148 -120 -147L-74 -144C-62 -144 -56 -152 -62 -162Z" fill="%s"/>' % belly
    jaw += '\n<path d="M-118 -160l3 -7l3 7M-104 -160l3 -7l3 7M-90 -160l3 -7l3 7M-76 -160l3 -6l3 6" fill="%s" stroke-width="2"/>' % claw
    jaw += '\n<path d="M-120 -150C-104 -148 -86 -147 -72 -148" fill="none" stroke="%s" stroke-width="3"/>' % bellyDark
    P.append(piece(p[:-1] + '.jaw', (-62, -156), jaw, p[:-1] + '.head'))
    # the head: skull, shadowed jaw line, teeth of the upper jaw, nostril, brow
    head = ''
    if chief:
        head += '<path d="M-52 -176C-40 -196 -22 -204 -4 -204C-16 -194 -24 -184 -30 -172ZM-56 -186C-50 -210 -34 -224 -16 -230C-24 -214 -30 -200 -36 -184ZM-66 -192C-66 -214 -56 -232 -42 -242C-44 -224 -46 -208 -48 -192Z" fill="%s"/>' % quill
        head += '\n<path d="M-46 -184l24 -14M-52 -196l20 -22M-60 -200l10 -28" fill="none" stroke="%s" stroke-width="3"/>' % quillLight
    else:
        head += '<path d="M-50 -180C-42 -192 -32 -196 -20 -196C-28 -188 -34 -180 -38 -172ZM-60 -188C-58 -202 -48 -212 -36 -216C-40 -204 -44 -194 -46 -184Z" fill="%s"/>' % quill
    head += '\n<path d="M-126 -160l3 6l3 -6M-112 -158l3 6l3 -6M-98 -157l3 6l3 -6M-84 -156l3 5l3 -5" fill="%s" stroke-width="2"/>' % claw
    head += '\n<use href="#%sheadShape" fill="url(#%sskin)" stroke="none"/>' % (p, p)
    head += '\n<g clip-path="url(#%sinHead)" stroke="none"><path d="M-150 -166C-110 -160 -70 -158 -40 -166V-140H-150Z" fill="%s" opacity=".55"/>' % (p, stripe)
    head += '<path d="M-70 -200l-4 16M-56 -198l-2 14" stroke="%s" stroke-width="5" fill="none"/></g>' % stripe
    head += '\n<use href="#%sheadShape" fill="none"/>' % p
    head += '\n<path d="M-118 -182C-100 -190 -80 -194 -62 -190" fill="none" stroke="%s" stroke-width="4"/>' % light
    head += '\n<path d="M-126 -172q5 -3 8 1" fill="none" stroke-width="3"/>'
    if chief:
        head += '\n<path d="M-100 -196l10 30M-88 -198l9 28M-76 -196l7 22" fill="none" stroke="#f6c2b4" stroke-width="5.5"/>'
        head += '\n<path d="M-100 -196l10 30M-88 -198l9 28M-76 -196l7 22" fill="none" stroke-width="1.6"/>'
    P.append(piece(p[:-1] + '.head', (-62, -164), head, p[:-1] + '.neck'))
    # eyes: open (a fierce yellow eye under a brow), shut, and knocked out
    if chief:
        eye = '<circle cx="-84" cy="-178" r="6.5" fill="#ffd23f" stroke-width="3"/>\n<ellipse cx="-85" cy="-178" rx="1.8" ry="4.5" fill="%s" stroke="none"/>' % INK
        eye += '\n<path d="M-100 -186C-90 -192 -76 -190 -68 -182" fill="none" stroke-width="6"/>'
    else:
        eye = '<circle cx="-84" cy="-178" r="8.5" fill="#fffaf0" stroke-width="3"/>\n<circle cx="-87" cy="-178" r="5" fill="#e8a020" stroke="none"/>'
        eye += '\n<circle cx="-88" cy="-178" r="2.6" fill="%s" stroke="none"/>\n<circle cx="-86" cy="-181" r="1.4" fill="#fff" stroke="none"/>' % INK
        eye += '\n<path d="M-98 -188C-90 -192 -78 -190 -72 -184" fill="none" stroke-width="4.5"/>'
    P.append(piece(p[:-1] + '.eye', (-84, -178), eye, p[:-1] + '.head'))
    P.append(piece(p[:-1] + '.eyeShut', (-84, -178), '<path d="M-93 -178C-88 -173 -80 -173 -75 -178" fill="none" stroke-width="3.5"/>\n<path d="M-98 -186C-90 -190 -78 -188 -72 -182" fill="none" stroke-width="4.5"/>', p[:-1] + '.head', hidden=True))
    P.append(piece(p[:-1] + '.eyeDead', (-84, -178), '<path d="M-90 -184L-78 -172M-78 -184L-90 -172" fill="none" stroke-width="4"/>', p[:-1] + '.head', hidden=True))
    # the near arm, folded, claws out
    P.append(piece(p[:-1] + '.nearArm', (-32, -108), '<use href="#%sarm" fill="url(#%sleg)"/>\n<use href="#%shand" fill="%s" stroke-width="2.5"/>' % (p, p, p, claw), p[:-1] + '.body'))
    return defs, P, sw


def raptorSheet(number, rigs, comment, scale):
    defs, pieces = [], []
    for name, prefix, chief, note in rigs:
        d, P, sw = raptor(prefix, chief)
        defs += d
        pieces.append(rig(name, sw, P, note))
    return sheet('-150 -250 360 272', scale, comment, defs, pieces)


# ------------------------------------------------------------------------------------------------------- python

REAR = 'M-150 -150C-160 -220 -60 -262 60 -258C170 -254 236 -210 226 -148C220 -110 180 -100 150 -120C156 -170 100 -196 30 -196C-50 -196 -110 -170 -104 -128C-124 -118 -146 -128 -150 -150Z'
MID = 'M-200 -70C-214 -150 -100 -196 30 -194C160 -192 240 -150 232 -84C228 -46 200 -34 170 -52C180 -110 110 -134 30 -134C-60 -134 -140 -114 -146 -62C-170 -50 -196 -54 -200 -70Z'


def python():
    """The great python of the river: three heavy coils heaped on the bank, a long neck rising from the front coil
    in an S and a broad head held high over it, facing left. About 4.2 units tall, 4.6 wide."""
    sk = 'url(#py-skin)'
    SCALE[0] = 0.88
    belly, bellyDark, patch, light = '#f2e6b0', '#d2c184', '#3d6a24', '#c8e88a'
    defs = [
        grad('py-skin', '#8fbf4a', '#4f7f2c', -420, 0),
        grad('py-coil', '#86b644', '#46742a', -200, 0),
        grad('py-back', '#6f9e3c', '#3d6424', -260, -60),
        '<clipPath id="py-inRear"><path d="%s"/></clipPath>' % REAR,
        '<clipPath id="py-inMid"><path d="%s"/></clipPath>' % MID,
    ]
    def diamonds(pts, r=11):
        return ''.join('M%g %gl%g %gl%g %gl%g %gZ' % (x - r, y, r, -r * 0.6, r, r * 0.6, -r, r * 0.6) for x, y in pts)
    defs.append(shadowGrad('py-shadow'))
    P = [shadow('python.shadow', 10, 270, 24, 'py-shadow')]
    # the rear coil, high on the heap, the tail tip hanging off its right
    rear = '<path d="M-150 -150C-160 -220 -60 -262 60 -258C170 -254 236 -210 226 -148C220 -110 180 -100 150 -120C156 -170 100 -196 30 -196C-50 -196 -110 -170 -104 -128C-124 -118 -146 -128 -150 -150Z" fill="url(#py-back)"/>'
    rear += '\n<path d="%s" fill="%s" stroke="none"/>' % (diamonds([(-100, -212), (-30, -238), (50, -244), (130, -230), (192, -196)]), patch)
    rear += '\n<path d="M-120 -190C-80 -230 40 -252 150 -222" fill="none" stroke="%s" stroke-width="5" opacity=".7"/>' % light
    # the shade the middle coil casts where it lies against this one
    rear += '\n<path d="M-150 -150C-120 -196 60 -214 206 -160" fill="none" stroke="#24401a" stroke-width="22" opacity=".35" clip-path="url(#py-inRear)"/>'
    rear += '\n<path d="M212 -120C240 -110 258 -86 250 -58C244 -80 230 -96 206 -104Z" fill="url(#py-back)" stroke-width="4"/>'
    P.append(piece('python.rearCoil', (40, -160), rear, 'python.midCoil'))
    # the middle coil
    mid = '<path d="M-200 -70C-214 -150 -100 -196 30 -194C160 -192 240 -150 232 -84C228 -46 200 -34 170 -52C180 -110 110 -134 30 -134C-60 -134 -140 -114 -146 -62C-170 -50 -196 -54 -200 -70Z" fill="url(#py-coil)"/>'
    mid += '\n<path d="%s" fill="%s" stroke="none"/>' % (diamonds([(-160, -120), (-90, -166), (-10, -182), (70, -180), (150, -160), (206, -120)]), patch)
    mid += '\n<path d="M-176 -110C-130 -164 40 -196 190 -146" fill="none" stroke="%s" stroke-width="6" opacity=".8"/>' % light
    # the shade the front coil casts where it lies against this one
    mid += '\n<path d="M-196 -76C-140 -122 80 -138 224 -84" fill="none" stroke="#24401a" stroke-width="22" opacity=".35" clip-path="url(#py-inMid)"/>'
    P.append(piece('python.midCoil', (20, -110), mid, 'python.frontCoil'))
    # the front coil on the ground, belly scales showing along its lower edge
    front = '<path d="M-224 0C-240 -70 -140 -120 10 -120C160 -120 250 -80 236 -20C232 0 210 6 180 6L-200 6C-214 6 -222 4 -224 0Z" fill="url(#py-coil)"/>'
    front += '\n<path d="M-214 -16C-120 -8 100 -6 230 -18C228 -4 214 6 180 6L-200 6C-210 6 -216 -4 -214 -16Z" fill="%s" stroke="none"/>' % belly
    front += '\n<path d="M-160 -12v16M-110 -10v16M-60 -9v15M-10 -9v15M40 -9v15M90 -10v16M140 -12v16M190 -15v17" fill="none" stroke="%s" stroke-width="3"/>' % bellyDark
    front += '\n<path d="M-214 -16C-120 -8 100 -6 230 -18" fill="none" stroke-width="4"/>'
    front += '\n<path d="%s" fill="%s" stroke="none"/>' % (diamonds([(-170, -58), (-100, -92), (-20, -104), (60, -104), (140, -90), (200, -56)], 12), patch)
    front += '\n<path d="M-196 -60C-150 -100 0 -124 180 -92" fill="none" stroke="%s" stroke-width="6" opacity=".8"/>' % light
    P.append(piece('python.frontCoil', (0, -40), front))
    # the neck in three pieces, from behind the front coil's left up to the head: tubes outlined along their sides,
    # each with a round cap at its upper end drawn under its own fill, so that a bent joint keeps its outline
    import math
    necks = [
        ('neck1', (-150, -60), (-196, -170), 84, 'python.frontCoil'),
        ('neck2', (-196, -170), (-184, -280), 76, 'python.neck1'),
        ('neck3', (-184, -280), (-214, -370), 68, 'python.neck2'),
    ]
    neckPieces = []
    for i, (name, a, b, w, parent) in enumerate(necks):
        w2 = necks[i + 1][3] if i + 1 < len(necks) else w
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy)
        ux, uy = -dy / L, dx / L
        pa, pb = (ux * w / 2, uy * w / 2), (ux * w2 / 2, uy * w2 / 2)
        left = 'M%g %gL%g %g' % (a[0] + pa[0], a[1] + pa[1], b[0] + pb[0], b[1] + pb[1])
        right = 'M%g %gL%g %g' % (a[0] - pa[0], a[1] - pa[1], b[0] - pb[0], b[1] - pb[1])
        tube = 'M%g %gL%g %gL%g %gL%g %gZ' % (a[0] + pa[0], a[1] + pa[1], b[0] + pb[0], b[1] + pb[1], b[0] - pb[0], b[1] - pb[1], a[0] - pa[0], a[1] - pa[1])
        body = '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (b[0], b[1], w2 / 2, sk)
        body += '\n<path d="%s" fill="%s" stroke="none"/>' % (tube, sk)
        f = 0.62
        body += '\n<path d="M%g %gL%g %g" fill="none" stroke="%s" stroke-width="%g"/>' % (a[0] - pa[0] * f, a[1] - pa[1] * f, b[0] - pb[0] * f, b[1] - pb[1] * f, belly, w * 0.3)
        body += '\n<path d="%s%s" fill="none"/>' % (left, right)
        mx, my = (a[0] + b[0]) / 2 + pa[0] * 0.3, (a[1] + b[1]) / 2 + pa[1] * 0.3
        body += '\n<path d="%s" fill="%s" stroke="none"/>' % (diamonds([(mx, my)], 12), patch)
        neckPieces.append(piece('python.' + name, a, body, parent))
    P.insert(3, neckPieces[0])
    P += neckPieces[1:]
    # the jaw, behind the head, with the fangs; the head is half again as big as the neck's top, broad and flat
    hx, hy = -214, -370
    jaw = '<path d="M-222 -364L-318 -350C-328 -342 -322 -330 -310 -330L-232 -336C-216 -338 -210 -354 -222 -364Z" fill="%s"/>' % belly
    jaw += '\n<path d="M-306 -348l5 -13l5 13M-282 -351l4 -9l4 9M-258 -354l4 -9l4 9" fill="#fff6e0" stroke-width="2.2"/>'
    jaw += '\n<path d="M-306 -336C-284 -336 -256 -338 -234 -341" fill="none" stroke="%s" stroke-width="3.5"/>' % bellyDark
    P.append(piece('python.jaw', (-220, -356), jaw, 'python.head'))
    P.append(piece('python.tongue', (-322, -352), '<path d="M-320 -352L-352 -348L-366 -360M-352 -348L-364 -336" fill="none" stroke="#e0606e" stroke-width="5"/>', 'python.head', hidden=True))
    head = '<path d="M-180 -372C-176 -408 -218 -420 -262 -410C-300 -400 -326 -384 -330 -366C-332 -354 -324 -346 -310 -346L-228 -350C-200 -350 -182 -356 -180 -372Z" fill="%s"/>' % sk
    head += '\n<path d="M-312 -348L-228 -352C-204 -352 -188 -358 -183 -368C-204 -360 -256 -358 -312 -356Z" fill="%s" stroke="none"/>' % belly
    head += '\n<path d="M-312 -348L-228 -352C-204 -352 -188 -358 -183 -368" fill="none" stroke-width="3"/>'
    head += '\n<path d="%s" fill="%s" stroke="none"/>' % (diamonds([(-222, -396), (-194, -382), (-246, -404)], 9), patch)
    head += '\n<path d="M-298 -392C-274 -406 -242 -412 -214 -404" fill="none" stroke="%s" stroke-width="5"/>' % light
    head += '\n<path d="M-318 -372q5 -4 9 0M-296 -356v0M-282 -356v0M-268 -357v0" fill="none" stroke-width="3.5"/>'
    P.append(piece('python.head', (hx, hy), head, 'python.neck3'))
    eye = '<circle cx="-270" cy="-384" r="10" fill="#ffd23f" stroke-width="3.2"/>\n<ellipse cx="-271" cy="-384" rx="2.5" ry="7.5" fill="%s" stroke="none"/>' % INK
    eye += '\n<path d="M-292 -394C-278 -404 -258 -402 -246 -392" fill="none" stroke-width="6"/>'
    P.append(piece('python.eye', (-270, -384), eye, 'python.head'))
    P.append(piece('python.eyeShut', (-270, -384), '<path d="M-281 -384C-275 -378 -265 -378 -259 -384" fill="none" stroke-width="4"/>\n<path d="M-292 -394C-278 -402 -258 -400 -246 -390" fill="none" stroke-width="6"/>', 'python.head', hidden=True))
    P.append(piece('python.eyeDead', (-270, -384), '<path d="M-279 -393L-261 -375M-261 -393L-279 -375" fill="none" stroke-width="5"/>', 'python.head', hidden=True))
    note = 'Coiled on the bank, the head raised over the coils, facing left; the rig\'s origin is on the ground under the heap.'
    SCALE[0] = 1.0
    return sheet('-340 -390 600 415', 1, 'The great python of the river, the boss of Nigeria\'s battles: a heap of green coils with dark diamonds and a cream belly, as the comic after its fall shows it.',
                 defs, [rig('VSEnemy2', 4.8 / 0.88, P, note)])


# ------------------------------------------------------------------------------------------------------ scorpion

def scorpion():
    """The giant scorpion of the dunes: a plated rust body low on eight legs, two great pincers held out to the left
    and a tail of five rounded segments arched over its back with the sting poised. About 3.6 tall, 4.6 wide."""
    shell, shellDark, legC, legD = '#dc6430', '#7e2a16', '#9a3a1a', '#4e1e10'
    light, plate, sting = '#ffd890', '#7a3018', '#3a1a12'
    defs = [
        grad('sc-shell', shell, shellDark, -200, -40),
        grad('sc-tail', shell, shellDark, -380, -120),
        grad('sc-leg', legC, legD, -140, 0),
        grad('sc-far', '#7a3018', '#3a160e', -140, 0),
        '<path id="sc-bodyShape" d="M-120 -96C-124 -140 -70 -164 10 -164C90 -164 150 -146 156 -108C160 -78 120 -60 20 -60C-70 -60 -118 -70 -120 -96Z"/>',
        '<clipPath id="sc-inBody"><use href="#sc-bodyShape"/></clipPath>',
    ]
    defs.append(shadowGrad('sc-shadow'))
    P = [shadow('scorpion.shadow', -60, 280, 24, 'sc-shadow')]
    # the far legs, behind the body: four jointed legs reaching down to the sand
    legs = [(-70, -84, -120, -40, -140, 0), (-20, -80, -60, -44, -66, 0), (30, -80, 40, -44, 44, 0), (80, -84, 124, -46, 150, 0)]
    def leg(x0, y0, x1, y1, x2, y2, w=16):
        return ('<path d="M%g %gL%g %gL%g %g" fill="none" stroke-width="%g"/>\n<path d="M%g %gL%g %gL%g %g" fill="none" stroke="url(#FILL)" stroke-width="%g"/>'
                '\n<circle cx="%g" cy="%g" r="%g" fill="url(#FILL)" stroke-width="3"/>' % (x0, y0, x1, y1, x2, y2, w + 9, x0, y0, x1, y1, x2, y2, w, x1, y1, w * 0.55))
    for i, (x0, y0, x1, y1, x2, y2) in enumerate(legs):
        P.append(piece('scorpion.farLeg%d' % (i + 1), (x0 + 14, y0 - 6), leg(x0 + 14, y0 - 6, x1 + 18, y1 - 6, x2 + 14, y2 - 4, 13).replace('FILL', 'sc-far'), 'scorpion.body'))
    # the far pincer arm and claw, behind
    P.append(piece('scorpion.farArm', (-96, -112), '<path d="M-96 -112L-150 -150L-186 -136" fill="none" stroke-width="30"/>\n<path d="M-96 -112L-150 -150L-186 -136" fill="none" stroke="%s" stroke-width="21"/>\n<circle cx="-150" cy="-150" r="13" fill="%s" stroke-width="3.5"/>' % (plate, plate), 'scorpion.body'))
    P.append(piece('scorpion.farClaw', (-186, -136), '<path d="M-180 -136C-184 -168 -224 -176 -248 -160C-262 -150 -262 -128 -248 -118C-226 -104 -184 -110 -180 -136Z" fill="%s"/>\n<path d="M-244 -156C-272 -170 -296 -162 -312 -144C-290 -150 -270 -146 -252 -140Z" fill="%s"/>' % (plate, plate), 'scorpion.farArm'))
    P.append(piece('scorpion.farFinger', (-250, -124), '<path d="M-250 -132C-276 -126 -298 -110 -306 -92C-286 -104 -266 -112 -246 -116Z" fill="%s"/>' % plate, 'scorpion.farClaw'))
    # the tail: five segments rising from the back and arching forward over it, then the sting
    segs = [('tail1', (130, -120), (150, -150), 34), ('tail2', (150, -150), (156, -200), 31), ('tail3', (156, -200), (142, -250), 28),
            ('tail4', (142, -250), (110, -290), 26), ('tail5', (110, -290), (66, -306), 24)]
    parent = 'scorpion.body'
    for name, a, b, r in segs:
        body = '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" transform="rotate(%g %g %g)" fill="url(#sc-tail)"/>' % (
            (a[0] + b[0]) / 2, (a[1] + b[1]) / 2, r, r * 0.82, 0, (a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        body += '\n<path d="M%g %gC%g %g %g %g %g %g" fill="none" stroke="%s" stroke-width="4"/>' % (
            (a[0] + b[0]) / 2 - r * 0.55, (a[1] + b[1]) / 2 - r * 0.3, (a[0] + b[0]) / 2 - r * 0.3, (a[1] + b[1]) / 2 - r * 0.75,
            (a[0] + b[0]) / 2 + r * 0.2, (a[1] + b[1]) / 2 - r * 0.8, (a[0] + b[0]) / 2 + r * 0.5, (a[1] + b[1]) / 2 - r * 0.55, light)
        P.append(piece('scorpion.' + name, a, body, parent))
        parent = 'scorpion.' + name
    st = '<path d="M66 -306C40 -316 20 -306 14 -286C30 -292 44 -292 58 -284C74 -286 80 -300 66 -306Z" fill="url(#sc-tail)"/>'
    st += '\n<path d="M16 -288C4 -282 -4 -270 -6 -256C6 -266 14 -274 24 -282Z" fill="%s"/>' % sting
    st += '\n<path d="M30 -300C40 -304 52 -304 60 -300" fill="none" stroke="%s" stroke-width="3"/>' % light
    P.append(piece('scorpion.sting', (66, -298), st, parent))
    # the body: plates across the back, a paler underside, a highlight along the top
    body = '<use href="#sc-bodyShape" fill="url(#sc-shell)" stroke="none"/>'
    body += '\n<g clip-path="url(#sc-inBody)" stroke="none"><path d="M-130 -80C-60 -70 60 -70 170 -84V-50H-130Z" fill="%s" opacity=".55"/>' % plate
    body += '<path d="M-50 -164v100M0 -166v104M50 -164v102M100 -156v90" stroke="%s" stroke-width="6" fill="none"/></g>' % plate
    body += '\n<use href="#sc-bodyShape" fill="none"/>'
    body += '\n<path d="M-90 -140C-40 -158 60 -160 130 -138" fill="none" stroke="%s" stroke-width="5"/>' % light
    body += '\n<path d="M-110 -124C-114 -140 -104 -150 -92 -150C-84 -150 -80 -140 -82 -130Z" fill="%s"/>' % plate
    P.append(piece('scorpion.body', (10, -110), body))
    # eyes on the front of the carapace
    # the near legs, in front of the body
    for i, (x0, y0, x1, y1, x2, y2) in enumerate(legs):
        P.append(piece('scorpion.nearLeg%d' % (i + 1), (x0, y0), leg(x0, y0, x1, y1, x2, y2, 16).replace('FILL', 'sc-leg'), 'scorpion.body'))
    # the near pincer: arm, swollen claw with its fixed finger, and the moving finger
    arm = '<path d="M-90 -96L-156 -80L-196 -104" fill="none" stroke-width="34"/>\n<path d="M-90 -96L-156 -80L-196 -104" fill="none" stroke="url(#sc-shell)" stroke-width="24"/>'
    arm += '\n<circle cx="-156" cy="-80" r="15" fill="url(#sc-shell)" stroke-width="3.5"/>\n<path d="M-130 -98C-146 -96 -160 -96 -172 -102" fill="none" stroke="%s" stroke-width="3.5"/>' % light
    P.append(piece('scorpion.nearArm', (-90, -96), arm, 'scorpion.body'))
    claw = '<path d="M-190 -104C-190 -144 -238 -156 -266 -134C-284 -120 -284 -92 -266 -80C-240 -64 -190 -74 -190 -104Z" fill="url(#sc-shell)"/>'
    claw += '\n<path d="M-262 -126C-292 -144 -322 -138 -344 -116C-320 -120 -294 -116 -270 -108Z" fill="url(#sc-shell)"/>'
    claw += '\n<path d="M-212 -136C-232 -142 -252 -138 -262 -126" fill="none" stroke="%s" stroke-width="4.5"/>' % light
    claw += '\n<path d="M-230 -96l-6 -8M-214 -90l-4 -8" fill="none" stroke="%s" stroke-width="3"/>' % plate
    P.append(piece('scorpion.nearClaw', (-190, -104), claw, 'scorpion.nearArm'))
    P.append(piece('scorpion.nearFinger', (-266, -92), '<path d="M-264 -100C-294 -94 -320 -76 -330 -54C-306 -68 -284 -78 -260 -84Z" fill="url(#sc-shell)"/>\n<path d="M-290 -88C-304 -82 -314 -74 -320 -64" fill="none" stroke="%s" stroke-width="3"/>' % light, 'scorpion.nearClaw'))
    # eyes on the front of the carapace, drawn over the near pincer's arm
    eye = ''.join('<circle cx="%g" cy="%g" r="12" fill="%s" stroke-width="2.6"/><circle cx="%g" cy="%g" r="3.6" fill="#fff" stroke="none"/>'
                  '<circle cx="%g" cy="%g" r="2.2" fill="#ff7a4a" stroke="none"/>' % (x, y, INK, x - 3.5, y - 4, x + 2, y + 4) for x, y in ((-108, -150), (-82, -160)))
    eye += '\n<path d="M-124 -162L-98 -168L-68 -180" fill="none" stroke-width="7"/>'
    P.append(piece('scorpion.eye', (-95, -155), eye, 'scorpion.body'))
    P.append(piece('scorpion.eyeShut', (-95, -155), '<path d="M-118 -150h20M-92 -160h20" fill="none" stroke-width="4"/>', 'scorpion.body', hidden=True))
    P.append(piece('scorpion.eyeDead', (-95, -155), '<path d="M-116 -158l16 16M-100 -158l-16 16M-90 -168l16 16M-74 -168l-16 16" fill="none" stroke-width="4"/>', 'scorpion.body', hidden=True))
    note = 'Low on its eight legs, pincers forward to the left and the sting over its back; the origin is on the sand under its middle.'
    return sheet('-360 -360 590 390', 1, 'The giant scorpion of the dunes, the boss of the Sahara\'s battles: rust plates, dark legs, two great pincers and a curled sting, as the comic after its fall shows it.',
                 defs, [rig('VSEnemy3', 4.8, P, note)])


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        'Enemy1.svg': raptorSheet(1, [('VSEnemy1', 'r1-', False, 'Standing, facing left; the origin is on the ground between its feet.')],
                                  'The young raptors of the pack met on the road: violet hide with dark stripes, a cream belly, orange quills behind the head and the sickle claw raised, like the pack behind their chief in the comic after Maroko.', 1),
        'Enemy2.svg': python(),
        'Enemy3.svg': scorpion(),
        'Enemy4.svg': raptorSheet(4, [('VSEnemy4', 'r4-', True, 'Standing, facing left; the origin is on the ground between its feet. The battle shows it about one and a half times as big as its pack.')],
                                  'The scarred raptor chief, the boss of Maroko: an old raptor of the pack grown big and dark, a crest of rust quills, three scars across the eye and a torn tail tip, as the comic after his fall shows him. His two young raptors are the pack\'s (VS/Enemies/Enemy1).', 1.5),
    }
    for name, text in files.items():
        with open(os.path.join(OUT, name), 'w') as f:
            f.write(text)


if __name__ == '__main__':
    main()
