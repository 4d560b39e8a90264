"""The last steps every clip takes: trimmed (one-shots), brought to its group's loudness, kept under the peak
ceiling, encoded to Ogg Vorbis and checked once more after the encoding."""

from array import array
import math
import zlib

from . import layout
from .commands import run
from .loudness import db, effect_loudness, music_loudness, peak_db
from .pcm import Pcm


# The most a one-shot's peaks may be held down to reach its loudness, in dB.
MAX_LIMITING_DB = 8.0
MAX_MUSIC_LIMITING_DB = 4.0


def trim_silence(pcm, below_peak_db=-60.0, margin_s=0.002, fade_out_s=0.012):
    """Cuts what is quieter than below_peak_db under the peak from both ends, then fades the last
    fade_out_s so that a cut tail cannot click."""
    ch = pcm.channels
    threshold = pcm.peak() * 10 ** (below_peak_db / 20)
    s = pcm.samples
    frames = pcm.frames
    first = next((i for i in range(frames) if max(abs(s[i * ch + c]) for c in range(ch)) > threshold), 0)
    last = next((i for i in range(frames - 1, -1, -1)
                 if max(abs(s[i * ch + c]) for c in range(ch)) > threshold), frames - 1)
    first = max(0, first - int(margin_s * pcm.rate))
    last = min(frames - 1, last + int(margin_s * pcm.rate))
    out = array("f", s[first * ch:(last + 1) * ch])
    fade = min(int(fade_out_s * pcm.rate), (last - first + 1) // 2)
    n = len(out) // ch
    for k in range(fade):
        g = math.cos(0.5 * math.pi * (k + 1) / fade)
        for c in range(ch):
            out[(n - fade + k) * ch + c] *= g
    return Pcm(pcm.rate, ch, out)


def limit(pcm, ceiling, circular=False, block=16, lookahead_s=0.002, release_s=0.08):
    """A look-ahead peak limiter working on blocks of frames: the gain glides down before a peak so that no
    sample passes the ceiling, and recovers over about release_s. A circular one treats the sound as a loop,
    so that the gain at its end leads into the gain at its start and the seam stays whole."""
    ch = pcm.channels
    s = pcm.samples
    frames = pcm.frames
    blocks = (frames + block - 1) // block
    step = block * ch
    need = []
    for k in range(blocks):
        chunk = s[k * step:(k + 1) * step]
        p = max(max(chunk), -min(chunk))
        need.append(ceiling / p if p > ceiling else 1.0)
    look = max(1, int(lookahead_s * pcm.rate / block))

    def at(values, k):
        if circular:
            return values[k % blocks]
        return values[min(max(k, 0), blocks - 1)]

    ahead = [min(at(need, k + j) for j in range(look + 1)) for k in range(blocks)]
    recover = 1.0 - math.exp(-block / (release_s * pcm.rate))
    held = [1.0] * blocks
    g = 1.0
    for _ in range(2 if circular else 1):
        for k in range(blocks):
            g = min(ahead[k], g + (1.0 - g) * recover)
            held[k] = g
    smooth = [sum(at(held, k - j) for j in range(look + 1)) / (look + 1) for k in range(blocks)]
    # Gain at the start of each block; a block glides from its own to the next, both no higher than it needs.
    edge = [min(at(smooth, k - 1), smooth[k]) if (circular or k > 0) else smooth[0] for k in range(blocks)]
    out = array("f", s)
    for k in range(blocks):
        g0 = edge[k]
        g1 = edge[(k + 1) % blocks] if (circular or k + 1 < blocks) else smooth[k]
        g1 = min(g1, smooth[k])
        if g0 == 1.0 and g1 == 1.0:
            continue
        start = k * block
        count = min(block, frames - start)
        for i in range(count):
            gain = g0 + (g1 - g0) * i / block
            base = (start + i) * ch
            for c in range(ch):
                out[base + c] = s[base + c] * gain
    return Pcm(pcm.rate, ch, out)


def master(pcm, name, group, work, level_db=0.0, loop=False):
    """Brings pcm to its loudness, writes assets/Audio/Clips/<name>.ogg and returns what it measured.
    A loop's limiter runs round the loop, so that its seam stays whole."""
    target = (layout.MUSIC_TARGET_DB if group == "music" else layout.EFFECT_TARGET_DB) + level_db
    measure = music_loudness if group == "music" else effect_loudness
    raw = work / f"{name}.premaster.wav"
    pcm.write(raw)
    gain_db = target - measure(raw)
    ceiling = 10 ** (layout.PEAK_AIM_DB / 20)
    clip = layout.CLIPS / f"{name}.ogg"
    final = work / f"{name}.wav"
    most = MAX_LIMITING_DB if group == "effect" and not loop else MAX_MUSIC_LIMITING_DB
    first_gain = gain_db
    for attempt in range(10):
        scaled = pcm.scaled(10 ** (gain_db / 20))
        limited = scaled.peak() > ceiling
        if limited:
            scaled = limit(scaled, ceiling, circular=loop)
        scaled.write(final, bits=24)
        if limited and attempt < 6:
            # Limiting took some loudness away: make up for it, within reason.
            short = target - measure(final)
            if short > 0.3 and gain_db + short <= first_gain + most:
                gain_db += short
                continue
        encode(final, clip, name)
        if peak_db(clip) < layout.PEAK_LIMIT_DB - 0.1:
            break
        # The encoder overshot the ceiling: hold the peaks a little lower and encode again.
        ceiling *= 10 ** (-0.5 / 20)
    loudness = measure(clip)
    return {"name": name, "group": group, "seconds": scaled.seconds, "peak_db": peak_db(clip),
            "loudness_db": loudness, "target_db": target}


def encode(wav, ogg, name):
    # A fixed stream serial per name keeps a render byte-for-byte the same as the last.
    serial = zlib.crc32(name.encode()) & 0x7FFFFFFF
    ogg.parent.mkdir(parents=True, exist_ok=True)
    run(["oggenc", "-Q", "-q", str(layout.OGG_QUALITY), "-s", str(serial), "-o", str(ogg), str(wav)],
        what="oggenc")


__all__ = ["trim_silence", "limit", "master", "encode", "db"]
