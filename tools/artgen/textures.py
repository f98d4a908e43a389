"""Tileable surface textures, drawn from seeded lattice noise: grey detail (light on average) that a
material's base colour tints, so one texture serves every colour of wood or cloth. Only integer
hashing and +, -, *, / on floats go into a pixel, so the bytes are the same on every machine.

Each texture has a size in metres: the models map it once per that many metres of surface."""
from png import png

SEED = 0x4E41  # changing it redraws every texture


def _hash(ix, iy, seed):
    """A number in [0, 1) from two lattice coordinates and a seed (integer mixing only)."""
    h = (ix * 0x8DA6B343 + iy * 0xD8163841 + seed * 0xCB1AB31F + SEED) & 0xFFFFFFFF
    h ^= h >> 13
    h = (h * 0x5BD1E995) & 0xFFFFFFFF
    h ^= h >> 15
    h = (h * 0x27D4EB2D) & 0xFFFFFFFF
    h ^= h >> 16
    return h / 4294967296.0


def _smooth(t):
    return t * t * (3 - 2 * t)


def noise(x, y, px, py, seed):
    """Value noise with px lattice cells across [0, 1) in x and py in y, wrapping at 1: tileable."""
    fx, fy = x * px, y * py
    ix, iy = int(fx // 1), int(fy // 1)
    tx, ty = _smooth(fx - ix), _smooth(fy - iy)
    x0, x1, y0, y1 = ix % px, (ix + 1) % px, iy % py, (iy + 1) % py
    a = _hash(x0, y0, seed) + (_hash(x1, y0, seed) - _hash(x0, y0, seed)) * tx
    b = _hash(x0, y1, seed) + (_hash(x1, y1, seed) - _hash(x0, y1, seed)) * tx
    return a + (b - a) * ty


def fbm(x, y, px, py, seed, octaves=4):
    """Octaves of noise, each twice as fine and half as strong: in [0, 1)."""
    total, weight, norm = 0.0, 1.0, 0.0
    for k in range(octaves):
        total += noise(x, y, px << k, py << k, seed + 101 * k) * weight
        norm += weight
        weight *= 0.5
    return total / norm


def _frac(t):
    return t - (t // 1)


def _tri(t):
    """A triangle wave: 0 at whole numbers, 1 half-way between."""
    f = _frac(t)
    return 2 * f if f < 0.5 else 2 - 2 * f


def wood_floor(x, y):
    """Planks along x, eight across, two to a row with their joints staggered row by row."""
    row = int(y * 8)
    off = _hash(row, 7, 11)
    along = _frac(x + off)
    plank = row * 2 + (1 if along >= 0.5 else 0)
    tone = 0.84 + 0.12 * _hash(plank, 3, 12)
    grain = fbm(x, y, 4, 64, 13, 3)
    streak = _tri(y * 64 + 3 * noise(x, y, 4, 8, 14))
    v = tone + 0.12 * (grain - 0.5) - 0.05 * (streak * streak)
    across = _frac(y * 8)
    end = min(_frac(along * 2), 1 - _frac(along * 2))
    if across < 0.02 or across > 0.985 or end < 0.004:
        v *= 0.6
    return v


def tiles(x, y):
    """Two by two square tiles with grout between them."""
    u, w = _frac(x * 2), _frac(y * 2)
    edge = min(u, 1 - u, w, 1 - w)
    tile = int(x * 2) + 2 * int(y * 2)
    if edge < 0.018:
        return 0.72 + 0.06 * noise(x, y, 32, 32, 21)
    v = 0.94 + 0.04 * (_hash(tile, 1, 22) - 0.5) + 0.05 * (fbm(x, y, 8, 8, 23, 3) - 0.5)
    if edge < 0.035:
        v -= 0.04 * (0.035 - edge) / 0.017
    return v


def plaster(x, y):
    """A soft, faintly clouded paint."""
    return 0.93 + 0.09 * (fbm(x, y, 4, 4, 31, 4) - 0.5) + 0.05 * (noise(x, y, 64, 64, 32) - 0.5)


def fabric(x, y):
    """A plain weave: threads over and under each other, 32 each way."""
    i, j = int(x * 32), int(y * 32)
    over_x = (i + j) % 2 == 0
    across = _tri(y * 32) if over_x else _tri(x * 32)
    v = 0.95 - 0.16 * (1 - across) * (1 - across) - 0.03 * (1 if over_x else 0)
    return v + 0.08 * (fbm(x, y, 8, 8, 41, 3) - 0.5)


def grass(x, y):
    """Clumps of blades: coarse patches with fine upright streaks."""
    patch = fbm(x, y, 4, 4, 51, 3)
    blades = noise(x, y, 96, 24, 52)
    return 0.72 + 0.3 * (patch - 0.5) + 0.22 * (blades - 0.5) + 0.1


def wood(x, y):
    """Long grain along x, its lines wavering, for furniture, doors and fences."""
    rings = _tri(y * 10 + 1.2 * fbm(x, y, 2, 4, 61, 3))
    fine = noise(x, y, 8, 96, 62)
    return 0.9 - 0.16 * rings * rings * rings + 0.08 * (fine - 0.5)


# name: (pixels a side, metres a side, the drawing).
TEXTURES = {
    "wood_floor": (256, 1.6, wood_floor),
    "tiles": (128, 0.6, tiles),
    "plaster": (128, 1.5, plaster),
    "fabric": (128, 0.2, fabric),
    "grass": (128, 1.2, grass),
    "wood": (128, 0.8, wood),
}


def draw(name):
    """The texture's grey values, rows top first, and their mean."""
    size, _, f = TEXTURES[name]
    out = bytearray(size * size)
    total = 0
    for py in range(size):
        y = (py + 0.5) / size
        for px in range(size):
            v = f((px + 0.5) / size, y)
            b = int(v * 255 + 0.5)
            b = 0 if b < 0 else 255 if b > 255 else b
            out[py * size + px] = b
            total += b
    return bytes(out), total / (255.0 * size * size)


_PIXELS = {}


def pixels(name):
    """The texture's grey values, rows top first, drawn once."""
    if name not in _PIXELS:
        _PIXELS[name] = draw(name)[0]
    return _PIXELS[name]


def files():
    out = {}
    for name in sorted(TEXTURES):
        size = TEXTURES[name][0]
        out["textures/%s.png" % name] = png(size, size, 1, pixels(name))
    return out
