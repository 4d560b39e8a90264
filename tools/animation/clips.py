"""Writes Zarn's clips and controller for each growth stage."""
import math, os, sys
sys.path.insert(0, os.path.dirname(__file__))
from easing import key_reader, smooth
from rig import Rig, PATHS, fmt, reduce, rot, switches, unwrap, wrap

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets'))
ART = os.path.join(ROOT, 'art', 'Hero')
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'Animations')
EVENTS = os.environ.get('EVENTS', '1') == '1'

STAGES = {
    # k: size of moves against the adult's; period: one run cycle (two steps), seconds
    1: dict(toe=(33, 11), heel=(-21, 11), k=0.62, period=0.27, contact=0.18, wade=0.46, crouchPeriod=0.26, drop=0.22,
            bob=0.05, squash=0.07, headBob=2.2, stride=0.5, lift=0.3, low=0.08),
    2: dict(toe=(53, 16), heel=(-23.5, 16), k=0.84, period=0.36, contact=0.19, wade=0.56, crouchPeriod=0.31, drop=0.40,
            bob=0.06, squash=0.05, headBob=1.5, stride=0.42, lift=0.3, low=0.09),
    3: dict(toe=(63, 19), heel=(-28, 19), k=1.0, period=0.40, contact=0.2, wade=0.62, crouchPeriod=0.34, drop=0.48,
            bob=0.065, squash=0.045, headBob=1.2, stride=0.42, lift=0.28, low=0.1),
}

EASES = {
    'lin': lambda x: x, 'ease': smooth, 'in': lambda x: x * x, 'out': lambda x: 1 - (1 - x) * (1 - x),
    'back': lambda x: 1 + 2.2 * (x - 1) ** 3 + 1.2 * (x - 1) ** 2,  # out with an overshoot
    'step': lambda x: 0.0,
}

K = key_reader(EASES)

class Pose(dict):
    """Body (dx, dy, rot, sx, sy) against the rest, piece rotations, leg targets and the eyes."""
    def __init__(self):
        super().__init__(dx=0.0, dy=0.0, rot=0.0, sx=1.0, sy=1.0)
        self.legs = {}
        self.shut = None
        self.headScale = None

# ---------------------------------------------------------------------------------------------------------- run

def runLegs(rig, st, u, P, pose, stride=1.0, lift=1.0, contact=0.26, reach=0.0):
    """Both feet on the run cycle at phase u (0: the near foot strikes the ground ahead)."""
    R = st['stride'] * rig.legLength * stride
    H = st['lift'] * rig.legLength * lift
    for side, off in (('near', 0.0), ('far', 0.5)):
        v = (u + off) % 1.0
        if v < contact:
            w = v / contact
            x = R - 2 * R * w
            foot = K(w, [(0, 8, 'ease'), (0.25, 0, 'lin'), (0.6, 0, 'in'), (1, -24, 'lin')])
            y = rig.ankleOnGround(foot)
        else:
            w = (v - contact) / (1 - contact)
            x = -R + 2 * R * K(w, [(0, 0, 'out'), (0.16, -0.2, 'ease'), (0.8, 1.06, 'ease'), (1, 1, 'lin')])
            foot = K(w, [(0, -24, 'out'), (0.3, -38, 'ease'), (0.75, -8, 'ease'), (1, 8, 'lin')])
            base = rig.ankleOnGround(-24) * (1 - w) + rig.ankleOnGround(8) * w
            y = max(base + H * math.sin(math.pi * min(1, w ** 0.8)) ** 1.3, rig.ankleOnGround(foot))
        a = rig.restAnkle[side]
        pose.legs[side] = (a[0] + x + reach, y, foot)

