"""Writes glTF 2.0 binary files from plain Python data, byte for byte the same on every run."""
import json
import struct

FLOAT, UBYTE, USHORT, UINT = 5126, 5121, 5123, 5125


class Glb:
    def __init__(self):
        self.doc = {"asset": {"version": "2.0", "generator": "hearth artgen"}}
        self.bin = bytearray()

    def _view(self, data):
        while len(self.bin) % 4:
            self.bin.append(0)
        offset = len(self.bin)
        self.bin += data
        views = self.doc.setdefault("bufferViews", [])
        views.append({"buffer": 0, "byteOffset": offset, "byteLength": len(data)})
        return len(views) - 1

    def accessor(self, values, kind, width, ctype=FLOAT, minmax=False, normalized=False):
        """Adds a typed array; `values` is flat. Returns the accessor index."""
        fmt = {FLOAT: "f", UBYTE: "B", USHORT: "H", UINT: "I"}[ctype]
        data = struct.pack("<%d%s" % (len(values), fmt), *values)
        acc = {"bufferView": self._view(data), "componentType": ctype, "count": len(values) // width, "type": kind}
        if normalized:
            acc["normalized"] = True
        if minmax:
            acc["min"] = [min(values[i::width]) for i in range(width)]
            acc["max"] = [max(values[i::width]) for i in range(width)]
        accs = self.doc.setdefault("accessors", [])
        accs.append(acc)
        return len(accs) - 1

    def add(self, key, item):
        items = self.doc.setdefault(key, [])
        items.append(item)
        return len(items) - 1

    def bytes(self):
        self.doc["buffers"] = [{"byteLength": len(self.bin)}]
        text = json.dumps(self.doc, separators=(",", ":"), sort_keys=True).encode()
        text += b" " * (-len(text) % 4)
        binary = bytes(self.bin) + b"\0" * (-len(self.bin) % 4)
        total = 12 + 8 + len(text) + 8 + len(binary)
        return (b"glTF" + struct.pack("<II", 2, total) + struct.pack("<I", len(text)) + b"JSON" + text +
                struct.pack("<I", len(binary)) + b"BIN\0" + binary)


def r6(x):
    """Rounds so float noise from the platform's maths cannot change the bytes."""
    return float("%.6f" % x)


def add_box(pos, nrm, idx, c, size, skip=()):
    """Appends an axis-aligned box (centre `c`, full `size`) to flat position, normal and index
    lists, four corners a face; `skip` leaves out faces given as (axis, sign). Returns the number of
    corners added."""
    added = 0
    for axis in range(3):
        for sign in (-1, 1):
            if (axis, sign) in skip:
                continue
            u, v = (axis + 1) % 3, (axis + 2) % 3
            base = len(pos) // 3
            for du, dv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = [0.0, 0.0, 0.0]
                p[axis] = c[axis] + sign * size[axis] / 2
                p[u] = c[u] + du * size[u] / 2
                p[v] = c[v] + dv * size[v] / 2
                n = [0.0, 0.0, 0.0]
                n[axis] = float(sign)
                pos += [r6(x) for x in p]
                nrm += n
                added += 1
            # Anticlockwise seen from outside, as glTF's fronts are.
            quad = [base, base + 1, base + 2, base, base + 2, base + 3]
            if sign < 0:
                quad = [base, base + 2, base + 1, base, base + 3, base + 2]
            idx += quad
    return added
