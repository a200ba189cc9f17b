"""Recipes: layers of tone, noise, bubbles, instrument notes and calls, mixed into one sound."""

import inspect

import numpy as np

import dsp
import music
import voices
from clip import SourceError

INSTRUMENTS = {
    "piano": 4, "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "bells": 14, "guitar": 24, "pizzicato": 45, "harp": 46, "flute": 73, "ocarina": 79, "kalimba": 108,
    "steeldrum": 114, "woodblock": 115,
}

SHAPES = {
    "flat": lambda t: np.ones_like(t),
    "hit": lambda t: np.exp(-4.5 * t) * (1 - t**4),
    "swell": lambda t: np.sin(np.pi * t) ** 2,
    "rise": lambda t: np.sin(np.pi * t**2.2) ** 1.5,
    "fall": lambda t: np.sin(np.pi * t**0.45) ** 1.5,
    "hold": lambda t: np.minimum(1, 7 * np.minimum(t, 1 - t)),
}


def _tone(random, count, tone, partials=(1,), vibrato=(0, 0)):
    hertz = dsp.glide(tone, count) * 2 ** (vibrato[1] * dsp.sine(vibrato[0], count) / 12)
    phase = 2 * np.pi * np.cumsum(hertz) / dsp.RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(partials, 1))


def _noise(random, count, noise, width=0.7):
    centre = dsp.glide(noise, count)
    return dsp.shaped_noise(count, lambda at, hertz: np.exp(-0.5 * (np.log2(hertz / centre[at]) / width) ** 2), random)


def _bubbles(random, count, bubbles, rate=20, ring=0.05, bend=1.7, spread=0.5):
    centre = dsp.glide(bubbles, count)
    number = max(1, round(rate * count / dsp.RATE))
    size = dsp.samples(ring)
    shape = dsp.fade(SHAPES["hit"](np.linspace(0, 1, size)), 0.002, 0)
    parts = []
    for place in (np.arange(number) + random.uniform(0, 0.9, number)) / number:
        hertz = centre[int(place * count)] * 2 ** random.uniform(-spread, spread)
        drop = _tone(random, size, [hertz, hertz * bend]) * shape * random.uniform(0.35, 1)
        parts.append((place * count / dsp.RATE, drop))
    return dsp.mix(parts)


def _notes(random, count, notes, instrument="celesta", step=0.08):
    if instrument not in INSTRUMENTS:
        raise SourceError(f"'{instrument}' is none of {', '.join(INSTRUMENTS)}")
    return music.phrase(notes, INSTRUMENTS[instrument], step)[:count]


# the field that names a layer's kind: its maker, usual length and usual shape
LAYERS = {
    "tone": (_tone, 0.15, "hit"),
    "noise": (_noise, 0.3, "swell"),
    "bubbles": (_bubbles, 0.5, "flat"),
    "notes": (_notes, 2.0, "flat"),
    "say": (voices.call, 0.4, "flat"),
}


def _layer(fields, loop, random):
    """The layer's (start, sound) pairs, one for each repeat."""
    fields = dict(fields)
    kinds = [kind for kind in LAYERS if kind in fields]
    if len(kinds) != 1:
        raise SourceError(f"a layer needs exactly one of {', '.join(LAYERS)}: {fields}")
    maker, usual_length, usual_shape = LAYERS[kinds[0]]
    endless = loop and "len" not in fields and kinds[0] in ("tone", "noise", "bubbles")
    length = fields.pop("len", loop if endless else usual_length)
    shape = fields.pop("shape", "flat" if endless else usual_shape)
    start, level, repeat = fields.pop("at", 0), fields.pop("db", 0), fields.pop("repeat", 1)
    every, flutter = fields.pop("every", length), fields.pop("flutter", (0, 0))
    unknown = set(fields) - set(inspect.signature(maker).parameters)
    if unknown or shape not in SHAPES:
        raise SourceError(f"unknown field or shape in a {kinds[0]} layer: {unknown or shape}")

    overlap = dsp.samples(0.05) if endless and kinds[0] != "bubbles" else 0
    parts = []
    for index in range(repeat):
        sound = maker(random, dsp.samples(length) + overlap, **fields)
        sound = sound * SHAPES[shape](np.linspace(0, 1, len(sound)))
        sound *= 1 - flutter[1] * (0.5 - 0.5 * dsp.sine(flutter[0], len(sound)))
        if overlap:
            # The two ends lie over each other in the loop: a tone's add in step, noise adds by power.
            ramp = np.linspace(0, 1, overlap) ** (1 if kinds[0] == "tone" else 0.5)
            sound[:overlap] *= ramp
            sound[-overlap:] *= ramp[::-1]
        else:
            sound = dsp.fade(sound, 0.003, 0.3 * len(sound) / dsp.RATE if kinds[0] == "notes" else 0.005)
        strength = np.sqrt(dsp.smooth(sound**2, dsp.samples(0.03)).max())
        parts.append((start + index * every, sound * dsp.gain(level) / strength))
    return parts


def effect(recipe, random):
    loop = recipe.get("loop")
    sound = dsp.mix([part for layer in recipe["layers"] for part in _layer(layer, loop, random)])
    if loop:
        return dsp.wrap(sound, dsp.samples(loop))
    sound = dsp.equalise(dsp.room(sound, 0.12, random), lambda hertz: 1 / np.sqrt(1 + (hertz / 7500) ** 4))
    return dsp.trim(sound, -44)
