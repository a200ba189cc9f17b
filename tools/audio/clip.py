"""A clip: where it lies, how loud it must be, and how it is encoded."""

import hashlib
import json
import struct
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np

import dsp

CONTENT = Path(__file__).resolve().parents[2] / "content"
PEAK_RINGING = 2  # dB over a kind's ceiling that the codec may add


class SourceError(Exception):
    pass


def run(command, data=b""):
    try:
        result = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    except FileNotFoundError:
        raise SourceError(f"{command[0]} is not installed; docs/sound.md lists the packages") from None
    if result.returncode:
        raise SourceError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def floats(data, channels=1):
    sound = np.frombuffer(data, "<f4").astype(float)
    return sound.reshape(-1, 2) if channels == 2 else sound


def _skip_more(opus, count):
    """Adds to the pre-skip in an Ogg Opus file's first page, and renews that page's checksum."""
    page_size, checksum_at, skip_at = 47, 22, 38
    page = bytearray(opus[:page_size])
    struct.pack_into("<H", page, skip_at, struct.unpack_from("<H", page, skip_at)[0] + count)
    struct.pack_into("<I", page, checksum_at, 0)
    checksum = 0
    for byte in page:
        checksum ^= byte << 24
        for _ in range(8):
            checksum = (checksum << 1 ^ (0x04C11DB7 if checksum >> 31 else 0)) & 0xFFFFFFFF
    struct.pack_into("<I", page, checksum_at, checksum)
    return bytes(page) + opus[page_size:]


@dataclass(frozen=True)
class Kind:
    name: str
    meter: Callable
    level: float  # LUFS on that meter
    ceiling: float  # dBFS; low enough for a line, an effect and the music to sound together
    kilobits: int
    channels: int = 1
    loops: bool = False


MUSIC = Kind("music", dsp.loudness, -27, -11, 40, channels=2, loops=True)
NARRATION = Kind("narration", dsp.loudness, -18, -6, 16)
VOICE = Kind("voice", dsp.loudest_moment, -20, -9, 32)
EFFECT = Kind("effect", dsp.loudest_moment, -22, -9, 36)
LOOP = Kind("loop", dsp.loudest_moment, -27, -12, 112, loops=True)


@dataclass
class Clip:
    path: Path
    kind: Kind
    source: object  # everything that the sound is made from
    render: Callable  # (source, random generator) -> sound
    longest: float = None  # seconds

    def __str__(self):
        return str(self.path.relative_to(CONTENT))

    @property
    def name(self):
        return self.path.stem

    @property
    def stamp(self):
        """Kept as a comment in the clip, so that the clip itself tells whether its source has changed."""
        text = json.dumps([self.source, self.kind.level, self.kind.ceiling, self.kind.kilobits], sort_keys=True)
        return hashlib.sha1(text.encode()).hexdigest()[:12]

    def is_current(self):
        return self.path.exists() and f"SOURCE={self.stamp}".encode() in self.path.read_bytes()[:1024]

    def make(self):
        sound = self.render(self.source, np.random.default_rng(int(self.stamp, 16)))
        self.path.parent.mkdir(parents=True, exist_ok=True)
        level, ceiling = self.kind.level, self.kind.ceiling
        # The codec loses a little of noisy sounds, and at a low bitrate rings over a sharp peak: a further pass makes
        # up the level, and limits lower by what the peak overshot.
        for _ in range(3):
            for _ in range(4):
                sound = dsp.limit(sound * dsp.gain(level - self.kind.meter(sound)), ceiling)
            self._encode(sound)
            decoded = self.decode()
            loss = self.kind.level - self.kind.meter(decoded)
            overshoot = dsp.decibels(np.abs(decoded).max()) - self.kind.ceiling - PEAK_RINGING
            if abs(loss) < 0.5 and overshoot <= 0:
                break
            level += loss
            ceiling -= max(0, overshoot)

    def decode(self):
        return floats(run(["opusdec", "--quiet", "--float", "--rate", dsp.RATE, self.path, "-"]), self.kind.channels)

    def _encode(self, sound):
        # The codec's first moments are rough. A loop is led in by its own end, which the player is told to skip.
        lead_in = dsp.samples(0.08) if self.kind.loops else 0
        sound = np.concatenate([sound[len(sound) - lead_in:], sound])
        run(["opusenc", "--quiet", "--raw", "--raw-rate", dsp.RATE, "--raw-chan", self.kind.channels,
             "--bitrate", self.kind.kilobits, "--serial", 1, "--padding", 0, "--comment", f"SOURCE={self.stamp}",
             "-", self.path], np.round(sound * 32767).astype("<i2").tobytes())
        self.path.write_bytes(_skip_more(self.path.read_bytes(), lead_in))
