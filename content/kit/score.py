"""Arranges two tunes and their chords into a piece that loops.

A tune has a letter for each step and a space between bars: 1 to 7 are the degrees of the scale, a to g the octave
above, t, u and v the fifth, sixth and seventh below, "-" holds and "." rests. Chords are a degree for each bar.
"""
import functools
import re
from dataclasses import dataclass
from typing import Callable

import numpy as np

from kit.synth import *

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
PHRYGIAN = (0, 1, 3, 5, 7, 8, 10)
HARMONIC_MINOR = (0, 2, 3, 5, 7, 8, 11)
DESERT = (0, 1, 4, 5, 7, 8, 10)

_DEGREES = "tuv1234567abcdefg"


def flute(pitch, seconds):
    return 0.85 * held(shaped(tone(pitch, seconds + 0.06, (1, 0.22, 0.1, 0.02), 0.006), 1, 0.9, 0.75), 0.04, 0.1)


def reed(pitch, seconds):
    return 0.7 * held(tone(pitch, seconds + 0.03, (0.8, 0.25, 0.55, 0.12, 0.2, 0.05, 0.06), 0.005), 0.03, 0.08)


def strings(pitch, seconds):
    section = sum(tone(pitch * detune, seconds + 0.2, BRIGHT[:8], 0.003) for detune in (0.9965, 1, 1.004))
    return 0.4 * held(filtered(section, 0, 2200), min(0.25, seconds / 3), 0.28)


def singers(pitch, seconds):
    return 0.9 * held(sum(voice(pitch * detune, seconds + 0.5, "o") for detune in (0.996, 1.004)), 0.3)


def harp(pitch, seconds):
    return pluck(pitch, seconds + 1.1, 2)


def lute(pitch, seconds):
    return pluck(pitch, seconds + 0.55, 1.15)


def marimba(pitch, seconds):
    return 1.3 * ringing(pitch, 0.6 + seconds / 3, ((1, 1), (4, 0.25), (9.2, 0.04)))


def celesta(pitch, seconds):
    return bell(pitch, seconds + 1.3)


def _bass(pitch, seconds):
    return struck(tone(pitch, seconds + 0.12, (1, 0.6, 0.25, 0.1)), 0.008, 2.2)


def _drum_kit(random):
    """By the letters of a drum pattern: bass drum, tom, snare, knock, shaker."""
    return {"B": thump(62, 0.4), "T": 0.6 * thump(115, 0.28), "k": 0.3 * wood(620),
            "S": together(0.3 * thump(170, 0.1), 0.55 * struck(noise(random, 0.16, 900, 5000))),
            "s": 0.16 * struck(noise(random, 0.08, 4500, 9000), 0.012)}


def _notes(tune):
    """(step, length, letter) for each note."""
    return [(match.start(), len(match[0]), match[0][0]) for match in re.finditer(r"[^.-]-*", tune.replace(" ", ""))]


@dataclass(frozen=True)
class Piece:
    """`figure`, `bass` and `drums` are one bar each. The degrees of the first two count from the bar's chord."""
    key: int
    scale: tuple
    step: float
    verse: tuple
    refrain: tuple
    leads: tuple
    figure: str
    bass: str
    drums: str
    picker: Callable = harp
    pad: Callable = strings

    def __call__(self, random):
        first, second = self.leads
        # A theme, who plays its tune, who doubles it, and how hard the drums go: no two passes are alike.
        form = ((self.verse, (first,), 0.45), (self.verse, (second,), 0.8), (self.refrain, (first,), 1),
                (self.verse, (), 0), (self.refrain, (second,), 0.6), (self.verse, (first, second), 1),
                (self.refrain, (), 0.35))
        stage = _Stage(self, random, sum(len(chords) for (chords, _), _, _ in form))
        bar = 0
        for (chords, tune), players, force in form:
            if [len(steps) for steps in tune.split()] != [len(self.figure)] * len(chords):
                raise ValueError(f"the bars of {tune!r} don't fit its chords")
            for offset, chord in enumerate(chords):
                stage.accompany(bar + offset, int(chord) - 1, force, offset == len(chords) - 1)
                if not players:
                    stage.muse(bar + offset, int(chord) - 1)
            for index, player in enumerate(players):
                stage.play(player, tune, bar, -7 * index, 0.62 - 0.24 * index, 0.3 * index - 0.1)
            bar += len(chords)
        return stage.mixed()


class _Stage:
    """A ring of stereo samples, on which whatever rings past the end sounds at the start."""

    def __init__(self, piece, random, bars):
        self._piece = piece
        self._random = random
        self._steps = len(piece.figure)
        self._drums = _drum_kit(random)
        self._ring = np.zeros((2, round(bars * self._steps * piece.step * RATE)), np.float32)
        self._note = functools.cache(lambda player, note, steps: player(hertz(note), steps * piece.step))

    def play(self, player, tune, bar, shift, level, pan):
        for step, length, letter in _notes(tune):
            octave, degree = divmod(_DEGREES.index(letter) - 3 + shift, 7)
            note = self._piece.key + 12 * octave + self._piece.scale[degree]
            self._add(self._note(player, note, length), bar, step, level, pan)

    def accompany(self, bar, chord, force, is_last):
        piece = self._piece
        root = chord - 7 * (chord > 3)
        self.play(piece.picker, piece.figure, bar, root - 7, 0.3, -0.5)
        self.play(_bass, piece.bass, bar, chord - 14, 0.3 + 0.14 * force, 0)
        for index, degree in enumerate((chord, chord + 2, chord + 4)):
            self.play(piece.pad, "1".ljust(self._steps, "-"), bar, (degree + 2) % 7 - 9, 0.13, 0.6 * (index - 1))
        for step, letter in enumerate(piece.drums[:-3] + "TTS" if is_last else piece.drums):
            if letter != "." and force:
                self._add(self._drums[letter], bar, step, 0.55 * force, 0.35 * (letter in "sk"))

    def muse(self, bar, chord):
        """A few notes of the chord, while the tune rests."""
        notes = "".join(self._random.choice(list("135a")) + "-" * (self._steps // 2 - 1) for _ in range(2))
        self.play(celesta, notes, bar, chord - 7 * (chord > 3), 0.3, 0.4)

    def mixed(self):
        return np.stack([self._in_hall(channel) for channel in self._ring], 1)

    def _in_hall(self, channel):
        response = hall(self._random, 1.9)
        size = 1 << 18
        block, spectrum = size - len(response), np.fft.rfft(response, size)
        wet = channel.copy()
        for start in range(0, len(channel), block):
            _add_round(wet, start, 0.34 * np.fft.irfft(np.fft.rfft(channel[start:start + block], size) * spectrum))
        return wet

    def _add(self, samples, bar, step, level, pan):
        """Players are a little uneven in time and strength, and lean on the first beat."""
        start = round(((bar * self._steps + step) * self._piece.step + self._random.uniform(0, 0.008)) * RATE)
        level *= self._random.uniform(0.85, 1) * (1 if step == 0 else 0.88)
        for channel, share in zip(self._ring, (1 - pan, 1 + pan)):
            _add_round(channel, start, level * share ** 0.5 * samples)


def _add_round(ring, start, samples):
    fitting = min(len(samples), len(ring) - start)
    ring[start:start + fitting] += samples[:fitting]
    ring[:len(samples) - fitting] += samples[fitting:]
