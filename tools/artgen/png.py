"""PNG files whose bytes depend on nothing but the pixels: the deflate stream is written here
(LZ77 with fixed Huffman codes), not by the zlib the machine happens to have, whose output can
change between versions."""
import struct
import zlib

# Lengths 3..258 and distances 1..32768 as deflate codes: (first value, extra bits) per code.
_LENGTHS = [(3, 0), (4, 0), (5, 0), (6, 0), (7, 0), (8, 0), (9, 0), (10, 0), (11, 1), (13, 1), (15, 1), (17, 1),
            (19, 2), (23, 2), (27, 2), (31, 2), (35, 3), (43, 3), (51, 3), (59, 3), (67, 4), (83, 4), (99, 4),
            (115, 4), (131, 5), (163, 5), (195, 5), (227, 5), (258, 0)]
_DISTS = [(1, 0), (2, 0), (3, 0), (4, 0), (5, 1), (7, 1), (9, 2), (13, 2), (17, 3), (25, 3), (33, 4), (49, 4),
          (65, 5), (97, 5), (129, 6), (193, 6), (257, 7), (385, 7), (513, 8), (769, 8), (1025, 9), (1537, 9),
          (2049, 10), (3073, 10), (4097, 11), (6145, 11), (8193, 12), (12289, 12), (16385, 13), (24577, 13)]


def _code_of(table, value):
    for i in range(len(table) - 1, -1, -1):
        if value >= table[i][0]:
            return i, value - table[i][0], table[i][1]
    raise ValueError(value)


_LEN_CODE = [None] * 259
for _n in range(3, 259):
    _LEN_CODE[_n] = _code_of(_LENGTHS, _n)
    if _n == 258:
        _LEN_CODE[_n] = (28, 0, 0)


class _Bits:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.n = 0

    def put(self, value, count):
        """`count` bits of `value`, least significant first (deflate's order for plain numbers)."""
        self.acc |= value << self.n
        self.n += count
        while self.n >= 8:
            self.out.append(self.acc & 0xFF)
            self.acc >>= 8
            self.n -= 8

    def huff(self, code, length):
        """A Huffman code, written most significant bit first."""
        rev = 0
        for _ in range(length):
            rev = (rev << 1) | (code & 1)
            code >>= 1
        self.put(rev, length)

    def done(self):
        if self.n:
            self.out.append(self.acc & 0xFF)
        return bytes(self.out)


def _literal(bits, sym):
    if sym < 144:
        bits.huff(0x30 + sym, 8)
    elif sym < 256:
        bits.huff(0x190 + sym - 144, 9)
    elif sym < 280:
        bits.huff(sym - 256, 7)
    else:
        bits.huff(0xC0 + sym - 280, 8)


def deflate(data):
    """A zlib stream of one fixed-Huffman block: greedy LZ77 over a 32 KB window."""
    bits = _Bits()
    bits.put(1, 1)  # the last block
    bits.put(1, 2)  # fixed codes
    heads = {}
    i, n = 0, len(data)
    while i < n:
        best, dist = 0, 0
        if i + 2 < n:
            key = data[i:i + 3]
            chain = heads.get(key)
            if chain:
                limit = min(258, n - i)
                for j in reversed(chain[-16:]):
                    if i - j > 32768:
                        break
                    k = 3
                    while k < limit and data[j + k] == data[i + k]:
                        k += 1
                    if k > best:
                        best, dist = k, i - j
                        if k == limit:
                            break
        if best >= 3:
            code, extra, nbits = _LEN_CODE[best]
            _literal(bits, 257 + code)
            bits.put(extra, nbits)
            dcode, dextra, dbits = _code_of(_DISTS, dist)
            bits.huff(dcode, 5)
            bits.put(dextra, dbits)
            step = best
        else:
            _literal(bits, data[i])
            step = 1
        for k in range(i, min(i + step, n - 2)):
            heads.setdefault(data[k:k + 3], []).append(k)
        i += step
    _literal(bits, 256)
    body = bits.done()
    a, b = 1, 0
    for byte in data:
        a = (a + byte) % 65521
        b = (b + a) % 65521
    return b"\x78\x01" + body + struct.pack(">I", (b << 16) | a)


def png(width, height, channels, pixels):
    """An 8-bit PNG, grey (1 channel), RGB (3) or RGBA (4); `pixels` holds rows top first. Each row
    is stored with the "up" filter, which suits smooth textures."""
    kind = {1: 0, 3: 2, 4: 6}[channels]
    stride = width * channels
    rows = bytearray()
    prev = bytes(stride)
    for y in range(height):
        row = pixels[y * stride:(y + 1) * stride]
        rows.append(2)
        rows += bytes((row[x] - prev[x]) & 0xFF for x in range(stride))
        prev = row

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, kind, 0, 0, 0)) +
            chunk(b"IDAT", deflate(bytes(rows))) + chunk(b"IEND", b""))
