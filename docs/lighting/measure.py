#!/usr/bin/env python3
"""Mean brightness of rectangles of a screenshot: measure.py FILE.png X,Y,W,H [X,Y,W,H ...]
(pixels from the top-left). Prints each rectangle's mean RGB and its mean brightness (the mean of
R, G and B, 0 to 255), and with two rectangles the second's brightness over the first's."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, "8-bit RGB(A) only"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    bpp = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, bpp, rows


def main():
    width, height, bpp, rows = read_png(sys.argv[1])
    means = []
    for spec in sys.argv[2:]:
        x, y, w, h = (int(v) for v in spec.split(","))
        total, n = [0, 0, 0], 0
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                for k in range(3):
                    total[k] += rows[yy][xx * bpp + k]
                n += 1
        rgb = [t / n for t in total]
        means.append(sum(rgb) / 3)
        print(f"{spec}: RGB ({rgb[0]:.0f}, {rgb[1]:.0f}, {rgb[2]:.0f}), brightness {means[-1]:.1f}")
    if len(means) == 2:
        print(f"ratio {means[1] / means[0]:.2f}")


if __name__ == "__main__":
    main()
