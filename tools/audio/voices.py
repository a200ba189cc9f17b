"""Calls of animals and people: the harmonics of a pitch contour, shaped by a moving mouth."""

import numpy as np

import dsp
from clip import SourceError

# letter: three formants of a grown person, voice, breath, share of the time
SOUNDS = {
    "a": (800, 1250, 2700, 1, 0, 3),
    "e": (520, 1900, 2600, 0.9, 0, 3),
    "i": (310, 2250, 3000, 0.7, 0, 3),
    "o": (500, 880, 2600, 0.9, 0, 3),
    "u": (330, 750, 2400, 0.65, 0, 3),
    "m": (250, 1000, 2200, 0.3, 0, 1.5),
    "n": (260, 1500, 2500, 0.3, 0, 1.2),
    "l": (340, 1300, 2800, 0.45, 0, 1),
    "r": (420, 1200, 1700, 0.6, 0.1, 1.5),
    "w": (300, 620, 2300, 0.4, 0, 1.2),
    "y": (270, 2300, 3100, 0.45, 0, 1.2),
    "b": (220, 800, 2200, 0.06, 0, 1),
    "d": (220, 1700, 2600, 0.06, 0.02, 1),
    "h": (750, 1350, 2600, 0, 0.3, 1.3),
    "f": (500, 1100, 2400, 0, 0.14, 1.5),
    "k": (900, 1900, 2500, 0, 0.3, 0.5),
    "t": (1800, 2800, 3600, 0, 0.22, 0.5),
    " ": (None, None, None, 0, 0, 2),
}


def _mouth(hertz, formants, width):
    response = 1
    for formant in formants:
        band = width * (70 + 0.06 * formant)
        response = response * formant**2 / np.sqrt((formant**2 - hertz**2) ** 2 + (band * hertz) ** 2)
    return response / np.sqrt(1 + (hertz / 6000) ** 6)


def _tracks(letters, count):
    """Formants, voice and breath for each sample."""
    if set(letters) - set(SOUNDS):
        raise SourceError(f"'{letters}' has letters other than '{''.join(SOUNDS)}'")
    table = np.array([SOUNDS[letter] for letter in letters], float)
    edges = np.concatenate([[0], np.cumsum(table[:, 5])]) / table[:, 5].sum() * count
    middles, time = (edges[1:] + edges[:-1]) / 2, np.arange(count)
    heard = ~np.isnan(table[:, 0])
    formants = np.array([np.interp(time, middles[heard], table[heard, column]) for column in range(3)])
    current = np.searchsorted(edges, time, side="right") - 1
    ease = min(dsp.samples(0.035), count / len(letters) / 2)
    voice, breath = (dsp.smooth(dsp.smooth(table[current, column], ease), ease / 2) for column in (3, 4))
    return formants, voice, breath


def call(random, count, say, hz, pitch=0, mouth=1, width=1.5, bright=0, breath=0.06, rough=0, vibrato=(6, 0.1)):
    formants, voice, hiss = _tracks(say, count)
    formants = formants * mouth
    semitones = (dsp.contour(pitch, count) + vibrato[1] * dsp.sine(vibrato[0], count) +
                 0.12 * dsp.wander(25, count, random) + 1.1 * rough * dsp.wander(350, count, random))
    fundamental = hz * 2 ** (semitones / 12)
    phase = 2 * np.pi * np.cumsum(fundamental) / dsp.RATE

    tone, power = np.zeros(count), np.zeros(count)
    for number in np.arange(1, 8000 / fundamental.min(), 0.5):
        # A rough voice doubles its period, which puts weaker partials between the harmonics.
        strength = (1 if number % 1 == 0 else 0.45 * rough) * number ** (bright - 0.8)
        amplitude = strength * _mouth(number * fundamental, formants, width)
        tone += amplitude * np.sin(number * phase + random.uniform(0, 2 * np.pi))
        power += amplitude**2
    tone *= (1 + 0.06 * dsp.wander(30, count, random)) / np.sqrt(power / 2)

    air = dsp.shaped_noise(count, lambda at, hertz: _mouth(hertz, formants[:, at], 2 * width) * hertz / (hertz + 500), random)
    return dsp.fade(tone * voice + air * (hiss + breath * voice * (1 + 0.6 * np.sin(phase))), 0.012, 0.04)
