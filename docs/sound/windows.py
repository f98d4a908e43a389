#!/usr/bin/env python3
"""Peak and RMS level (sox stats) of the two seconds from each quest step and reward of a recorded
run: windows.py RUN.log MIX.wav, where RUN.log is the game's debug log with each line prefixed
by its wall-clock time in seconds (see docs/sound/README.md) and MIX.wav the wave driver's file,
which starts when the game opens its sound device ("sound through OpenAL")."""
import subprocess, sys, re
log = open(sys.argv[1]).read().splitlines()
t0 = None; events = []
for l in log:
    ts, msg = l.split(' ', 1)
    ts = float(ts)
    if 'sound through OpenAL' in msg: t0 = ts
    if 'Step done' in msg or 'Complete quest' in msg or 'level 0 complete' in msg or 'gameplay scene loaded' in msg:
        events.append((ts, msg))
def peak(start, length):
    out = subprocess.run(['sox', sys.argv[2], '-n', 'trim', '%.2f' % start, '%.2f' % length, 'stats'], capture_output=True, text=True).stderr
    m = re.search(r'Pk lev dB\s+(\S+)', out); r = re.search(r'RMS lev dB\s+(\S+)', out)
    return m.group(1) if m else '?', r.group(1) if r else '?'
for ts, msg in events:
    s = ts - t0
    pk, rms = peak(max(0, s - 0.2), 2.0)
    print('%7.2f s  peak %6s dBFS  rms %6s  %s' % (s, pk, rms, msg[:80]))