def run(rig, st, t, P, lean=-2.0, low=0.0, stride=1.0, lift=1.0, contact=None, bob=1.0, pitchHead=0.0,
        arms=0.0, tail=0.0, reach=0.0):
    u = (t / P) % 1.0
    k = st['k']
    if contact is None: contact = st['contact']
    c2 = math.cos(4 * math.pi * (u - 0.3))
    p = Pose()
    p['dy'] = st['bob'] * k * bob * c2 - low * k - st['low'] * k
    p['sy'] = 1 + st['squash'] * c2
    p['sx'] = 1 - 0.6 * st['squash'] * c2
    p['rot'] = lean + 1.6 * math.cos(4 * math.pi * (u - 0.15))
    p['dx'] = 0.012 * k * math.sin(4 * math.pi * u)
    hb = st['headBob']
    # the head and jaw are the upper layer's (bite, roar), so the neck alone carries the head's bob
    p['neck'] = 2.0 * hb * math.cos(4 * math.pi * (u - 0.4)) - lean * 0.8 + pitchHead
    p['nearArm'] = arms - 4 + 16 * math.cos(2 * math.pi * (u - 0.5))
    p['farArm'] = arms - 4 + 16 * math.cos(2 * math.pi * u)
    for i, (amp, lag) in enumerate(((4, 0.05), (7, 0.1), (11, 0.16))):
        p['tail%d' % (i + 1)] = tail - 3 + amp * math.cos(4 * math.pi * (u - 0.175 - lag))
    runLegs(rig, st, u, P, p, stride, lift, contact, reach)
    return p

def wading(rig, st, t, P):
    u = (t / P) % 1.0
    p = run(rig, st, t, P, lean=1.0, low=0.05, stride=0.62, lift=1.25, contact=0.4, bob=0.7, arms=22, tail=-7)
    # heavy steps: the body sinks on each footfall and the head nods with it
    c2 = math.cos(4 * math.pi * (u - 0.3))
    p['rot'] = 1.0 + 2.5 * math.cos(4 * math.pi * (u - 0.2))
    p['neck'] += 3
    p['nearArm'] = 22 + 10 * math.cos(2 * math.pi * (u - 0.5))
    p['farArm'] = 22 + 10 * math.cos(2 * math.pi * u)
    p['sy'] = 1 + 0.5 * st['squash'] * c2
    return p

def crouch(rig, st, t, P):
    p = run(rig, st, t, P, lean=-9, low=0.23, stride=0.7, lift=0.3, contact=0.3, bob=0.5, pitchHead=0,
            arms=10, tail=9, reach=-0.04 * st['k'])
    # ducked: the neck pushes the head forward and down, keeping it level so that he looks ahead
    p['nx'], p['ny'] = 0.05 * st['k'], -0.1 * st['k']
    p['neck'] -= 2
    return p

# --------------------------------------------------------------------------------------------------- keyed ones

def planted(rig, p, forward=(0.0, 0.0), feet=(0.0, 0.0)):
    for side, dx, f in zip(('near', 'far'), forward, feet):
        a = rig.restAnkle[side]
        p.legs[side] = (a[0] + dx, rig.ankleOnGround(f), f)

def keyed(t, table, scale=1.0):
    p = Pose()
    for ch, keys in table.items():
        if ch in ('hx', 'hy'):
            p[ch] = K(t, keys) * scale
            continue
        if ch == 'shut':
            p.shut = any(a <= t < b for a, b in keys)
        elif ch == 'headScale':
            p.headScale = K(t, keys)
        else:
            p[ch] = K(t, keys)
    return p

