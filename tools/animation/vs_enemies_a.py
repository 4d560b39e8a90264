"""Poses the first four battle enemies and writes their clips and state machines (assets/Animations/VSEnemy1..4/),
from the pieces and pivots of their sheets (assets/art/VS/Enemies/Enemy1..4.svg, drawn by vs_enemies_a_art.py).

    python3 tools/animation/vs_enemies_a.py

Every fighter has Idle (looping; its first frame is the pose held through the entrance), Attack (wind-up, impact,
recoil), Hit and Death. The raptors' feet are solved against the ground, so a planted foot stays where it stands.
The events are the battle's: AnimatorShowBlood at the impact, AnimatorAttackEnd at 0.9 of the attack (its exit to
Idle is at 0.95), AnimatorDeathEnd at the end of the death; bites snap (AnimatorPlayJawSnapSound) and the raptor
chief roars in his wind-up (AnimatorPlayRoarSound).
"""
import math, os, re

from easing import key_reader, smooth
from rig import rot, wrap

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets'))
ART = os.path.join(ROOT, 'art', 'VS', 'Enemies')
OUT = os.path.join(ROOT, 'Animations')
FPS = 30


EASES = {
    'lin': lambda x: x, 'ease': smooth, 'in': lambda x: x * x, 'out': lambda x: 1 - (1 - x) * (1 - x),
    'back': lambda x: 1 + 2.4 * (x - 1) ** 3 + 1.4 * (x - 1) ** 2,  # out, with an overshoot
    'step': lambda x: 0.0,
}


K = key_reader(EASES)


def wave(t, period, phase=0.0):
    return math.sin(2 * math.pi * (t / period + phase))


class Rig:
    """The pieces of one rig of a sheet: pivots in world units (y up) and paths from the rig's root."""

    def __init__(self, sheet, rigName):
        src = open(os.path.join(ART, sheet)).read()
        start = src.index('data-rig="%s"' % rigName)
        nxt = src.find('data-rig="', start + 10)
        block = src[start:nxt if nxt > 0 else len(src)]
        self.pivot, parent = {}, {}
        for m in re.finditer(r'<g id="[\w-]+\.(\w+)" data-pivot="([-\d.]+) ([-\d.]+)"(?: data-parent="[\w-]+\.(\w+)")?', block):
            self.pivot[m.group(1)] = (float(m.group(2)) / 100, -float(m.group(3)) / 100)
            parent[m.group(1)] = m.group(4)
        self.path = {}
        for name in self.pivot:
            chain, p = [name], parent[name]
            while p:
                chain.insert(0, p); p = parent[p]
            self.path[name] = '/'.join(chain)
        self.parent = parent

    def rest(self, name):
        """A piece's local position under its parent (the root for the top pieces)."""
        p = self.parent[name]
        base = self.pivot[p] if p else (0.0, 0.0)
        return (self.pivot[name][0] - base[0], self.pivot[name][1] - base[1])


class Leg:
    """Thigh, shin and foot of a rig, solved so that the ankle reaches a target and the foot keeps its angle."""

    def __init__(self, rig, side):
        self.names = [side + 'Thigh', side + 'Shin', side + 'Foot']
        T, Kn, A = (rig.pivot[n] for n in self.names)
        self.body = rig.pivot['body']
        self.T, self.A = (T[0] - self.body[0], T[1] - self.body[1]), A
        self.L1, self.L2 = math.dist(T, Kn), math.dist(Kn, A)
        self.a1 = math.degrees(math.atan2(Kn[1] - T[1], Kn[0] - T[0]))
        self.a2 = math.degrees(math.atan2(A[1] - Kn[1], A[0] - Kn[0]))
        d = (A[0] - T[0], A[1] - T[1])
        dist = math.hypot(*d)
        alpha = math.degrees(math.acos((self.L1 ** 2 + dist ** 2 - self.L2 ** 2) / (2 * self.L1 * dist)))
        ad = math.degrees(math.atan2(d[1], d[0]))
        self.sign = 1 if abs(wrap(ad + alpha - self.a1)) < abs(wrap(ad - alpha - self.a1)) else -1

    def solve(self, body, ankle, footDeg=0.0):
        """body: (x, y, rot) of the body pivot in the root frame; ankle: target in the root frame."""
        bx, by, br = body
        q = rot((ankle[0] - bx, ankle[1] - by), -br)
        d = (q[0] - self.T[0], q[1] - self.T[1])
        dist = min(max(math.hypot(*d), abs(self.L1 - self.L2) + 1e-4), (self.L1 + self.L2) * 0.9995)
        c = (self.L1 ** 2 + dist ** 2 - self.L2 ** 2) / (2 * self.L1 * dist)
        th1 = math.degrees(math.atan2(d[1], d[0])) + self.sign * math.degrees(math.acos(max(-1, min(1, c))))
        knee = (self.T[0] + self.L1 * math.cos(math.radians(th1)), self.T[1] + self.L1 * math.sin(math.radians(th1)))
        th2 = math.degrees(math.atan2(q[1] - knee[1], q[0] - knee[0]))
        dThigh = wrap(th1 - self.a1)
        dShin = wrap(th2 - self.a2 - dThigh)
        dFoot = wrap(footDeg - br - (th2 - self.a2))
        return dThigh, dShin, dFoot


