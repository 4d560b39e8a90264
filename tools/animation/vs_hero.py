"""Writes Zarn's battle clips and state machines, one set for each of his five stages (assets/Animations/VSZarn1..5).

    python3 tools/animation/vs_hero.py

The first three stages wear the run's bodies (assets/art/Hero/Zarn1..3.svg), the last two the battle-worn sheets of
assets/art/VS/Hero/ (written by vs_hero_sheets.py). A fighter's root stands on the ground between its feet and holds
the rig as its child "Zarn", 0.95 above; the clips move the rig's pieces below it, the shadow on the ground under
it and, in a super attack, the streaks of the claws. The legs are solved as in the run's clips, so that a foot set
down stays on the ground, and every blow has its wind-up, its impact and its recoil."""
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import clips
from clips import K, Pose, keyed, reduce, fmt, SNARL
from rig import Rig, PATHS, fk_toe, switches, unwrap

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets'))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'Animations')
FPS = 60

# The rig below the fighter's root, and what else the clips move.
RIG = 'Zarn'
EXTRA = {'necklace': 'body/neck/necklace'}

STAGES = {
    # sheet, piece prefix and soles as the run's stage; tempo: >1 is quicker; heavy: weight in the moves; proud:
    # how high the head is carried; scale: the template's size against the run's body
    1: dict(sheet='art/Hero/Zarn1.svg', rig=1, base=1, tempo=1.18, heavy=0.6, proud=0.0, scale=1.3,
            name='the hatchling'),
    2: dict(sheet='art/Hero/Zarn2.svg', rig=2, base=2, tempo=1.08, heavy=0.85, proud=1.0, scale=1.2,
            name='the young hunter'),
    3: dict(sheet='art/Hero/Zarn3.svg', rig=3, base=3, tempo=1.0, heavy=1.0, proud=2.0, scale=1.15,
            name='the grown hero'),
    4: dict(sheet='art/VS/Hero/Zarn4.svg', rig=4, base=3, tempo=0.94, heavy=1.2, proud=1.0, scale=1.15,
            name='the scarred veteran'),
    5: dict(sheet='art/VS/Hero/Zarn5.svg', rig=5, base=3, tempo=0.9, heavy=1.3, proud=5.0, scale=1.16,
            name='the herd\'s leader'),
}


def ankleY(rig, p, ang, lift):
    """The ankle's height that sets the sole `lift` above the ground, under the body's stretch (the foot is the
    body's too, so a body stretched tall stretches the foot below the ankle)."""
    return rig.ankleOnGround(ang, lift) + (rig.ankleOnGround(ang) - rig.ground) * (p['sy'] - 1)


def lifts(p):
    """Each foot's sole height above the ground as the pose wants it."""
    if not hasattr(p, 'lift'): p.lift = {}
    return p.lift


def legsAt(rig, p, near, far):
    """Both feet: each (forward offset from its rest, lift above the ground, foot angle)."""
    for side, (dx, lift, ang) in (('near', near), ('far', far)):
        a = rig.restAnkle[side]
        p.legs[side] = (a[0] + dx, ankleY(rig, p, ang, lift), ang)
        lifts(p)[side] = lift


def step(t, t0, t1, x0, x1, h, a0=0.0, a1=0.0, lift=-14.0):
    """A foot stepping from x0 to x1 between t0 and t1, raised h at the middle; the toe dips as it lifts."""
    if t <= t0: return (x0, 0.0, a0)
    if t >= t1: return (x1, 0.0, a1)
    w = (t - t0) / (t1 - t0)
    e = w * w * (3 - 2 * w)
    return (x0 + (x1 - x0) * e, h * math.sin(math.pi * w), a0 + (a1 - a0) * e + lift * math.sin(math.pi * w))


# ------------------------------------------------------------------------------------------------------ poses

