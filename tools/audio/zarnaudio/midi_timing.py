"""Reads the timing of a standard MIDI file: where the music ends and where its tempo changes, in seconds.

The scores mark each section of a track with a tempo field on its first bar, so the tempo changes are the
section starts; the end is the loop point."""


class MidiTiming:
    def __init__(self, division, tempo_changes, end_tick):
        self.division = division            # ticks per quarter note
        self.tempo_changes = tempo_changes  # [(tick, microseconds per quarter)], sorted, first at tick 0
        self.end_tick = end_tick            # the last bar's end, whole quarters

    @staticmethod
    def read(path):
        data = path.read_bytes()
        if data[:4] != b"MThd":
            raise ValueError(f"{path}: not a MIDI file")
        tracks = int.from_bytes(data[10:12], "big")
        division = int.from_bytes(data[12:14], "big")
        pos = 14
        tempos = []
        end = 0
        for index in range(tracks):
            if data[pos:pos + 4] != b"MTrk":
                raise ValueError(f"{path}: track {index} is damaged")
            length = int.from_bytes(data[pos + 4:pos + 8], "big")
            track_end, track_tempos = _scan(data[pos + 8:pos + 8 + length])
            pos += 8 + length
            tempos += track_tempos
            # The first track of a multi-voice file holds only the tempo map, and its length means nothing.
            if index > 0 or tracks == 1:
                end = max(end, track_end)
        tempos.sort()
        if not tempos or tempos[0][0] != 0:
            tempos.insert(0, (0, 500000))
        # abc2midi closes each track a few ticks after its last bar line.
        end -= end % division
        return MidiTiming(division, tempos, end)

    def seconds_at(self, tick):
        seconds = 0.0
        for i, (start, tempo) in enumerate(self.tempo_changes):
            stop = self.tempo_changes[i + 1][0] if i + 1 < len(self.tempo_changes) else None
            if stop is None or tick <= stop:
                return seconds + (tick - start) * tempo / (self.division * 1e6)
            seconds += (stop - start) * tempo / (self.division * 1e6)
        return seconds

    @property
    def end_seconds(self):
        return self.seconds_at(self.end_tick)

    def section_starts(self):
        """Seconds of every tempo change: the sections of the track."""
        seen = []
        for tick, _ in self.tempo_changes:
            t = self.seconds_at(tick)
            if not seen or abs(seen[-1] - t) > 1e-9:
                seen.append(t)
        return seen


def _vlq(data, i):
    value = 0
    while True:
        b = data[i]
        i += 1
        value = (value << 7) | (b & 0x7F)
        if b < 0x80:
            return value, i


def _scan(track):
    tick = 0
    i = 0
    status = None
    tempos = []
    while i < len(track):
        delta, i = _vlq(track, i)
        tick += delta
        b = track[i]
        if b == 0xFF:
            kind = track[i + 1]
            length, j = _vlq(track, i + 2)
            if kind == 0x51:
                tempos.append((tick, int.from_bytes(track[j:j + 3], "big")))
            i = j + length
        elif b in (0xF0, 0xF7):
            length, j = _vlq(track, i + 1)
            i = j + length
        else:
            if b & 0x80:
                status = b
                i += 1
            i += 1 if (status & 0xF0) in (0xC0, 0xD0) else 2
    return tick, tempos