class Clip:
    def __init__(self, rig, length, loop):
        self.rig, self.length, self.loop = rig, length, loop
        self.curves, self.events, self.flags = {}, [], {}

    def sample(self, pose):
        """pose(t) gives {piece: {property: value}} with values against the rest (x and y added to the rest)."""
        n = int(round(self.length * FPS))
        for i in range(n + 1):
            t = self.length * i / n
            for name, props in pose(t).items():
                for prop, v in props.items():
                    if prop in ('x', 'y'):
                        v += self.rig.rest(name)[0 if prop == 'x' else 1]
                    self.curves.setdefault((self.rig.path[name], prop), []).append((t, v))

    def show(self, name, keys):
        """A piece shown or hidden: keys of (time, bool)."""
        self.flags[self.rig.path[name]] = keys

    def event(self, t, call):
        self.events.append((t, call))

    def write(self, path, comment):
        out = ['<!-- %s -->' % comment, '<clip length="%g" loop="%s">' % (round(self.length, 4), 'true' if self.loop else 'false')]
        for (p, prop), keys in sorted(self.curves.items()):
            vals = [v for _, v in keys]
            if max(vals) - min(vals) < 1e-4 and abs(vals[0] - (self.restOf(p, prop))) < 1e-4:
                continue
            digits = 2 if prop in ('rotation',) else 4
            out.append('  <curve path="%s" property="%s">%s</curve>' % (p, prop, '; '.join(
                '%g %s' % (round(t, 4), fmt(v, digits)) for t, v in keys)))
        for p, keys in sorted(self.flags.items()):
            out.append('  <curve path="%s" property="active">%s</curve>' % (p, '; '.join(
                '%g %s' % (round(t, 4), 'true' if v else 'false') for t, v in keys)))
        for t, call in sorted(self.events):
            out.append('  <event time="%g" call="%s"/>' % (round(t, 4), call))
        out.append('</clip>')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write('\n'.join(out) + '\n')

    def restOf(self, path, prop):
        name = path.split('/')[-1]
        if prop == 'x': return self.rig.rest(name)[0]
        if prop == 'y': return self.rig.rest(name)[1]
        if prop.startswith('scale'): return 1.0
        return 0.0


def fmt(v, digits):
    s = ('%.' + str(digits) + 'f') % v
    s = s.rstrip('0').rstrip('.') if '.' in s else s
    return '0' if s in ('-0', '') else s


def controller(path, comment, clips, extra=''):
    text = '''<!-- %s -->
<controller>
  <trigger name="Attack1"/>
  <trigger name="Death"/>
  <trigger name="Hit"/>
  <layer name="Body" default="Idle">
    <state name="Idle" clip="%s"/>
    <state name="Attack" clip="%s"/>
    <state name="Hit" clip="%s"/>
    <state name="Death" clip="%s"/>
    <transition from="Idle" to="Attack" when="Attack1" fade="0.08"/>
    <transition from="Attack" to="Idle" exit="0.95" fade="0.15"/>
    <transition from="Idle" to="Hit" when="Hit" fade="0.04"/>
    <transition from="Hit" to="Idle" exit="0.95" fade="0.12"/>
    <transition from="Idle" to="Death" when="Death" fade="0.08"/>
    <transition from="Attack" to="Death" when="Death" fade="0.08" interrupt="true"/>
    <transition from="Hit" to="Death" when="Death" fade="0.08" interrupt="true"/>
  </layer>
</controller>
''' % (comment, clips[0], clips[1], clips[2], clips[3])
    with open(path, 'w') as f:
        f.write(text)


# --------------------------------------------------------------------------------------------------- the raptors

