"""The pool's sounds: a splash when the mother jumps in and the water's lapping while she swims.
Noise from a fixed generator, shaped by envelopes, written as 8 kHz 16-bit mono WAV so that
every run writes the same bytes."""
import io
import math
import struct
import wave

RATE = 8000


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
    return {"audio/pool_splash.wav": _wav(splash()), "audio/water_loop.wav": _wav(water_loop())}
