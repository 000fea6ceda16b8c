"""The synthesis kit. A sound is a NumPy array of samples; times are in seconds and pitches in hertz.

Where a pitch or a level may change, a tuple gives its values at even steps through the sound.
"""
import numpy as np

from kit.catalogue import music, sound

RATE = 32000

SINE = (1,)
SOFT = (1, 0.3, 0.1)
HOLLOW = (1, 0, 0.4, 0, 0.2, 0, 0.08)
BRIGHT = tuple(1 / number for number in range(1, 13))

# The first three resonances of the mouth.
VOWELS = {"a": (760, 1180, 2600), "e": (500, 1800, 2500), "i": (310, 2200, 2900), "o": (480, 820, 2500),
          "u": (330, 760, 2300)}


def hertz(note):
    """The pitch of a MIDI note number: 60 is middle C."""
    return 440 * 2 ** ((note - 69) / 12)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def contour(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, len(values) - 1, count), np.arange(len(values)), values)


def _pitches(pitch, seconds, vibrato=0):
    time = clock(seconds)
    wobble = vibrato * np.minimum(1, time / 0.35) * np.sin(2 * np.pi * 5.3 * time)
    return np.exp(contour(np.log(pitch), len(time)) + wobble)


def _phase(pitches):
    return 2 * np.pi * np.cumsum(pitches) / RATE


def tone(pitch, seconds, partials=SINE, vibrato=0):
    """A steady or gliding note, with the given strength for each harmonic."""
    pitches = _pitches(pitch, seconds, vibrato)
    phase = _phase(pitches)
    return sum(level * np.sin(number * phase) for number, level in enumerate(partials, 1)
               if level and number * pitches.max() < RATE / 2)


def filtered(samples, low=0, high=RATE):
    """Keeps what lies between two frequencies, with gentle slopes."""
    size = 1 << len(samples).bit_length()
    frequencies = np.maximum(1, np.fft.rfftfreq(size, 1 / RATE))
    response = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4))
    return np.fft.irfft(np.fft.rfft(samples, size) * response)[:len(samples)]


def noise(random, seconds, low=20, high=8000):
    samples = filtered(random.standard_normal(round(seconds * RATE)), low, high)
    return 0.5 * samples / samples.std()


def wind(random, pitch, seconds, width=400):
    """A band of noise that glides."""
    return 1.4 * noise(random, seconds, 0, width) * tone(pitch, seconds)


def shaped(samples, *levels):
    return samples * contour(levels, len(samples))


def struck(samples, attack=0.002, fall=5):
    """Starts at once and dies away."""
    time = np.arange(len(samples)) / RATE
    return samples * np.minimum(1, time / attack) * np.exp(-fall * time / time[-1]) * np.minimum(1, time[::-1] / 0.02)


def held(samples, attack=0.03, release=0.1):
    time = np.arange(len(samples)) / RATE
    return samples * np.minimum(1, time / attack) * np.minimum(1, time[::-1] / release)


def swelled(samples):
    return shaped(samples, 0, 0.5, 1, 0.45, 0.12, 0)


def fluttered(samples, rate, depth=0.8):
    return samples * (1 - depth / 2 * (1 + np.sin(_phase(contour(rate, len(samples))))))