class Raptor:
    """Poses a raptor rig. `v` varies a member of a pack: its idle's period and phase, how far it leaps and how it
    falls. `heavy` slows and deepens every move (the chief)."""

    def __init__(self, rig, v, heavy=False):
        self.rig, self.v, self.heavy = rig, v, heavy
        self.legs = {s: Leg(rig, s) for s in ('near', 'far')}
        self.body = rig.pivot['body']

    def pose(self, b, legs, parts):
        """b: body (dx, dy, rot, sy); legs: {side: (dx, dy, footDeg)} of the ankles against their rest."""
        dx, dy, r, sy = b
        # each member of a pack holds its head its own way: high and wary, level, or low and ready to pounce
        sn, sdy, sr = self.v.get('stance', (0, 0, 0))
        dy, r = dy + sdy, r + sr
        body = (self.body[0] + dx, self.body[1] + dy, r)
        out = {'body': {'x': dx, 'y': dy, 'rotation': r, 'scale.y': sy, 'scale.x': 1 + (1 - sy) * 0.6}}
        for side, leg in self.legs.items():
            fx, fy, fa = legs.get(side, (0, 0, 0))
            ankle = (leg.A[0] + fx, leg.A[1] + fy)
            th, sh, ft = leg.solve(body, ankle, fa)
            out[leg.names[0]] = {'rotation': th}
            out[leg.names[1]] = {'rotation': sh}
            out[leg.names[2]] = {'rotation': ft}
        for name, val in parts.items():
            out[name] = {'rotation': val}
        # the shadow slides along under the body and shrinks as it leaves the ground
        out['shadow'] = {'x': dx, 'scale.x': 1 - 0.9 * max(0.0, dy - sdy)}
        out['neck']['rotation'] += sn
        out['head']['rotation'] -= sn * 0.6
        return out

    def idle(self):
        v, P = self.v, self.v['period']
        c = Clip(self.rig, P, True)
        ph = v['phase']
        k = 1.3 if self.heavy else 1.0

        def pose(t):
            w, w2 = wave(t, P, ph), wave(t, P, ph + 0.2)
            return self.pose((0.0, -0.022 * k * (1 + w) / 2, 1.2 * w2 * k, 1 + 0.012 * w), {}, {
                'neck': -3 * w2 * k + 2, 'head': 4 * wave(t, P, ph + 0.45) + v['look'] * K(t, [(0, 0, 'ease'), (P * 0.45, 0, 'ease'), (P * 0.6, 1, 'ease'), (P * 0.85, 1, 'ease'), (P, 0, 'lin')]),
                'jaw': 4 + 4 * max(0.0, wave(t, P, ph + 0.1)) * k,
                'tail1': 3 * wave(t, P, ph + 0.1), 'tail2': 5 * wave(t, P, ph + 0.25), 'tail3': 8 * wave(t, P, ph + 0.4),
                'nearArm': 6 * wave(t, P, ph + 0.3), 'farArm': 5 * wave(t, P, ph + 0.35)})
        c.sample(pose)
        b = v['blink'] * P
        c.show('eye', [(0, True), (b, False), (b + 0.12, True)])
        c.show('eyeShut', [(0, False), (b, True), (b + 0.12, False)])
        c.show('eyeDead', [(0, False)])
        return c

    def attack(self):
        v = self.v
        h = 1.3 if self.heavy else 1.0
        L = 1.0 * h
        s = lambda x: x * h  # times scale with weight
        leap = v['leap'] / (1.55 if self.heavy else 1.0)  # in the rig's own units: the chief is drawn smaller
        c = Clip(self.rig, L, False)
        wind, strike, bite, back = s(0.34), s(0.48), s(0.56), s(0.86)

        def pose(t):
            dx = K(t, [(0, 0, 'ease'), (wind, 0.22, 'in'), (strike, -leap, 'out'), (bite, -leap * 1.05, 'ease'), (s(0.62), -leap, 'ease'), (back, 0.06, 'ease'), (L, 0, 'lin')])
            dy = K(t, [(0, 0, 'ease'), (wind, -0.12, 'out'), ((wind + strike) / 2, 0.22, 'in'), (strike, -0.02, 'out'), (bite, -0.06, 'ease'), (s(0.66), 0.12, 'in'), (back, -0.04, 'ease'), (L, 0, 'lin')])
            r = K(t, [(0, 0, 'ease'), (wind, -9, 'out'), (strike, 12, 'ease'), (s(0.64), 8, 'ease'), (back, -3, 'ease'), (L, 0, 'lin')])
            sy = K(t, [(0, 1, 'ease'), (wind, 0.93, 'out'), ((wind + strike) / 2, 1.06, 'ease'), (strike, 0.95, 'ease'), (s(0.64), 1, 'lin'), (L, 1, 'lin')])
            # the feet: the far foot pushes off last and lands first; both land a leap ahead, then hop back
            legs = {}
            for side, lag in (('near', 0.0), ('far', 0.04 * h)):
                fx = K(t, [(0, 0, 'lin'), (wind + lag, 0, 'ease'), (strike + lag, -leap, 'lin'), (s(0.64), -leap, 'ease'), (back - lag, 0, 'lin')])
                lift = max(0.0, math.sin(math.pi * min(1, max(0, (t - wind - lag) / (strike - wind))))) * 0.22 if wind + lag < t < strike + lag else 0.0
                lift += max(0.0, math.sin(math.pi * min(1, max(0, (t - s(0.64)) / (back - lag - s(0.64)))))) * 0.12 if s(0.64) < t < back - lag else 0.0
                fa = -12 * lift / 0.22
                legs[side] = (fx, lift, fa)
            return self.pose((dx, dy, r, sy), legs, {
                'neck': K(t, [(0, 2, 'ease'), (wind, -22, 'out'), (strike, 18, 'ease'), (bite, 22, 'ease'), (back, -4, 'ease'), (L, 2, 'lin')]),
                'head': K(t, [(0, 0, 'ease'), (wind, -14, 'out'), (strike, 8, 'ease'), (bite, 12, 'lin'), (s(0.6), 2, 'lin'), (s(0.64), 12, 'lin'), (s(0.68), 4, 'ease'), (back, -4, 'ease'), (L, 0, 'lin')]),
                'jaw': K(t, [(0, 4, 'ease'), (wind, 30, 'out'), (strike - s(0.03), 40, 'in'), (bite, 0, 'lin'), (s(0.68), 0, 'ease'), (back, 10, 'ease'), (L, 4, 'lin')]),
                'tail1': K(t, [(0, 0, 'ease'), (wind, 10, 'out'), (strike, -14, 'ease'), (back, 6, 'ease'), (L, 0, 'lin')]),
                'tail2': K(t, [(0, 0, 'ease'), (wind, 12, 'out'), (strike, -18, 'ease'), (s(0.7), 10, 'ease'), (L, 0, 'lin')]),
                'tail3': K(t, [(0, 0, 'ease'), (wind, 18, 'out'), (strike, -24, 'ease'), (s(0.74), 14, 'ease'), (L, 0, 'lin')]),
                'nearArm': K(t, [(0, 0, 'ease'), (wind, -30, 'out'), (strike, 40, 'ease'), (back, -6, 'ease'), (L, 0, 'lin')]),
                'farArm': K(t, [(0, 0, 'ease'), (wind, -24, 'out'), (strike, 34, 'ease'), (back, -4, 'ease'), (L, 0, 'lin')])})
        c.sample(pose)
        c.show('eye', [(0, True)])
        c.show('eyeShut', [(0, False)])
        c.show('eyeDead', [(0, False)])
        if self.heavy:
            c.event(s(0.06), 'AnimatorPlayRoarSound')
        c.event(bite, 'AnimatorPlayJawSnapSound')
        c.event(bite, 'AnimatorShowBlood')
        c.event(round(0.9 * L, 4), 'AnimatorAttackEnd')
        return c

    def hit(self):
        L = 0.55
        c = Clip(self.rig, L, False)

        def pose(t):
            dx = K(t, [(0, 0, 'out'), (0.08, 0.16, 'ease'), (0.3, 0.1, 'ease'), (L, 0, 'lin')])
            r = K(t, [(0, 0, 'out'), (0.08, -10, 'ease'), (0.3, -4, 'ease'), (L, 0, 'lin')])
            sy = K(t, [(0, 1, 'out'), (0.06, 0.9, 'ease'), (0.2, 1.04, 'ease'), (0.36, 1, 'lin'), (L, 1, 'lin')])
            return self.pose((dx, -0.04 * (1 - sy) / 0.1, r, sy), {}, {
                'neck': K(t, [(0, 2, 'out'), (0.08, -24, 'ease'), (0.3, -8, 'ease'), (L, 2, 'lin')]),
                'head': K(t, [(0, 0, 'out'), (0.08, -20, 'ease'), (0.24, 6, 'ease'), (L, 0, 'lin')]),
                'jaw': K(t, [(0, 4, 'out'), (0.08, 26, 'ease'), (0.3, 10, 'ease'), (L, 4, 'lin')]),
                'tail1': K(t, [(0, 0, 'out'), (0.1, -10, 'ease'), (0.3, 6, 'ease'), (L, 0, 'lin')]),
                'tail2': K(t, [(0, 0, 'out'), (0.12, -14, 'ease'), (0.34, 8, 'ease'), (L, 0, 'lin')]),
                'tail3': K(t, [(0, 0, 'out'), (0.14, -20, 'ease'), (0.38, 10, 'ease'), (L, 0, 'lin')]),
                'nearArm': K(t, [(0, 0, 'out'), (0.08, -40, 'ease'), (L, 0, 'lin')]),
                'farArm': K(t, [(0, 0, 'out'), (0.08, -34, 'ease'), (L, 0, 'lin')])})
        c.sample(pose)
        c.show('eye', [(0, True), (0.04, False), (0.36, True)])
        c.show('eyeShut', [(0, False), (0.04, True), (0.36, False)])
        c.show('eyeDead', [(0, False)])
        return c

    def death(self):
        v = self.v
        h = 1.25 if self.heavy else 1.0
        L = v['deathLength'] * h
        s = lambda x: x * h
        c = Clip(self.rig, L, False)
        drop = self.body[1] - 0.38  # the belly comes down to the ground
        slide = v['fallBack']

        def pose(t):
            dx = K(t, [(0, 0, 'out'), (s(0.12), 0.25, 'ease'), (s(0.45), 0.3 + slide * 0.3, 'in'), (s(0.8), 0.1 + slide, 'out'), (L, 0.1 + slide, 'lin')])
            dy = K(t, [(0, 0, 'out'), (s(0.12), 0.05, 'ease'), (s(0.45), -0.08, 'in'), (s(0.8), -drop, 'out'), (s(0.9), -drop + 0.05, 'in'), (s(1.0), -drop, 'lin'), (L, -drop, 'lin')])
            r = K(t, [(0, 0, 'out'), (s(0.12), -14, 'ease'), (s(0.45), -6, 'in'), (s(0.8), 6, 'out'), (s(0.9), 3, 'ease'), (L, 4, 'lin')])
            sy = K(t, [(0, 1, 'lin'), (s(0.8), 1, 'out'), (s(0.86), 0.9, 'ease'), (s(1.0), 1, 'lin'), (L, 1, 'lin')])
            # the feet stay where they stood, turned flat as the knees fold
            legs = {side: (K(t, [(0, 0, 'lin'), (s(0.45), 0, 'ease'), (s(0.8), slide, 'lin'), (L, slide, 'lin')]), 0.0, 0.0) for side in ('near', 'far')}
            return self.pose((dx, dy, r, sy), legs, {
                'neck': K(t, [(0, 2, 'out'), (s(0.12), -30, 'ease'), (s(0.5), -10, 'in'), (s(0.85), 42, 'out'), (s(0.95), 36, 'ease'), (L, 38, 'lin')]),
                'head': K(t, [(0, 0, 'out'), (s(0.12), -20, 'ease'), (s(0.5), 10, 'in'), (s(0.85), -30, 'out'), (s(0.95), -22, 'ease'), (L, -26, 'lin')]),
                'jaw': K(t, [(0, 4, 'out'), (s(0.12), 34, 'ease'), (s(0.6), 10, 'ease'), (s(0.9), 18, 'lin'), (L, 18, 'lin')]),
                'tail1': K(t, [(0, 0, 'out'), (s(0.12), 14, 'ease'), (s(0.85), -16, 'out'), (L, -14, 'lin')]),
                'tail2': K(t, [(0, 0, 'out'), (s(0.16), 18, 'ease'), (s(0.9), -10, 'out'), (L, -8, 'lin')]),
                'tail3': K(t, [(0, 0, 'out'), (s(0.2), 24, 'ease'), (s(0.95), -6, 'out'), (L, -4, 'lin')]),
                'nearArm': K(t, [(0, 0, 'out'), (s(0.12), -50, 'ease'), (s(0.85), 30, 'out'), (L, 28, 'lin')]),
                'farArm': K(t, [(0, 0, 'out'), (s(0.12), -44, 'ease'), (s(0.85), 24, 'out'), (L, 22, 'lin')])})
        c.sample(pose)
        c.show('eye', [(0, True), (s(0.08), False)])
        c.show('eyeShut', [(0, False), (s(0.08), True), (s(0.8), False)])
        c.show('eyeDead', [(0, False), (s(0.8), True)])
        c.event(round(L, 4), 'AnimatorDeathEnd')
        return c


