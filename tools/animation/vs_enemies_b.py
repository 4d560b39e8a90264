"""Writes the clips and state machines of the battle's bosses VS_Enemy5 to VS_Enemy8 (assets/Animations/VSEnemyN),
from the pieces and pivots of their sheets in assets/art/VS/Enemies/.

    python3 tools/animation/vs_enemies_b.py

Each boss has its Idle (looping; its first frame is the pose it holds through the entrance), its Attack (wind-up,
impact, recoil; the blood at the impact, the end of the blow at 0.9 of the clip), its Hit and its Death (ending where
it lies). The feet are solved against the ground, so a foot that is set down stays where it is.
"""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vs_boss_rig import Rig, K, keyed, smooth

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets'))
ART = os.path.join(ROOT, 'art', 'VS', 'Enemies')
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'Animations')

ATTACK_END = 0.9  # of the attack clip's length; the state machine goes back to Idle at 0.95

def step(t, t0, t1, x0, x1, height):
    """A foot's (dx, lift) as it steps from x0 to x1 between t0 and t1."""
    if t <= t0: return x0, 0.0
    if t >= t1: return x1, 0.0
    u = (t - t0) / (t1 - t0)
    return x0 + (x1 - x0) * smooth(u), height * math.sin(math.pi * u)

def steps(t, plan):
    """A foot's (dx, lift) over a list of steps (t0, t1, x1, height), starting at 0."""
    x = 0.0
    for t0, t1, x1, h in plan:
        if t < t1:
            return step(t, t0, t1, x, x1, h)
        x = x1
    return x, 0.0

def sway(t, L, amp, lag):
    """A loop's follow-through: a swing that trails the body's by lag (a part of the loop)."""
    return amp * math.sin(2 * math.pi * (t / L - lag))

def controller(name, who):
    return f'''<!-- {who} in battle. The fighter fires "Attack1" for its blow and "Death" at the end; "Hit" plays
     the flinch of a blow taken. Written by tools/animation/vs_enemies_b.py. -->
<controller>
  <trigger name="Attack1"/>
  <trigger name="Death"/>
  <trigger name="Hit"/>
  <layer name="Fighter" default="Idle">
    <state name="Idle" clip="Idle"/>
    <state name="Attack" clip="Attack"/>
    <state name="Hit" clip="Hit"/>
    <state name="Death" clip="Death"/>
    <transition from="Idle" to="Attack" when="Attack1" fade="0.08"/>
    <transition from="Hit" to="Attack" when="Attack1" fade="0.06"/>
    <transition from="Attack" to="Idle" exit="0.95" fade="0.2"/>
    <transition from="Idle" to="Hit" when="Hit" fade="0.04"/>
    <transition from="Hit" to="Idle" exit="0.95" fade="0.15"/>
    <transition from="Idle" to="Death" when="Death" fade="0.1"/>
    <transition from="Attack" to="Death" when="Death" fade="0.1" interrupt="true"/>
    <transition from="Hit" to="Death" when="Death" fade="0.1" interrupt="true"/>
  </layer>
</controller>
'''

# ------------------------------------------------------------------------------------------------ 5: the bull

def fighter(n, who, rig, idle, attack, hit, death):
    """Writes enemy n's four clips and its controller. Each clip is (pose at t, length, what it shows); the attack's
    also has its sounds and its blow, to which its end is added, as the death's end is to the death."""
    d = os.path.join(OUT, 'VSEnemy%d' % n); os.makedirs(d, exist_ok=True)
    def clip(name, fn, L, comment, loop=False, events=()):
        rig.write('%s/%s.xml' % (d, name), fn, L, loop, comment + ' Written by tools/animation/vs_enemies_b.py.',
                  events)
    clip('Idle', *idle, loop=True)
    fn, L, comment, events = attack
    clip('Attack', fn, L, comment, events=events + [(round(ATTACK_END * L, 3), 'AnimatorAttackEnd')])
    clip('Hit', *hit)
    fn, L, comment = death
    clip('Death', fn, L, comment, events=[(round(L - 0.02, 3), 'AnimatorDeathEnd')])
    open('%s/VSEnemy%d.xml' % (d, n), 'w').write(controller('VSEnemy%d' % n, who))

def bull_rig():
    rig = Rig(os.path.join(ART, 'Enemy5.svg'), 'enemy5')
    for side in ('near', 'far'):
        for end in ('Front', 'Back'):
            # the elbows of the forelegs point back, the knees of the hind legs forward
            rig.leg(side + end, side + end + 'Thigh', side + end + 'Shin', side + end + 'Foot',
                    bend=1 if end == 'Front' else -1)
    return rig

def bull_idle(rig, t, L):
    p = keyed(t, {
        'dy': [(0, 0, 'ease'), (L * 0.5, -0.035, 'ease'), (L, 0, 'lin')],
        'sy': [(0, 1, 'ease'), (L * 0.5, 0.985, 'ease'), (L, 1, 'lin')],
        'sx': [(0, 1, 'ease'), (L * 0.5, 1.008, 'ease'), (L, 1, 'lin')],
        'rot': [(0, 0, 'ease'), (L * 0.5, 0.8, 'ease'), (L, 0, 'lin')],
        # the head hangs low and swings the horns a little, then snorts
        'head': [(0, 0, 'ease'), (L * 0.35, 3.5, 'ease'), (L * 0.7, -2.5, 'ease'), (L, 0, 'lin')],
        'jaw': [(0, 0, 'ease'), (L * 0.6, 0, 'out'), (L * 0.66, 6, 'ease'), (L * 0.8, 0, 'lin'), (L, 0, 'lin')],
        'frill': [(0, 0, 'ease'), (L * 0.45, -1.5, 'ease'), (L * 0.8, 1.5, 'ease'), (L, 0, 'lin')],
    })
    p['tail1'] = sway(t, L, 3, 0.15)
    p['tail2'] = sway(t, L, 6, 0.25)
    p['shut'] = 1.5 <= t < 1.62
    return rig.planted(p)