def idle(rig, st, vs, t, L):
    """Standing his ground: a deep breath, the head looking at the enemy and about, the tail swaying after the
    body, and one blink."""
    k, h, pr = st['k'], vs['heavy'], vs['proud']
    p = keyed(t, {
        'dy': [(0, 0, 'ease'), (L * 0.5, -0.035 * k * h, 'ease'), (L, 0, 'lin')],
        'sy': [(0, 1.0, 'ease'), (L * 0.5, 0.965, 'ease'), (L, 1.0, 'lin')],
        'sx': [(0, 1.0, 'ease'), (L * 0.5, 1.018, 'ease'), (L, 1.0, 'lin')],
        'rot': [(0, pr * 0.3, 'ease'), (L * 0.5, pr * 0.3 + 2.2, 'ease'), (L, pr * 0.3, 'lin')],
        'neck': [(0, pr, 'ease'), (L * 0.35, pr - 4, 'ease'), (L * 0.75, pr + 3, 'ease'), (L, pr, 'lin')],
        'head': [(0, 0, 'ease'), (L * 0.4, 3, 'ease'), (L * 0.8, -2, 'ease'), (L, 0, 'lin')],
        'jaw': [(0, SNARL, 'ease'), (L * 0.45, SNARL - 5, 'ease'), (L * 0.7, SNARL, 'ease'), (L, SNARL, 'lin')],
        'nearArm': [(0, 6, 'ease'), (L * 0.55, 16, 'ease'), (L, 6, 'lin')],
        'farArm': [(0, 4, 'ease'), (L * 0.6, 13, 'ease'), (L, 4, 'lin')],
        'tail1': [(0, 1, 'ease'), (L * 0.55, -4, 'ease'), (L, 1, 'lin')],
        'tail2': [(0, 2, 'ease'), (L * 0.65, -6, 'ease'), (L, 2, 'lin')],
        'tail3': [(0, 4, 'ease'), (L * 0.75, -10, 'ease'), (L, 4, 'lin')],
        'necklace': [(0, 0, 'ease'), (L * 0.6, -3, 'ease'), (L, 0, 'lin')],
        'shut': [(L * 0.62, L * 0.62 + 0.12)],
    })
    # a fighter's stance: the feet a little apart
    legsAt(rig, p, (0.05 * k, 0, 0), (-0.05 * k, 0, 0))
    return p


def attack(rig, st, vs, t, T):
    """The bite: he crouches and rears his head back with the jaw wide (wind-up), springs forward in one low
    bound and snaps shut on the enemy with a shake of the head (impact), then hops back to his place (recoil).
    T: the clip's moments (wind-up end, impact, landing back, settled, end)."""
    k, h, pr = st['k'], vs['heavy'], vs['proud']
    w, hit, back, settle, L = T
    reach = 1.1
    p = keyed(t, {
        'dx': [(0, 0, 'ease'), (w, -0.1 * k, 'in'), (hit, reach, 'out'), (hit + 0.12, reach - 0.04, 'ease'),
               (back, 0.02, 'ease'), (settle, 0, 'lin')],
        'dy': [(0, 0, 'ease'), (w, -0.1 * k * h, 'in'), ((w + hit) / 2, 0.12 * k, 'out'), (hit, -0.03 * k, 'ease'),
               (hit + 0.12, -0.02 * k, 'ease'), ((hit + back) / 2 + 0.06, 0.06 * k, 'in'), (back, -0.05 * k, 'out'),
               (settle, 0, 'lin')],
        'sy': [(0, 1, 'ease'), (w, 0.9, 'in'), ((w + hit) / 2, 1.06, 'out'), (hit, 0.96, 'ease'), (hit + 0.12, 1, 'ease'),
               (back, 0.94, 'out'), (settle, 1, 'lin')],
        'sx': [(0, 1, 'ease'), (w, 1.06, 'in'), ((w + hit) / 2, 0.95, 'out'), (hit, 1.03, 'ease'), (hit + 0.12, 1, 'ease'),
               (back, 1.04, 'out'), (settle, 1, 'lin')],
        'rot': [(0, pr * 0.3, 'ease'), (w, 10, 'in'), (hit, -12, 'out'), (hit + 0.12, -8, 'ease'), (back, 3, 'ease'),
                (settle, pr * 0.3, 'lin')],
        'neck': [(0, pr, 'ease'), (w, 14, 'in'), (hit, -10, 'out'), (hit + 0.14, -6, 'ease'), (settle, pr, 'lin')],
        'head': [(0, 0, 'ease'), (w, 24, 'in'), (hit - 0.03, -8, 'out'), (hit, -16, 'ease'), (hit + 0.14, -10, 'ease'),
                 (settle, 0, 'lin')],
        'hx': [(0, 0, 'ease'), (w, -0.08, 'in'), (hit, 0.14, 'out'), (hit + 0.14, 0.1, 'ease'), (settle, 0, 'lin')],
        'hy': [(0, 0, 'ease'), (w, 0.04, 'in'), (hit, -0.03, 'out'), (settle, 0, 'lin')],
        'jaw': [(0, SNARL, 'ease'), (w, -44, 'lin'), (hit - 0.05, -42, 'in'), (hit, 2, 'out'), (hit + 0.06, -3, 'ease'),
                (hit + 0.14, 0, 'ease'), (L, SNARL, 'lin')],
        'headScale': [(0, 1, 'ease'), (w, 0.97, 'in'), (hit, 1.08, 'out'), (hit + 0.2, 1, 'lin')],
        'nearArm': [(0, 6, 'ease'), (w, -30, 'in'), (hit, 40, 'out'), (back, 10, 'ease'), (settle, 6, 'lin')],
        'farArm': [(0, 4, 'ease'), (w, -26, 'in'), (hit, 34, 'out'), (back, 8, 'ease'), (settle, 4, 'lin')],
        'tail1': [(0, 1, 'ease'), (w, -10, 'in'), (hit, 12, 'out'), (back, -4, 'ease'), (settle, 1, 'lin')],
        'tail2': [(0, 2, 'ease'), (w + 0.04, -14, 'in'), (hit + 0.04, 16, 'out'), (back + 0.04, -6, 'ease'),
                  (settle, 2, 'lin')],
        'tail3': [(0, 4, 'ease'), (w + 0.08, -18, 'in'), (hit + 0.08, 22, 'out'), (back + 0.08, -8, 'ease'),
                  (settle, 4, 'lin')],
        'necklace': [(0, 0, 'ease'), (w, 8, 'in'), (hit, -14, 'out'), (back, 10, 'ease'), (settle, 0, 'lin')],
    }, scale=k)
    # the shake of the head as the teeth go in
    if hit < t < hit + 0.16:
        s = math.sin(2 * math.pi * 16 * (t - hit)) * (1 - (t - hit) / 0.16)
        p['head'] += 5 * s
        p['neck'] += 2 * s
    # the feet: both bound forward together, then back
    for side, off, lag in (('near', 0.05 * k, 0.0), ('far', -0.05 * k, 0.03)):
        if t < hit:
            x, lift, ang = step(t, w - 0.02 + lag, hit - 0.02 + lag, off, off + reach, 0.2 * k, 0, 0, -24)
        else:
            x, lift, ang = step(t, hit + 0.14 + lag, back + lag, off + reach, off, 0.12 * k, 0, 0, -10)
        a = rig.restAnkle[side]
        p.legs[side] = (a[0] + x, ankleY(rig, p, ang, lift), ang)
        lifts(p)[side] = lift
    p.shut = hit - 0.01 <= t < hit + 0.1
    return p