PACK = {  # the three young raptors of a pack, back to front: each its own beat
    'Back': dict(stance=(-12, 0.0, -3), period=1.7, phase=0.35, look=-6, blink=0.7, leap=1.0, deathLength=1.3, fallBack=0.15),
    'Middle': dict(period=1.5, phase=0.0, look=5, blink=0.3, leap=1.15, deathLength=1.2, fallBack=0.05),
    'Front': dict(stance=(12, -0.06, 5), period=1.6, phase=0.6, look=-4, blink=0.55, leap=1.3, deathLength=1.4, fallBack=0.25),
}
CHIEF = dict(stance=(-6, 0.0, -2), period=2.2, phase=0.0, look=-5, blink=0.6, leap=1.35, deathLength=1.5, fallBack=0.2)


def writeRaptor(rig, folder, name, v, heavy, who):
    r = Raptor(rig, v, heavy)
    base = os.path.join(OUT, folder, name) if name else os.path.join(OUT, folder)
    r.idle().write(os.path.join(base, 'Idle.xml'), '%s stands ready: breathing, the tail swaying, a look and a blink.' % who)
    r.attack().write(os.path.join(base, 'Attack.xml'), '%s crouches and opens its jaws, leaps at the hero and bites (the impact), then hops back to its place.' % who)
    r.hit().write(os.path.join(base, 'Hit.xml'), '%s is struck: it reels back with its eyes shut and recovers.' % who)
    r.death().write(os.path.join(base, 'Death.xml'), '%s reels, sinks on its folding legs and lies on its belly, eyes out.' % who)
    ctrl = os.path.join(base, (name or folder) + '.xml')
    controller(ctrl, '%s in battle: the fighter fires Attack1 and Death; Hit plays its flinch. Death is left only by a new fight.' % who, ['Idle', 'Attack', 'Hit', 'Death'])