def bull_attack(rig, t, L):
    # wind-up: it rears and roars, paws the ground; the charge: it drops its horns and runs in; the impact at
    # 0.7 s; the recoil throws the head up, and it trots back to its place
    p = keyed(t, {
        'dx': [(0, 0, 'ease'), (0.45, 0.3, 'in'), (0.66, -1.4, 'out'), (0.8, -1.15, 'ease'), (1.0, -1.1, 'ease'),
               (1.45, 0.05, 'ease'), (1.65, 0, 'lin')],
        'dy': [(0, 0, 'ease'), (0.45, 0.04, 'in'), (0.55, -0.08, 'ease'), (0.7, -0.1, 'ease'), (0.85, 0, 'ease'),
               (1.2, 0.02, 'ease'), (1.65, 0, 'lin')],
        'rot': [(0, 0, 'ease'), (0.45, -6, 'in'), (0.64, 5, 'ease'), (0.72, 7, 'out'), (0.86, -2, 'ease'),
                (1.3, 0.5, 'ease'), (1.65, 0, 'lin')],
        'sx': [(0, 1, 'ease'), (0.45, 0.97, 'in'), (0.66, 1.06, 'out'), (0.74, 0.96, 'ease'), (0.9, 1.0, 'lin')],
        'sy': [(0, 1, 'ease'), (0.45, 1.04, 'in'), (0.66, 0.95, 'out'), (0.74, 1.04, 'ease'), (0.9, 1.0, 'lin')],
        'head': [(0, 0, 'ease'), (0.2, -10, 'ease'), (0.45, -16, 'in'), (0.62, 24, 'out'), (0.72, 20, 'ease'),
                 (0.86, -8, 'ease'), (1.2, 2, 'ease'), (1.6, 0, 'lin')],
        'jaw': [(0, 0, 'ease'), (0.2, 24, 'ease'), (0.42, 20, 'ease'), (0.55, 0, 'lin'), (0.86, 4, 'ease'),
                (1.1, 0, 'lin')],
        'frill': [(0, 0, 'ease'), (0.25, -7, 'ease'), (0.5, -4, 'ease'), (0.66, 5, 'ease'), (0.9, -2, 'ease'),
                  (1.3, 0, 'lin')],
        ('frill', 'scale'): [(0, 1, 'ease'), (0.25, 1.08, 'ease'), (0.55, 1.04, 'ease'), (0.9, 1, 'lin')],
        'tail1': [(0, 0, 'ease'), (0.45, 10, 'ease'), (0.68, -10, 'ease'), (0.9, 6, 'ease'), (1.3, -3, 'ease'),
                  (1.7, 0, 'lin')],
        'tail2': [(0, 0, 'ease'), (0.5, 16, 'ease'), (0.74, -18, 'ease'), (0.98, 10, 'ease'), (1.4, -4, 'ease'),
                  (1.8, 0, 'lin')],
    })
    p['shut'] = 0.66 <= t < 0.74
    feet = {}
    # a gallop in, hind feet first, and a trot back
    feet['nearFront'] = steps(t, [(0.12, 0.26, 0.14, 0.16), (0.26, 0.4, 0.0, 0.0), (0.5, 0.67, -1.3, 0.24),
                                  (1.02, 1.3, 0.0, 0.18)])
    feet['farFront'] = steps(t, [(0.48, 0.65, -1.3, 0.22), (1.08, 1.34, 0.0, 0.16)])
    feet['nearBack'] = steps(t, [(0.46, 0.63, -1.35, 0.22), (1.14, 1.42, 0.0, 0.16)])
    feet['farBack'] = steps(t, [(0.44, 0.61, -1.35, 0.2), (1.2, 1.46, 0.0, 0.15)])
    return rig.planted(p, {n: (x, y, 0.0) for n, (x, y) in feet.items()})

def bull_hit(rig, t, L):
    p = keyed(t, {
        'dx': [(0, 0, 'out'), (0.08, 0.14, 'ease'), (L, 0, 'lin')],
        'rot': [(0, 0, 'out'), (0.08, -4, 'ease'), (0.3, 1, 'ease'), (L, 0, 'lin')],
        'sx': [(0, 1, 'out'), (0.08, 0.96, 'ease'), (0.25, 1.01, 'ease'), (L, 1, 'lin')],
        'sy': [(0, 1, 'out'), (0.08, 1.04, 'ease'), (0.25, 0.99, 'ease'), (L, 1, 'lin')],
        'head': [(0, 0, 'out'), (0.08, -14, 'ease'), (0.3, 4, 'ease'), (L, 0, 'lin')],
        'jaw': [(0, 0, 'out'), (0.08, 16, 'ease'), (0.35, 2, 'ease'), (L, 0, 'lin')],
        'frill': [(0, 0, 'out'), (0.1, 6, 'ease'), (0.35, -2, 'ease'), (L, 0, 'lin')],
        'tail1': [(0, 0, 'out'), (0.12, -8, 'ease'), (0.35, 4, 'ease'), (L, 0, 'lin')],
        'tail2': [(0, 0, 'out'), (0.16, -12, 'ease'), (0.4, 6, 'ease'), (L, 0, 'lin')],
    })
    p['shut'] = t < 0.3
    return rig.planted(p)

def bull_death(rig, t, L):
    # struck, it rears with a last bellow, then topples over and lands on its back, legs in the air, kicking once
    flip = K(t, [(0, 0, 'ease'), (0.6, 0, 'in'), (0.95, 1, 'out'), (1.1, 1.06, 'ease'), (1.25, 1, 'lin'), (L, 1, 'lin')])
    p = keyed(t, {
        'dx': [(0, 0, 'out'), (0.2, 0.25, 'ease'), (0.6, 0.3, 'ease'), (0.95, 0.5, 'out'), (L, 0.5, 'lin')],
        'rot': [(0, 0, 'out'), (0.2, -6, 'ease'), (0.55, -12, 'in'), (0.95, 3, 'out'), (1.15, 0, 'ease'), (L, 0, 'lin')],
        # on its back the head lolls over, so that the frill lies on the ground and the beak points at the sky
        'head': [(0, 0, 'out'), (0.2, -18, 'ease'), (0.55, -24, 'ease'), (0.95, 96, 'out'), (1.15, 84, 'ease'),
                 (1.3, 90, 'ease'), (L, 88, 'lin')],
        'jaw': [(0, 0, 'out'), (0.2, 22, 'ease'), (0.55, 26, 'ease'), (0.95, 10, 'ease'), (1.2, 18, 'ease'),
                (L, 16, 'lin')],
        'frill': [(0, 0, 'out'), (0.2, 6, 'ease'), (0.95, 18, 'out'), (1.2, 12, 'ease'), (L, 14, 'lin')],
        'tail1': [(0, 0, 'out'), (0.55, 10, 'ease'), (0.95, -10, 'out'), (1.2, 4, 'ease'), (L, 2, 'lin')],
        'tail2': [(0, 0, 'out'), (0.6, 14, 'ease'), (1.0, -16, 'out'), (1.3, 6, 'ease'), (L, 4, 'lin')],
    })
    # the roll: the body squeezes to its edge and opens again upside down, falling onto its back
    p['sy'] = 1 - 2 * flip
    p['sx'] = 1 + 0.05 * math.sin(math.pi * min(1, flip))
    p['dy'] = -0.5 * flip + 0.18 * math.sin(math.pi * min(1, flip))
    p['shut'] = t >= 0.05
    # the forelegs paw the air as it rears; on its back the legs stick up stiff and kick once
    rear = K(t, [(0, 0, 'ease'), (0.55, 1, 'ease'), (0.95, 0, 'lin'), (L, 0, 'lin')])
    stiff = K(t, [(0, 0, 'ease'), (0.6, 0, 'ease'), (1.0, 1, 'lin'), (L, 1, 'lin')])
    kick = K(t, [(0, 0, 'lin'), (1.2, 0, 'lin'), (1.35, 1, 'ease'), (1.5, -0.6, 'ease'), (1.7, 0.3, 'ease'),
                 (1.9, 0, 'lin'), (L, 0, 'lin')])
    for n, (a, b, c) in {'nearFront': (-24, 30, -10), 'farFront': (-14, 22, -6), 'nearBack': (22, -26, 8),
                         'farBack': (14, -20, 6)}.items():
        th, sh, ft = rig.legs[n]['pieces']
        paw = (-30 if 'Front' in n else 0) * rear
        p[th] = a * stiff + paw + 10 * kick
        p[sh] = b * stiff - 0.8 * paw - 12 * kick
        p[ft] = c * stiff
    return p