def superAttack(rig, st, vs, t, T):
    """The super attack: a roar that shakes him (wind-up), a leap high at the enemy with the near claws raking
    down through the air, the bite that follows the claws (impact), the landing and the bounds back to his place
    (recoil)."""
    k, h, pr = st['k'], vs['heavy'], vs['proud']
    roarEnd, jump, hit, land, back, L = T
    reach = 1.2
    air = 0.55 * k
    p = keyed(t, {
        'dx': [(0, 0, 'ease'), (roarEnd, -0.12 * k, 'ease'), (jump, -0.16 * k, 'in'), (hit, reach, 'out'),
               (land, reach + 0.04, 'ease'), (back, 0.02, 'ease'), (L, 0, 'lin')],
        'dy': [(0, 0, 'ease'), (0.12, 0.04 * k, 'ease'), (roarEnd, 0.03 * k, 'ease'), (jump, -0.16 * k * h, 'out'),
               ((jump + hit) / 2, air, 'in'), (hit, air * 0.7, 'in'), (land, -0.1 * k, 'out'),
               (land + 0.12, 0, 'ease'), ((land + back) / 2 + 0.05, 0.08 * k, 'in'), (back, -0.05 * k, 'out'),
               (L, 0, 'lin')],
        'sy': [(0, 1, 'ease'), (0.12, 1.05, 'ease'), (roarEnd, 1.03, 'ease'), (jump, 0.86, 'out'),
               ((jump + hit) / 2, 1.1, 'ease'), (hit, 1.0, 'in'), (land, 0.88, 'out'), (land + 0.14, 1.02, 'ease'),
               (back, 0.95, 'out'), (L, 1, 'lin')],
        'sx': [(0, 1, 'ease'), (0.12, 0.97, 'ease'), (roarEnd, 0.98, 'ease'), (jump, 1.08, 'out'),
               ((jump + hit) / 2, 0.93, 'ease'), (hit, 1.0, 'in'), (land, 1.08, 'out'), (land + 0.14, 0.99, 'ease'),
               (back, 1.03, 'out'), (L, 1, 'lin')],
        'rot': [(0, pr * 0.3, 'ease'), (0.14, 14, 'ease'), (roarEnd, 12, 'ease'), (jump, 4, 'out'),
                ((jump + hit) / 2, 14, 'ease'), (hit, -16, 'out'), (land, -6, 'ease'), (back, 3, 'ease'),
                (L, pr * 0.3, 'lin')],
        'neck': [(0, pr, 'ease'), (0.14, 16, 'ease'), (roarEnd, 12, 'ease'), (jump, 4, 'ease'), (hit, -12, 'out'),
                 (land + 0.1, -6, 'ease'), (L, pr, 'lin')],
        'head': [(0, 0, 'ease'), (0.14, 26, 'out'), (roarEnd, 20, 'ease'), (jump, 6, 'ease'),
                 ((jump + hit) / 2, 22, 'in'), (hit + 0.06, -18, 'out'), (land + 0.1, -8, 'ease'), (L, 0, 'lin')],
        'hx': [(0, 0, 'ease'), (0.14, 0.06, 'ease'), (jump, -0.04, 'ease'), (hit + 0.06, 0.16, 'out'),
               (land + 0.1, 0.06, 'ease'), (L, 0, 'lin')],
        'hy': [(0, 0, 'ease'), (0.14, 0.05, 'ease'), (jump, 0.02, 'ease'), (hit + 0.06, -0.04, 'out'), (L, 0, 'lin')],
        'jaw': [(0, SNARL, 'ease'), (0.14, -44, 'out'), (roarEnd - 0.05, -40, 'ease'), (roarEnd + 0.05, -12, 'ease'),
                ((jump + hit) / 2, -46, 'in'), (hit + 0.06, 3, 'out'), (hit + 0.14, -4, 'ease'), (land + 0.1, 0, 'ease'),
                (L, SNARL, 'lin')],
        'headScale': [(0, 1, 'ease'), (0.14, 1.08, 'out'), (roarEnd, 1.03, 'ease'), (jump, 1, 'ease'),
                      (hit + 0.06, 1.1, 'out'), (hit + 0.3, 1, 'lin')],
        # the near claws: raised high in the air, then raked down through the enemy
        'nearArm': [(0, 6, 'ease'), (0.14, -20, 'ease'), (roarEnd, -16, 'ease'), ((jump + hit) / 2, -95, 'in'),
                    (hit, 70, 'out'), (land, 40, 'ease'), (back, 10, 'ease'), (L, 6, 'lin')],
        'farArm': [(0, 4, 'ease'), (0.14, -16, 'ease'), ((jump + hit) / 2, -70, 'in'), (hit + 0.04, 56, 'out'),
                   (land, 30, 'ease'), (L, 4, 'lin')],
        'tail1': [(0, 1, 'ease'), (0.16, -12, 'ease'), (jump, 8, 'ease'), ((jump + hit) / 2, -12, 'ease'),
                  (hit, 16, 'out'), (land + 0.1, -8, 'ease'), (L, 1, 'lin')],
        'tail2': [(0, 2, 'ease'), (0.2, -16, 'ease'), (jump + 0.04, 10, 'ease'), ((jump + hit) / 2 + 0.04, -18, 'ease'),
                  (hit + 0.04, 20, 'out'), (land + 0.14, -10, 'ease'), (L, 2, 'lin')],
        'tail3': [(0, 4, 'ease'), (0.24, -20, 'ease'), (jump + 0.08, 12, 'ease'), ((jump + hit) / 2 + 0.08, -24, 'ease'),
                  (hit + 0.08, 26, 'out'), (land + 0.18, -12, 'ease'), (L, 4, 'lin')],
        'necklace': [(0, 0, 'ease'), (0.14, 10, 'ease'), (jump, -6, 'ease'), ((jump + hit) / 2, 22, 'ease'),
                     (hit, -20, 'out'), (land + 0.1, 12, 'ease'), (back, -4, 'ease'), (L, 0, 'lin')],
        'shut': [(0.12, roarEnd - 0.04), (hit + 0.02, hit + 0.12)],
    }, scale=k)
    # the roar shakes him
    if 0.16 < t < roarEnd - 0.04:
        p['head'] += 2.2 * math.sin(2 * math.pi * 22 * t)
        p['jaw'] += 2.0 * math.sin(2 * math.pi * 22 * t + 1)
        p['rot'] += 0.8 * math.sin(2 * math.pi * 11 * t)
    for side, off, lag in (('near', 0.05 * k, 0.0), ('far', -0.05 * k, 0.04)):
        if t < land:
            x, lift, ang = step(t, jump - 0.02 + lag, land + lag * 0.5, off, off + reach, 0.34 * k, 0, 0, -30)
            if t > jump - 0.02 + lag:  # legs tucked up in the air
                u = (t - jump) / (land - jump)
                lift = max(lift, air * 0.9 * math.sin(math.pi * min(1, max(0, u))) ** 0.7)
        else:
            x, lift, ang = step(t, land + 0.14 + lag, back + lag, off + reach, off, 0.14 * k, 0, 0, -10)
        a = rig.restAnkle[side]
        p.legs[side] = (a[0] + x, ankleY(rig, p, ang, lift), ang)
        lifts(p)[side] = lift
    # the claws' streaks flash in front of him as the arm rakes down
    p.slash = K(t, [(0, 0, 'step'), (hit - 0.06, 0, 'out'), (hit, 1, 'ease'), (hit + 0.2, 0, 'lin')])
    p.slashScale = K(t, [(0, 0.6, 'step'), (hit - 0.06, 0.6, 'out'), (hit + 0.06, 1.15, 'ease'), (L, 1.2, 'lin')])
    return p


