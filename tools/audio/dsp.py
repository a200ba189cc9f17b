"""Signal helpers. A sound is a float array at RATE: one dimension for mono, samples by 2 for stereo."""

import numpy as np

RATE = 48000


def samples(seconds):
    return int(round(seconds * RATE))


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def rms(sound):
    return np.sqrt(np.mean(sound**2)) + 1e-12


def smooth(values, width):
    """A moving average that keeps the length."""
    width = max(1, int(width))
    padded = np.pad(values, (width // 2 + 1, width - width // 2 - 1), mode="edge")
    sums = np.cumsum(padded)
    return (sums[width:] - sums[:-width]) / width


def contour(points, count):
    """One value, or a list of values spread evenly over `count` samples, with rounded corners."""
    points = np.atleast_1d(points).astype(float)
    line = np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points)
    return smooth(line, count / len(points) / 2)


def glide(hertz, count):
    """A contour of frequencies, even to the ear."""
    return np.exp(contour(np.log(hertz), count))


def sine(hertz, count):
    return np.sin(2 * np.pi * hertz * np.arange(count) / RATE)


def wander(hertz, count, random):
    """A slow random curve of about unit size."""
    return contour(random.standard_normal(int(count / RATE * hertz) + 2), count)


def fade(sound, rise, fall):
    sound = sound.copy()
    rise, fall = (min(samples(seconds), len(sound) // 2) for seconds in (rise, fall))
    sound[:rise] *= np.sin(np.linspace(0, np.pi / 2, rise)) ** 2
    sound[len(sound) - fall:] *= np.cos(np.linspace(0, np.pi / 2, fall)) ** 2
    return sound


def mix(parts):
    """Sums (start in seconds, sound) pairs."""
    out = np.zeros(max(samples(start) + len(sound) for start, sound in parts))
    for start, sound in parts:
        out[samples(start):samples(start) + len(sound)] += sound
    return out


def wrap(sound, count):
    """Folds whatever rings on past `count` samples back over the start, which makes a seamless loop."""
    out = np.zeros((count,) + sound.shape[1:])
    for start in range(0, len(sound), count):
        piece = sound[start:start + count]
        out[:len(piece)] += piece
    return out


def trim(sound, floor=-48):
    heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(floor))
    return fade(sound[max(0, heard[0] - samples(0.004)):heard[-1] + samples(0.02)], 0.003, 0.02)


def equalise(sound, response):
    """Filters by `response`, a function from frequencies to gains."""
    size = 1 << (len(sound) + 4096).bit_length()
    gains = response(np.fft.rfftfreq(size, 1 / RATE) + 1e-3)
    return np.fft.irfft(np.fft.rfft(sound.T, size) * gains, size).T[:len(sound)]


def shaped_noise(count, response, random):
    """Noise whose spectrum at sample i is response(i, frequencies)."""
    size, hop = 512, 128
    window = np.hanning(size)
    hertz = np.fft.rfftfreq(size, 1 / RATE) + 1
    white = random.standard_normal(count + 2 * size)
    out = np.zeros_like(white)
    for start in range(0, count + size, hop):
        gains = response(min(max(start - size // 2, 0), count - 1), hertz)
        spectrum = np.fft.rfft(white[start:start + size] * window) * gains / rms(gains)
        out[start:start + size] += np.fft.irfft(spectrum) * window
    return out[size:size + count] / rms(out[size:size + count])


def room(sound, wet, random):
    """Adds the tail of a small, soft room."""
    count = samples(0.35)
    tail = random.standard_normal(count) * np.exp(-7 * np.arange(count) / count)
    tail = equalise(tail, lambda hertz: 1 / (1 + (hertz / 3500) ** 2))
    size = 1 << (len(sound) + count).bit_length()
    echo = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(tail, size))[:len(sound) + count]
    return mix([(0, sound), (0.012, echo * wet * np.linalg.norm(sound) / np.linalg.norm(echo))])


def _block_powers(sound, seconds):
    def ear(hertz):  # the K-weighting of ITU-R BS.1770
        shelf = (1 + 2.512 * (hertz / 1680) ** 4) / (1 + (hertz / 1680) ** 4)
        return np.sqrt(shelf) * hertz**2 / (hertz**2 + 38**2)

    power = equalise(sound, ear) ** 2
    # A mono clip is heard from both speakers, so stereo is averaged rather than summed.
    power = power.mean(axis=1) if power.ndim == 2 else power
    width = samples(seconds)
    sums = np.cumsum(np.pad(power, (1, max(0, width - len(power)))))
    return (sums[width:] - sums[:-width])[::480] / width + 1e-14


def loudness(sound):
    """Gated loudness of the whole, in LUFS."""
    powers = _block_powers(sound, 0.4)
    return 10 * np.log10(powers[powers > powers.mean() / 10].mean()) - 0.691


def loudest_moment(sound):
    """Loudness of the loudest fifth of a second, which is how a short sound is judged."""
    return 10 * np.log10(_block_powers(sound, 0.2).max()) - 0.691


def limit(sound, ceiling):
    """Turns peaks down to `ceiling` decibels, easing in and out over a few milliseconds."""
    block = 96
    size = np.abs(sound).max(axis=1) if sound.ndim == 2 else np.abs(sound)
    peaks = np.pad(size, (0, -len(size) % block)).reshape(-1, block).max(axis=1)
    peaks = np.max([np.roll(peaks, shift) for shift in range(-2, 3)], axis=0)
    gains = smooth(np.repeat(np.minimum(1, gain(ceiling) / (peaks + 1e-12)), block), 3 * block)[:len(sound)]
    return (sound.T * gains).T
