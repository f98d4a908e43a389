"""Surfaces of axis-aligned boxes, rounded or not, for the static models: hidden faces removed, no
two faces in one plane overlapping, world-scaled box UVs and ambient occlusion baked per vertex.

Coordinates are the game's (see props.py); nothing here uses anything but +, -, *, / and sqrt
(all exactly rounded), so every machine computes the same bytes."""
import math

EPS = 1e-5
# Ambient occlusion: rays this long at most, darkening at most this much.
AO_REACH = 0.5
AO_STRENGTH = 0.7
# Large flat faces are split so the occlusion near their edges has vertices to live on.
AO_EDGE = 0.2
AO_STEP = 1.5


def _unit_dirs():
    """Every direction from the centre of a 3 x 3 x 3 block to another cell, normalised."""
    out = []
    for i in (-1, 0, 1):
        for j in (-1, 0, 1):
            for k in (-1, 0, 1):
                if i or j or k:
                    n = math.sqrt(i * i + j * j + k * k)
                    out.append((i / n, j / n, k / n))
    return out


DIRS = _unit_dirs()


class Box:
    """A box of a model: `skip` the faces it leaves out, `order` its place in its world (of two
    faces in one plane, the earlier one's is drawn)."""
    __slots__ = ("lo", "hi", "opaque", "group", "radius", "index", "skip", "order")

    def __init__(self, lo, hi, opaque=True, group=None, radius=0.0, index=-1, skip=()):
        self.lo, self.hi = tuple(lo), tuple(hi)
        self.opaque, self.group, self.radius, self.index = opaque, group, radius, index
        self.skip = tuple(skip)
        self.order = index


