#!/usr/bin/env python3
"""Writes the intro's clips and animator controllers (assets/Animations/Intro/): the slides' timelines with the
events that drive the story, the egg, the hatchling, the roar and the fade between slides. The herd's strides
and the egg's rocking have a key for each step, so they are written here rather than by hand.

    python3 tools/animation/intro_clips.py"""

import math
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "assets" / "Animations" / "Intro"


def keys(pairs, ease=""):
    tail = (" " + ease) if ease else ""
    return "; ".join("%g %g%s" % (round(t, 3), round(v, 4), tail) for t, v in pairs)


def curve(path, prop, pairs, ease=""):
    return '  <curve path="%s" property="%s">%s</curve>\n' % (path, prop, keys(pairs, ease))


def flags(path, pairs):
    text = "; ".join("%g %s" % (t, "true" if v else "false") for t, v in pairs)
    return '  <curve path="%s" property="active">%s</curve>\n' % (path, text)


def sprites(path, pairs):
    text = "; ".join("%g %s" % (round(t, 3), v) for t, v in pairs)
    return '  <curve path="%s" property="sprite">%s</curve>\n' % (path, text)


def event(t, call):
    return '  <event time="%g" call="%s"/>\n' % (t, call)


def write(name, note, length, body, loop=False):
    text = "<!-- %s -->\n<clip length=\"%g\"%s>\n%s</clip>\n" % (note, length, ' loop="true"' if loop else "", body)
    (OUT / (name + ".xml")).write_text(text)


def controller(name, note, states, default, under=None):
    """A controller of one layer of states; `under` (a layer name, its state and clip) is a layer beneath it, so
    that the states' clips are laid over what it moves."""
    text = "<!-- %s -->\n<controller>\n" % note
    if under:
        text += '  <layer name="%s" default="%s">\n    <state name="%s" clip="%s"/>\n  </layer>\n' % (
            under[0], under[1], under[1], under[2])
    text += '  <layer name="Base" default="%s">\n' % default
    text += "".join('    <state name="%s" clip="%s"/>\n' % st for st in states)
    (OUT / (name + ".xml")).write_text(text + "  </layer>\n</controller>\n")


def run(x0, x1, y, length, stride, lift, t0=0.0):
    """A silhouette crossing at a gallop: x from x0 to x1, its body rising and pitching with every stride."""
    xs, ys, rs = [], [], []
    n = int(length / (stride / 2))
    for i in range(n + 1):
        t = min(length, i * stride / 2)
        xs.append((t, x0 + (x1 - x0) * t / length))
        ys.append((t, y + (lift if i % 2 else 0.0)))
        rs.append((t, (3.0 if i % 2 else -2.0)))
    return xs, ys, rs


def storm():
    L = 6.5
    b = ""
    b += curve("clouds", "x", [(0, 0.4), (L, -0.6)])
    b += curve("farCliffs", "x", [(0, 0.1), (L, -0.1)])
    b += curve("midCliffs", "x", [(0, 0.3), (L, -0.3)])
    b += curve("nearGround", "x", [(0, 0.6), (L, -0.6)])
    # The herd flees the lightning: the near ones gallop past, the far ones scatter away to both sides.
    for name, x0, x1, y, stride, lift in [("herd1", 9.0, -12.0, -3.55, 0.42, 0.16), ("herd2", 12.5, -7.5, -3.05, 0.38, 0.12),
                                          ("herd3", -10.0, 1.0, -2.55, 0.34, 0.08), ("herd4", 11.0, 3.0, -2.35, 0.32, 0.06)]:
        xs, ys, rs = run(x0, x1, y, L, stride, lift)
        b += curve(name, "x", xs) + curve(name, "y", ys, "ease") + curve(name, "rotation", rs, "ease")
        # Legs apart on the ground, then one leg reaching forward in the air.
        poses = [(t, "Intro/Storm/%s%s" % (name, "b" if i % 2 else "")) for i, (t, _) in enumerate(ys)]
        b += sprites(name, poses)
    b += curve("herd4", "scale", [(0, 0.9), (L, 0.7)])
    b += flags("lightning", [(0, False), (1.3, True), (1.42, False), (1.5, True), (1.7, False), (4.2, True), (4.38, False)])
    b += curve("flash", "color.a", [(0, 0), (1.29, 0), (1.3, 0.45), (1.42, 0.06), (1.5, 0.38), (2.0, 0), (4.19, 0), (4.2, 0.36), (4.7, 0)])
    b += flags("thunder", [(0, False), (1.35, True)])
    b += event(0.05, "AnimatorPlayIntroMusic") + event(L, "AnimatorSlideEnd")
    write("Storm", "The storm: the herd gallops off the Atlas cliffs under the lightning; the music starts with it.", L, b)
    write("Rain", "The rain falls by one repeat of its streaks each loop.", 0.4, curve(".", "y", [(0, 0), (0.4, -2)]), loop=True)


