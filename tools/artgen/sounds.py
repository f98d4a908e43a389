"""The game's generated sounds, mono 16-bit PCM at 8 kHz, the same bytes on every run: the baby's
voice (a wailing cry that loops and two short giggles, only +, -, *, / on whole sample counts) and
the pool's (a splash when the mother jumps in and the water's lapping while she swims: noise from a
fixed generator shaped by envelopes)."""
import io
import math
import struct
import wave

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


def _noise(seed):
    state = seed
    while True:
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        yield state / 0x3FFFFFFF - 1.0


def _wav(samples):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))
    return buf.getvalue()


def splash(seconds=0.7):
    """A burst of low-passed noise that dies away, with a falling bubble tone under it."""
    noise, out, low = _noise(7), [], 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        low += 0.35 * (next(noise) - low)
        env = min(1.0, t / 0.01) * math.exp(-t * 7)
        bubble = 0.25 * math.sin(2 * math.pi * (420 - 260 * t) * t) * math.exp(-t * 5)
        out.append(0.8 * env * low + bubble)
    return out


def water_loop(seconds=2.0):
    """Soft lapping: gently filtered noise swelling twice, starting and ending silent so it loops."""
    noise, out, low = _noise(11), [], 0.0
    n = int(RATE * seconds)
    for i in range(n):
        low += 0.08 * (next(noise) - low)
        swell = 0.5 - 0.5 * math.cos(2 * math.pi * 2 * i / n)
        out.append(0.9 * swell * low)
    return out


def files():
    return {
        "audio/baby_cry.wav": wav(voice(1.6, 520, -140, 0.5, 2)),
        "audio/baby_giggle_0.wav": wav(voice(0.5, 700, 120, 0.45, 4)),
        "audio/baby_giggle_1.wav": wav(voice(0.6, 640, 200, 0.45, 5)),
        "audio/pool_splash.wav": _wav(splash()),
        "audio/water_loop.wav": _wav(water_loop()),
    }