def hit(rig, st, vs, t, L):
    """Struck: the blow throws his head back and him a step back, eyes squeezed shut; he shakes it off."""
    k, pr = st['k'], vs['proud']
    p = keyed(t, {
        'dx': [(0, 0, 'out'), (0.08, -0.14 * k, 'ease'), (0.3, -0.12 * k, 'ease'), (L, 0, 'lin')],
        'dy': [(0, 0, 'out'), (0.06, -0.05 * k, 'ease'), (0.22, 0.01 * k, 'ease'), (L, 0, 'lin')],
        'sy': [(0, 1, 'out'), (0.05, 0.9, 'ease'), (0.16, 1.04, 'ease'), (0.3, 1, 'lin')],
        'sx': [(0, 1, 'out'), (0.05, 1.07, 'ease'), (0.16, 0.98, 'ease'), (0.3, 1, 'lin')],
        'rot': [(0, pr * 0.3, 'out'), (0.07, 15, 'ease'), (0.26, -3, 'ease'), (L, pr * 0.3, 'lin')],
        'neck': [(0, pr, 'out'), (0.07, 16, 'ease'), (0.28, -4, 'ease'), (L, pr, 'lin')],
        'head': [(0, 0, 'out'), (0.07, 24, 'ease'), (0.3, -6, 'ease'), (L, 0, 'lin')],
        'jaw': [(0, SNARL, 'out'), (0.07, -30, 'ease'), (0.3, -4, 'ease'), (L, SNARL, 'lin')],
        'nearArm': [(0, 6, 'out'), (0.07, -46, 'ease'), (0.3, 14, 'ease'), (L, 6, 'lin')],
        'farArm': [(0, 4, 'out'), (0.08, -40, 'ease'), (0.32, 12, 'ease'), (L, 4, 'lin')],
        'tail1': [(0, 1, 'out'), (0.08, -10, 'ease'), (0.3, 6, 'ease'), (L, 1, 'lin')],
        'tail2': [(0, 2, 'out'), (0.1, -14, 'ease'), (0.33, 8, 'ease'), (L, 2, 'lin')],
        'tail3': [(0, 4, 'out'), (0.12, -20, 'ease'), (0.36, 10, 'ease'), (L, 4, 'lin')],
        'necklace': [(0, 0, 'out'), (0.08, -18, 'ease'), (0.3, 10, 'ease'), (L, 0, 'lin')],
        'shut': [(0.02, 0.32)],
    })
    # the near foot steps back to catch him, the far one holds
    near = step(t, 0.04, 0.24, 0.05 * k, -0.1 * k, 0.08 * k, 0, 0, -8)
    near = step(t, 0.34, L - 0.05, -0.1 * k, 0.05 * k, 0.06 * k, 0, 0, -6) if t > 0.3 else near
    legsAt(rig, p, near, (-0.05 * k, 0, 0))
    return p