def dawn():
    L = 5.0
    b = curve(".", "scale", [(0, 1.0), (L, 1.12)], "ease") + curve(".", "y", [(0, 0), (L, 0.8)], "ease")
    b += curve("sun", "y", [(0, -1.9), (L, -0.9)], "out")
    b += curve("clouds", "x", [(0, 0), (L, -0.3)])
    b += curve("mist", "x", [(0, -0.4), (L, 0.4)]) + curve("mist", "y", [(0, -2.8), (L, -2.8)])
    b += curve("mist", "color.a", [(0, 0.9), (L, 0.5)])
    b += event(L, "AnimatorSlideEnd")
    write("Dawn", "Dawn after the storm: the sun rises over the empty plateau and the eye goes to the egg in its stones.", L, b)


def rock(t0, t1, amp, period, hop):
    """The egg rocking on its bottom from t0 to t1, each swing a little weaker, with a hop on the first."""
    rs, ys = [(t0, 0)], [(t0, 0)]
    n = int((t1 - t0) / period)
    for i in range(1, n):
        t = t0 + i * period
        rs.append((t, amp * (1 if i % 2 else -1) * (1 - 0.5 * i / n)))
        ys.append((t, hop if i == 1 else 0))
    rs.append((t1, 0))
    ys.append((t1, 0))
    return rs, ys