def together(*parts):
    """Adds sounds up. A part is a sound, or (start, sound)."""
    placed = [(round(part[0] * RATE), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        total[start:start + len(samples)] += samples
    return total


def run(sounds, gap):
    """One after another, `gap` apart."""
    return together(*((index * gap, samples) for index, samples in enumerate(sounds)))


def hall(random, seconds):
    """The echo of a click in a room."""
    response = struck(noise(random, seconds, 200, 4200), 0.02, 7)
    return response / np.sqrt(np.square(response).sum())


def echoed(random, samples, seconds=0.7, share=0.3):
    response = hall(random, seconds)
    length = len(samples) + len(response)
    size = 1 << length.bit_length()
    return together(samples, share * np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(response, size))[:length])


def ringing(pitch, seconds, modes):
    """A struck thing, from its modes: (frequency ratio, level). The higher ones die sooner."""
    return sum(level * struck(tone(pitch * ratio, seconds), fall=4.5 * ratio ** 0.6)
               for ratio, level in modes if pitch * ratio < 0.4 * RATE)


def bell(pitch, seconds=0.7):
    return ringing(pitch, seconds, ((1, 1), (2, 0.3), (3.01, 0.12), (4.2, 0.08)))


def wood(pitch, seconds=0.12):
    return ringing(pitch, seconds, ((1, 1), (2.57, 0.4), (3.93, 0.2)))


def steel(pitch, seconds=0.3):
    return ringing(pitch, seconds, ((1, 0.7), (1.51, 0.6), (2.32, 0.5), (2.94, 0.3), (4.1, 0.2)))


def pluck(pitch, seconds=0.6, brightness=1.3):
    return ringing(pitch, seconds, [(number, number ** -brightness) for number in range(1, 9)])


def horn(pitch, seconds):
    """Brass, which brightens as it is blown."""
    dull, bright = tone(pitch, seconds, SOFT, 0.004), tone(pitch, seconds, (0, 0.4, 0.42, 0.3, 0.2, 0.11, 0.06), 0.004)
    return 0.7 * held(dull + shaped(held(bright, 0.08), 1, 0.7, 0.55), 0.025, 0.09)


def voice(pitch, seconds, vowel="a", size=1.0, rasp=0.0):
    """A throat. `size` above 1 is a larger one, and `rasp` makes it growl."""
    pitches = _pitches(pitch, seconds, 0.012)
    phase = _phase(pitches)
    samples = np.zeros(len(pitches))
    for number in range(1, min(40, int(4000 / pitches.max())) + 1):
        gain = 0.12 / number + sum(weight / (1 + ((number * pitches - centre / size) / 110) ** 2)
                                   for centre, weight in zip(VOWELS[vowel], (1, 0.55, 0.15)))
        samples += gain * np.sin(number * phase + number * number)
    return held(fluttered(samples, (43, 29), rasp) * 0.45 / samples.std(), 0.025, 0.45 * seconds)


def thump(pitch=110, seconds=0.2):
    return struck(tone((1.8 * pitch, pitch, 0.8 * pitch, 0.7 * pitch), seconds, SOFT))


def swish(random, pitch=1200, seconds=0.16):
    return swelled(wind(random, (0.6 * pitch, 1.3 * pitch, 0.7 * pitch), seconds, pitch / 2.5))


def blast(random, seconds=0.6, pitch=70):
    return together(thump(pitch, 0.7 * seconds), 1.3 * struck(noise(random, seconds, 40, 6 * pitch)),
                    0.6 * struck(noise(random, seconds / 3, 300, 2600)))


def sprinkle(random, make, count, seconds, low, high):
    """`make(pitch)` at random times and pitches, growing quieter: debris, bubbles, sparks."""
    return together(*((start, (1 - 0.7 * start / seconds) * make(random.uniform(low, high)))
                      for start in random.uniform(0, seconds, count)))


def bubble(pitch):
    return struck(tone((pitch, 1.9 * pitch), 0.07), 0.005, 3)


def crackle(random, seconds):
    return sprinkle(random, lambda pitch: wood(pitch, 0.02), round(45 * seconds), seconds, 900, 3200)


def fire(random, seconds):
    return together(shaped(fluttered(noise(random, seconds, 90, 900), 17, 0.4), 0, 1, 0.8, 0.4, 0),
                    0.25 * crackle(random, seconds))


def rumble(random, seconds):
    return together(shaped(fluttered(noise(random, seconds, 45, 260), 11, 0.5), 0, 1.4, 1, 0.6, 0),
                    0.25 * sprinkle(random, wood, round(14 * seconds), 0.8 * seconds, 180, 600))


def chimes(notes, gap=0.07, seconds=0.6, instrument=bell):
    return run([instrument(hertz(note), seconds) for note in notes], gap)


def choir(notes, seconds, vowel="a"):
    return swelled(sum(voice(hertz(note) * detune, seconds, vowel) for note in notes for detune in (0.997, 1.004)) /
                   len(notes))


def call(instrument, beat, *notes):
    """A short tune. A note is (MIDI numbers, beats)."""
    starts = np.cumsum([0, *(beats * beat for _, beats in notes)])
    return together(*((start, instrument(hertz(note), beats * beat + 0.06))
                      for start, (chord, beats) in zip(starts, notes) for note in np.atleast_1d(chord)))