def death(rig, st, vs, t, T):
    """Beaten: he staggers back from the blow, rears up with a last cry, then his legs give and he crashes on his
    belly; head and tail slam down after him and bounce once, and he lies still."""
    k, pr = st['k'], vs['proud']
    cry, fall, L = T
    drop = st['drop']
    p = keyed(t, {
        'dx': [(0, 0, 'out'), (0.12, -0.16 * k, 'ease'), (cry, -0.2 * k, 'ease'), (fall, -0.1 * k, 'in'),
               (L, -0.1 * k, 'lin')],
        'dy': [(0, 0, 'out'), (0.12, -0.04 * k, 'ease'), (cry, 0.06 * k, 'in'), (fall, -drop, 'out'),
               (fall + 0.1, -drop + 0.06 * k, 'in'), (fall + 0.2, -drop, 'ease'), (L, -drop, 'lin')],
        'sy': [(0, 1, 'out'), (0.1, 0.92, 'ease'), (cry, 1.06, 'in'), (fall, 0.86, 'out'), (fall + 0.14, 1.02, 'ease'),
               (fall + 0.26, 0.98, 'ease'), (L, 1, 'lin')],
        'sx': [(0, 1, 'out'), (0.1, 1.05, 'ease'), (cry, 0.96, 'in'), (fall, 1.1, 'out'), (fall + 0.14, 0.99, 'ease'),
               (L, 1, 'lin')],
        'rot': [(0, pr * 0.3, 'out'), (0.12, 12, 'ease'), (cry, 18, 'in'), (fall, -8, 'out'), (fall + 0.14, -3, 'ease'),
                (L, -4, 'lin')],
        'neck': [(0, pr, 'out'), (0.12, 12, 'ease'), (cry, 16, 'in'), (fall + 0.04, -18, 'out'),
                 (fall + 0.18, -10, 'ease'), (L, -13, 'lin')],
        'head': [(0, 0, 'out'), (0.12, 20, 'ease'), (cry, 30, 'in'), (fall + 0.06, -16, 'out'),
                 (fall + 0.2, -6, 'ease'), (L, -9, 'lin')],
        'jaw': [(0, SNARL, 'out'), (0.12, -30, 'ease'), (cry, -46, 'in'), (fall + 0.06, -2, 'out'),
                (fall + 0.2, -8, 'ease'), (L, -5, 'lin')],
        'nearArm': [(0, 6, 'out'), (0.12, -40, 'ease'), (cry, -50, 'in'), (fall + 0.06, 30, 'out'),
                    (fall + 0.2, 16, 'ease'), (L, 22, 'lin')],
        'farArm': [(0, 4, 'out'), (0.13, -34, 'ease'), (cry, -44, 'in'), (fall + 0.07, 26, 'out'),
                   (fall + 0.21, 14, 'ease'), (L, 20, 'lin')],
        'tail1': [(0, 1, 'out'), (0.14, -8, 'ease'), (cry, 10, 'in'), (fall + 0.04, -6, 'out'),
                  (fall + 0.2, 12, 'ease'), (L, 10, 'lin')],
        'tail2': [(0, 2, 'out'), (0.16, -10, 'ease'), (cry + 0.04, 12, 'in'), (fall + 0.08, -10, 'out'),
                  (fall + 0.24, 10, 'ease'), (L, 8, 'lin')],
        'tail3': [(0, 4, 'out'), (0.18, -14, 'ease'), (cry + 0.08, 14, 'in'), (fall + 0.12, -14, 'out'),
                  (fall + 0.28, 10, 'ease'), (L, 6, 'lin')],
        'necklace': [(0, 0, 'out'), (0.12, -14, 'ease'), (cry, -20, 'in'), (fall + 0.06, 26, 'out'),
                     (fall + 0.2, 8, 'ease'), (L, 12, 'lin')],
        'shut': [(0.03, 0.14), (cry + 0.02, 99)],
    })
    if 0.2 < t < cry:  # the cry shakes him
        p['head'] += 1.8 * math.sin(2 * math.pi * 20 * t)
    # staggering back a step, then the legs fold under him as he drops, the feet staying on the ground
    near = step(t, 0.02, 0.2, 0.05 * k, -0.14 * k, 0.1 * k, 0, 0, -10)
    far = step(t, 0.08, 0.28, -0.05 * k, -0.18 * k, 0.08 * k, 0, 0, -8)
    fold = K(t, [(0, 0, 'lin'), (cry, 0, 'in'), (fall, 1, 'lin'), (L, 1, 'lin')])
    legsAt(rig, p, (near[0] - 0.02 * k * fold, near[1], near[2]), (far[0] - 0.06 * k * fold, far[1], far[2]))
    return p