def bull():
    rig = bull_rig()
    fighter(5, 'The horned bull of the plateau', rig,
            (lambda t: bull_idle(rig, t, 2.4), 2.4,
             'The bull stands its ground: it breathes heavily, swings its horns low and snorts.'),
            (lambda t: bull_attack(rig, t, 1.8), 1.8,
             'The charge: the bull rears and bellows, paws the ground, then drops its horns and runs in to gore; the '
             'blow lands at 0.68 s and throws its head up, and it trots back to its place.',
             [(0.2, 'AnimatorPlayRoarSound'), (0.68, 'AnimatorShowBlood')]),
            (lambda t: bull_hit(rig, t, 0.6), 0.6,
             'A blow taken: the head snaps up and the bull rocks back on its haunches.'),
            (lambda t: bull_death(rig, t, 2.2), 2.2,
             'The bull staggers back and rears with a last bellow, then topples over onto its back and lies there with '
             'its legs in the air, kicking once.'))

# ------------------------------------------------------------------------------------------ 6: the crocodile

def croc_rig():
    rig = Rig(os.path.join(ART, 'Enemy6.svg'), 'enemy6')
    for side in ('near', 'far'):
        for end in ('Front', 'Back'):
            rig.leg(side + end, side + end + 'Thigh', side + end + 'Shin', side + end + 'Foot')
    return rig

def croc_tail(p, t, L, amp=1.0, lag=0.0):
    """The tail's lazy S: each piece later and wider than the one before."""
    p['tail1'] = p.get('tail1', 0.0) + sway(t, L, 3 * amp, 0.1 + lag)
    p['tail2'] = p.get('tail2', 0.0) + sway(t, L, 6 * amp, 0.22 + lag)
    p['tail3'] = p.get('tail3', 0.0) + sway(t, L, 10 * amp, 0.34 + lag)
    return p

def croc_idle(rig, t, L):
    p = keyed(t, {
        'dy': [(0, 0, 'ease'), (L * 0.5, -0.025, 'ease'), (L, 0, 'lin')],
        'sy': [(0, 1, 'ease'), (L * 0.5, 0.98, 'ease'), (L, 1, 'lin')],
        'sx': [(0, 1, 'ease'), (L * 0.5, 1.006, 'ease'), (L, 1, 'lin')],
        # the jaws part slowly, show their teeth, and close again
        'head': [(0, 0, 'ease'), (L * 0.3, -3, 'ease'), (L * 0.6, -4, 'ease'), (L, 0, 'lin')],
        'jaw': [(0, 0, 'ease'), (L * 0.3, 12, 'ease'), (L * 0.6, 10, 'ease'), (L * 0.72, 0, 'lin'), (L, 0, 'lin')],
    })
    croc_tail(p, t, L)
    p['shut'] = 1.9 <= t < 2.02
    return rig.planted(p)

def croc_attack(rig, t, L):
    # wind-up: it raises its head with the jaws gaping and curls its tail; the lunge: it scrambles in and the jaws
    # snap shut at 0.6 s; the recoil: it shakes its head as if tearing, and backs to its place
    p = keyed(t, {
        'dx': [(0, 0, 'ease'), (0.42, 0.2, 'in'), (0.6, -1.35, 'out'), (0.9, -1.2, 'ease'), (1.35, 0, 'ease'),
               (L, 0, 'lin')],
        'dy': [(0, 0, 'ease'), (0.42, 0.05, 'in'), (0.6, 0.08, 'out'), (0.9, 0.02, 'ease'), (1.35, 0, 'lin')],
        'rot': [(0, 0, 'ease'), (0.42, -5, 'in'), (0.6, 3, 'out'), (0.9, 1, 'ease'), (1.35, 0, 'lin')],
        'sx': [(0, 1, 'ease'), (0.42, 0.97, 'in'), (0.6, 1.06, 'out'), (0.7, 0.99, 'ease'), (0.9, 1, 'lin')],
        'sy': [(0, 1, 'ease'), (0.42, 1.04, 'in'), (0.6, 0.95, 'out'), (0.7, 1.01, 'ease'), (0.9, 1, 'lin')],
        'head': [(0, 0, 'ease'), (0.42, -16, 'in'), (0.58, 6, 'out'), (0.66, -8, 'ease'), (0.74, 8, 'ease'),
                 (0.82, -6, 'ease'), (0.9, 4, 'ease'), (1.1, 0, 'lin')],
        'jaw': [(0, 0, 'ease'), (0.32, 30, 'ease'), (0.52, 38, 'in'), (0.6, 0, 'out'), (0.66, 2, 'ease'),
                (1.0, 0, 'lin')],
        'tail1': [(0, 0, 'ease'), (0.42, 12, 'in'), (0.62, -8, 'out'), (0.9, 4, 'ease'), (1.35, 0, 'lin')],
        'tail2': [(0, 0, 'ease'), (0.46, 16, 'in'), (0.66, -14, 'out'), (0.96, 6, 'ease'), (1.4, 0, 'lin')],
        'tail3': [(0, 0, 'ease'), (0.5, 20, 'in'), (0.7, -20, 'out'), (1.0, 8, 'ease'), (1.45, 0, 'lin')],
    })
    p['shut'] = 0.6 <= t < 0.68
    # a scramble in, front feet first, and a crawl back
    feet = {'nearFront': steps(t, [(0.42, 0.56, -1.3, 0.16), (1.0, 1.2, 0.0, 0.1)]),
            'farFront': steps(t, [(0.46, 0.6, -1.3, 0.14), (1.06, 1.26, 0.0, 0.1)]),
            'nearBack': steps(t, [(0.48, 0.62, -1.35, 0.14), (1.1, 1.32, 0.0, 0.1)]),
            'farBack': steps(t, [(0.44, 0.58, -1.35, 0.12), (1.14, 1.36, 0.0, 0.1)])}
    return rig.planted(p, {n: (x, y, 0.0) for n, (x, y) in feet.items()})

def croc_hit(rig, t, L):
    p = keyed(t, {
        'dx': [(0, 0, 'out'), (0.08, 0.14, 'ease'), (L, 0, 'lin')],
        'rot': [(0, 0, 'out'), (0.08, -3, 'ease'), (0.3, 1, 'ease'), (L, 0, 'lin')],
        'sx': [(0, 1, 'out'), (0.08, 0.96, 'ease'), (0.25, 1.01, 'ease'), (L, 1, 'lin')],
        'sy': [(0, 1, 'out'), (0.08, 1.05, 'ease'), (0.25, 0.99, 'ease'), (L, 1, 'lin')],
        'head': [(0, 0, 'out'), (0.08, -14, 'ease'), (0.3, 3, 'ease'), (L, 0, 'lin')],
        'jaw': [(0, 0, 'out'), (0.08, 20, 'ease'), (0.35, 3, 'ease'), (L, 0, 'lin')],
        'tail1': [(0, 0, 'out'), (0.12, 8, 'ease'), (0.35, -4, 'ease'), (L, 0, 'lin')],
        'tail2': [(0, 0, 'out'), (0.15, 12, 'ease'), (0.4, -6, 'ease'), (L, 0, 'lin')],
        'tail3': [(0, 0, 'out'), (0.18, 16, 'ease'), (0.45, -8, 'ease'), (L, 0, 'lin')],
    })
    p['shut'] = t < 0.3
    return rig.planted(p)

