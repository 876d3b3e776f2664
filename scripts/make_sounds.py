#!/usr/bin/env python3
"""Makes the game's sound effects and music track: content/Audio/*.wav.

    python3 scripts/make_sounds.py [output folder]     # default: content/Audio

A tiny additive synthesiser, standard library only, so the sounds can be remade on any
machine with Python and no audio packages. Everything is deterministic (fixed seeds), so
running it again gives the same files byte for byte. Mono, 16-bit, 22,050 Hz.

The effects are short and soft (a phone game plays them on every tap); the music is a calm
32-second loop: eight bars of four chords with a slow pad, a bass and a plucked melody,
whose tails wrap around to the start so the loop has no seam.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


def note(name):
    """Frequency of a note such as "C5" or "F#4" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semitone -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


def envelope(t, length, attack, release):
    """A soft attack, then a linear fade over the last `release` seconds."""
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def add_tone(buffer, start, length, freq, volume, attack=0.005, decay=None, release=0.05,
             partials=((1, 1.0),), sweep_to=None, wrap=False):
    """Adds one tone to `buffer` (a list of floats) at `start` seconds.

    `decay` (seconds) gives an exponential fall like a struck string or bell; `partials` are
    (multiple, weight) pairs of the fundamental; `sweep_to` glides the pitch linearly; `wrap`
    continues past the end of the buffer at its start (for the music loop).
    """
    first = int(start * RATE)
    count = int(length * RATE)
    phase = [0.0] * len(partials)
    total = sum(weight for _, weight in partials)
    for i in range(count):
        t = i / RATE
        f = freq if sweep_to is None else freq + (sweep_to - freq) * (t / length)
        level = envelope(t, length, attack, release)
        if decay is not None:
            level *= math.exp(-t / decay)
        value = 0.0
        for k, (multiple, weight) in enumerate(partials):
            phase[k] += TAU * f * multiple / RATE
            value += weight * math.sin(phase[k])
        index = first + i
        if index >= len(buffer):
            if not wrap:
                break
            index %= len(buffer)
        buffer[index] += volume * level * value / total


def add_noise(buffer, start, length, volume, decay, seed, smooth=0.5):
    """A soft burst of filtered noise (the rustle of a click or a coin)."""
    rng = random.Random(seed)
    first = int(start * RATE)
    last = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        last = smooth * last + (1.0 - smooth) * rng.uniform(-1.0, 1.0)
        index = first + i
        if index < len(buffer):
            buffer[index] += volume * math.exp(-t / decay) * last


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def write(path, buffer, peak=0.8):
    """Normalises to `peak` of full scale and writes a 16-bit mono WAV file."""
    top = max(1e-9, max(abs(v) for v in buffer))
    scale = peak / top
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v * scale)) * 32767)) for v in buffer)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05))
SOFT = ((1, 1.0), (2, 0.2))
PAD = ((1, 1.0), (2, 0.25), (3, 0.08))


def tap():
    b = silence(0.08)
    add_tone(b, 0, 0.07, 1320, 0.6, attack=0.001, decay=0.012, release=0.01, partials=SOFT)
    add_noise(b, 0, 0.02, 0.15, 0.004, seed=1)
    return b, 0.45


def buy():
    b = silence(0.35)
    add_tone(b, 0.00, 0.25, note("C6"), 0.6, decay=0.08, partials=BELL)
    add_tone(b, 0.08, 0.27, note("G6"), 0.6, decay=0.10, partials=BELL)
    return b, 0.6


def sell():
    b = silence(0.4)
    add_tone(b, 0.00, 0.2, note("E6"), 0.5, decay=0.05, partials=BELL)
    add_tone(b, 0.06, 0.32, note("B6"), 0.55, decay=0.09, partials=((1, 1.0), (2.76, 0.3), (5.4, 0.1)))
    add_noise(b, 0.06, 0.08, 0.12, 0.02, seed=2, smooth=0.2)
    return b, 0.55


def claim():
    b = silence(0.75)
    for i, name in enumerate(["C5", "E5", "G5", "C6"]):
        add_tone(b, i * 0.09, 0.45, note(name), 0.5, decay=0.15, partials=BELL)
    add_tone(b, 0.36, 0.38, note("E6"), 0.25, attack=0.02, decay=0.2, partials=SOFT)
    return b, 0.7


