"""Reads a rig's pieces from its sheet and solves its legs; also how every clip writer writes its numbers."""
import math, re

PATHS = {
    'body': 'body', 'neck': 'body/neck', 'head': 'body/neck/head', 'jaw': 'body/neck/head/jaw',
    'eye': 'body/neck/head/eye', 'eyeShut': 'body/neck/head/eyeShut',
    'nearArm': 'body/nearArm', 'farArm': 'body/farArm',
    'nearThigh': 'body/nearThigh', 'nearShin': 'body/nearThigh/nearShin', 'nearFoot': 'body/nearThigh/nearShin/nearFoot',
    'farThigh': 'body/farThigh', 'farShin': 'body/farThigh/farShin', 'farFoot': 'body/farThigh/farShin/farFoot',
    'tail1': 'body/tail1', 'tail2': 'body/tail1/tail2', 'tail3': 'body/tail1/tail2/tail3',
}

def W(p):  # sheet to world units, y up
    return (p[0] / 100.0, -p[1] / 100.0)

def sub(a, b): return (a[0] - b[0], a[1] - b[1])
def add(a, b): return (a[0] + b[0], a[1] + b[1])
def length(a): return math.hypot(a[0], a[1])
def ang(a): return math.degrees(math.atan2(a[1], a[0]))
def rot(a, deg):
    r = math.radians(deg); c, s = math.cos(r), math.sin(r)
    return (c * a[0] - s * a[1], s * a[0] + c * a[1])

def wrap(d):
    while d > 180: d -= 360
    while d <= -180: d += 360
    return d

class Rig:
    def __init__(self, svg, stage, toe, heel):
        src = open(svg).read()
        m = re.search(r'data-rig="\w+" data-pivot="([-\d.]+) ([-\d.]+)"', src)
        self.origin = W((float(m.group(1)), float(m.group(2))))
        self.pivot = {}
        for m in re.finditer(r'<g id="zarn%d\.(\w+)" data-pivot="([-\d.]+) ([-\d.]+)"' % stage, src):
            self.pivot[m.group(1)] = W((float(m.group(2)), float(m.group(3))))
        self.bodyRest = sub(self.pivot['body'], self.origin)
        self.rest = {'neck': sub(self.pivot['neck'], self.pivot['body']), 'head': sub(self.pivot['head'], self.pivot['neck'])}
        self.ground = W((0, 95))[1] - self.origin[1]
        self.toe, self.heel = W(toe), W(heel)  # from the ankle pivot, sheet units
        self.legs = {}
        for side in ('near', 'far'):
            T, K, A = (sub(self.pivot[side + n], self.pivot['body']) for n in ('Thigh', 'Shin', 'Foot'))
            L1, L2 = length(sub(K, T)), length(sub(A, K))
            a1, a2 = ang(sub(K, T)), ang(sub(A, K))
            d = sub(A, T)
            alpha = math.degrees(math.acos((L1 * L1 + length(d) ** 2 - L2 * L2) / (2 * L1 * length(d))))
            sign = 1 if abs(wrap(ang(d) + alpha - a1)) < abs(wrap(ang(d) - alpha - a1)) else -1
            self.legs[side] = dict(T=T, K=K, A=A, L1=L1, L2=L2, a1=a1, a2=a2, sign=sign)
        self.legLength = self.legs['near']['L1'] + self.legs['near']['L2']
        # the ankle's rest place in the root's frame
        self.restAnkle = {s: add(self.bodyRest, self.legs[s]['A']) for s in self.legs}

    def ankleOnGround(self, footDeg, lift=0.0):
        """Ankle height above the root that keeps the lowest of toe and heel on the ground (plus a lift)."""
        lowest = min(rot(self.toe, footDeg)[1], rot(self.heel, footDeg)[1])
        return self.ground - lowest + lift

    def solve(self, side, target, body):
        """Thigh, shin and foot rotations (degrees) that put the ankle at `target` (root frame) with the foot at
        an angle `target[2]` from its rest in the world, under a body placed (x, y, rot, sx, sy)."""
        return solve_leg(self.legs[side], target, body)