def croc_death(rig, t, L):
    # it rears its head with a last gape, thrashes, then rolls over onto its back and lies belly up, legs in the air
    flip = K(t, [(0, 0, 'ease'), (0.75, 0, 'in'), (1.05, 1, 'out'), (1.2, 1.08, 'ease'), (1.35, 1, 'lin'), (L, 1, 'lin')])
    p = keyed(t, {
        'dx': [(0, 0, 'out'), (0.2, 0.15, 'ease'), (L, 0.15, 'lin')],
        'rot': [(0, 0, 'out'), (0.2, -4, 'ease'), (0.5, 2, 'ease'), (0.75, -2, 'ease'), (1.05, 0, 'lin')],
        'head': [(0, 0, 'out'), (0.2, -18, 'ease'), (0.4, 6, 'ease'), (0.55, -10, 'ease'), (0.75, 0, 'ease'),
                 (1.2, -6, 'ease'), (L, -4, 'lin')],
        'jaw': [(0, 0, 'out'), (0.2, 30, 'ease'), (0.5, 16, 'ease'), (0.75, 4, 'ease'), (1.2, 18, 'ease'),
                (L, 16, 'lin')],
        'tail1': [(0, 0, 'out'), (0.25, 12, 'ease'), (0.5, -10, 'ease'), (0.75, 6, 'ease'), (1.2, -4, 'ease'),
                  (L, -2, 'lin')],
        'tail2': [(0, 0, 'out'), (0.3, 16, 'ease'), (0.55, -14, 'ease'), (0.8, 8, 'ease'), (1.25, -6, 'ease'),
                  (L, -4, 'lin')],
        'tail3': [(0, 0, 'out'), (0.35, 20, 'ease'), (0.6, -18, 'ease'), (0.85, 10, 'ease'), (1.3, -8, 'ease'),
                  (L, -6, 'lin')],
    })
    # the roll: the body squeezes to its edge and opens again upside down, sinking onto its back
    p['sy'] = 1 - 2 * flip
    p['sx'] = 1 + 0.04 * math.sin(math.pi * min(1, flip))
    p['dy'] = -0.5 * flip + 0.12 * math.sin(math.pi * min(1, flip))
    p['shut'] = t >= 0.05
    # the legs are no longer on the ground: they splay stiff and twitch as it settles
    stiff = K(t, [(0, 0, 'ease'), (0.75, 0, 'ease'), (1.1, 1, 'lin'), (L, 1, 'lin')])
    twitch = K(t, [(0, 0, 'lin'), (1.2, 0, 'lin'), (1.35, 1, 'ease'), (1.5, -0.6, 'ease'), (1.65, 0.3, 'ease'),
                   (1.8, 0, 'lin'), (L, 0, 'lin')])
    for n, (a, b, c) in {'nearFront': (-30, 40, -20), 'farFront': (-20, 30, -10), 'nearBack': (30, -40, 20),
                         'farBack': (20, -30, 10)}.items():
        th, sh, ft = rig.legs[n]['pieces']
        p[th], p[sh], p[ft] = a * stiff + 8 * twitch, b * stiff - 10 * twitch, c * stiff
    return p

def croc():
    rig = croc_rig()
    fighter(6, 'The old crocodile of the lake', rig,
            (lambda t: croc_idle(rig, t, 2.6), 2.6,
             'The old crocodile lies in wait: its jaws part slowly on their teeth and close again, and its tail sways '
             'in a lazy S.'),
            (lambda t: croc_attack(rig, t, 1.6), 1.6,
             'The snap: the crocodile raises its head with the jaws gaping and curls its tail, scrambles in and the '
             'jaws slam shut at 0.6 s; it shakes its head as if tearing and backs to its place.',
             [(0.2, 'AnimatorPlayRoarSound'), (0.6, 'AnimatorPlayJawSnapSound'), (0.61, 'AnimatorShowBlood')]),
            (lambda t: croc_hit(rig, t, 0.6), 0.6,
             'A blow taken: the head jerks up with the jaws open and the tail lashes.'),
            (lambda t: croc_death(rig, t, 2.2), 2.2,
             'The crocodile gapes and thrashes, then rolls over and lies belly up with its legs in the air.'))

# ------------------------------------------------------------ 7 and 8: Zarn's own kind, from his grown sheet

HERO = os.path.join(ROOT, 'art', 'Hero', 'Zarn3.svg')

KIN = {
    7: dict(k=1.5, who="The fire-crested rival, Sudan's boss: a grown hunter of Zarn's own build, near black, his crest "
            "and the spines of his back in flame colours, a flame flickering over his brow",
            colours={'#44ccb4': '#68577a', '#17848f': '#231a2b', '#1a8290': '#2c2236', '#0f5f6d': '#18111f',
                     '#e8b67c': '#917470', '#ffe6b0': '#c9b2a6', '#1f878a': '#2a2034', '#2aa29f': '#3b3049',
                     '#36b5a9': '#4a3d5a', '#ffb457': '#ffe45c', '#f0702a': '#e8321e', '#0f6f7f': '#ff6a2a',
                     '#a8f7e0': '#9d8bb8', '#0b5563': '#0d0812', '#f59a23': '#ffd23a', '#34b9a6': '#4a3d5a',
                     '#46a9a6': '#4a3d5a'}),
    8: dict(k=1.75, who="The old tyrant who leads the herd, the last fight: a towering red tyrant of Zarn's own build "
            "with a grey crest grown large, and the scars of old fights on his snout, flank and thigh",
            colours={'#44ccb4': '#b4503e', '#17848f': '#5e1c1e', '#1a8290': '#6a2222', '#0f5f6d': '#421214',
                     '#e8b67c': '#c2a482', '#ffe6b0': '#e9d8bc', '#1f878a': '#6e2422', '#2aa29f': '#8f3a2e',
                     '#36b5a9': '#a3463a', '#ffb457': '#f4efe4', '#f0702a': '#a99a8c', '#0f6f7f': '#3e0e10',
                     '#a8f7e0': '#e79a84', '#0b5563': '#2e0a0c', '#f59a23': '#ffb43a', '#34b9a6': '#a8493a',
                     '#46a9a6': '#a05446'}),
}
SCAR = ('<path d="{d}" fill="none" stroke="#2b1418" stroke-width="7" stroke-linecap="round"/>'
        '<path d="{d}" fill="none" stroke="#e9b8a0" stroke-width="3" stroke-linecap="round"/>')
FLAME_D = ('M40 -108C30 -130 44 -146 40 -170C56 -150 60 -136 58 -120C66 -134 72 -150 70 -168C88 -146 90 -128 84 -112'
           'C96 -124 102 -138 100 -152C116 -130 112 -112 100 -100Z')