def idle(rig, st, t, L):
    k = st['k']
    p = keyed(t, {
        'dy': [(0, 0, 'ease'), (L * 0.5, -0.03 * k, 'ease'), (L, 0, 'lin')],
        'sy': [(0, 1, 'ease'), (L * 0.5, 0.975, 'ease'), (L, 1, 'lin')],
        'sx': [(0, 1, 'ease'), (L * 0.5, 1.012, 'ease'), (L, 1, 'lin')],
        'rot': [(0, 0, 'ease'), (L * 0.5, 1.5, 'ease'), (L, 0, 'lin')],
        # the head looks about: down a little with the breath, then up
        'neck': [(0, 0, 'ease'), (L * 0.3, -3, 'ease'), (L * 0.7, 4, 'ease'), (L, 0, 'lin')],
        'nearArm': [(0, 0, 'ease'), (L * 0.55, 9, 'ease'), (L, 0, 'lin')],
        'farArm': [(0, 0, 'ease'), (L * 0.6, 7, 'ease'), (L, 0, 'lin')],
        # the tail sways after the body, each piece later and wider
        'tail1': [(0, 0, 'ease'), (L * 0.55, -3, 'ease'), (L, 0, 'lin')],
        'tail2': [(0, 1, 'ease'), (L * 0.65, -5, 'ease'), (L, 1, 'lin')],
        'tail3': [(0, 3, 'ease'), (L * 0.75, -8, 'ease'), (L, 3, 'lin')],
    })
    planted(rig, p)
    return p

def jump(rig, st, t, L):
    k = st['k']
    p = keyed(t, {
        'dy': [(0, 0.03 * k, 'out'), (0.1, 0.04 * k, 'ease'), (L, 0.02 * k, 'lin')],
        'sy': [(0, 1.12, 'ease'), (0.14, 1.05, 'ease'), (L, 1.02, 'lin')],
        'sx': [(0, 0.92, 'ease'), (0.14, 0.97, 'ease'), (L, 0.99, 'lin')],
        'rot': [(0, 9, 'ease'), (L, 5, 'lin')],
        'neck': [(0, 3, 'ease'), (L, 2, 'lin')],
        'nearArm': [(0, -30, 'ease'), (L, -14, 'lin')],
        'farArm': [(0, -24, 'ease'), (L, -10, 'lin')],
        'tail1': [(0, 9, 'ease'), (L, 2, 'lin')],
        'tail2': [(0, 10, 'ease'), (0.12, 9, 'ease'), (L, 0, 'lin')],
        'tail3': [(0, 12, 'ease'), (0.18, 11, 'ease'), (L, -4, 'lin')],
        'nearThigh': [(0, -22, 'ease'), (L * 0.7, 62, 'ease'), (L, 60, 'lin')],
        'nearShin': [(0, 10, 'ease'), (L * 0.7, -84, 'ease'), (L, -82, 'lin')],
        'nearFoot': [(0, -42, 'ease'), (L, -6, 'lin')],
        'farThigh': [(0, -8, 'ease'), (L * 0.8, 40, 'ease'), (L, 38, 'lin')],
        'farShin': [(0, 4, 'ease'), (L * 0.8, -64, 'ease'), (L, -62, 'lin')],
        'farFoot': [(0, -40, 'ease'), (L, -16, 'lin')],
    })
    return p

def fall(rig, st, t, L):
    p = keyed(t, {
        'dy': [(0, 0.02 * st['k'], 'ease'), (L, 0.0, 'lin')],
        'sy': [(0, 1.02, 'ease'), (L, 1.04, 'lin')],
        'sx': [(0, 0.99, 'ease'), (L, 0.98, 'lin')],
        'rot': [(0, 5, 'ease'), (L, -5, 'lin')],
        'neck': [(0, 2, 'ease'), (L, 9, 'lin')],
        'nearArm': [(0, -14, 'ease'), (L * 0.5, -38, 'ease'), (L, -30, 'lin')],
        'farArm': [(0, -10, 'ease'), (L * 0.6, -32, 'ease'), (L, -26, 'lin')],
        'tail1': [(0, 2, 'ease'), (L, -7, 'lin')],
        'tail2': [(0, 0, 'ease'), (L, -10, 'lin')],
        'tail3': [(0, -4, 'ease'), (L, -15, 'lin')],
        'nearThigh': [(0, 60, 'ease'), (L, 26, 'lin')],
        'nearShin': [(0, -82, 'ease'), (L, -8, 'lin')],
        'nearFoot': [(0, -6, 'ease'), (L, 12, 'lin')],
        'farThigh': [(0, 38, 'ease'), (L, 4, 'lin')],
        'farShin': [(0, -62, 'ease'), (L, -4, 'lin')],
        'farFoot': [(0, -16, 'ease'), (L, 6, 'lin')],
    })
    return p

