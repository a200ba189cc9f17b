"""Narration: Festival speaks English, eSpeak NG the other languages."""

import re

import dsp
from clip import SourceError, floats, run

# script key: language pack, eSpeak NG voice, words a minute (its own pace is 175)
LANGUAGES = {
    "en": ("english", None, None),
    "ar": ("arabic", "ar", 145),
    "de": ("german", "de", 145),
    "es": ("spanish", "es", 150),
    "fr": ("french", "fr", 145),
    "id": ("indonesian", "id", 155),
    "ja": ("japanese", "ja", 150),
    "ko": ("korean", "ko", 150),
    "pt": ("portuguese", "pt-br", 150),
    "vi": ("vietnamese", "vi", 135),
    "zh": ("chinese", "cmn-latn-pinyin", 150),
}

# Correct Arabic spelling that eSpeak NG misreads, and what it is given instead.
RESPELLINGS = [
    ("([\u064b-\u0650])\u0651", "\u0651\\1"),  # it loses a vowel written before the doubling mark
    ("(\u0627\u0644[\u0621-\u064a])\u0651", "\\1"),  # it doubles the letter after the article by itself
    ("\u0629(?=[.!])", "\u0647"),  # the feminine ending has no "t" before a pause
]


def respell(text):
    for pattern, replacement in RESPELLINGS:
        text = re.sub(pattern, replacement, text)
    return text


def _speak(text, voice, pace):
    if voice is None:
        # A little higher and slower than the voice's own, as one speaks to a small child.
        wave = run(["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)"], text.encode())
        return wave, ["speed", 1.07, "tempo", "-s", 0.86]
    espeak = ["espeak-ng", "-v", voice + "+f3", "-s", pace, "-p", 58, "-a", 70]
    data = respell(text).encode()
    if b"(" in run(espeak + ["-q", "-x"], data):
        raise SourceError(f"the voice changes language inside '{text}'; choose other words")
    return run(espeak + ["--stdout"], data), []


def line(source, random):
    wave, effects = _speak(*source)
    sound = floats(run(["sox", "-V1", "-v", 0.5, "--ignore-length", "-t", "wav", "-", "-t", "f32", "-"] + effects +
                       ["rate", dsp.RATE, "highpass", 110, "treble", -3, 6000], wave))
    # Some lines open at full strength, which needs a moment of silence before it.
    return dsp.mix([(0.02, dsp.trim(dsp.room(sound, 0.07, random), -45))])