FLAME = ('<!-- the flame over his brow, behind the head, flickering on its own -->\n'
         '    <g id="{p}.flame" data-pivot="{x} {y}" data-parent="{p}.head">\n'
         '      <g transform="translate(70 -104) scale(0.8) translate(-70 104)">\n'
         '        <path d="' + FLAME_D + '" fill="url(#{c}-flame)" stroke-width="4"/>\n'
         '        <path d="M52 -118C50 -128 54 -136 52 -146M76 -118C78 -128 80 -136 78 -146" fill="none" stroke="#fff2a0"'
         ' stroke-width="4"/>\n'
         '      </g>\n'
         '    </g>\n\n    ')
FLAME_GRADIENT = ('<linearGradient id="{c}-flame" gradientUnits="userSpaceOnUse" x1="0" y1="-170" x2="0" y2="-100">'
                  '<stop offset="0" stop-color="#ffe45c"/><stop offset=".5" stop-color="#ff8a2a"/>'
                  '<stop offset="1" stop-color="#d8281a"/></linearGradient>\n  </defs>')

def grown(d, f):
    """A crest path of spikes "Ma b Lc d Le f Z" with every tip drawn out f times as far from its base."""
    import re
    out = []
    for a, b, c2 in re.findall(r'M([-\d.]+ [-\d.]+)L([-\d.]+ [-\d.]+)L([-\d.]+ [-\d.]+)Z', d):
        A, B, C = ([float(v) for v in q.split()] for q in (a, b, c2))
        mx, my = (A[0] + C[0]) / 2, (A[1] + C[1]) / 2
        tip = (mx + (B[0] - mx) * f, my + (B[1] - my) * f)
        out.append('M%g %gL%g %gL%g %gZ' % (A[0], A[1], round(tip[0], 1), round(tip[1], 1), C[0], C[1]))
    return ''.join(out)

def kin_sheet(n):
    """Enemy N's sheet: Zarn's grown rig turned to face left, scaled up and painted as the boss."""
    import re
    boss = KIN[n]; k = boss["k"]; p = 'enemy%d' % n; c = 'e%d' % n
    src = open(HERO, encoding='utf-8').read()
    body = src[src.index('<defs>'):]
    body = body.replace('zarn3.', p + '.').replace('z3-', c + '-').replace('data-rig="Zarn3"', 'data-rig="VSEnemy%d"' % n)
    # a narrower, meaner eye than Zarn's, the brow pressed down over it
    for a, b in (('<ellipse cx="80" cy="-86" rx="15" ry="17" fill="#fff"', '<ellipse cx="80" cy="-85" rx="15" ry="13" fill="#fff"'),
                 ('<circle cx="84" cy="-84" r="9"', '<circle cx="84" cy="-84" r="8"'),
                 ('<circle cx="85" cy="-84" r="5.5"', '<circle cx="85" cy="-84" r="4"'),
                 ('<circle cx="81" cy="-89" r="3"', '<circle cx="81" cy="-88" r="2.5"'),
                 ('<ellipse cx="80" cy="-86" rx="16" ry="18"', '<ellipse cx="80" cy="-85" rx="16" ry="14"'),
                 ('M59 -108L100 -97', 'M58 -103L102 -92')):
        body = body.replace(a, b)
    for a, b in boss["colours"].items():
        body = re.sub(a, b, body, flags=re.I)
    # lines keep their weight a little below the growth, so that the big ones read bold but not heavy
    thin = lambda m: 'stroke-width="%g"' % round(float(m.group(1)) / k ** 0.5, 2)
    body = re.sub(r'stroke-width="([\d.]+)"', thin, body)
    scar = lambda d: re.sub(r'stroke-width="([\d.]+)"', thin, SCAR.format(d=d)) + '\n      '
    if n == 8:
        head = body.index('<g id="%s.head"' % p)
        m = re.compile(r'<path d="(M96 -116[^"]*)" fill="url\(#%s-crest\)"/>' % c).search(body, head)
        body = body[:m.start()] + '<path d="%s" fill="url(#%s-crest)"/>' % (grown(m.group(1), 2.0), c) + body[m.end():]
        # scars: three claw slashes over the snout, two across the flank, one on the thigh
        end = body.index('<path d="M145 -85q5 -4 9 0', head)
        body = body[:end] + scar('M104 -104L122 -70M118 -108L136 -76M132 -104L144 -82') + body[end:]
        flank = body.index('<path d="M-47.6 -39.9C-20 -46 2 -58 26 -62', body.index('<g id="%s.body"' % p))
        body = body[:flank] + scar('M-6 -40L16 -4M10 -46L34 -12') + body[flank:]
        thigh = body.index('<use href="#%s-thighShape" fill="none"/>' % c, body.index('<g id="%s.nearThigh"' % p))
        body = body[:thigh] + scar('M-8 -22L12 8') + body[thigh:]
    if n == 7:
        body = body.replace('</defs>', FLAME_GRADIENT.format(c=c), 1)
        at = body.index('<!-- head:')
        body = body[:at] + FLAME.format(p=p, c=c, x=70, y=-108) + body[at:]
    # every piece faces left and grows: its pivot moves with it and its drawing is turned inside it
    def piece(m):
        x, y = float(m.group(2)), float(m.group(3))
        return '%sdata-pivot="%g %g"%s>\n      <g transform="scale(%g %g)">' % (
            m.group(1), round(-x * k, 1), round(y * k, 1), m.group(4), -k, k)
    body = re.sub(r'(<g id="%s\.\w+" )data-pivot="([-\d.]+) ([-\d.]+)"([^>]*)>' % p, piece, body)
    # close the inner group of each piece: a piece's group ends at the first line "    </g>" after it
    out, at = [], 0
    for m in re.finditer(r'<g id="%s\.\w+"' % p, body):
        close = body.index('\n    </g>', m.end())
        out.append(body[at:close] + '\n      </g>')
        at = close
    out.append(body[at:])
    body = ''.join(out)
    x0, x1, y0, y1 = -190 * k, 230 * k, (-200 if n == 8 else -175) * k, 115 * k
    head = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" data-scale="1">\n'
            '  <!-- %s. Facing left, %g times the size of the grown Zarn, whose rig it shares. The sheet\'s origin is '
            'the ground line under him: the rig\'s pivot. Written by tools/animation/vs_enemies_b.py (with the option sheets) from '
            'assets/art/Hero/Zarn3.svg; change the painting there. -->\n  ') % (
        round(x0), round(y0), round(x1 - x0), round(y1 - y0), boss["who"], k)
    shadow = ('<radialGradient id="%s-shadow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#2b1418" '
              'stop-opacity=".42"/><stop offset=".6" stop-color="#2b1418" stop-opacity=".26"/><stop offset="1" '
              'stop-color="#2b1418" stop-opacity="0"/></radialGradient>\n  </defs>' % c)
    body = body.replace('</defs>', shadow, 1)
    body = body.replace('<g data-rig=', '<!-- the shadow on the ground, a sprite of its own: the template lays it under the '
                        'rig on the background -->\n  <g id="shadow" data-pivot="0 %g">\n    <ellipse cx="%g" cy="%g" rx="%g" '
                        'ry="%g" fill="url(#%s-shadow)"/>\n  </g>\n\n  <g data-rig=' % (
                            round(95 * k, 1), round(-15 * k, 1), round(95 * k, 1), round(125 * k, 1), round(14 * k, 1), c), 1)
    body = body.replace('data-rig="VSEnemy%d" data-pivot="0 0"' % n,
                        'data-rig="VSEnemy%d" data-pivot="0 %g"' % (n, round(95 * k, 1)))
    open(os.path.join(ART, 'Enemy%d.svg' % n), 'w', encoding='utf-8').write(head + body)

