"""A battle fighter's rig read from its sheet, posed and written out as clips.

A pose is a dict of channels: the body's offset, turn and scale against its rest ('dx', 'dy', 'rot', 'sx', 'sy'),
the turn of any other piece by its name, and 'x'/'y' offsets of a piece as (name, 'x'). Its legs are given as the
place of each ankle in the root's frame with the foot's turn in the world; the solver bends the leg to meet it, so a
foot set down stays where it is whatever the body does.
"""
import math, os, re, sys, textwrap

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from easing import key_reader, smooth
from rig import W, add, ang, fmt, length, reduce, rot, solve_leg, sub, switches, unwrap, wrap

EVENTS = os.environ.get('EVENTS', '1') == '1'  # 0: clips without their events, to look at them in a bare scene

EASES = {
    'lin': lambda x: x, 'ease': smooth, 'in': lambda x: x * x * x, 'out': lambda x: 1 - (1 - x) ** 3,
    'back': lambda x: 1 + 2.4 * (x - 1) ** 3 + 1.4 * (x - 1) ** 2,  # out with an overshoot
    'step': lambda x: 0.0,
}

K = key_reader(EASES)

def keyed(t, table):
    """A pose from a table of keyed channels."""
    return {ch: K(t, keys) for ch, keys in table.items()}