def hatch():
    L = 9.5
    # The egg: still, a first stir, a stronger one, the crack, the hardest shaking, then it opens.
    rs, ys = [(0, 0)], [(0, 0)]
    for (t0, t1, amp, hop) in [(1.15, 1.75, 6, 0.03), (2.75, 3.55, 9, 0.06), (4.35, 5.45, 13, 0.1)]:
        r, y = rock(t0, t1, amp, 0.15, hop)
        rs += r
        ys += y
    b = curve(".", "rotation", rs, "ease") + curve(".", "y", [(t, -2.24 + v) for t, v in ys], "ease")
    b += event(0.05, "unhide")
    for t in (1.15, 2.75, 4.35):
        b += event(t, "showShake")
    b += event(3.55, "showCrack") + event(6.18, "hide")
    write("EggEvents", "The egg rocks on its bottom three times, harder each time, cracks on the second and opens after the third.", L, b)
    write("HatchlingEvents", "The hatchling shows himself as the egg opens, on the music's crash.", L, event(6.18, "unhide"))
    s = curve(".", "scale", [(0, 1.0), (6.13, 1.06), (6.25, 1.1), (6.58, 1.07), (L, 1.09)], "ease")
    s += curve(".", "y", [(0, 0), (6.13, 0.1), (L, 0.14)], "ease")
    s += event(L, "AnimatorSlideEnd")
    write("Hatch", "The hatching, close: the picture leans in while the egg shakes and jolts when it opens.", L, s)
    write("EggIdle", "The whole egg at rest: the egg's own object rocks it.", 1, curve(".", "scale", [(0, 1), (1, 1)]))
    write("FadeOut", "A part fades out.", 0.15, curve(".", "color.a", [(0, 1), (0.15, 0)]))
    controller("EggWhole", "The whole egg: at rest until it fades as it breaks.", [("Idle", "EggIdle"), ("FadeOut", "FadeOut")], "Idle")
    # The cracked egg breaks: the crack lines go, the top flies off and lands upside down, chips scatter.
    k = curve(".", "color.a", [(0, 1), (0.06, 0)])
    k += curve("shellTop", "color.a", [(0, 1), (1, 1)]) + curve("shellBottom", "color.a", [(0, 1), (1, 1)])
    k += curve("shellTop", "x", [(0, 0), (0.7, -2.5)], "out")
    k += curve("shellTop", "y", [(0, 0), (0.3, 1.3), (0.7, -1.25), (0.8, -1.15), (0.9, -1.25)], "ease")
    k += curve("shellTop", "rotation", [(0, 0), (0.7, 160), (0.9, 172)], "out")
    for name, dx, up in [("chip1", 1.6, 1.0), ("chip2", -0.9, 1.5), ("chip3", 2.3, 0.6)]:
        k += curve(name, "color.a", [(0, 1), (1, 1)])
        k += curve(name, "x", [(0, 0), (0.6, dx)], "out")
        k += curve(name, "y", [(0, 0.3), (0.25, 0.3 + up), (0.6, -1.45)], "ease")
        k += curve(name, "rotation", [(0, 0), (0.6, 300 * (1 if dx > 0 else -1))])
    write("Break", "The cracked egg breaks in two: the top flies off and lands upside down, chips scatter.", 1.0, k)
    controller("EggCracked", "The cracked egg: it breaks when its animator is switched on.", [("Break", "Break"), ("FadeOut", "FadeOut")], "Break")
    # The hatchling pops out of the bottom shell, blinks at the light and looks about.
    z = curve(".", "scale", [(0, 0.2), (0.14, 2.25), (0.3, 1.9), (0.45, 2.0)], "ease")
    z += curve(".", "y", [(0, -1.2), (0.16, -0.05), (0.35, -0.15)], "ease")
    z += curve("body/neck/head", "rotation", [(0, 0), (0.5, 0), (0.9, 14), (1.6, 12), (2.0, -8), (2.8, -6), (3.2, 4), (3.5, 4)], "ease")
    z += curve("body/neck", "rotation", [(0, 0), (0.5, 0), (0.9, 6), (1.6, 5), (2.0, -3), (3.5, -2)], "ease")
    z += flags("body/neck/head/eye", [(0, False), (0.5, True), (1.7, False), (1.82, True)])
    z += flags("body/neck/head/eyeShut", [(0, True), (0.5, False), (1.7, True), (1.82, False)])
    write("HatchlingPop", "The hatchling: out of the shell in a pop, eyes shut at first, then he blinks and looks about.", 3.6, z)
    controller("Hatchling", "The hatchling's first moments; his body breathes as it does in a run.",
               [("Hatch", "HatchlingPop")], "Hatch", under=("Body", "Idle", "Animations/Zarn1/Idle"))