# Facing left, a turn anticlockwise lowers the snout and opens the jaw, raises the tail and leans the body in.

def kin_rig(n):
    rig = Rig(os.path.join(ART, 'Enemy%d.svg' % n), 'enemy%d' % n)
    for side in ('near', 'far'):
        rig.leg(side, side + 'Thigh', side + 'Shin', side + 'Foot')
    return rig

def flicker(t, L, p, rig):
    """The rival's flame licks up and sways, on beats that loop with the clip."""
    if 'flame' in rig.pivot:
        w = 2 * math.pi / L
        p[('flame', 'scale.y')] = 1 + 0.12 * math.sin(round(6 * L) * w * t) + 0.05 * math.sin(round(11 * L) * w * t)
        p[('flame', 'scale.x')] = 1 - 0.05 * math.sin(round(6 * L) * w * t + 1)
        p['flame'] = 4 * math.sin(round(3 * L) * w * t)
    return p

def kin_idle(rig, k, t, L):
    p = keyed(t, {
        'dy': [(0, 0, 'ease'), (L * 0.5, -0.035 * k, 'ease'), (L, 0, 'lin')],
        'sy': [(0, 1, 'ease'), (L * 0.5, 0.975, 'ease'), (L, 1, 'lin')],
        'sx': [(0, 1, 'ease'), (L * 0.5, 1.012, 'ease'), (L, 1, 'lin')],
        'rot': [(0, 0, 'ease'), (L * 0.5, -1.5, 'ease'), (L, 0, 'lin')],
        # he glares at Zarn, lowers his head and bares his teeth, then rises again
        'neck': [(0, 0, 'ease'), (L * 0.35, 4, 'ease'), (L * 0.75, -3, 'ease'), (L, 0, 'lin')],
        'head': [(0, 0, 'ease'), (L * 0.4, 3, 'ease'), (L * 0.8, -2, 'ease'), (L, 0, 'lin')],
        'jaw': [(0, 0, 'ease'), (L * 0.3, 0, 'ease'), (L * 0.45, 9, 'ease'), (L * 0.65, 2, 'ease'), (L, 0, 'lin')],
        'nearArm': [(0, 0, 'ease'), (L * 0.55, -10, 'ease'), (L, 0, 'lin')],
        'farArm': [(0, 0, 'ease'), (L * 0.6, -8, 'ease'), (L, 0, 'lin')],
    })
    p['tail1'] = sway(t, L, 3, 0.12)
    p['tail2'] = sway(t, L, 5, 0.22)
    p['tail3'] = sway(t, L, 8, 0.32)
    p['shut'] = 1.3 <= t < 1.42
    return rig.planted(flicker(t, L, p, rig))

def kin_attack(rig, k, t, L):
    # wind-up: he rears back with his jaws wide; the lunge: a step in and the bite snaps shut at 0.56 s; the
    # recoil: he wrenches his head, then steps back to his place
    p = keyed(t, {
        'dx': [(0, 0, 'ease'), (0.38, 0.22 * k, 'in'), (0.54, -1.05 * k, 'out'), (0.72, -0.9 * k, 'ease'),
               (1.1, 0, 'ease'), (L, 0, 'lin')],
        'dy': [(0, 0, 'ease'), (0.38, 0.03 * k, 'in'), (0.5, -0.08 * k, 'out'), (0.7, -0.05 * k, 'ease'),
               (1.1, 0, 'ease'), (L, 0, 'lin')],
        'rot': [(0, 0, 'ease'), (0.38, -10, 'in'), (0.54, 14, 'out'), (0.64, 10, 'ease'), (0.8, 6, 'ease'),
                (1.1, 0, 'ease'), (L, 0, 'lin')],
        'sx': [(0, 1, 'ease'), (0.38, 0.96, 'in'), (0.54, 1.06, 'out'), (0.66, 0.98, 'ease'), (0.85, 1, 'lin')],
        'sy': [(0, 1, 'ease'), (0.38, 1.05, 'in'), (0.54, 0.95, 'out'), (0.66, 1.02, 'ease'), (0.85, 1, 'lin')],
        'neck': [(0, 0, 'ease'), (0.38, -12, 'in'), (0.54, 10, 'out'), (0.62, 4, 'ease'), (0.7, 9, 'ease'),
                 (0.78, 3, 'ease'), (1.1, 0, 'lin')],
        'head': [(0, 0, 'ease'), (0.38, -16, 'in'), (0.54, 10, 'out'), (0.64, -6, 'ease'), (0.72, 6, 'ease'),
                 (0.82, -3, 'ease'), (1.1, 0, 'lin')],
        'jaw': [(0, 0, 'ease'), (0.3, 36, 'ease'), (0.5, 40, 'in'), (0.56, 0, 'out'), (0.62, 3, 'ease'),
                (0.8, 0, 'lin'), (1.1, 0, 'lin')],
        'nearArm': [(0, 0, 'ease'), (0.38, 30, 'in'), (0.54, -40, 'out'), (0.8, -20, 'ease'), (1.1, 0, 'lin')],
        'farArm': [(0, 0, 'ease'), (0.38, 26, 'in'), (0.55, -36, 'out'), (0.82, -18, 'ease'), (1.12, 0, 'lin')],
        'tail1': [(0, 0, 'ease'), (0.38, -8, 'in'), (0.56, 10, 'out'), (0.8, -4, 'ease'), (1.2, 0, 'lin')],
        'tail2': [(0, 0, 'ease'), (0.42, -10, 'in'), (0.6, 14, 'out'), (0.86, -6, 'ease'), (1.25, 0, 'lin')],
        'tail3': [(0, 0, 'ease'), (0.46, -12, 'in'), (0.64, 18, 'out'), (0.92, -8, 'ease'), (1.3, 0, 'lin')],
    })
    p['shut'] = 0.55 <= t < 0.62
    feet = {'near': steps(t, [(0.36, 0.52, -0.95 * k, 0.22 * k), (0.82, 1.02, 0.0, 0.16 * k)]),
            'far': steps(t, [(0.44, 0.6, -0.85 * k, 0.16 * k), (0.9, 1.1, 0.0, 0.14 * k)])}
    return rig.planted(flicker(t, L, p, rig), {n: (x, y, 0.0) for n, (x, y) in feet.items()})