def land(rig, st, t, L):
    k = st['k']
    p = keyed(t, {
        'dy': [(0, -0.02 * k, 'out'), (0.06, -0.11 * k, 'ease'), (0.16, 0.015 * k, 'ease'), (L, 0, 'lin')],
        'sy': [(0, 0.95, 'out'), (0.06, 0.86, 'ease'), (0.16, 1.04, 'ease'), (L, 1, 'lin')],
        'sx': [(0, 1.04, 'out'), (0.06, 1.1, 'ease'), (0.16, 0.98, 'ease'), (L, 1, 'lin')],
        'rot': [(0, -5, 'out'), (0.07, -7, 'ease'), (0.18, 1, 'ease'), (L, -3, 'lin')],
        'neck': [(0, 7, 'out'), (0.08, -12, 'ease'), (0.2, 5, 'ease'), (L, 3, 'lin')],
        'nearArm': [(0, -28, 'out'), (0.08, 18, 'ease'), (0.2, -6, 'ease'), (L, 0, 'lin')],
        'farArm': [(0, -24, 'out'), (0.09, 16, 'ease'), (0.21, -4, 'ease'), (L, 0, 'lin')],
        'tail1': [(0, -6, 'out'), (0.08, 6, 'ease'), (0.2, -2, 'ease'), (L, 0, 'lin')],
        'tail2': [(0, -9, 'out'), (0.1, 9, 'ease'), (0.22, -3, 'ease'), (L, 0, 'lin')],
        'tail3': [(0, -13, 'out'), (0.12, 13, 'ease'), (0.24, -5, 'ease'), (L, 0, 'lin')],
    })
    planted(rig, p, forward=(0.06 * k, -0.04 * k), feet=(0, 0))
    return p

# The jaw hangs a little open, showing the teeth, whenever neither a bite nor a roar moves it.
SNARL = -8.0

def snarl(rig, st, t, L):
    p = Pose()
    p['jaw'] = SNARL
    return p

def bite(rig, st, t, L):
    return keyed(t, {
        'head': [(0, 0, 'ease'), (0.12, 22, 'in'), (0.19, -20, 'out'), (0.25, -14, 'ease'), (0.33, -9, 'ease'), (L, 0, 'lin')],
        'hx': [(0, 0, 'ease'), (0.12, -0.07, 'in'), (0.19, 0.12, 'out'), (0.3, 0.08, 'ease'), (L, 0, 'lin')],
        'hy': [(0, 0, 'ease'), (0.12, 0.03, 'in'), (0.19, -0.04, 'out'), (0.3, -0.02, 'ease'), (L, 0, 'lin')],
        'jaw': [(0, SNARL, 'ease'), (0.12, -42, 'lin'), (0.15, -40, 'in'), (0.19, 2, 'out'), (0.23, -3, 'ease'), (0.27, 0, 'ease'), (L, SNARL, 'lin')],
        'headScale': [(0, 1, 'ease'), (0.12, 0.97, 'in'), (0.19, 1.07, 'out'), (0.3, 1, 'lin')],
    }, scale=st['k'])