def solve_leg(leg, target, body):
    """The two-bone solve of one leg (a dict with the hip T, lengths L1 and L2, rest angles a1 and a2 and the knee's
    bend sign): thigh, shin and foot turns, degrees, that put the ankle at `target` (x, y, foot turn in the world)
    under a body placed (x, y, rot, sx, sy). Shared by every rig that walks."""
    bx, by, br, sx, sy = body
    q = rot(sub((target[0], target[1]), (bx, by)), -br)
    q = (q[0] / sx, q[1] / sy)
    d = sub(q, leg['T'])
    L1, L2 = leg['L1'], leg['L2']
    dist = min(max(length(d), abs(L1 - L2) + 1e-4), (L1 + L2) * 0.9995)
    c = (L1 * L1 + dist * dist - L2 * L2) / (2 * L1 * dist)
    alpha = math.degrees(math.acos(max(-1, min(1, c))))
    th1 = ang(d) + leg['sign'] * alpha
    knee = add(leg['T'], rot((L1, 0), th1))
    th2 = ang(sub(q, knee))
    dThigh = wrap(th1 - leg['a1'])
    dShin = wrap(th2 - leg['a2'] - dThigh)
    dFoot = wrap(target[2] - br - (th2 - leg['a2']))
    return dThigh, dShin, dFoot

def reduce(keys, tol):
    """Drops keys that the straight line between their neighbours already gives, within tol."""
    if len(keys) <= 2: return keys
    out = [keys[0]]
    i = 0
    while i < len(keys) - 1:
        j = i + 2
        while j < len(keys):
            t0, v0 = keys[i]; t1, v1 = keys[j]
            if all(abs(v0 + (v1 - v0) * (keys[m][0] - t0) / (t1 - t0) - keys[m][1]) <= tol for m in range(i + 1, j)):
                j += 1
            else:
                break
        i = j - 1
        out.append(keys[i])
    return out

def fk_toe(rig, side, body, th, sh, ft):
    """World (root frame) toe and heel of a foot, for checking."""
    import math
    bx, by, br, sx, sy = body
    def B(p):  # body local to root
        q = (p[0] * sx, p[1] * sy); q = rot(q, br); return (q[0] + bx, q[1] + by)
    leg = rig.legs[side]
    T = leg['T']; K_ = sub(leg['K'], T); A_ = sub(leg['A'], leg['K'])
    knee = add(T, rot(K_, th)); ank = add(knee, rot(A_, th + sh))
    toe = add(ank, rot(rig.toe, th + sh + ft)); heel = add(ank, rot(rig.heel, th + sh + ft))
    return B(ank), B(toe), B(heel)


# -------------------------------------------------------------------------------------- writing clips

def fmt(v, prop):
    """A value as a clip writes it: angles to a tenth of a degree, the rest to a thousandth, no trailing zeros."""
    s = ('%.1f' if prop == 'rotation' else '%.3f') % v
    s = s.rstrip('0').rstrip('.') if '.' in s else s
    return '0' if s in ('-0', '') else s

def unwrap(vals):
    """Sampled angles as one unbroken sweep: no step between neighbours of more than half a turn."""
    for i in range(1, len(vals)):
        while vals[i] - vals[i - 1] > 180: vals[i] -= 360
        while vals[i] - vals[i - 1] < -180: vals[i] += 360
    return vals

def switches(keys):
    """An active curve's text from a sampled channel of 0 and 1: a key at each time it turns on or off."""
    words, last = [], None
    for t, v in keys:
        if v != last:
            words.append('%s %s' % (fmt(t, 'x'), 'true' if v > 0.5 else 'false')); last = v
    return '; '.join(words)