def rival_idle(rig, k, t, L):
    # the young hunter cannot keep still: he bobs on his toes, shifts his weight and snaps his head round in
    # short glances, flexing his claws
    u = t / L
    p = {'dy': -0.03 * k + 0.025 * k * math.cos(4 * math.pi * u),
         'sy': 1 + 0.015 * math.cos(4 * math.pi * u), 'sx': 1 - 0.008 * math.cos(4 * math.pi * u),
         'dx': 0.04 * k * math.sin(2 * math.pi * u), 'rot': 3 + 2 * math.sin(2 * math.pi * u)}
    p.update(keyed(t, {
        'neck': [(0, 0, 'ease'), (L * 0.2, 0, 'out'), (L * 0.26, -7, 'ease'), (L * 0.5, -6, 'out'),
                 (L * 0.56, 5, 'ease'), (L * 0.85, 4, 'ease'), (L, 0, 'lin')],
        'head': [(0, 0, 'ease'), (L * 0.2, 0, 'out'), (L * 0.26, -6, 'ease'), (L * 0.5, -5, 'out'),
                 (L * 0.56, 6, 'ease'), (L * 0.85, 5, 'ease'), (L, 0, 'lin')],
        'jaw': [(0, 0, 'ease'), (L * 0.56, 0, 'out'), (L * 0.62, 12, 'ease'), (L * 0.75, 0, 'lin'), (L, 0, 'lin')],
    }))
    p['nearArm'] = -12 + 10 * math.sin(4 * math.pi * (u - 0.1))
    p['farArm'] = -10 + 10 * math.sin(4 * math.pi * (u - 0.2))
    p['tail1'] = sway(t, L, 4, 0.1) + 2
    p['tail2'] = sway(t, L, 7, 0.2) + 3
    p['tail3'] = sway(t, L, 11, 0.3) + 4
    p['shut'] = 0.9 <= t < 1.0
    # the weight goes from foot to foot: each heel rises a little in turn
    feet = {'near': (0.0, 0.02 * k * max(0.0, math.sin(2 * math.pi * u)), 0.0),
            'far': (0.0, 0.02 * k * max(0.0, -math.sin(2 * math.pi * u)), 0.0)}
    return rig.planted(flicker(t, L, p, rig), feet)

def rival_attack(rig, k, t, L):
    # he crouches low, springs at Zarn with both feet off the ground, rakes with his claws and bites at 0.5 s, and
    # hops back to his place
    p = keyed(t, {
        'dx': [(0, 0, 'ease'), (0.28, 0.15 * k, 'in'), (0.48, -1.15 * k, 'out'), (0.6, -1.0 * k, 'ease'),
               (0.78, -0.95 * k, 'in'), (0.98, 0.05 * k, 'out'), (1.1, 0, 'lin'), (L, 0, 'lin')],
        'dy': [(0, 0, 'ease'), (0.28, -0.22 * k, 'in'), (0.38, 0.12 * k, 'out'), (0.48, -0.06 * k, 'in'),
               (0.56, -0.12 * k, 'ease'), (0.78, -0.1 * k, 'out'), (0.88, 0.1 * k, 'in'), (0.98, -0.08 * k, 'ease'),
               (1.12, 0, 'lin'), (L, 0, 'lin')],
        'rot': [(0, 0, 'ease'), (0.28, 10, 'in'), (0.4, 18, 'out'), (0.5, 12, 'ease'), (0.78, 6, 'ease'),
                (0.9, -6, 'ease'), (1.1, 0, 'lin'), (L, 0, 'lin')],
        'sx': [(0, 1, 'ease'), (0.28, 1.05, 'in'), (0.38, 0.94, 'out'), (0.5, 1.05, 'ease'), (0.62, 1, 'lin'),
               (0.98, 1.04, 'ease'), (1.1, 1, 'lin')],
        'sy': [(0, 1, 'ease'), (0.28, 0.93, 'in'), (0.38, 1.07, 'out'), (0.5, 0.95, 'ease'), (0.62, 1, 'lin'),
               (0.98, 0.95, 'ease'), (1.1, 1, 'lin')],
        'neck': [(0, 0, 'ease'), (0.28, -6, 'in'), (0.44, -10, 'out'), (0.5, 10, 'ease'), (0.62, 4, 'ease'),
                 (1.0, 0, 'lin')],
        'head': [(0, 0, 'ease'), (0.28, -8, 'in'), (0.44, -14, 'out'), (0.5, 12, 'ease'), (0.58, -4, 'ease'),
                 (0.66, 4, 'ease'), (1.0, 0, 'lin')],
        'jaw': [(0, 0, 'ease'), (0.26, 10, 'ease'), (0.44, 42, 'in'), (0.5, 0, 'out'), (0.56, 3, 'ease'),
                (0.8, 0, 'lin')],
        # the claws rake down through the blow
        'nearArm': [(0, 0, 'ease'), (0.28, 20, 'in'), (0.42, -70, 'out'), (0.52, 40, 'ease'), (0.7, 10, 'ease'),
                    (1.0, 0, 'lin')],
        'farArm': [(0, 0, 'ease'), (0.3, 16, 'in'), (0.44, -60, 'out'), (0.55, 36, 'ease'), (0.72, 8, 'ease'),
                   (1.02, 0, 'lin')],
        'tail1': [(0, 0, 'ease'), (0.28, -6, 'in'), (0.42, 12, 'out'), (0.7, -4, 'ease'), (1.1, 0, 'lin')],
        'tail2': [(0, 0, 'ease'), (0.32, -8, 'in'), (0.46, 16, 'out'), (0.76, -6, 'ease'), (1.15, 0, 'lin')],
        'tail3': [(0, 0, 'ease'), (0.36, -10, 'in'), (0.5, 22, 'out'), (0.82, -8, 'ease'), (1.2, 0, 'lin')],
    })
    p['shut'] = 0.5 <= t < 0.56
    leap = [(0.28, 0.48, -1.1 * k, 0.28 * k), (0.8, 0.98, 0.0, 0.2 * k)]
    feet = {'near': steps(t, leap),
            'far': steps(t, [(a + 0.03, b + 0.03, x, h * 0.9) for a, b, x, h in leap])}
    return rig.planted(flicker(t, L, p, rig), {n: (x, y, 0.0) for n, (x, y) in feet.items()})

def kin_hit(rig, k, t, L):
    p = keyed(t, {
        'dx': [(0, 0, 'out'), (0.08, 0.16 * k, 'ease'), (L, 0, 'lin')],
        'rot': [(0, 0, 'out'), (0.08, -8, 'ease'), (0.3, 2, 'ease'), (L, 0, 'lin')],
        'sx': [(0, 1, 'out'), (0.08, 0.95, 'ease'), (0.25, 1.01, 'ease'), (L, 1, 'lin')],
        'sy': [(0, 1, 'out'), (0.08, 1.05, 'ease'), (0.25, 0.99, 'ease'), (L, 1, 'lin')],
        'neck': [(0, 0, 'out'), (0.08, -12, 'ease'), (0.3, 3, 'ease'), (L, 0, 'lin')],
        'head': [(0, 0, 'out'), (0.08, -14, 'ease'), (0.3, 4, 'ease'), (L, 0, 'lin')],
        'jaw': [(0, 0, 'out'), (0.08, 22, 'ease'), (0.35, 3, 'ease'), (L, 0, 'lin')],
        'nearArm': [(0, 0, 'out'), (0.1, -36, 'ease'), (0.35, 6, 'ease'), (L, 0, 'lin')],
        'farArm': [(0, 0, 'out'), (0.1, -30, 'ease'), (0.35, 5, 'ease'), (L, 0, 'lin')],
        'tail1': [(0, 0, 'out'), (0.12, 6, 'ease'), (0.35, -3, 'ease'), (L, 0, 'lin')],
        'tail2': [(0, 0, 'out'), (0.15, 9, 'ease'), (0.4, -4, 'ease'), (L, 0, 'lin')],
        'tail3': [(0, 0, 'out'), (0.18, 12, 'ease'), (0.45, -5, 'ease'), (L, 0, 'lin')],
    })
    p['shut'] = t < 0.32
    return rig.planted(flicker(t, L, p, rig))