def roar(rig, st, t, L):
    p = keyed(t, {
        'head': [(0, 0, 'ease'), (0.32, -12, 'in'), (0.46, 22, 'out'), (1.0, 18, 'ease'), (L, 0, 'lin')],
        'hx': [(0, 0, 'ease'), (0.32, -0.05, 'in'), (0.46, 0.08, 'out'), (1.0, 0.06, 'ease'), (L, 0, 'lin')],
        'hy': [(0, 0, 'ease'), (0.32, -0.03, 'in'), (0.46, 0.05, 'out'), (1.0, 0.04, 'ease'), (L, 0, 'lin')],
        'jaw': [(0, SNARL, 'ease'), (0.32, -3, 'in'), (0.46, -38, 'out'), (1.0, -33, 'ease'), (1.22, SNARL, 'ease'), (L, SNARL, 'lin')],
        'headScale': [(0, 1, 'ease'), (0.32, 0.96, 'in'), (0.46, 1.07, 'out'), (0.8, 1.02, 'ease'), (L, 1, 'lin')],
        'shut': [(0.44, 1.0)],
    }, scale=st['k'])
    if 0.5 < t < 0.98:  # the roar shakes him
        p['head'] += 1.6 * math.sin(2 * math.pi * 22 * t)
        p['jaw'] += 1.5 * math.sin(2 * math.pi * 22 * t + 1)
    return p

def hurt(rig, st, t, L, P):
    p = run(rig, st, t, P)
    p['head'] = 0.0
    f = keyed(t, {
        'dx': [(0, 0, 'out'), (0.05, -0.07, 'ease'), (L, 0, 'lin')],
        'rot': [(0, 0, 'out'), (0.05, 14, 'ease'), (0.2, -3, 'ease'), (L, 0, 'lin')],
        'sy': [(0, 0, 'out'), (0.04, -0.1, 'ease'), (0.13, 0.05, 'ease'), (L, 0, 'lin')],
        'neck': [(0, 0, 'out'), (0.06, 8, 'ease'), (0.22, -3, 'ease'), (L, 0, 'lin')],
        'head': [(0, 0, 'out'), (0.06, 18, 'ease'), (0.24, -4, 'ease'), (L, 0, 'lin')],
        'nearArm': [(0, 0, 'out'), (0.06, -40, 'ease'), (L, 0, 'lin')],
        'farArm': [(0, 0, 'out'), (0.07, -34, 'ease'), (L, 0, 'lin')],
        'tail1': [(0, 0, 'out'), (0.07, -8, 'ease'), (0.25, 4, 'ease'), (L, 0, 'lin')],
        'tail2': [(0, 0, 'out'), (0.09, -12, 'ease'), (0.28, 6, 'ease'), (L, 0, 'lin')],
        'tail3': [(0, 0, 'out'), (0.11, -16, 'ease'), (0.31, 8, 'ease'), (L, 0, 'lin')],
        'shut': [(0.02, 0.28)],
    })
    for ch in ('dx', 'rot', 'sy', 'neck', 'head', 'nearArm', 'farArm', 'tail1', 'tail2', 'tail3'):
        p[ch] += f[ch] - (1.0 if ch == 'sy' and False else 0)
    p['sx'] -= f['sy'] * 0.6
    p.shut = f.shut
    return p

def knocked(rig, st, t, L, P):
    p = run(rig, st, t, P, lean=-9)
    p['head'] = 0.0
    e = K(t, [(0, 0, 'out'), (0.1, 1, 'lin'), (L * 0.6, 1, 'ease'), (L, 0, 'lin')])
    p['dx'] += -0.08 * st['k'] * K(t, [(0, 0, 'out'), (0.08, 1, 'ease'), (L, 0, 'lin')])
    p['rot'] += e * (6 * math.sin(2 * math.pi * 2.5 * t))
    p['head'] += e * (10 * math.sin(2 * math.pi * 3.5 * t)) + 8 * K(t, [(0, 0, 'out'), (0.08, 1, 'ease'), (0.4, 0, 'lin')])
    p['neck'] += e * (-5 + 5 * math.sin(2 * math.pi * 2.5 * t + 1))
    p['nearArm'] += e * (-30 + 25 * math.sin(2 * math.pi * 4 * t))
    p['farArm'] += e * (-24 + 25 * math.sin(2 * math.pi * 4 * t + 2))
    p['tail3'] += e * 10 * math.sin(2 * math.pi * 2.5 * t - 1.5)
    p['tail2'] += e * 6 * math.sin(2 * math.pi * 2.5 * t - 1)
    p.shut = t < L * 0.45
    return p

