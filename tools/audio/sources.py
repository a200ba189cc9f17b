"""Finds every clip that the sources under content/ describe."""

from collections import Counter

import yaml

import effects
import music
import speech
from clip import CONTENT, EFFECT, LOOP, MUSIC, NARRATION, VOICE, Clip, SourceError

LONGEST_LINE = 6.5  # seconds; a small child does not listen for longer


def read(path):
    try:
        return yaml.safe_load(path.read_text()) or {}
    except yaml.YAMLError as error:
        raise SourceError(f"{path}: {error}") from None


def _tunes():
    for path in sorted(CONTENT.rglob("*.abc")):
        yield Clip(path.with_suffix(".opus"), MUSIC, path.read_text(), music.tune)


def _effects():
    for path in sorted(CONTENT.rglob("*.recipes.yaml")):
        for name, recipe in read(path).items():
            recipe = {"layers": recipe} if isinstance(recipe, list) else recipe
            if "series" in recipe:  # one clip for each phrase, which stands in for "$" in the layers' notes
                variants = {f"{name}_{number}": [{**layer, "notes": layer["notes"].replace("$", notes)} if "notes" in layer
                                                 else layer for layer in recipe["layers"]]
                            for number, notes in enumerate(recipe["series"], 1)}
            else:
                variants = {name: recipe["layers"]}
            for variant, layers in variants.items():
                yield Clip(path.with_name(variant + ".opus"), LOOP if "loop" in recipe else EFFECT,
                           {"loop": recipe.get("loop"), "layers": layers}, effects.effect)


def _voices():
    for path in sorted(CONTENT.rglob("*.voices.yaml")):
        cast = read(path)
        for speakers, moods in cast["calls"].items():
            for speaker in speakers.split():
                for mood, layers in moods.items():
                    try:
                        layers = [{**cast["throats"][layer.get("throat", speaker)],
                                   **{field: value for field, value in layer.items() if field != "throat"}}
                                  if "say" in layer else layer for layer in layers]
                    except KeyError as missing:
                        raise SourceError(f"{path}: no throat is named {missing}") from None
                    yield Clip(path.with_name(f"{speaker}_{mood}.opus"), VOICE, {"layers": layers}, effects.effect)


def _narration():
    for path in sorted(CONTENT.rglob("*.script.yaml")):
        for key, texts in read(path).items():
            longest = texts.pop("within", LONGEST_LINE)
            if set(texts) != set(speech.LANGUAGES):
                raise SourceError(f"{path}: {key} has missing or unknown languages: {set(texts) ^ set(speech.LANGUAGES)}")
            for language, (pack, voice, pace) in speech.LANGUAGES.items():
                yield Clip(CONTENT / "Packs" / pack / "Sound" / f"{key}.opus", NARRATION,
                           [texts[language], voice, pace], speech.line, longest)


def all_clips():
    clips = [*_tunes(), *_effects(), *_voices(), *_narration()]
    twice = [name for name, count in Counter(map(str, clips)).items() if count > 1]
    if twice:
        raise SourceError("described twice: " + ", ".join(twice))
    return clips