def kin_death(rig, k, t, L):
    # thrown back with a last cry, his knees give and he falls forward onto his belly, chin on the ground
    drop = 0.5 * k
    p = keyed(t, {
        'dx': [(0, 0, 'out'), (0.25, 0.2 * k, 'ease'), (L, 0.2 * k, 'lin')],
        'dy': [(0, 0, 'out'), (0.25, 0.05 * k, 'ease'), (0.7, -drop, 'in'), (0.8, -drop + 0.06 * k, 'out'),
               (0.92, -drop, 'ease'), (L, -drop, 'lin')],
        'rot': [(0, 0, 'out'), (0.25, -14, 'ease'), (0.7, 12, 'in'), (0.82, 8, 'ease'), (0.95, 10, 'ease'),
                (L, 10, 'lin')],
        'sx': [(0, 1, 'ease'), (0.7, 1, 'out'), (0.76, 1.07, 'ease'), (0.95, 1, 'lin')],
        'sy': [(0, 1, 'ease'), (0.7, 1, 'out'), (0.76, 0.9, 'ease'), (0.95, 1, 'lin')],
        'neck': [(0, 0, 'out'), (0.25, -14, 'ease'), (0.72, 14, 'in'), (0.85, 6, 'ease'), (1.0, 10, 'ease'),
                 (L, 10, 'lin')],
        'head': [(0, 0, 'out'), (0.25, -24, 'ease'), (0.74, 12, 'in'), (0.86, 4, 'ease'), (1.0, 8, 'ease'),
                 (L, 8, 'lin')],
        'jaw': [(0, 0, 'out'), (0.25, 34, 'ease'), (0.6, 26, 'ease'), (0.75, 8, 'ease'), (1.0, 14, 'ease'),
                (L, 14, 'lin')],
        'nearArm': [(0, 0, 'out'), (0.25, 44, 'ease'), (0.74, -30, 'in'), (0.9, -18, 'ease'), (L, -22, 'lin')],
        'farArm': [(0, 0, 'out'), (0.26, 38, 'ease'), (0.75, -26, 'in'), (0.92, -16, 'ease'), (L, -20, 'lin')],
        'tail1': [(0, 0, 'out'), (0.3, -8, 'ease'), (0.76, 6, 'in'), (0.95, -8, 'ease'), (L, -6, 'lin')],
        'tail2': [(0, 0, 'out'), (0.34, -10, 'ease'), (0.8, 10, 'in'), (1.0, -10, 'ease'), (L, -8, 'lin')],
        'tail3': [(0, 0, 'out'), (0.38, -12, 'ease'), (0.84, 14, 'in'), (1.05, -10, 'ease'), (L, -8, 'lin')],
    })
    p['shut'] = t >= 0.1
    if 'flame' in rig.pivot:
        # the flame gutters out as he falls
        p[('flame', 'scale')] = K(t, [(0, 1, 'ease'), (0.3, 1.15, 'ease'), (1.1, 0.0, 'lin'), (L, 0.0, 'lin')])
    fold = K(t, [(0, 0, 'lin'), (0.25, 0, 'in'), (0.7, 1, 'lin'), (L, 1, 'lin')])
    back = K(t, [(0, 0, 'ease'), (0.25, 0.2 * k, 'lin'), (L, 0.2 * k, 'lin')])
    feet = {'near': (back - 0.08 * k * fold, 0.0, 0.0), 'far': (back - 0.14 * k * fold, 0.0, 0.0)}
    return rig.planted(p, feet)

def rival():
    k = KIN[7]['k']
    rig = kin_rig(7)
    fighter(7, 'The fire-crested rival', rig,
            (lambda t: rival_idle(rig, k, t, 1.4), 1.4,
             'The rival cannot keep still: he bobs on his toes, shifts his weight from foot to foot and snaps his head '
             'round in short glances, his flame licking up.'),
            (lambda t: rival_attack(rig, k, t, 1.2), 1.2,
             'The pounce: he crouches low, springs at Zarn with both feet off the ground, rakes with his claws and '
             'bites at 0.5 s, and hops back to his place.',
             [(0.12, 'AnimatorPlayRoarSound'), (0.5, 'AnimatorPlayJawSnapSound'), (0.5, 'AnimatorShowBlood')]),
            (lambda t: kin_hit(rig, k, t * 0.55 / 0.45, 0.55), 0.45,
             'A blow taken: his head snaps back, his arms fly up and he rocks on his heels.'),
            (lambda t: kin_death(rig, k, t * 1.8 / 1.6, 1.8), 1.6,
             'The rival is thrown back with a last cry, his flame gutters out, his knees give and he falls on his belly, '
             'chin on the ground, and lies there.'))

def tyrant():
    # the old one moves as the rival's bite does but slower and heavier: every clip is the same motion drawn out
    k = KIN[8]['k']
    rig = kin_rig(8)
    s = 1.4 / 1.9
    fighter(8, 'The old tyrant who leads the herd', rig,
            (lambda t: kin_idle(rig, k, t, 2.8), 2.8,
             'The old tyrant looms over Zarn: he breathes slow and deep, lowers his great head and bares his teeth; his '
             'tail sways after him.'),
            (lambda t: kin_attack(rig, k, t * s, 1.4), 1.9,
             'The old tyrant rears back with his jaws wide, strides in and bites: the jaws snap shut on Zarn at 0.76 s; '
             'he wrenches his head and strides back to his place.',
             [(0.2, 'AnimatorPlayRoarSound'), (0.76, 'AnimatorPlayJawSnapSound'), (0.77, 'AnimatorShowBlood')]),
            (lambda t: kin_hit(rig, k, t * 0.55 / 0.7, 0.55), 0.7,
             'A blow taken: his head snaps back and he rocks on his heels.'),
            (lambda t: kin_death(rig, k, t * 1.8 / 2.4, 1.8), 2.4,
             'The old tyrant is thrown back with a last roar, his knees give and he crashes down on his belly, chin on '
             'the ground, and lies there.'))

BOSSES = {5: bull, 6: croc, 7: rival, 8: tyrant}

def main():
    if 'sheets' in sys.argv[1:]:
        for n in KIN: kin_sheet(n)
        return
    which = [int(a) for a in sys.argv[2:]] or sorted(BOSSES)
    for n in which:
        if os.path.exists(os.path.join(ART, 'Enemy%d.svg' % n)):
            BOSSES[n]()

if __name__ == '__main__':
    main()