# ----------------------------------------------------------------------------------------------------- writer

def channels(rig, st, vs, p):
    # the solver takes the foot as rigid; a body stretched unevenly or turned stretches it too, so the ankles
    # are moved until the soles stand where the pose wants them
    for _ in range(3):
        out = clips.channels(rig, p)
        if not p.legs: break
        for side, h in soles(rig, out).items():
            x, y, a = p.legs[side]
            p.legs[side] = (x, y + lifts(p).get(side, h) - h, a)
    out = clips.channels(rig, p)
    if 'necklace' in p and 'necklace' in rig.pivot:
        out[('necklace', 'rotation')] = p['necklace']
    # the shadow keeps under him, shrinking as he leaves the ground
    lift = max(0.0, p['dy'])
    out[('Shadow', 'x')] = (p['dx'] + 0.08 * st['k']) * 1.0
    out[('Shadow', 'scale.x')] = 0.85 * st['k'] * (1 - 0.6 * lift) + 0.15
    out[('Shadow', 'scale.y')] = 0.85 * st['k'] * (1 - 0.6 * lift) + 0.15
    if hasattr(p, 'slash'):
        out[('Slash', 'active')] = 1.0 if p.slash > 0.01 else 0.0
        out[('Slash', 'color.a')] = p.slash
        out[('Slash', 'scale.x')] = out[('Slash', 'scale.y')] = p.slashScale * st['k']
    return out