# ---------------------------------------------------------------------------------------------------- the python

def python(rig):
    """The great python: the neck sways over the coils; it draws its head back into an S, strikes down at the hero
    with its jaws wide and snaps them shut, then rises back; it dies swaying and lays its head on the ground."""
    def R(**kw): return {k: {'rotation': v} for k, v in kw.items()}
    clips = {}

    P = 2.4
    def idle(t):
        w = lambda ph: wave(t, P, ph)
        out = R(neck1=2.5 * w(0), neck2=-3.5 * w(0.12), neck3=4 * w(0.25), head=-3 * w(0.38), jaw=1.5 + 1.5 * w(0.5))
        out['frontCoil'] = {'scale.y': 1 + 0.012 * w(0.7)}
        out['midCoil'] = {'y': 0.012 * w(0.8), 'rotation': 0.6 * w(0.1)}
        out['rearCoil'] = {'y': 0.01 * w(0.9), 'rotation': -0.8 * w(0.2)}
        return out
    c = Clip(rig, P, True); c.sample(idle)
    c.show('tongue', [(0, False), (0.5, True), (0.62, False), (0.72, True), (0.82, False)])
    c.show('eye', [(0, True), (1.7, False), (1.84, True)]); c.show('eyeShut', [(0, False), (1.7, True), (1.84, False)]); c.show('eyeDead', [(0, False)])
    clips['Idle'] = (c, 'The great python sways its raised head over its coils, flicks its tongue and blinks.')

    L, wind, strike, bite, back = 1.4, 0.5, 0.62, 0.68, 1.15
    def attack(t):
        k = lambda *keys: K(t, list(keys))
        out = R(neck1=k((0, 0, 'ease'), (wind, -12, 'in'), (strike, 34, 'out'), (bite, 38, 'ease'), (0.86, 32, 'ease'), (back, -4, 'ease'), (L, 0, 'lin')),
                neck2=k((0, 0, 'ease'), (wind, 24, 'in'), (strike, -8, 'out'), (bite, -10, 'ease'), (back, 3, 'ease'), (L, 0, 'lin')),
                neck3=k((0, 0, 'ease'), (wind, -30, 'in'), (strike, 8, 'out'), (bite, 12, 'ease'), (back, -3, 'ease'), (L, 0, 'lin')),
                head=k((0, 0, 'ease'), (wind, 14, 'in'), (strike, -22, 'out'), (bite, -26, 'lin'), (0.74, -18, 'lin'), (0.8, -28, 'lin'), (0.86, -20, 'ease'), (back, 4, 'ease'), (L, 0, 'lin')),
                jaw=k((0, 1.5, 'ease'), (wind, 22, 'ease'), (strike - 0.02, 55, 'in'), (bite, 0, 'lin'), (0.9, 0, 'ease'), (back, 8, 'ease'), (L, 1.5, 'lin')))
        out['frontCoil'] = {'x': k((0, 0, 'ease'), (wind, 0.1, 'in'), (strike, -0.2, 'out'), (0.86, -0.16, 'ease'), (back, 0.02, 'ease'), (L, 0, 'lin')),
                            'scale.y': k((0, 1, 'ease'), (wind, 0.94, 'in'), (strike, 1.05, 'out'), (0.86, 1.0, 'ease'), (L, 1, 'lin')),
                            'scale.x': k((0, 1, 'ease'), (wind, 1.03, 'in'), (strike, 0.97, 'out'), (0.86, 1.0, 'ease'), (L, 1, 'lin'))}
        out['midCoil'] = {'rotation': k((0, 0, 'ease'), (wind, -2, 'in'), (strike, 3, 'out'), (back, 0, 'lin'), (L, 0, 'lin'))}
        out['rearCoil'] = {'rotation': k((0, 0, 'ease'), (wind, 3, 'in'), (strike, -3, 'out'), (back, 0, 'lin'), (L, 0, 'lin'))}
        return out
    c = Clip(rig, L, False); c.sample(attack)
    c.show('tongue', [(0, False), (0.2, True), (0.3, False), (0.36, True), (0.46, False)])
    c.show('eye', [(0, True)]); c.show('eyeShut', [(0, False)]); c.show('eyeDead', [(0, False)])
    c.event(bite, 'AnimatorPlayJawSnapSound'); c.event(bite, 'AnimatorShowBlood'); c.event(round(0.9 * L, 4), 'AnimatorAttackEnd')
    clips['Attack'] = (c, 'The python draws its head back into an S with its jaws opening, strikes down at the hero and snaps them shut (the impact), shakes, and rises back.')

    L = 0.6
    def hit(t):
        k = lambda *keys: K(t, list(keys))
        out = R(neck1=k((0, 0, 'out'), (0.08, -6, 'ease'), (0.3, 2, 'ease'), (L, 0, 'lin')),
                neck2=k((0, 0, 'out'), (0.08, -8, 'ease'), (0.32, 3, 'ease'), (L, 0, 'lin')),
                neck3=k((0, 0, 'out'), (0.1, -16, 'ease'), (0.36, 4, 'ease'), (L, 0, 'lin')),
                head=k((0, 0, 'out'), (0.1, -18, 'ease'), (0.36, 6, 'ease'), (L, 0, 'lin')),
                jaw=k((0, 1.5, 'out'), (0.1, 24, 'ease'), (0.4, 4, 'ease'), (L, 1.5, 'lin')))
        out['frontCoil'] = {'scale.y': k((0, 1, 'out'), (0.06, 0.95, 'ease'), (0.24, 1.02, 'ease'), (L, 1, 'lin'))}
        return out
    c = Clip(rig, L, False); c.sample(hit)
    c.show('eye', [(0, True), (0.04, False), (0.4, True)]); c.show('eyeShut', [(0, False), (0.04, True), (0.4, False)]); c.show('eyeDead', [(0, False)])
    clips['Hit'] = (c, 'The python is struck: its head snaps back, eyes shut, and it recovers.')

    L = 2.0
    def death(t):
        k = lambda *keys: K(t, list(keys))
        sway = math.sin(2 * math.pi * t / 0.5) * K(t, [(0, 0, 'lin'), (0.2, 1, 'lin'), (0.8, 1, 'ease'), (1.0, 0, 'lin')])
        # it falls back on its own heap, away from the hero: the neck folds over the coils and the head lies on top
        out = R(neck1=k((0, 0, 'out'), (0.12, -8, 'ease'), (0.9, -4, 'in'), (1.45, -42, 'out'), (1.6, -38, 'ease'), (L, -39, 'lin')),
                neck2=k((0, 0, 'out'), (0.12, -10, 'ease'), (0.9, 0, 'in'), (1.45, -46, 'out'), (L, -44, 'lin')) + 9 * sway,
                neck3=k((0, 0, 'out'), (0.12, -20, 'ease'), (0.9, 0, 'in'), (1.45, -30, 'out'), (L, -28, 'lin')) - 12 * sway,
                head=k((0, 0, 'out'), (0.12, -22, 'ease'), (0.9, 0, 'in'), (1.45, 100, 'out'), (1.56, 92, 'ease'), (L, 96, 'lin')) + 6 * sway,
                jaw=k((0, 1.5, 'out'), (0.12, 30, 'ease'), (0.9, 6, 'ease'), (1.5, 16, 'ease'), (L, 14, 'lin')))
        out['frontCoil'] = {'scale.y': k((0, 1, 'lin'), (1.0, 1, 'ease'), (1.5, 0.93, 'ease'), (L, 0.94, 'lin'))}
        out['midCoil'] = {'y': k((0, 0, 'lin'), (1.0, 0, 'ease'), (1.6, -0.1, 'ease'), (L, -0.1, 'lin')), 'rotation': k((0, 0, 'lin'), (1.0, 0, 'ease'), (1.6, 2, 'lin'), (L, 2, 'lin'))}
        out['rearCoil'] = {'y': k((0, 0, 'lin'), (1.1, 0, 'ease'), (1.7, -0.12, 'ease'), (L, -0.12, 'lin')), 'rotation': k((0, 0, 'lin'), (1.1, 0, 'ease'), (1.7, -3, 'lin'), (L, -3, 'lin'))}
        return out
    c = Clip(rig, L, False); c.sample(death)
    c.show('tongue', [(0, False), (1.5, True)])
    c.show('eye', [(0, True), (0.08, False)]); c.show('eyeShut', [(0, False), (0.08, True), (1.0, False)]); c.show('eyeDead', [(0, False), (1.0, True)])
    c.event(L, 'AnimatorDeathEnd')
    clips['Death'] = (c, 'The python reels, sways dizzily and lays its head on the ground, tongue out, eyes crossed, its coils sagging.')
    return clips