class Rig:
    def __init__(self, svg, prefix, shadow=True):
        """`shadow`: the fighter's template has a child "Shadow" on the ground under the rig's origin, which the
        clips move with the body."""
        self.shadow = shadow
        src = open(svg, encoding='utf-8').read()
        m = re.search(r'data-rig="(\w+)" data-pivot="([-\d.]+) ([-\d.]+)"', src)
        self.name = m.group(1)
        self.origin = W((float(m.group(2)), float(m.group(3))))
        self.pivot, self.parent, self.order = {}, {}, []
        for m in re.finditer(r'<g id="%s\.(\w+)" data-pivot="([-\d.]+) ([-\d.]+)"(?: data-parent="%s\.(\w+)")?'
                             % (prefix, prefix), src):
            name = m.group(1)
            self.pivot[name] = W((float(m.group(2)), float(m.group(3))))
            self.parent[name] = m.group(4)
            self.order.append(name)
        self.path = {}
        for name in self.order:
            chain, at = [], name
            while at:
                chain.append(at); at = self.parent[at]
            self.path[name] = '/'.join(reversed(chain))
        self.rest = {n: sub(self.pivot[n], self.pivot[self.parent[n]] if self.parent[n] else self.origin)
                     for n in self.order}
        self.bodyRest = self.rest['body']
        self.legs = {}

    def leg(self, name, thigh, shin, foot, bend=None):
        """Declares a leg: three pieces under the body, hip to knee to ankle. `bend` says where the knee goes
        for a leg drawn straight: +1 turns the thigh anticlockwise from the line to the ankle, -1 clockwise."""
        T, Kn, A = (sub(self.pivot[n], self.pivot['body']) for n in (thigh, shin, foot))
        L1, L2 = length(sub(Kn, T)), length(sub(A, Kn))
        a1, a2 = ang(sub(Kn, T)), ang(sub(A, Kn))
        d = sub(A, T)
        c = (L1 * L1 + length(d) ** 2 - L2 * L2) / (2 * L1 * length(d))
        alpha = math.degrees(math.acos(max(-1, min(1, c))))
        sign = 1 if abs(wrap(ang(d) + alpha - a1)) < abs(wrap(ang(d) - alpha - a1)) else -1
        if bend is not None and alpha < 3: sign = bend
        self.legs[name] = dict(pieces=(thigh, shin, foot), T=T, K=Kn, A=A, L1=L1, L2=L2, a1=a1, a2=a2, sign=sign,
                               rest=add(self.bodyRest, A))

    def solve(self, name, target, body):
        """Thigh, shin and foot turns (degrees) that put the ankle at target (x, y, foot turn) under the body."""
        return solve_leg(self.legs[name], target, body)

    def planted(self, pose, feet=None):
        """Every foot on the ground where it stands at rest, moved by feet[name] = (dx, lift, turn)."""
        legs = {}
        for name, leg in self.legs.items():
            dx, lift, turn = (feet or {}).get(name, (0.0, 0.0, 0.0))
            legs[name] = (leg['rest'][0] + dx, leg['rest'][1] + lift, turn)
        pose['legs'] = legs
        return pose

    # ------------------------------------------------------------------------------------------------ writing

    def channels(self, p):
        out = {}
        b = (self.bodyRest[0] + p.get('dx', 0.0), self.bodyRest[1] + p.get('dy', 0.0), p.get('rot', 0.0),
             p.get('sx', 1.0), p.get('sy', 1.0))
        out[('body', 'x')], out[('body', 'y')], out[('body', 'rotation')] = b[0], b[1], b[2]
        out[('body', 'scale.x')], out[('body', 'scale.y')] = b[3], b[4]
        for name in self.order:
            if name == 'body': continue
            if name in p: out[(name, 'rotation')] = p[name]
            for axis, i in (('x', 0), ('y', 1)):
                if (name, axis) in p: out[(name, axis)] = self.rest[name][i] + p[(name, axis)]
            if (name, 'scale') in p:
                out[(name, 'scale.x')] = out[(name, 'scale.y')] = p[(name, 'scale')]
            for axis in ('scale.x', 'scale.y'):
                if (name, axis) in p: out[(name, axis)] = p[(name, axis)]
        for name, target in p.get('legs', {}).items():
            for piece, value in zip(self.legs[name]['pieces'], self.solve(name, target, b)):
                out[(piece, 'rotation')] = value
        if 'shut' in p:
            out[('eye', 'active')] = 0.0 if p['shut'] else 1.0
            out[('eyeShut', 'active')] = 1.0 if p['shut'] else 0.0
        return out

    def write(self, path, fn, length, loop, comment, events=(), fps=60):
        n = max(2, int(round(length * fps)))
        times = [length * i / n for i in range(n + 1)]
        samples = [self.channels(fn(t)) for t in times]
        keys = {}
        for ch in samples[0]:
            vals = [s.get(ch, samples[0][ch]) for s in samples]
            keys[ch] = list(zip(times, unwrap(vals) if ch[1] == 'rotation' else vals))
        lines = ['<!-- ' + '\n     '.join(textwrap.wrap(comment, 112)) + ' -->',
                 '<clip length="%s"%s>' % (fmt(length, 'x'), ' loop="true"' if loop else '')]
        legPieces = {p for leg in self.legs.values() for p in leg['pieces']}
        for piece in self.order:
            for prop in ('x', 'y', 'rotation', 'scale.x', 'scale.y', 'active'):
                ch = (piece, prop)
                if ch not in keys: continue
                k = keys[ch]
                if prop == 'active':
                    lines.append('  <curve path="%s" property="active">%s</curve>' % (self.path[piece], switches(k)))
                    continue
                if max(v for _, v in k) - min(v for _, v in k) < 1e-6:
                    k = [k[0], k[-1]]
                else:
                    # what carries the feet keeps finer keys, so that a planted foot does not slide between them
                    fine = piece in legPieces or piece == 'body'
                    k = reduce(k, TOL[prop] * (0.3 if fine else 1))
                text = '; '.join('%s %s' % (fmt(t, 'x'), fmt(v, prop)) for t, v in k)
                lines.append('  <curve path="%s" property="%s">%s</curve>' % (self.path[piece], prop, text))
        if self.shadow:
            # the shadow on the ground follows the body, and shrinks as it rises
            for prop, value in (('x', lambda p: p.get('dx', 0.0)),
                                ('scale.x', lambda p: 1 - 0.5 * max(0.0, p.get('dy', 0.0)))):
                k = [(t, value(fn(t))) for t in times]
                k = [k[0], k[-1]] if max(v for _, v in k) - min(v for _, v in k) < 1e-6 else reduce(k, TOL[prop])
                lines.append('  <curve path="Shadow" property="%s">%s</curve>' % (
                    prop, '; '.join('%s %s' % (fmt(t, 'x'), fmt(v, prop)) for t, v in k)))
        for t, call in (events if EVENTS else ()):
            lines.append('  <event time="%s" call="%s"/>' % (fmt(t, 'x'), call))
        lines.append('</clip>')
        open(path, 'w', encoding='utf-8').write('\n'.join(lines) + '\n')


TOL = {'rotation': 0.3, 'x': 0.003, 'y': 0.003, 'scale.x': 0.003, 'scale.y': 0.003}

