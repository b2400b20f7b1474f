#!/usr/bin/env python3
"""Synthesises every sound of the game into WAV files.

Nothing is sampled: each sound is built here from sine waves, filtered noise
and envelopes, with a fixed random seed, so a build always writes the same
bytes. The files are 16-bit mono at 22050 Hz; the game converts them to its
output format when it loads them.

Usage:
  synth_sounds.py --output FOLDER [--list]

Writes FOLDER/Sounds/<Name>.wav for every sound below, and the merge pops as
FOLDER/Sounds/Merge01.wav ... Merge24.wav, one semitone apart: the game picks
the pop of the merged value, so bigger merges sound higher. --list prints the
resource paths instead of writing anything.

Needs only the standard library.
"""

import argparse
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
MERGE_STEPS = 24
TWO_PI = 2.0 * math.pi


def seconds(length):
    return int(round(length * RATE))


def note(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def envelope(i, count, attack, release):
    """Linear attack and exponential-looking release over count samples."""
    t = i / RATE
    total = count / RATE
    level = min(1.0, t / attack) if attack > 0 else 1.0
    remaining = total - t
    if remaining < release:
        level *= max(0.0, remaining / release) ** 2
    return level


def add_tone(buffer, start, length, freq, gain, attack=0.005, release=None, decay=None, partials=((1, 1.0),),
             glide=0.0, wrap=False):
    """Adds a tone; decay is an exponential time constant, glide a pitch ratio reached by the end."""
    count = seconds(length)
    release = length * 0.3 if release is None else release
    size = len(buffer)
    if not wrap:
        count = min(count, size - start)
    sin = math.sin
    step = TWO_PI * freq / RATE
    glide_step = step * glide / max(count, 1)
    attack_samples = max(1.0, attack * RATE)
    release_samples = max(1.0, release * RATE)
    fall = math.exp(-1.0 / (decay * RATE)) if decay else 1.0
    total = seconds(length)
    phase = 0.0
    level_decay = gain
    for i in range(count):
        phase += step + glide_step * i
        level = level_decay
        level_decay *= fall
        if i < attack_samples:
            level *= i / attack_samples
        remaining = total - i
        if remaining < release_samples:
            level *= (remaining / release_samples) ** 2
        sample = 0.0
        for multiple, weight in partials:
            sample += weight * sin(phase * multiple)
        index = start + i
        if wrap:
            index %= size
        buffer[index] += level * sample


def add_noise(buffer, start, length, gain, rng, low_from, low_to, attack=0.01, release=None, wrap=False):
    """Adds noise through a one-pole low pass whose cut-off glides from low_from to low_to (Hz)."""
    count = seconds(length)
    release = length * 0.5 if release is None else release
    smooth = 0.0
    size = len(buffer)
    for i in range(count):
        cutoff = low_from + (low_to - low_from) * i / count
        alpha = 1.0 - math.exp(-TWO_PI * cutoff / RATE)
        smooth += alpha * (rng.uniform(-1.0, 1.0) - smooth)
        index = start + i
        if wrap:
            index %= size
        elif index >= size:
            break
        buffer[index] += envelope(i, count, attack, release) * gain * smooth


def merge_pop(step):
    """A bubbly pop: a sine that jumps up in pitch, higher for each step."""
    buffer = [0.0] * seconds(0.16)
    base = note(-10 + step)  # step 1 is C4
    add_tone(buffer, 0, 0.16, base, 0.8, attack=0.002, decay=0.045, glide=0.6, partials=((1, 1.0), (2, 0.25)))
    add_tone(buffer, 0, 0.05, base * 3.0, 0.15, attack=0.001, decay=0.01)
    return buffer


def drop():
    buffer = [0.0] * seconds(0.12)
    rng = random.Random(3)
    add_tone(buffer, 0, 0.12, 140.0, 0.9, attack=0.001, decay=0.03, glide=-0.5)
    add_noise(buffer, 0, 0.03, 0.5, rng, 6000.0, 2000.0, attack=0.0005, release=0.02)
    return buffer


def line_arrive():
    buffer = [0.0] * seconds(0.55)
    rng = random.Random(5)
    add_noise(buffer, 0, 0.55, 1.6, rng, 180.0, 90.0, attack=0.08, release=0.3)
    add_tone(buffer, 0, 0.55, 55.0, 0.5, attack=0.08, release=0.3, partials=((1, 1.0), (2, 0.3)))
    return buffer


def delete_row():
    buffer = [0.0] * seconds(0.6)
    rng = random.Random(7)
    add_noise(buffer, 0, 0.6, 1.2, rng, 400.0, 5000.0, attack=0.25, release=0.3)
    return buffer


def confetti():
    buffer = [0.0] * seconds(0.9)
    rng = random.Random(11)
    for k in range(14):
        start = seconds(rng.uniform(0.0, 0.6))
        add_tone(buffer, start, 0.25, note(rng.choice([15, 19, 22, 24, 27, 31])), 0.25, attack=0.002, decay=0.06)
    return buffer


def frozen():
    buffer = [0.0] * seconds(1.0)
    rng = random.Random(13)
    for offset in (0, 7, 12, 16):
        add_tone(buffer, 0, 1.0, note(12 + offset), 0.18, attack=0.05, release=0.6, partials=((1, 1.0), (3, 0.1)))
    for k in range(10):
        start = seconds(k * 0.07)
        add_tone(buffer, start, 0.2, note(36 - k), 0.12, attack=0.001, decay=0.05)
    add_noise(buffer, 0, 1.0, 0.3, rng, 8000.0, 3000.0, attack=0.02, release=0.7)
    return buffer


def level_complete():
    buffer = [0.0] * seconds(1.3)
    melody = [(0.0, 3), (0.12, 7), (0.24, 10), (0.36, 15)]
    for start, pitch in melody:
        add_tone(buffer, seconds(start), 0.9, note(pitch), 0.35, attack=0.004, decay=0.25, partials=((1, 1.0), (2, 0.3), (3, 0.1)))
    for pitch in (3, 7, 10):
        add_tone(buffer, seconds(0.48), 0.8, note(pitch), 0.18, attack=0.01, decay=0.35)
    return buffer


def game_over():
    buffer = [0.0] * seconds(1.4)
    for start, pitch in ((0.0, 3), (0.25, 2), (0.5, 1), (0.75, 0)):
        length = 0.65 if pitch else 0.65
        add_tone(buffer, seconds(start), length, note(pitch - 12), 0.4, attack=0.01, decay=0.3,
                 partials=((1, 1.0), (2, 0.4), (3, 0.15)))
    add_tone(buffer, seconds(0.75), 0.65, note(-21), 0.25, attack=0.02, decay=0.4)
    return buffer


def click():
    buffer = [0.0] * seconds(0.04)
    rng = random.Random(17)
    add_tone(buffer, 0, 0.04, 1800.0, 0.5, attack=0.0005, decay=0.006)
    add_noise(buffer, 0, 0.015, 0.3, rng, 9000.0, 4000.0, attack=0.0005, release=0.01)
    return buffer


def background_music():
    """A calm 16-second loop: four bars of pad chords at 60 beats a minute, a
    soft bass and a plucked pentatonic melody. Every voice that rings past the
    end wraps round to the start, so the loop has no seam."""
    bar = 4.0
    buffer = [0.0] * seconds(4 * bar)
    # Semitones from A4: Cmaj7, Am7, Fmaj7, G6.
    chords = [(-9, -5, -2, 2), (-12, -9, -5, -2), (-16, -12, -9, -5), (-14, -10, -7, -5)]
    roots = [-33, -36, -40, -38]
    for index, chord in enumerate(chords):
        start = seconds(index * bar)
        for pitch in chord:
            add_tone(buffer, start, bar + 1.2, note(pitch), 0.09, attack=1.0, release=1.6, partials=((1, 1.0), (2, 0.2)), wrap=True)
        for beat in (0.0, 2.0):
            add_tone(buffer, start + seconds(beat), 1.8, note(roots[index]), 0.22, attack=0.02, decay=0.7, wrap=True)
    rng = random.Random(19)
    scale = [3, 5, 7, 10, 12, 15, 17]
    for step in range(32):
        if step % 8 in (3, 7) or rng.random() < 0.25:
            continue
        start = seconds(step * 0.5)
        add_tone(buffer, start, 1.2, note(rng.choice(scale)), 0.12, attack=0.003, decay=0.35, partials=((1, 1.0), (2, 0.15)), wrap=True)
    return buffer


SOUNDS = {
    "Drop": drop,
    "LineArrive": line_arrive,
    "DeleteRow": delete_row,
    "Confetti": confetti,
    "Frozen": frozen,
    "LevelComplete": level_complete,
    "GameOver": game_over,
    "Click": click,
    "BackgroundMusic": background_music,
}
PEAKS = {"BackgroundMusic": 0.6}


def all_sounds():
    sounds = dict(SOUNDS)
    for step in range(1, MERGE_STEPS + 1):
        sounds[f"Merge{step:02d}"] = lambda step=step: merge_pop(step)
    return sounds


def write_wav(path, buffer, peak):
    loudest = max((abs(s) for s in buffer), default=0.0)
    scale = peak / loudest if loudest > 0 else 0.0
    frames = struct.pack(f"<{len(buffer)}h", *(int(round(max(-1.0, min(1.0, s * scale)) * 32767)) for s in buffer))
    temporary = path + ".tmp"
    with wave.open(temporary, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", required=True, help="resource folder to write Sounds/ into")
    parser.add_argument("--list", action="store_true", help="print the resource paths and write nothing")
    options = parser.parse_args()
    sounds = all_sounds()
    if options.list:
        for name in sounds:
            print(f"Sounds/{name}")
        return 0
    folder = os.path.join(options.output, "Sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in sounds.items():
        write_wav(os.path.join(folder, name + ".wav"), make(), PEAKS.get(name, 0.8))
    return 0


if __name__ == "__main__":
    sys.exit(main())
