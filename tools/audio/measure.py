"""Checks the committed clips as the game decodes them. Each function returns its misses as lines of text."""

import re

import numpy as np

import dsp
import sources
from clip import CONTENT, LOOP, MUSIC, NARRATION

LEVEL_TOLERANCE = 1.5  # LU
CODEC_OVERSHOOT = 3  # dB over a kind's ceiling
NARRATION_LEAD = 6  # LU of the quietest line over the loudest tune
SHORTEST_TUNE = 30  # seconds
BUDGET = 20 * 2**20  # bytes


def seam_click(sound):
    """The sharpest bend where a loop's end meets its start, over the sharpest in the quarter second on either side."""
    side, seam = dsp.samples(0.25), 4
    bends = np.abs(np.diff(np.concatenate([sound[-side:], sound[:side]]), 2, axis=0))
    return bends[side - seam:side + seam].max() / max(bends[:side - seam].max(), bends[side + seam:].max(), 1e-3)


def _clip(clip):
    if not clip.is_current():
        return None, ["is missing or older than its source"]
    sound, kind = clip.decode(), clip.kind
    level, peak, seconds = kind.meter(sound), dsp.decibels(np.abs(sound).max()), len(sound) / dsp.RATE
    misses = []
    if abs(level - kind.level) > LEVEL_TOLERANCE:
        misses.append("is silent" if level < -60 else f"is at {level:.1f} LUFS, not {kind.level}")
    if peak > kind.ceiling + CODEC_OVERSHOOT:
        misses.append(f"peaks at {peak:.1f} dBFS")
    if kind.loops and seam_click(sound) > 1.5:
        misses.append("clicks at its seam")
    if not kind.loops and np.abs(sound[[0, -1]]).max() > 0.02:
        misses.append("clicks at its start or end")
    if kind is MUSIC and seconds < SHORTEST_TUNE or clip.longest and seconds > clip.longest:
        misses.append(f"lasts {seconds:.1f} s")
    return (level, peak, seconds), misses


def clips(chosen, pool):
    misses, figures = [], {}
    for clip, (measured, faults) in zip(chosen, pool.map(_clip, chosen)):
        misses += [f"{clip} {fault}" for fault in faults]
        if measured:
            figures.setdefault(clip.kind, []).append(measured)
    for kind, rows in figures.items():
        levels, peaks, lengths = zip(*rows)
        print(f"{kind.name:10}{len(rows):4} clips  {min(levels):.1f} to {max(levels):.1f} LUFS  "
              f"peak {max(peaks):5.1f} dBFS  {min(lengths):.2f} to {max(lengths):.2f} s")
    if MUSIC in figures and NARRATION in figures:
        lead = min(figures[NARRATION])[0] - max(figures[MUSIC])[0]
        if lead < NARRATION_LEAD:
            misses.append(f"narration is only {lead:.1f} LU above the music")
    return misses


def library(everything):
    files = set(CONTENT.rglob("*.opus"))
    size = sum(path.stat().st_size for path in files)
    print(f"{len(files)} clips, {size / 2**20:.1f} MiB")
    misses = [f"{path.relative_to(CONTENT)} has no source" for path in sorted(files - {clip.path for clip in everything})]
    return misses + (["the clips are over their budget"] if size > BUDGET else [])


def _names(file_name):
    numbered = re.fullmatch(r"(.*)(\d)~(\d+)", file_name)
    return [f"{numbered[1]}{n}" for n in range(int(numbered[2]), int(numbered[3]) + 1)] if numbered else [file_name]


def tables(everything):
    """Every row has its clips, and a row that loops without a gap has clips made to loop."""
    kinds = {clip.path: clip.kind for clip in everything}
    misses = []
    for path in sorted(CONTENT.rglob("*.sounds.yaml")):
        table = sources.read(path)
        for channel in ("Bgm", "Narration", "Effect", "UI"):
            for key, row in (table.get(channel) or {}).items():
                row = row or {}
                folder = "Packs/english/Sound" if row.get("localize", channel == "Narration") else f"Sound/{channel}"
                seamless = channel == "Effect" and row.get("loop", False) and not row.get("interval")
                for name in _names(row.get("fileName", key)):
                    kind = kinds.get(CONTENT / folder / f"{name}.opus")
                    if kind is None:
                        misses.append(f"{path.relative_to(CONTENT)}: {key} has no clip {folder}/{name}")
                    elif seamless != (kind is LOOP):
                        misses.append(f"{path.relative_to(CONTENT)}: of {key} and its clip {name}, only one is a loop")
    return misses