def death(rig, st, t, L):
    k, drop = st['k'], st['drop']
    p = keyed(t, {
        'dy': [(0, 0, 'out'), (0.14, 0.05 * k, 'in'), (0.46, -drop, 'out'), (0.56, -drop + 0.05 * k, 'in'), (0.66, -drop, 'ease'), (L, -drop, 'lin')],
        'sy': [(0, 1, 'out'), (0.14, 1.06, 'in'), (0.46, 0.9, 'out'), (0.6, 1.02, 'ease'), (0.72, 0.98, 'ease'), (L, 1, 'lin')],
        'sx': [(0, 1, 'out'), (0.14, 0.96, 'in'), (0.46, 1.08, 'out'), (0.6, 0.99, 'ease'), (L, 1, 'lin')],
        'rot': [(0, 0, 'out'), (0.14, 14, 'in'), (0.46, -7, 'out'), (0.6, -3, 'ease'), (L, -4, 'lin')],
        'neck': [(0, 0, 'out'), (0.14, 8, 'in'), (0.48, -14, 'out'), (0.62, -8, 'ease'), (L, -10, 'lin')],
        'head': [(0, 0, 'out'), (0.14, 22, 'in'), (0.5, -12, 'out'), (0.64, -4, 'ease'), (L, -6, 'lin')],
        'nearArm': [(0, 0, 'out'), (0.14, -42, 'in'), (0.5, 26, 'out'), (0.64, 14, 'ease'), (L, 20, 'lin')],
        'farArm': [(0, 0, 'out'), (0.15, -36, 'in'), (0.51, 24, 'out'), (0.65, 12, 'ease'), (L, 18, 'lin')],
        'tail1': [(0, 0, 'out'), (0.16, 8, 'in'), (0.5, -4, 'out'), (0.66, 12, 'ease'), (L, 10, 'lin')],
        'tail2': [(0, 0, 'out'), (0.18, 10, 'in'), (0.54, -8, 'out'), (0.7, 10, 'ease'), (L, 7, 'lin')],
        'tail3': [(0, 0, 'out'), (0.2, 12, 'in'), (0.58, -12, 'out'), (0.74, 10, 'ease'), (L, 5, 'lin')],
        'shut': [(0.1, 99)],
    })
    # feet stay on the ground: the legs fold under him as he drops
    fold = K(t, [(0, 0, 'lin'), (0.14, 0, 'in'), (0.46, 1, 'lin'), (L, 1, 'lin')])
    planted(rig, p, forward=(-0.06 * k * fold, -0.1 * k * fold), feet=(0, 0))
    return p

def blinkPose(rig, st, t, L):
    p = Pose()
    p.shut = t < 0.12
    return p

# -------------------------------------------------------------------------------------------------------- writer

ORDER = ['body', 'neck', 'head', 'jaw', 'eye', 'eyeShut', 'nearArm', 'farArm', 'nearThigh', 'nearShin', 'nearFoot',
         'farThigh', 'farShin', 'farFoot', 'tail1', 'tail2', 'tail3']

