"""Finds faces that would fight for the same pixels: triangles in one plane (either facing) whose
insides overlap. Reads the triangles back out of .glb files, so it checks what was written, not
how it was made."""
import json
import math
import struct

PLANE_TOL = 1e-4  # metres: nearer than this two planes are one
AREA_TOL = 1e-5  # metres: overlaps thinner than this are touching edges


def triangles(path):
    """Every triangle of every primitive of a .glb, as three (x, y, z) points."""
    with open(path, "rb") as f:
        data = f.read()
    jlen = struct.unpack("<I", data[12:16])[0]
    doc = json.loads(data[20:20 + jlen])
    binary = data[20 + jlen + 8:]

    def read(i):
        a = doc["accessors"][i]
        v = doc["bufferViews"][a["bufferView"]]
        fmt, size = {5121: ("B", 1), 5123: ("H", 2), 5125: ("I", 4), 5126: ("f", 4)}[a["componentType"]]
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}[a["type"]]
        at = v.get("byteOffset", 0) + a.get("byteOffset", 0)
        flat = struct.unpack("<%d%s" % (a["count"] * width, fmt), binary[at:at + a["count"] * width * size])
        return [flat[k:k + width] for k in range(0, len(flat), width)]

    out = []
    for mesh in doc.get("meshes", []):
        for p in mesh["primitives"]:
            pos = read(p["attributes"]["POSITION"])
            idx = [e[0] for e in read(p["indices"])] if "indices" in p else list(range(len(pos)))
            for k in range(0, len(idx) - 2, 3):
                out.append((pos[idx[k]], pos[idx[k + 1]], pos[idx[k + 2]]))
    return out


def _facing(t):
    a, b, c = t
    u = [b[i] - a[i] for i in range(3)]
    v = [c[i] - a[i] for i in range(3)]
    return [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]


def _plane(t):
    a, b, c = t
    u = [b[i] - a[i] for i in range(3)]
    v = [c[i] - a[i] for i in range(3)]
    n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
    length = math.sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2])
    if length < 1e-12:
        return None
    n = [x / length for x in n]
    # One sign for both sides: the first component away from 0 is positive.
    for x in n:
        if abs(x) > 1e-6:
            if x < 0:
                n = [-y for y in n]
            break
    return n, n[0] * a[0] + n[1] * a[1] + n[2] * a[2]


def _overlap_2d(p, q):
    """Whether two 2D triangles share more than an edge or a point (separating axes)."""
    for tri in (p, q):
        for k in range(3):
            a, b = tri[k], tri[(k + 1) % 3]
            ax = (a[1] - b[1], b[0] - a[0])
            length = math.sqrt(ax[0] * ax[0] + ax[1] * ax[1])
            if length == 0:
                return False
            ax = (ax[0] / length, ax[1] / length)
            pp = [ax[0] * x + ax[1] * y for x, y in p]
            qq = [ax[0] * x + ax[1] * y for x, y in q]
            if min(max(pp), max(qq)) - max(min(pp), min(qq)) <= AREA_TOL:
                return False
    return True


def coplanar_overlaps(tris, limit=10, same_facing_only=False):
    """Pairs of triangle indices lying in one plane with overlapping insides (at most `limit`).
    With `same_facing_only`, pairs facing opposite ways (back to back, so that one of them is
    always culled) are let be."""
    groups = {}
    planes = []
    for i, t in enumerate(tris):
        pl = _plane(t)
        planes.append(pl)
        if pl is None:
            continue
        n, d = pl
        key = (round(n[0], 3), round(n[1], 3), round(n[2], 3), int(math.floor(d / 0.001)))
        groups.setdefault(key, []).append(i)
    found = []
    for key, members in groups.items():
        cands = list(members)
        # The next bucket along the plane's offset holds planes nearer than the tolerance too.
        cands += groups.get(key[:3] + (key[3] + 1,), [])
        if len(cands) < 2:
            continue
        n = planes[members[0]][0]
        drop = max(range(3), key=lambda i: abs(n[i]))
        keep = [i for i in range(3) if i != drop]
        flat = {}
        for i in cands:
            flat[i] = [(p[keep[0]], p[keep[1]]) for p in tris[i]]
        order = sorted(cands, key=lambda i: min(x for x, _ in flat[i]))
        own = set(members)
        active = []
        for i in order:
            x0 = min(x for x, _ in flat[i])
            active = [j for j in active if max(x for x, _ in flat[j]) > x0 + AREA_TOL]
            for j in active:
                if i not in own and j not in own:
                    continue
                ni, di = planes[i]
                nj, dj = planes[j]
                if abs(di - dj) > PLANE_TOL or sum(abs(ni[k] - nj[k]) for k in range(3)) > 1e-4:
                    continue
                if same_facing_only:
                    fi, fj = _facing(tris[i]), _facing(tris[j])
                    if fi[0] * fj[0] + fi[1] * fj[1] + fi[2] * fj[2] < 0:
                        continue
                yi = [y for _, y in flat[i]]
                yj = [y for _, y in flat[j]]
                if min(max(yi), max(yj)) - max(min(yi), min(yj)) <= AREA_TOL:
                    continue
                if _overlap_2d(flat[i], flat[j]):
                    found.append((min(i, j), max(i, j)))
                    if len(found) >= limit:
                        return found
            active.append(i)
    return found
