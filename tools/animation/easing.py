"""Keyed values for the clip writers: a channel is a list of keys (time, value, easing to the next key)."""


def smooth(x):
    x = max(0.0, min(1.0, x))
    return x * x * (3 - 2 * x)


def key_reader(eases):
    """The function giving a channel's value at t, with the easings that `eases` names (each rig has its own)."""
    def K(t, keys):
        if t <= keys[0][0]: return keys[0][1]
        for (t0, v0, e), (t1, v1, _) in zip(keys, keys[1:]):
            if t <= t1:
                return v0 + (v1 - v0) * eases[e]((t - t0) / (t1 - t0))
        return keys[-1][1]
    return K
