"""ABC scores, played by FluidSynth."""

import re
import struct
import tempfile
from fractions import Fraction
from pathlib import Path

import dsp
from clip import SourceError, floats, run

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# Instruments of the bank differ widely in level, so each part is played alone and set this far below the melody.
VOICE_LEVELS = [0, -5, -9]  # melody, bass, counter-melody
CHORD_LEVEL = -6
DRUM_LEVEL = -15


def _tracks(abc):
    """The score's MIDI header and tracks."""
    with tempfile.TemporaryDirectory() as folder:
        score, midi = Path(folder, "score.abc"), Path(folder, "score.mid")
        score.write_text(abc)
        log = run(["abc2midi", score, "-o", midi]).decode()
        complaints = [line for line in log.splitlines() if line.startswith(("Error", "Warning"))]
        if complaints:
            raise SourceError("; ".join(complaints))
        data = midi.read_bytes()
    chunks = []
    while data:
        size = 8 + struct.unpack(">I", data[4:8])[0]
        chunks.append(data[:size])
        data = data[size:]
    return chunks[0], chunks[1:]


def _play(header, tracks):
    with tempfile.TemporaryDirectory() as folder:
        midi, sound = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi.write_bytes(header[:10] + struct.pack(">H", len(tracks)) + header[12:] + b"".join(tracks))
        run(["fluidsynth", "-niq", "-r", dsp.RATE, "-C0", "-o", "synth.dynamic-sample-loading=1",
             "-o", "synth.reverb.room-size=0.45", "-T", "raw", "-O", "float", "-F", sound, SOUND_FONT, midi])
        return floats(sound.read_bytes(), 2)


def phrase(notes, program, step):
    """A few ABC notes on one General MIDI instrument, in mono; a plain note lasts `step` seconds."""
    abc = (f"X:1\nT:phrase\nM:none\nL:1/16\nQ:1/4={round(15 / step)}\nK:C\n%%MIDI program {program}\n"
           f"%%MIDI beat 90 90 90 1\n%%MIDI control 91 40\n{notes}\n")
    return dsp.trim(_play(*_tracks(abc)).mean(axis=1), -42)


def _seconds(abc):
    meter = re.search(r"^M:(\d+/\d+)", abc, re.M)
    tempo = re.search(r"^Q:(\d+/\d+)=(\d+)", abc, re.M)
    voices = re.split(r"^V:.*\n", abc, flags=re.M)[1:]
    if not (meter and tempo and 2 <= len(voices) <= len(VOICE_LEVELS)):
        raise SourceError("a tune needs M:, Q: and two or three voices")
    bars = [voice.count("|") for voice in voices]
    if len(set(bars)) > 1:
        raise SourceError(f"the voices have {bars} bars")
    return float(bars[0] * Fraction(meter[1]) / Fraction(tempo[1]) * 60 / int(tempo[2]))


def tune(abc, _random):
    count = dsp.samples(_seconds(abc))
    header, (tempo, *parts) = _tracks(abc)
    voice_levels = iter(VOICE_LEVELS)
    out = 0
    for part in parts:
        level = CHORD_LEVEL if b"gchord track" in part else DRUM_LEVEL if b"drum track" in part else next(voice_levels)
        sound = dsp.wrap(_play(header, [tempo, part]), count)
        out = out + sound * dsp.gain(level - dsp.loudness(sound))
    return out
