"""Brings sounds to one loudness and encodes them."""
import io
import zlib
from functools import partial

import numpy as np

from kit.synth import RATE
from pipeline.jobs import Job
from pipeline.tables import sound_files

EFFECT_LOUDNESS = -15
MUSIC_LOUDNESS = -24


def _level(samples, decibels, window):
    """Sets the loudest stretch of `window` seconds to a level, and rounds off the peaks that then stand out."""
    size = min(len(samples), round(window * RATE))
    energy = np.cumsum(np.append(0, np.square(samples).reshape(len(samples), -1).mean(1)))
    loudest = np.sqrt((energy[size:] - energy[:-size]).max() / size)
    if not loudest > 0:
        raise ValueError("the sound is silent")
    return 0.9 * np.tanh(samples * 10 ** (decibels / 20) / loudest / 0.9)


def _page_checksum(page):
    """Ogg's CRC is zlib's with every bit in the opposite order."""
    mirrored = bytes(int(f"{byte:08b}"[::-1], 2) for byte in range(256))
    checksum = zlib.crc32(page.translate(mirrored), 0xffffffff) ^ 0xffffffff
    return checksum.to_bytes(4, "big").translate(mirrored)


def _without_serial(ogg):
    """The encoder numbers each stream at random, which would make every build differ."""
    pages, start = [], 0
    while start < len(ogg):
        body = start + 27 + ogg[start + 26]
        page = bytearray(ogg[start:body + sum(ogg[start + 27:body])])
        page[14:18], page[22:26] = b"FENB", bytes(4)
        page[22:26] = _page_checksum(page)
        pages.append(page)
        start += len(page)
    return b"".join(pages)


def _encode(name, samples):
    import soundfile  # Slow to load, and seldom needed.

    output = io.BytesIO()
    with soundfile.SoundFile(output, "w", RATE, samples.ndim, format="OGG", subtype="VORBIS") as file:
        # The encoder keeps what it is given on the stack.
        for start in range(0, len(samples), RATE):
            file.write(samples[start:start + RATE])
    return {f"sounds/android/{name}.ogg": _without_serial(output.getvalue())}


def _random(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


def _effect(name, synthesise, level):
    samples = _level(synthesise(_random(name)), EFFECT_LOUDNESS + level, 0.15)
    samples = samples[:np.flatnonzero(np.abs(samples) > 0.001)[-1] + 1]
    ages = np.arange(len(samples)) / RATE
    return _encode(name, samples * np.minimum(1, ages / 0.001) * np.minimum(1, ages[::-1] / 0.01))


def _music(name, compose):
    return _encode(name, _level(compose(_random(name)), MUSIC_LOUDNESS, 4))


def audio_jobs(catalogue):
    return [Job(f"{catalogue.music.origins[name]}: {name}", partial(_music, name, compose))
            for name, compose in catalogue.music.items()] + [
        Job(f"{catalogue.sounds.origins[name]}: {file}", partial(_effect, file, sound.synthesise, sound.level))
        for name, sound in catalogue.sounds.items() for file in sound_files(name, sound)]