def window_open():
    b = silence(0.18)
    add_tone(b, 0, 0.16, 330, 0.5, attack=0.01, release=0.06, partials=SOFT, sweep_to=740)
    return b, 0.3


def window_close():
    b = silence(0.18)
    add_tone(b, 0, 0.16, 740, 0.5, attack=0.01, release=0.06, partials=SOFT, sweep_to=330)
    return b, 0.3


def research_done():
    b = silence(1.3)
    for i, name in enumerate(["G4", "C5", "E5", "G5"]):
        add_tone(b, i * 0.08, 1.0, note(name), 0.45, attack=0.004, decay=0.35, release=0.3, partials=BELL)
    for name in ["C5", "E5", "G5", "C6"]:
        add_tone(b, 0.32, 0.95, note(name), 0.18, attack=0.08, release=0.5, partials=PAD)
    add_tone(b, 0.40, 0.6, note("C7"), 0.12, attack=0.01, decay=0.2, partials=SOFT)
    return b, 0.7


def music():
    """Eight bars at 60 beats a minute: C, Am, F, G twice, a gentle melody over them."""
    beat = 1.0
    bars = 8
    b = silence(bars * 4 * beat)
    chords = [("C3", ["C4", "E4", "G4"]), ("A2", ["A3", "C4", "E4"]),
              ("F2", ["F3", "A3", "C4"]), ("G2", ["G3", "B3", "D4"])]
    # The melody: (beat within the loop, note, beats held), from the C major pentatonic.
    melody = [
        (0, "E5", 1.5), (1.5, "G5", 0.5), (2, "A5", 1), (3, "G5", 1),
        (4, "E5", 1), (5, "C5", 1), (6, "D5", 2),
        (8, "C5", 1), (9, "D5", 0.5), (9.5, "E5", 0.5), (10, "G5", 2),
        (12, "A5", 1), (13, "G5", 1), (14, "D5", 2),
        (16, "E5", 1.5), (17.5, "D5", 0.5), (18, "C5", 1), (19, "A4", 1),
        (20, "C5", 1), (21, "D5", 1), (22, "E5", 2),
        (24, "G5", 1), (25, "E5", 1), (26, "D5", 1), (27, "C5", 1),
        (28, "D5", 1.5), (29.5, "E5", 0.5), (30, "C5", 2),
    ]
    for bar in range(bars):
        bass, pad = chords[bar % 4]
        start = bar * 4 * beat
        for name in pad:
            add_tone(b, start, 4.6 * beat, note(name), 0.10, attack=0.8, release=1.2, partials=PAD, wrap=True)
        add_tone(b, start, 1.8 * beat, note(bass), 0.22, attack=0.02, decay=0.9, release=0.4, partials=SOFT, wrap=True)
        add_tone(b, start + 2 * beat, 1.8 * beat, note(bass), 0.16, attack=0.02, decay=0.9, release=0.4,
                 partials=SOFT, wrap=True)
        # A quiet plucked arpeggio on the off-beats keeps it moving without pushing.
        for k, name in enumerate(pad + [pad[1]]):
            add_tone(b, start + (k + 0.5) * beat, 0.9 * beat, note(name) * 2, 0.05, attack=0.005, decay=0.25,
                     partials=BELL, wrap=True)
    for at, name, held in melody:
        add_tone(b, at * beat, (held + 0.6) * beat, note(name), 0.20, attack=0.01, decay=0.6 * held + 0.3,
                 release=0.4, partials=BELL, wrap=True)
    # Quieter than the effects: it plays under everything for as long as the game runs.
    return b, 0.45


SOUNDS = {
    "Tap": tap,
    "Buy": buy,
    "Sell": sell,
    "Claim": claim,
    "WindowOpen": window_open,
    "WindowClose": window_close,
    "ResearchDone": research_done,
    "Music": music,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "Audio")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        buffer, peak = make()
        path = os.path.join(folder, name + ".wav")
        write(path, buffer, peak)
        print(f"{path}: {len(buffer) / RATE:.2f} s")


if __name__ == "__main__":
    main()