# -------------------------------------------------------------------------------------------------- the scorpion

def scorpion(rig):
    """The giant scorpion: it sways its sting and works its pincers; it rears back, whips the sting down at the hero
    and snaps a pincer, then settles; it dies with its legs splayed, its belly on the sand and its tail fallen."""
    def R(**kw): return {k: {'rotation': v} for k, v in kw.items()}
    clips = {}
    legs = ['nearLeg%d' % i for i in range(1, 5)] + ['farLeg%d' % i for i in range(1, 5)]

    P = 1.8
    def idle(t):
        w = lambda ph: wave(t, P, ph)
        out = R(tail1=2 * w(0), tail2=2.5 * w(0.08), tail3=3 * w(0.16), tail4=3.5 * w(0.24), tail5=4 * w(0.32), sting=7 * w(0.4),
                nearArm=4 * w(0.1), nearClaw=-4 * w(0.2), farArm=-3 * w(0.5), farClaw=3 * w(0.6),
                nearFinger=8 + 8 * w(0.0), farFinger=8 + 8 * w(0.5))
        for i, leg in enumerate(legs):
            out[leg] = {'rotation': 2.5 * wave(t, P / 2, i * 0.25)}
        out['body'] = {'y': 0.02 * w(0.3), 'rotation': 0.8 * w(0.55)}
        out['shadow'] = {'x': 0.0}
        return out
    c = Clip(rig, P, True); c.sample(idle)
    c.show('eye', [(0, True), (1.2, False), (1.3, True)]); c.show('eyeShut', [(0, False), (1.2, True), (1.3, False)]); c.show('eyeDead', [(0, False)])
    clips['Idle'] = (c, 'The giant scorpion shifts on its legs, sways its sting and opens and shuts its pincers.')

    L, wind, strike, hold, back = 1.3, 0.45, 0.56, 0.68, 1.1
    def attack(t):
        k = lambda *keys: K(t, list(keys))
        def tail(a, b): return k((0, 0, 'ease'), (wind, a, 'in'), (strike, b, 'out'), (hold, b * 0.95, 'ease'), (back, -a * 0.1, 'ease'), (L, 0, 'lin'))
        out = R(tail1=tail(-10, 54), tail2=tail(-12, 12), tail3=tail(-10, -14), tail4=tail(-12, -28), tail5=tail(-12, -20), sting=tail(-30, 30),
                nearArm=k((0, 0, 'ease'), (wind, -22, 'in'), (strike, 14, 'out'), (hold, 10, 'ease'), (back, -2, 'ease'), (L, 0, 'lin')),
                nearClaw=k((0, 0, 'ease'), (wind, -10, 'in'), (strike, 12, 'out'), (back, 0, 'ease'), (L, 0, 'lin')),
                nearFinger=k((0, 8, 'ease'), (wind, 28, 'in'), (strike, 0, 'lin'), (hold, 0, 'ease'), (back, 10, 'ease'), (L, 8, 'lin')),
                farArm=k((0, 0, 'ease'), (wind, -18, 'in'), (strike, 10, 'out'), (back, 0, 'ease'), (L, 0, 'lin')),
                farFinger=k((0, 8, 'ease'), (wind, 24, 'in'), (strike + 0.04, 0, 'lin'), (back, 10, 'ease'), (L, 8, 'lin')))
        out['body'] = {'x': k((0, 0, 'ease'), (wind, 0.14, 'in'), (strike, -0.42, 'out'), (hold, -0.38, 'ease'), (back, 0.03, 'ease'), (L, 0, 'lin')),
                       'y': k((0, 0, 'ease'), (wind, -0.05, 'in'), (strike, 0.04, 'out'), (hold, 0.0, 'ease'), (L, 0, 'lin')),
                       'rotation': k((0, 0, 'ease'), (wind, -4, 'in'), (strike, 5, 'out'), (hold, 4, 'ease'), (back, -1, 'ease'), (L, 0, 'lin'))}
        out['shadow'] = {'x': out['body']['x']}
        for i, leg in enumerate(legs):
            # the legs hold the sand while the body lunges over them
            out[leg] = {'rotation': k((0, 0, 'ease'), (wind, -5, 'in'), (strike, 12 if i % 4 < 2 else 8, 'out'), (hold, 10, 'ease'), (back, 0, 'ease'), (L, 0, 'lin'))}
        return out
    c = Clip(rig, L, False); c.sample(attack)
    c.show('eye', [(0, True)]); c.show('eyeShut', [(0, False)]); c.show('eyeDead', [(0, False)])
    c.event(strike, 'AnimatorShowBlood'); c.event(strike + 0.04, 'AnimatorPlayJawSnapSound'); c.event(round(0.9 * L, 4), 'AnimatorAttackEnd')
    clips['Attack'] = (c, 'The scorpion rears back with its sting drawn and its pincers open, lunges and whips the sting down at the hero (the impact) as a pincer snaps, then settles back.')

    L = 0.55
    def hit(t):
        k = lambda *keys: K(t, list(keys))
        out = R(tail3=k((0, 0, 'out'), (0.1, -10, 'ease'), (0.34, 4, 'ease'), (L, 0, 'lin')), sting=k((0, 0, 'out'), (0.12, -18, 'ease'), (0.36, 6, 'ease'), (L, 0, 'lin')),
                nearArm=k((0, 0, 'out'), (0.08, -26, 'ease'), (0.34, 4, 'ease'), (L, 0, 'lin')), farArm=k((0, 0, 'out'), (0.08, -20, 'ease'), (L, 0, 'lin')),
                nearFinger=k((0, 8, 'out'), (0.08, 30, 'ease'), (L, 8, 'lin')))
        out['body'] = {'x': k((0, 0, 'out'), (0.08, 0.14, 'ease'), (0.3, 0.06, 'ease'), (L, 0, 'lin')), 'rotation': k((0, 0, 'out'), (0.08, -5, 'ease'), (0.3, 1, 'ease'), (L, 0, 'lin')),
                       'scale.y': k((0, 1, 'out'), (0.06, 0.93, 'ease'), (0.22, 1.03, 'ease'), (L, 1, 'lin'))}
        out['shadow'] = {'x': out['body']['x']}
        return out
    c = Clip(rig, L, False); c.sample(hit)
    c.show('eye', [(0, True), (0.04, False), (0.36, True)]); c.show('eyeShut', [(0, False), (0.04, True), (0.36, False)]); c.show('eyeDead', [(0, False)])
    clips['Hit'] = (c, 'The scorpion is struck: it jolts back with its pincers flung up and its eyes shut, and recovers.')

    L = 1.7
    def death(t):
        k = lambda *keys: K(t, list(keys))
        twitch = math.sin(2 * math.pi * t / 0.18) * K(t, [(0, 0, 'lin'), (0.9, 0, 'lin'), (1.0, 1, 'lin'), (1.5, 0, 'lin')])
        def fall(a, d=0.0): return k((0, 0, 'out'), (0.12, -a * 0.2, 'ease'), (0.5 + d, -a * 0.1, 'in'), (0.95 + d, a, 'out'), (1.1 + d, a * 0.9, 'ease'), (L, a * 0.92, 'lin'))
        out = R(tail1=fall(-52), tail2=fall(-28, 0.04), tail3=fall(-26, 0.08), tail4=fall(-20, 0.12), tail5=fall(-16, 0.16), sting=fall(-30, 0.2),
                nearArm=fall(-8), nearClaw=fall(6), nearFinger=fall(16), farArm=fall(-6), farClaw=fall(6), farFinger=fall(14))
        for i, leg in enumerate(legs):
            sgn = -1 if i % 4 < 2 else 1
            out[leg] = {'rotation': sgn * k((0, 0, 'out'), (0.12, -6, 'ease'), (0.5, 4, 'in'), (0.95, 44, 'out'), (L, 40, 'lin')) + 6 * twitch * (1 if i % 2 else -1)}
        out['body'] = {'x': k((0, 0, 'out'), (0.12, 0.18, 'ease'), (0.95, 0.1, 'lin'), (L, 0.1, 'lin')),
                       'y': k((0, 0, 'out'), (0.12, 0.12, 'ease'), (0.5, 0.06, 'in'), (0.95, -0.46, 'out'), (1.05, -0.4, 'in'), (1.15, -0.46, 'lin'), (L, -0.46, 'lin')),
                       'rotation': k((0, 0, 'out'), (0.12, -8, 'ease'), (0.95, 3, 'out'), (L, 2, 'lin')),
                       'scale.y': k((0, 1, 'lin'), (0.95, 1, 'out'), (1.0, 0.9, 'ease'), (1.15, 1, 'lin'), (L, 1, 'lin'))}
        out['shadow'] = {'x': out['body']['x']}
        return out
    c = Clip(rig, L, False); c.sample(death)
    c.show('eye', [(0, True), (0.08, False)]); c.show('eyeShut', [(0, False), (0.08, True), (0.9, False)]); c.show('eyeDead', [(0, False), (0.9, True)])
    c.event(L, 'AnimatorDeathEnd')
    clips['Death'] = (c, 'The scorpion jolts up, then its legs splay and it drops on its belly in the sand, its tail and pincers falling limp.')
    return clips