def channels(rig, p):
    """property values of one pose: {(piece, property): value}"""
    out = {}
    b = (rig.bodyRest[0] + p['dx'], rig.bodyRest[1] + p['dy'], p['rot'], p['sx'], p['sy'])
    if any(abs(v - r) > 1e-9 for v, r in zip(b, (rig.bodyRest[0], rig.bodyRest[1], 0, 1, 1))) or p.legs:
        out[('body', 'x')], out[('body', 'y')], out[('body', 'rotation')] = b[0], b[1], b[2]
        out[('body', 'scale.x')], out[('body', 'scale.y')] = b[3], b[4]
    for piece in ('neck', 'head', 'jaw', 'nearArm', 'farArm', 'tail1', 'tail2', 'tail3',
                  'nearThigh', 'nearShin', 'nearFoot', 'farThigh', 'farShin', 'farFoot'):
        if piece in p: out[(piece, 'rotation')] = p[piece]
    for side, target in p.legs.items():
        th, sh, ft = rig.solve(side, target, b)
        out[(side + 'Thigh', 'rotation')] = th
        out[(side + 'Shin', 'rotation')] = sh
        out[(side + 'Foot', 'rotation')] = ft
    for piece, kx, ky in (('head', 'hx', 'hy'), ('neck', 'nx', 'ny')):
        if kx in p:
            rest = rig.rest[piece]
            out[(piece, 'x')], out[(piece, 'y')] = rest[0] + p[kx], rest[1] + p[ky]
    if p.headScale is not None:
        out[('head', 'scale.x')] = out[('head', 'scale.y')] = p.headScale
    if p.shut is not None:
        out[('eye', 'active')] = 0.0 if p.shut else 1.0
        out[('eyeShut', 'active')] = 1.0 if p.shut else 0.0
    return out

LEGS = {'nearThigh', 'nearShin', 'nearFoot', 'farThigh', 'farShin', 'farFoot'}
TOL = {'rotation': 0.25, 'x': 0.002, 'y': 0.002, 'scale.x': 0.002, 'scale.y': 0.002}

def write(path, rig, fn, length, loop, comment, events=(), fps=60, cubic=True):
    n = max(2, int(round(length * fps)))
    times = [length * i / n for i in range(n + 1)]
    samples = [channels(rig, fn(t)) for t in times]
    keys = {}
    for ch in samples[0]:
        vals = [s[ch] for s in samples]
        keys[ch] = list(zip(times, unwrap(vals) if ch[1] == 'rotation' else vals))
    import textwrap
    wrapped = textwrap.wrap(comment, 112)
    lines = ['<!-- ' + '\n     '.join(wrapped) + ' -->', '<clip length="%s"%s>' % (fmt(length, 'x'), ' loop="true"' if loop else '')]
    for piece in ORDER:
        for prop in ('x', 'y', 'rotation', 'scale.x', 'scale.y', 'active'):
            ch = (piece, prop)
            if ch not in keys: continue
            k = keys[ch]
            if prop == 'active':
                lines.append('  <curve path="%s" property="active">%s</curve>' % (PATHS[piece], switches(k)))
                continue
            if max(v for _, v in k) - min(v for _, v in k) < 1e-6 and len(k) > 1:
                k = [k[0], k[-1]]
            elif piece not in LEGS and not (piece == 'body' and prop in ('y', 'rotation')):
                # the legs and what carries them keep every key: the feet must meet the ground exactly
                k = reduce(k, TOL[prop] * (0.5 if cubic else 1))
            text = '; '.join('%s %s' % (fmt(t, 'x'), fmt(v, prop)) for t, v in k)
            ease = ' ease="cubic"' if cubic and len(k) > 2 else ''
            lines.append('  <curve path="%s" property="%s"%s>%s</curve>' % (PATHS[piece], prop, ease, text))
    if EVENTS:
        for t, call, arg in events:
            lines.append('  <event time="%s" call="%s"%s/>' % (fmt(t, 'x'), call, ' int="%d"' % arg if arg is not None else ''))
    lines.append('</clip>')
    open(path, 'w').write('\n'.join(lines) + '\n')