class Grid:
    """Boxes bucketed by the 1 m cells they touch, for near-neighbour queries."""

    def __init__(self, boxes, cell=1.0):
        self.cell = cell
        self.boxes = list(boxes)
        self.cells = {}
        for n, b in enumerate(self.boxes):
            b.order = n
            for key in self._keys(b.lo, b.hi):
                self.cells.setdefault(key, []).append(n)

    def _keys(self, lo, hi):
        c = self.cell
        r = [range(int(lo[i] // c), int(hi[i] // c) + 1) for i in range(3)]
        return [(x, y, z) for x in r[0] for y in r[1] for z in r[2]]

    def near(self, lo, hi):
        """Boxes whose bounds meet the box lo..hi (touching counts), in the order they were given."""
        seen = set()
        cells = self.cells
        for key in self._keys(lo, hi):
            seen.update(cells.get(key, ()))
        out = []
        x0, y0, z0 = lo[0] - EPS, lo[1] - EPS, lo[2] - EPS
        x1, y1, z1 = hi[0] + EPS, hi[1] + EPS, hi[2] + EPS
        for n in sorted(seen):
            b = self.boxes[n]
            bl, bh = b.lo, b.hi
            if bl[0] <= x1 and bh[0] >= x0 and bl[1] <= y1 and bh[1] >= y0 and bl[2] <= z1 and bh[2] >= z0:
                out.append(b)
        return out


def subtract(rect, holes):
    """The rectangle (a0, b0, a1, b1) less the holes, as rectangles: cut into strips along a at
    every hole's edge, each strip less the holes that span it."""
    a0, b0, a1, b1 = rect
    holes = [h for h in holes if h[0] < a1 - EPS and h[2] > a0 + EPS and h[1] < b1 - EPS and h[3] > b0 + EPS]
    if not holes:
        return [rect]
    cuts = sorted({a0, a1} | {h[i] for h in holes for i in (0, 2) if a0 + EPS < h[i] < a1 - EPS})
    out = []
    for xa, xb in zip(cuts, cuts[1:]):
        spans = sorted((h[1], h[3]) for h in holes if h[0] <= xa + EPS and h[2] >= xb - EPS)
        b = b0
        for c0, c1 in spans:
            if c0 > b + EPS:
                out.append((xa, b, xb, min(c0, b1)))
            b = max(b, c1)
        if b < b1 - EPS:
            out.append((xa, b, xb, b1))
    return out


def _tangents(axis):
    return (axis + 1) % 3, (axis + 2) % 3


class Face:
    """A flat part of a box face: the plane (axis, sign, offset) and rectangles in its tangents."""
    __slots__ = ("box", "axis", "sign", "plane", "rects", "full")

    def __init__(self, box, axis, sign):
        self.box, self.axis, self.sign = box, axis, sign
        self.plane = box.hi[axis] if sign > 0 else box.lo[axis]
        ta, tb = _tangents(axis)
        r = box.radius
        self.full = (box.lo[ta] + r, box.lo[tb] + r, box.hi[ta] - r, box.hi[tb] - r)
        self.rects = [self.full] if self.full[2] - self.full[0] > EPS and self.full[3] - self.full[1] > EPS else []


def visible_faces(own, world):
    """The flat faces of the `own` boxes that can be seen: less what lies inside another box of
    `world` (own boxes included) and, where two faces of the world share a plane and a side, less
    the later one's overlap with the earlier."""
    faces = []
    for b in own:
        for axis in range(3):
            for sign in (-1, 1):
                if (axis, sign) in b.skip:
                    continue
                f = Face(b, axis, sign)
                faces.append(f)
                if not f.rects:
                    continue
                ta, tb = _tangents(axis)
                p = f.plane
                lo = [0, 0, 0]
                hi = [0, 0, 0]
                lo[axis] = hi[axis] = p
                lo[ta], lo[tb], hi[ta], hi[tb] = f.full[0], f.full[1], f.full[2], f.full[3]
                holes = []
                for c in world.near(lo, hi):
                    if c is b:
                        continue
                    r = c.radius
                    rect = (c.lo[ta] + r, c.lo[tb] + r, c.hi[ta] - r, c.hi[tb] - r)
                    if c.opaque or (not b.opaque and c.group == b.group):
                        if sign > 0:
                            inside = c.lo[axis] <= p + EPS and c.hi[axis] > p + EPS
                        else:
                            inside = c.hi[axis] >= p - EPS and c.lo[axis] < p - EPS
                        if inside:
                            holes.append(rect)
                            continue
                    if c.order < b.order and c.opaque == b.opaque and (axis, sign) not in c.skip:
                        q = c.hi[axis] if sign > 0 else c.lo[axis]
                        if abs(q - p) < EPS:
                            holes.append(rect)
                f.rects = subtract(f.full, holes) if holes else [f.full]
    return faces


def _breaks(a0, a1):
    """Where a flat face is cut along one tangent: near both edges, then at most AO_STEP apart."""
    length = a1 - a0
    if length <= 2 * AO_EDGE + 0.1:
        return [a0, a1]
    inner0, inner1 = a0 + AO_EDGE, a1 - AO_EDGE
    n = max(1, int((inner1 - inner0) / AO_STEP + 0.999))
    return [a0] + [inner0 + (inner1 - inner0) * k / n for k in range(n + 1)] + [a1]


class Surface:
    """Quads collected for one material: each four corners (position, normal) in order."""

    def __init__(self):
        self.quads = []

    def quad(self, corners, outward, axis, box):
        self.quads.append((corners, outward, axis, box))


def flat_quads(face, out, split=True):
    axis, sign = face.axis, face.sign
    ta, tb = _tangents(axis)
    n = [0.0, 0.0, 0.0]
    n[axis] = float(sign)
    n = tuple(n)
    for a0, b0, a1, b1 in face.rects:
        aa = _breaks(a0, a1) if split else [a0, a1]
        bb = _breaks(b0, b1) if split else [b0, b1]
        for i in range(len(aa) - 1):
            for j in range(len(bb) - 1):
                corners = []
                for a, b in ((aa[i], bb[j]), (aa[i + 1], bb[j]), (aa[i + 1], bb[j + 1]), (aa[i], bb[j + 1])):
                    p = [0.0, 0.0, 0.0]
                    p[axis] = face.plane
                    p[ta], p[tb] = a, b
                    corners.append((tuple(p), n))
                out.quad(corners, n, axis, face.box)


def _less(span, taken):
    """The interval less the intervals taken."""
    out = [span]
    for t0, t1 in taken:
        nxt = []
        for a, b in out:
            if t1 <= a + EPS or t0 >= b - EPS:
                nxt.append((a, b))
                continue
            if t0 > a + EPS:
                nxt.append((a, t0))
            if t1 < b - EPS:
                nxt.append((t1, b))
        out = nxt
    return out


def rounded_border(box, axis, sign, out, taken):
    """The rounded rim of one face of a rounded box: its four edge strips and four corners, each
    reaching half way round (the neighbouring face draws the other half). Points of a cube face
    grid are pulled onto the rounding: inner point plus radius along the way out. Two boxes of
    one radius sharing an edge would draw the same strip twice: `taken` (shared by a model's
    boxes) remembers what has been drawn, and a later strip draws only the rest."""
    r = box.radius
    ta, tb = _tangents(axis)
    c = [(box.lo[i] + box.hi[i]) / 2 for i in range(3)]
    h = [(box.hi[i] - box.lo[i]) / 2 for i in range(3)]
    grid = {ta: [-h[ta], -(h[ta] - r), h[ta] - r, h[ta]], tb: [-h[tb], -(h[tb] - r), h[tb] - r, h[tb]]}
    plane = box.hi[axis] if sign > 0 else box.lo[axis]

    def point(ua, ub):
        q = [0.0, 0.0, 0.0]
        q[axis] = sign * h[axis]
        q[ta], q[tb] = ua, ub
        inner = [max(-(h[i] - r), min(h[i] - r, q[i])) for i in range(3)]
        d = [q[i] - inner[i] for i in range(3)]
        length = math.sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2])
        nrm = tuple(d[i] / length for i in range(3))
        pos = tuple(c[i] + inner[i] + nrm[i] * r for i in range(3))
        return pos, nrm

    ga, gb = grid[ta], grid[tb]
    for i in range(3):
        for j in range(3):
            if i == 1 and j == 1:
                continue  # the flat middle, drawn by flat_quads
            if i == 1 and ga[2] - ga[1] < EPS or j == 1 and gb[2] - gb[1] < EPS:
                continue
            if i != 1 and j != 1:
                corner = tuple(round(box.lo[k] if q == 0 else box.hi[k], 5)
                               for k, q in ((ta, i), (tb, j)))
                key = ("corner", axis, sign, i, j, round(plane, 5), corner, r)
                if key in taken:
                    continue
                taken[key] = True
                pieces = [(ga[i], ga[i + 1], gb[j], gb[j + 1])]
            else:
                # A strip along ta (i == 1) or tb (j == 1): what others drew of its edge is left out.
                along, side, k = (ta, j, tb) if i == 1 else (tb, i, ta)
                edge = round(box.lo[k] if side == 0 else box.hi[k], 5)
                key = ("strip", axis, sign, along, side, round(plane, 5), edge, r)
                span = (box.lo[along] + r, box.hi[along] - r)
                spans = _less(span, taken.get(key, ()))
                taken.setdefault(key, []).append(span)
                if i == 1:
                    pieces = [(s0 - c[ta], s1 - c[ta], gb[j], gb[j + 1]) for s0, s1 in spans]
                else:
                    pieces = [(ga[i], ga[i + 1], s0 - c[tb], s1 - c[tb]) for s0, s1 in spans]
            for a0, a1, b0, b1 in pieces:
                corners = [point(a0, b0), point(a1, b0), point(a1, b1), point(a0, b1)]
                mid = [sum(p[0][q] for p in corners) / 4 for q in range(3)]
                out_dir = tuple(mid[q] - c[q] for q in range(3))
                out.quad(corners, out_dir, axis, box)


def _inverse(d):
    return tuple(1.0 / x if x != 0.0 else None for x in d)


DIRS_INV = [(d, _inverse(d)) for d in DIRS]


def occlusion(pos, nrm, world, reach=AO_REACH, strength=AO_STRENGTH):
    """How much light reaches a point: 1 open, less where boxes of `world` close in within reach,
    nearer ones counting more (rays towards the 26 neighbour directions, cosine weighted)."""
    o = (pos[0] + nrm[0] * 1e-3, pos[1] + nrm[1] * 1e-3, pos[2] + nrm[2] * 1e-3)
    on = o[0] * nrm[0] + o[1] * nrm[1] + o[2] * nrm[2]
    near = []
    for b in world.near((o[0] - reach, o[1] - reach, o[2] - reach), (o[0] + reach, o[1] + reach, o[2] + reach)):
        if not b.opaque:
            continue
        lo, hi = b.lo, b.hi
        # Only boxes in front of the surface can be met by a ray leaving it, and none that holds the point.
        front = sum(nrm[i] * (hi[i] if nrm[i] > 0 else lo[i]) for i in range(3)) - on
        if front <= 0:
            continue
        if lo[0] < o[0] < hi[0] and lo[1] < o[1] < hi[1] and lo[2] < o[2] < hi[2]:
            continue
        near.append((lo, hi))
    total = blocked = 0.0
    for d, inv in DIRS_INV:
        w = d[0] * nrm[0] + d[1] * nrm[1] + d[2] * nrm[2]
        if w <= 0.05:
            continue
        total += w
        best = reach
        for lo, hi in near:
            # The ray must pass through the box, not graze it: a point on a box's face sees
            # along that face, not into the box.
            t0, t1 = 0.0, best
            for i in range(3):
                q = inv[i]
                if q is None:
                    if o[i] <= lo[i] + 1e-6 or o[i] >= hi[i] - 1e-6:
                        break
                    continue
                a, c = (lo[i] - o[i]) * q, (hi[i] - o[i]) * q
                if a > c:
                    a, c = c, a
                if a > t0:
                    t0 = a
                if c < t1:
                    t1 = c
                if t1 - t0 <= 1e-6:
                    break
            else:
                best = t0
        if best < reach:
            blocked += w * (1 - best / reach)
    if total == 0:
        return 1.0
    return 1 - strength * blocked / total