def writeClips(folder, clips, who):
    for name, (clip, comment) in clips.items():
        clip.write(os.path.join(OUT, folder, name + '.xml'), comment)
    controller(os.path.join(OUT, folder, folder + '.xml'), '%s in battle: the fighter fires Attack1 and Death; Hit plays its flinch. Death is left only by a new fight.' % who,
               ['Idle', 'Attack', 'Hit', 'Death'])


def main():
    young = Rig('Enemy1.svg', 'VSEnemy1')
    for name, v in PACK.items():
        writeRaptor(young, 'VSEnemy1', name, v, False, 'A young raptor of the pack (%s)' % name.lower())
    writeClips('VSEnemy2', python(Rig('Enemy2.svg', 'VSEnemy2')), 'The great python of the river')
    writeClips('VSEnemy3', scorpion(Rig('Enemy3.svg', 'VSEnemy3')), 'The giant scorpion of the dunes')
    chief = Rig('Enemy4.svg', 'VSEnemy4')
    writeRaptor(chief, 'VSEnemy4', 'Chief', CHIEF, True, 'The scarred raptor chief')
    for name in ('Back', 'Front'):
        v = dict(PACK[name]); v['phase'] += 0.15; v['period'] += 0.1
        writeRaptor(young, 'VSEnemy4', name, v, False, 'A raptor of the chief\'s pack (%s)' % name.lower())


if __name__ == '__main__':
    main()
