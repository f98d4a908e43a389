"""The baby's voice: a wailing cry that loops and two short giggles, mono 16-bit PCM at 8 kHz.
Only +, -, *, / on whole sample counts: the same bytes on every machine."""
import struct

RATE = 8000


def tri(phase):
    """A triangle wave of period 1: -1 at whole numbers, 1 half-way between."""
    f = phase - int(phase)
    return 4 * f - 1 if f < 0.5 else 3 - 4 * f


def wav(samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    return header + b"data" + struct.pack("<I", len(data)) + data


def voice(length, pitch, glide, loudness, pulses):
    """A voice gliding from `pitch` by `glide` Hz over `length` s, in `pulses` swells."""
    n = int(length * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        phase += (pitch + glide * t) / RATE
        swell = tri(t * pulses + 0.5) * 0.5 + 0.5
        fade = min(1.0, i / 200, (n - i) / 200)
        out.append(loudness * swell * fade * tri(phase))
    return out


def files():
    return {
        "audio/baby_cry.wav": wav(voice(1.6, 520, -140, 0.5, 2)),
        "audio/baby_giggle_0.wav": wav(voice(0.5, 700, 120, 0.45, 4)),
        "audio/baby_giggle_1.wav": wav(voice(0.6, 640, 200, 0.45, 5)),
    }