def pathOf(piece):
    if piece in ('Shadow', 'Slash'): return piece
    return RIG + '/' + (EXTRA.get(piece) or PATHS[piece])


ORDER = clips.ORDER + ['necklace', 'Shadow', 'Slash']
PROPS = ('x', 'y', 'rotation', 'scale.x', 'scale.y', 'active', 'color.a')
TOL = dict(clips.TOL, **{'color.a': 0.01})


def soles(rig, ch):
    """Height of each foot's lowest point above the ground, in one frame's channels."""
    body = (ch[('body', 'x')], ch[('body', 'y')], ch[('body', 'rotation')], ch[('body', 'scale.x')],
            ch[('body', 'scale.y')])
    out = {}
    for side in ('near', 'far'):
        _, toe, heel = fk_toe(rig, side, body, *(ch[(side + j, 'rotation')] for j in ('Thigh', 'Shin', 'Foot')))
        out[side] = min(toe[1], heel[1]) - rig.ground
    return out


# What the battle needs of a clip's events: (event, how many, the latest it may come as a share of the clip).
# A blow reports its end before the state machine's exit time takes it back to Idle (0.95); a death at its end.
NEEDS = {
    'Attack': [('AnimatorShowBlood', 1, 0.95), ('AnimatorAttackEnd', 1, 0.95)],
    'SuperAttack': [('AnimatorShowBlood', 1, 0.95), ('AnimatorAttackEnd', 1, 0.95)],
    'Death': [('AnimatorDeathEnd', 1, 1.0)],
}


def checkEvents(path, length, events):
    name = os.path.splitext(os.path.basename(path))[0]
    for call, count, latest in NEEDS.get(name, []):
        times = [t for t, c in events if c == call]
        if len(times) != count or max(times) > latest * length + 1e-6:
            raise SystemExit('%s: needs %d %s by %.2f s, has %s' % (path, count, call, latest * length, times))
    blood = [t for t, c in events if c == 'AnimatorShowBlood']
    end = [t for t, c in events if c == 'AnimatorAttackEnd']
    if blood and end and blood[0] >= end[0]:
        raise SystemExit('%s: the blow must land before it ends' % path)


def write(path, rig, st, vs, fn, length, loop, comment, events=()):
    n = max(2, int(round(length * FPS)))
    times = [length * i / n for i in range(n + 1)]
    samples = [channels(rig, st, vs, fn(t)) for t in times]
    # no foot may sink into the ground, and a clip that loops must meet its own start
    for t, ch in zip(times, samples):
        for side, h in soles(rig, ch).items():
            if h < -0.005: raise SystemExit('%s: the %s foot sinks %.3f into the ground at %.2f s' % (path, side, -h, t))
    if loop:
        for c, v in samples[0].items():
            if abs(samples[-1][c] - v) > 1e-3: raise SystemExit('%s: %s does not loop' % (path, '.'.join(c)))
    keys = {}
    for ch in samples[0]:
        vals = [s[ch] for s in samples]
        keys[ch] = list(zip(times, unwrap(vals) if ch[1] == 'rotation' else vals))
    import textwrap
    lines = ['<!-- ' + '\n     '.join(textwrap.wrap(comment, 112)) + ' -->',
             '<clip length="%s"%s>' % (fmt(length, 'x'), ' loop="true"' if loop else '')]
    for piece in ORDER:
        for prop in PROPS:
            ch = (piece, prop)
            if ch not in keys: continue
            k = keys[ch]
            if prop == 'active':
                lines.append('  <curve path="%s" property="active">%s</curve>' % (pathOf(piece), switches(k)))
                continue
            if max(v for _, v in k) - min(v for _, v in k) < 1e-6 and len(k) > 1:
                k = [k[0], k[-1]]
            elif piece not in clips.LEGS and not (piece == 'body' and prop in ('x', 'y', 'rotation', 'scale.x', 'scale.y')):
                # the legs and what carries them keep every key: the feet must meet the ground exactly
                k = reduce(k, TOL[prop] * 0.5)
            text = '; '.join('%s %s' % (fmt(t, 'x'), fmt(v, 'x' if prop == 'color.a' else prop)) for t, v in k)
            ease = ' ease="cubic"' if len(k) > 2 else ''
            lines.append('  <curve path="%s" property="%s"%s>%s</curve>' % (pathOf(piece), prop, ease, text))
    checkEvents(path, length, events)
    for t, call in events:
        lines.append('  <event time="%s" call="%s"/>' % (fmt(t, 'x'), call))
    lines.append('</clip>')
    open(path, 'w').write('\n'.join(lines) + '\n')