def roar():
    # His own roar clip, without its sound event: here the slide gives him his voice.
    source = (OUT.parent / "Zarn1" / "Roar.xml").read_text().splitlines()
    lines = [line for line in source if "<event" not in line]
    lines = lines[next(i for i, line in enumerate(lines) if line.startswith("<clip")):]
    lines.insert(0, "<!-- The hatchling's roar as he roars in a run (copied from Zarn1/Roar), without its sound event. -->")
    (OUT / "HatchlingRoar.xml").write_text("\n".join(lines) + "\n")
    L = 5.8
    b = flags("roarVoice", [(0, False), (0.49, True)])
    b += curve("clouds", "x", [(0, 0), (L, -0.4)])
    # Loose stones on the outcrop hop while the roar shakes it.
    for name, x, land, phase in [("pebbles", 3.4, -2.62, 0.0), ("pebbles2", -3.9, -2.72, 0.05)]:
        ys, rs = [(0, land), (0.6 + phase, land)], [(0, 0), (0.6 + phase, 0)]
        t, k = 0.6 + phase, 0
        while t < 5.3:
            up = 0.22 * (1 - (t - 0.6) / 5.0) * (1.0 if k % 3 else 0.6)
            ys += [(t + 0.07, land + up), (t + 0.14, land)]
            rs += [(t + 0.14, (k % 2 * 2 - 1) * 8)]
            t += 0.14
            k += 1
        ys.append((L, land))
        rs.append((L, 0))
        b += curve(name, "y", ys, "ease") + curve(name, "x", [(0, x), (L, x)]) + curve(name, "rotation", rs, "ease")
    b += event(L, "AnimatorSlideEnd")
    write("RoarSlide", "The roar: his voice comes with the open jaw of his roar clip.", L, b)
    write("RoarEvents", "The roar's parts show as the picture does, tremble from half a second on, and settle at the end.", L,
          event(0.05, "unhide") + event(5.1, "hide"))
    settle = curve("body/neck/head", "rotation", [(0, 21), (0.5, 0)], "ease")
    settle += curve("body/neck/head/jaw", "rotation", [(0, -37), (0.4, -8)], "ease")
    settle += flags("body/neck/head/eye", [(0, False), (0.2, True)]) + flags("body/neck/head/eyeShut", [(0, True), (0.2, False)])
    write("RoarSettle", "After the roar: his head comes down and his jaw closes.", 0.6, settle)
    controller("Roar", "The hatchling's roar, stopped at its loudest while the picture trembles, and how it ends.",
               [("Roar", "HatchlingRoar"), ("FadeOut", "RoarSettle")], "Roar")
    rings = curve(".", "scale", [(0, 0.5), (0.35, 1.25)], "out") + curve(".", "color.a", [(0, 1), (0.35, 0.2)])
    write("RingsPulse", "The roar's rings leave his mouth.", 0.35, rings, loop=True)
    controller("RoarRings", "The roar's rings: they pulse out of his mouth, and fade at the end.", [("Pulse", "RingsPulse"), ("FadeOut", "FadeOut")], "Pulse")


def horizon():
    L = 6.5
    b = curve("mesas", "x", [(0, 0.2), (L, -0.2)], "ease")
    b += curve("cliff", "x", [(0, 0.5), (L, -0.4)], "ease") + curve("Zarn", "x", [(0, -4.0), (L, -4.9)], "ease")
    b += curve("herd", "x", [(0, 3.4), (L, 3.7)]) + curve("dust", "x", [(0, 3.6), (L, 3.9)])
    b += curve("dust", "scale", [(0, 0.95), (L, 1.08)])
    b += event(L, "AnimatorSlideEnd")
    write("Horizon", "From the cliff's edge: the herd's dust far to the south; the show ends on it, and the run begins.", L, b)
    look = curve("body/neck/head", "rotation", [(0, 0), (1.0, 0), (1.6, 8), (3.4, 8), (3.8, 2), (4.6, 10), (6.5, 10)], "ease")
    look += curve("body/neck", "rotation", [(0, 0), (1.6, 4), (6.5, 5)], "ease")
    look += curve("body/nearArm", "rotation", [(0, 0), (1.6, -10), (6.5, -12)], "ease")
    look += flags("body/neck/head/eye", [(0, True), (2.5, False), (2.62, True)])
    look += flags("body/neck/head/eyeShut", [(0, False), (2.5, True), (2.62, False)])
    write("LookSouth", "The hatchling looks up to the dust on the horizon, blinks, and leans towards it.", L, look)
    controller("Look", "The hatchling on the cliff, breathing as he does in a run, looking south.", [("Look", "LookSouth")], "Look",
               under=("Body", "Idle", "Animations/Zarn1/Idle"))


def show():
    f = curve("Curtain", "color.a", [(0, 0), (0.5, 1), (0.55, 1), (1.05, 0)], "ease")
    f += event(0.52, "AnimatorPlayNextSlide")
    write("FadeInOut", "Between two slides: the curtain darkens, the picture changes at its darkest, and it clears.", 1.05, f)
    write("ShowIdle", "The show between fades: the curtain is open.", 1, curve("Curtain", "color.a", [(0, 0), (1, 0)]))
    controller("Show", "The slide show's own animator: open, or fading from one slide to the next.",
               [("Idle", "ShowIdle"), ("FadeInOut", "FadeInOut")], "Idle")


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    storm()
    dawn()
    hatch()
    roar()
    horizon()
    show()