def stage(n):
    st = STAGES[n]
    rig = Rig('%s/Zarn%d.svg' % (ART, n), n, st['toe'], st['heel'])
    d = '%s/Zarn%d' % (OUT, n)
    os.makedirs(d, exist_ok=True)
    P, PW, PC = st['period'], st['wade'], st['crouchPeriod']
    step = 0.01
    write(d + '/Idle.xml', rig, lambda t: idle(rig, st, t, 1.6), 1.6, True,
          'Standing: a slow breath; the head and the tail sway after the body.')
    write(d + '/Run.xml', rig, lambda t: run(rig, st, t, P), P, True,
          'The run, two steps: each foot strikes ahead (contact), takes the weight (down), is passed by the other '
          '(passing) and pushes off into the air (up). The body squashes on the footfall and stretches in the air; '
          'the tail follows, each piece later than the one before.',
          [(step, 'AnimatorStepSound', None), (P * 0.5 + step, 'AnimatorStepSound', None)])
    write(d + '/Wading.xml', rig, lambda t: wading(rig, st, t, PW), PW, True,
          'Wading through a swamp or lava at half speed: high, slow steps, the arms held up out of the mud and '
          'the tail raised. Steps on the same beats as the run, so the two blend.',
          [(step, 'AnimatorStepSwampSound', None), (PW * 0.5 + step, 'AnimatorStepSwampSound', None)])
    write(d + '/CrouchRun.xml', rig, lambda t: crouch(rig, st, t, PC), PC, True,
          'Running ducked under what flies: body low and level, head thrust forward, quick short steps.',
          [(step, 'AnimatorStepSound', None), (PC * 0.5 + step, 'AnimatorStepSound', None)])
    write(d + '/Jump.xml', rig, lambda t: jump(rig, st, t, 0.36), 0.36, False,
          'Rising: stretched from the push-off, then the legs tuck up and the tail trails below.')
    write(d + '/Fall.xml', rig, lambda t: fall(rig, st, t, 0.4), 0.4, False,
          'Falling: the legs reach down for the ground, arms and tail go up, the head lifts to look.')
    write(d + '/Land.xml', rig, lambda t: land(rig, st, t, 0.3), 0.3, False,
          'Landing: he squashes into bent knees, springs back a little past his height and settles; the tail '
          'slaps down after the body.',
          [(0, 'landEffect', None)])
    write(d + '/Bite.xml', rig, lambda t: bite(rig, st, t, 0.45), 0.45, False,
          'The bite, over whatever the legs do: the head rears back with the jaw wide (wind-up), lunges and snaps '
          'shut. The attack window opens with the lunge and closes as he recovers.',
          [(0.15, 'setIsAttack', 1), (0.42, 'setIsAttack', 0)])
    write(d + '/AttackIdle.xml', rig, lambda t: snarl(rig, st, t, 0.1), 0.1, False,
          'Between bites and roars: the jaw hangs a little open, showing the teeth, and the rest of the upper body is '
          'the lower layer\'s. Entering here always closes the attack window, even after a bite that was cut short.',
          [(0, 'setIsAttack', 0)])
    write(d + '/Roar.xml', rig, lambda t: roar(rig, st, t, 1.4), 1.4, False,
          'The roar, over whatever the legs do: chin tucked and arms in (gathering), then the head thrown up, jaw '
          'wide, eyes squeezed shut and a shake through the skull; then he settles.',
          [(0.44, 'AnimatorRoarSound', None)])
    write(d + '/Blink.xml', rig, lambda t: blinkPose(rig, st, t, 0.2), 0.2, False, 'A blink.')
    write(d + '/Hurt.xml', rig, lambda t: hurt(rig, st, t, P, P), P, False,
          'Hit while running: he recoils, head snapped back and eyes shut, and runs on. One run cycle long, so he '
          'goes back into the run in step.')
    write(d + '/Knocked.xml', rig, lambda t: knocked(rig, st, t, 3 * P, P), 3 * P, False,
          'Knocked: he staggers on for three run cycles, dizzy, head wobbling and arms flailing, then finds his feet.')
    write(d + '/Death.xml', rig, lambda t: death(rig, st, t, 1.1), 1.1, False,
          'Death: he rears up at the blow, then his legs give and he drops on his belly; head and tail flop down '
          'after him and bounce once.')
    write(d + '/Dead.xml', rig, lambda t: death(rig, st, 1.1, 1.1), 0.5, False,
          'Lying where he fell (the last pose of the death).')

if __name__ == '__main__':
    for n in (1, 2, 3): stage(n)