CONTROLLER = '''<!-- Zarn in battle (%(name)s). The fighter fires Attack1 for each of his blows and Death when he is beaten;
     SuperAttack, set before Attack1, turns the blow into the super attack, and Hit plays his recoil from the
     enemy's blow. Every blow goes back to Idle once its clip is through; Death ends lying down. -->
<controller>
  <trigger name="Attack1"/>
  <trigger name="Death"/>
  <trigger name="Hit"/>
  <bool name="SuperAttack"/>

  <layer name="Base" default="Idle">
    <state name="Idle" clip="Idle"/>
    <state name="Attack" clip="Attack"/>
    <state name="SuperAttack" clip="SuperAttack"/>
    <state name="Hit" clip="Hit"/>
    <state name="Death" clip="Death"/>

    <transition from="any" to="Death" when="Death" fade="0.06" interrupt="true"/>
    <transition from="Idle" to="SuperAttack" when="Attack1, SuperAttack" fade="0.06"/>
    <transition from="Idle" to="Attack" when="Attack1" fade="0.06"/>
    <transition from="Hit" to="SuperAttack" when="Attack1, SuperAttack" fade="0.06" interrupt="true"/>
    <transition from="Hit" to="Attack" when="Attack1" fade="0.06" interrupt="true"/>
    <transition from="Idle" to="Hit" when="Hit" fade="0.04"/>
    <transition from="Attack" to="Idle" exit="0.95" fade="0.1"/>
    <transition from="SuperAttack" to="Idle" exit="0.95" fade="0.1"/>
    <transition from="Hit" to="Idle" exit="0.95" fade="0.12"/>
  </layer>
</controller>
'''


def stage(n):
    vs = STAGES[n]
    st = clips.STAGES[vs['base']]
    rig = Rig(os.path.join(ROOT, vs['sheet']), vs['rig'], st['toe'], st['heel'])
    d = os.path.join(OUT, 'VSZarn%d' % n)
    os.makedirs(d, exist_ok=True)
    f = 1.0 / vs['tempo']
    name = vs['name']

    L = 2.4 * f
    write(d + '/Idle.xml', rig, st, vs, lambda t: idle(rig, st, vs, t, L), L, True,
          'Zarn, %s, standing his ground: a deep breath, the head watching the enemy, the tail swaying after the '
          'body, and a blink. The first frame is his pose through the entrance.' % name)

    T = tuple(x * f for x in (0.34, 0.52, 0.86, 0.98, 1.1))
    write(d + '/Attack.xml', rig, st, vs, lambda t: attack(rig, st, vs, t, T), T[-1], False,
          'The bite of %s: a crouch with the head reared back and the jaw wide (wind-up), one low bound at the '
          'enemy and the snap of the jaws with a shake of the head (impact, where the blood flies), and the hop '
          'back to his place (recoil). The blow is over at 0.9 of the clip.' % name,
          [(T[1], 'AnimatorShowBlood'), (T[1], 'AnimatorPlayJawSnapSound'), (T[-1] * 0.9, 'AnimatorAttackEnd')])

    S = tuple(x * f for x in (0.62, 0.74, 0.98, 1.12, 1.42, 1.6))
    write(d + '/SuperAttack.xml', rig, st, vs, lambda t: superAttack(rig, st, vs, t, S), S[-1], False,
          'The super attack of %s: a roar that shakes him (wind-up), a leap at the enemy with the claws raking '
          'down through the air and the bite after them (impact), the landing and the bounds back (recoil). The '
          'blow is over at 0.9 of the clip.' % name,
          [(0.14 * f, 'AnimatorPlayRoarSound'), (S[2], 'AnimatorShowBlood'), (S[2] + 0.06 * f, 'AnimatorPlayJawSnapSound'),
           (S[-1] * 0.9, 'AnimatorAttackEnd')])

    H = 0.6 * f
    write(d + '/Hit.xml', rig, st, vs, lambda t: hit(rig, st, vs, t, H), H, False,
          'Struck by %s\'s enemy: the blow throws his head back and him a step back, eyes shut; he shakes it off.'
          % name)

    D = tuple(x * f for x in (0.5, 0.86, 1.7))
    write(d + '/Death.xml', rig, st, vs, lambda t: death(rig, st, vs, t, D), D[-1], False,
          'The death of %s: he staggers back, rears up with a last cry, and crashes on his belly; head and tail '
          'slam down and bounce once. The battle freezes him where he lies.' % name,
          [(0.22 * f, 'AnimatorPlayDeadSound'), (D[-1], 'AnimatorDeathEnd')])

    open(os.path.join(d, 'VSZarn%d.xml' % n), 'w').write(CONTROLLER % dict(name=name))


if __name__ == '__main__':
    for n in sorted(STAGES): stage(n)
