"""A glTF 2.0 validator for what the art tool writes (binary .glb with one buffer): the rules of the
format whose breach a validator reports as an error, checked on the file's own bytes, and every
image it names checked as a PNG. `errors(path, content_dir)` lists what is wrong, empty when
nothing is."""
import json
import math
import os
import struct
import zlib

COMPONENT = {5120: ("b", 1), 5121: ("B", 1), 5122: ("h", 2), 5123: ("H", 2), 5125: ("I", 4), 5126: ("f", 4)}
WIDTH = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT2": 4, "MAT3": 9, "MAT4": 16}
# What each vertex attribute may be: types and (component type, normalised) pairs.
ATTRIBUTES = {
    "POSITION": ({"VEC3"}, {(5126, False)}),
    "NORMAL": ({"VEC3"}, {(5126, False)}),
    "TANGENT": ({"VEC4"}, {(5126, False)}),
    "TEXCOORD": ({"VEC2"}, {(5126, False), (5121, True), (5123, True)}),
    "COLOR": ({"VEC3", "VEC4"}, {(5126, False), (5121, True), (5123, True)}),
    "JOINTS": ({"VEC4"}, {(5121, False), (5123, False)}),
    "WEIGHTS": ({"VEC4"}, {(5126, False), (5121, True), (5123, True)}),
}
FILTERS_MAG = {9728, 9729}
FILTERS_MIN = {9728, 9729, 9984, 9985, 9986, 9987}
WRAPS = {33071, 33648, 10497}


def png_errors(data):
    """What keeps `data` from being a sound PNG: signature, chunk lengths and CRCs, the header,
    and image data that inflates to exactly the rows the header promises, each with a known filter."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return ["not a PNG (bad signature)"]
    at, chunks = 8, []
    while at < len(data):
        if at + 12 > len(data):
            return ["a chunk runs past the end of the file"]
        length = struct.unpack(">I", data[at:at + 4])[0]
        tag = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        if len(body) != length or at + 12 + length > len(data):
            return ["chunk %r runs past the end of the file" % tag]
        crc = struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0]
        if crc != zlib.crc32(tag + body) & 0xFFFFFFFF:
            return ["chunk %r has a wrong CRC" % tag]
        chunks.append((tag, body))
        at += 12 + length
    if not chunks or chunks[0][0] != b"IHDR" or len(chunks[0][1]) != 13:
        return ["the first chunk is not a 13-byte IHDR"]
    if chunks[-1][0] != b"IEND":
        return ["the last chunk is not IEND"]
    w, h, depth, kind, comp, filt, lace = struct.unpack(">IIBBBBB", chunks[0][1])
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(kind)
    if not (0 < w <= 1 << 14 and 0 < h <= 1 << 14) or depth != 8 or channels is None or comp or filt or lace:
        return ["a header this checker does not take: %dx%d, depth %d, colour type %d" % (w, h, depth, kind)]
    try:
        raw = zlib.decompress(b"".join(body for tag, body in chunks if tag == b"IDAT"))
    except zlib.error as e:
        return ["the image data does not inflate: %s" % e]
    stride = w * channels + 1
    if len(raw) != stride * h:
        return ["the image data holds %d bytes, not %d" % (len(raw), stride * h)]
    if any(raw[y * stride] > 4 for y in range(h)):
        return ["a row has an unknown filter"]
    return []


def _float32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def errors(path, content_dir=None):
    with open(path, "rb") as f:
        data = f.read()
    out = []
    if len(data) < 20 or data[:4] != b"glTF":
        return ["not a binary glTF file"]
    version, total = struct.unpack("<II", data[4:12])
    if version != 2:
        out.append("GLB version %d, not 2" % version)
    if total != len(data):
        out.append("the header says %d bytes, the file has %d" % (total, len(data)))
    jlen, jtype = struct.unpack("<II", data[12:20])
    if jtype != 0x4E4F534A or jlen % 4 or 20 + jlen > len(data):
        return out + ["the first chunk is not a 4-byte aligned JSON chunk within the file"]
    try:
        doc = json.loads(data[20:20 + jlen].decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as e:
        return out + ["the JSON chunk does not parse: %s" % e]
    bin_chunk = b""
    at = 20 + jlen
    if at < len(data):
        blen, btype = struct.unpack("<II", data[at:at + 8])
        if btype != 0x004E4942 or blen % 4 or at + 8 + blen != len(data):
            out.append("the second chunk is not a 4-byte aligned BIN chunk ending the file")
        bin_chunk = data[at + 8:at + 8 + blen]

    def arr(key):
        v = doc.get(key, [])
        return v if isinstance(v, list) else []

    def index_ok(where, value, key):
        if not isinstance(value, int) or not 0 <= value < len(arr(key)):
            out.append("%s: %r is not an index into %s" % (where, value, key))
            return False
        return True

    if doc.get("asset", {}).get("version") != "2.0":
        out.append("/asset/version is not \"2.0\"")
    buffers = arr("buffers")
    for i, b in enumerate(buffers):
        if "uri" in b:
            out.append("/buffers/%d: an external buffer (this checker reads .glb buffers only)" % i)
        elif i != 0:
            out.append("/buffers/%d: only the first buffer may be the BIN chunk" % i)
        elif not isinstance(b.get("byteLength"), int) or b["byteLength"] < 1:
            out.append("/buffers/%d/byteLength: not a whole number of at least 1" % i)
        elif not (b["byteLength"] <= len(bin_chunk) <= b["byteLength"] + 3):
            out.append("/buffers/%d/byteLength: %d, but the BIN chunk holds %d" % (i, b["byteLength"], len(bin_chunk)))
    for i, v in enumerate(arr("bufferViews")):
        w = "/bufferViews/%d" % i
        if not index_ok(w + "/buffer", v.get("buffer"), "buffers"):
            continue
        off, length = v.get("byteOffset", 0), v.get("byteLength")
        if not isinstance(length, int) or length < 1 or not isinstance(off, int) or off < 0:
            out.append(w + ": byteLength and byteOffset must be whole numbers (byteLength at least 1)")
        elif off + length > buffers[v["buffer"]].get("byteLength", 0):
            out.append(w + ": bytes %d..%d lie past the end of its buffer" % (off, off + length))
        stride = v.get("byteStride")
        if stride is not None and (not isinstance(stride, int) or not 4 <= stride <= 252 or stride % 4):
            out.append(w + "/byteStride: %r is not a multiple of 4 in 4..252" % stride)

    def values(i):
        """An accessor's numbers, element by element, or None when it cannot be read."""
        a = doc["accessors"][i]
        w = "/accessors/%d" % i
        ok = True
        if a.get("componentType") not in COMPONENT:
            out.append(w + "/componentType: %r is not a glTF component type" % a.get("componentType"))
            ok = False
        if a.get("type") not in WIDTH:
            out.append(w + "/type: %r is not a glTF accessor type" % a.get("type"))
            ok = False
        count = a.get("count")
        if not isinstance(count, int) or count < 1:
            out.append(w + "/count: %r is not a whole number of at least 1" % count)
            ok = False
        if a.get("normalized") and a.get("componentType") in (5125, 5126):
            out.append(w + "/normalized: floats and 32-bit integers cannot be normalised")
        if not ok or "bufferView" not in a or not index_ok(w + "/bufferView", a["bufferView"], "bufferViews"):
            return None
        fmt, size = COMPONENT[a["componentType"]]
        width = WIDTH[a["type"]]
        view = doc["bufferViews"][a["bufferView"]]
        off = a.get("byteOffset", 0)
        elem = size * width
        stride = view.get("byteStride", elem)
        if off % size or (view.get("byteOffset", 0) + off) % size:
            out.append(w + ": its data does not start on a multiple of its component size")
            return None
        if off + stride * (count - 1) + elem > view.get("byteLength", 0):
            out.append(w + ": %d elements do not fit in its buffer view" % count)
            return None
        base = view.get("byteOffset", 0) + off
        vals = []
        for k in range(count):
            p = base + k * stride
            vals.append(struct.unpack("<%d%s" % (width, fmt), bin_chunk[p:p + elem]))
        if any(isinstance(x, float) and not math.isfinite(x) for e in vals for x in e):
            out.append(w + ": a value is not a finite number")
        for key, f in (("min", min), ("max", max)):
            if key in a:
                if not isinstance(a[key], list) or len(a[key]) != width:
                    out.append(w + "/%s: not %d numbers" % (key, width))
                    continue
                real = [f(e[c] for e in vals) for c in range(width)]
                declared = [_float32(x) if fmt == "f" else x for x in a[key]]
                if real != declared:
                    out.append(w + "/%s: %r, but the data's is %r" % (key, a[key], real))
        return vals

    read = {}

    def accessor(i):
        if i not in read:
            read[i] = values(i)
        return read[i]

    for i, m in enumerate(arr("meshes")):
        prims = m.get("primitives")
        if not isinstance(prims, list) or not prims:
            out.append("/meshes/%d/primitives: none" % i)
            continue
        for j, p in enumerate(prims):
            w = "/meshes/%d/primitives/%d" % (i, j)
            if p.get("mode", 4) != 4:
                out.append(w + "/mode: not a triangle list")
            attrs = p.get("attributes", {})
            if "POSITION" not in attrs:
                out.append(w + ": no POSITION")
            counts = set()
            for name, acc in sorted(attrs.items()):
                if not index_ok(w + "/attributes/" + name, acc, "accessors"):
                    continue
                a = doc["accessors"][acc]
                base = name.split("_")[0] if name[-1].isdigit() else name
                if base in ATTRIBUTES:
                    types, comps = ATTRIBUTES[base]
                    if a.get("type") not in types or (a.get("componentType"), bool(a.get("normalized"))) not in comps:
                        out.append(w + "/attributes/%s: %s of component type %s (normalised %s) is not allowed" % (
                            name, a.get("type"), a.get("componentType"), bool(a.get("normalized"))))
                vals = accessor(acc)
                counts.add(a.get("count"))
                if vals is None:
                    continue
                if name == "POSITION" and ("min" not in a or "max" not in a):
                    out.append(w + "/attributes/POSITION: its accessor has no min and max")
                if name == "NORMAL":
                    for e in vals:
                        if abs(math.sqrt(sum(x * x for x in e)) - 1) > 0.0005:
                            out.append(w + "/attributes/NORMAL: a normal of length %g" % math.sqrt(sum(x * x for x in e)))
                            break
                if base == "COLOR" and a.get("componentType") == 5126:
                    if any(not 0 <= x <= 1 for e in vals for x in e):
                        out.append(w + "/attributes/%s: a colour outside 0..1" % name)
                if view_has_target(doc, a, 34963):
                    out.append(w + "/attributes/%s: its buffer view is marked for indices" % name)
            if len(counts) > 1:
                out.append(w + ": its attributes have different counts %s" % sorted(counts))
            if "indices" in p and index_ok(w + "/indices", p["indices"], "accessors"):
                a = doc["accessors"][p["indices"]]
                if a.get("type") != "SCALAR" or a.get("componentType") not in (5121, 5123, 5125) or a.get("normalized"):
                    out.append(w + "/indices: not unsigned integer scalars")
                else:
                    vals = accessor(p["indices"])
                    n = min(counts) if counts else 0
                    restart = {5121: 255, 5123: 65535, 5125: 4294967295}[a["componentType"]]
                    if vals is not None:
                        if len(vals) % 3:
                            out.append(w + "/indices: %d is not a multiple of 3" % len(vals))
                        if any(e[0] >= n or e[0] == restart for e in vals):
                            out.append(w + "/indices: an index past the %d vertices (or the restart value)" % n)
                        for k in range(0, len(vals) - 2, 3):
                            if len({vals[k][0], vals[k + 1][0], vals[k + 2][0]}) < 3:
                                out.append(w + "/indices: a degenerate triangle at %d" % k)
                                break
            if "material" in p and index_ok(w + "/material", p["material"], "materials"):
                mat = doc["materials"][p["material"]]
                tex = mat.get("pbrMetallicRoughness", {}).get("baseColorTexture")
                if tex is not None and "TEXCOORD_%d" % tex.get("texCoord", 0) not in attrs:
                    out.append(w + ": its material's texture reads TEXCOORD_%d, which it lacks" % tex.get("texCoord", 0))

    for i, mat in enumerate(arr("materials")):
        w = "/materials/%d" % i
        pbr = mat.get("pbrMetallicRoughness", {})
        factor = pbr.get("baseColorFactor", [1, 1, 1, 1])
        if not isinstance(factor, list) or len(factor) != 4 or any(not 0 <= x <= 1 for x in factor):
            out.append(w + "/pbrMetallicRoughness/baseColorFactor: not four numbers in 0..1")
        for key in ("metallicFactor", "roughnessFactor"):
            if not 0 <= pbr.get(key, 1) <= 1:
                out.append(w + "/pbrMetallicRoughness/%s: outside 0..1" % key)
        if mat.get("alphaMode", "OPAQUE") not in ("OPAQUE", "MASK", "BLEND"):
            out.append(w + "/alphaMode: %r" % mat.get("alphaMode"))
        for key in ("baseColorTexture", "metallicRoughnessTexture"):
            if key in pbr:
                index_ok(w + "/pbrMetallicRoughness/%s/index" % key, pbr[key].get("index"), "textures")
    for i, t in enumerate(arr("textures")):
        w = "/textures/%d" % i
        if "source" in t:
            index_ok(w + "/source", t["source"], "images")
        if "sampler" in t:
            index_ok(w + "/sampler", t["sampler"], "samplers")
    for i, s in enumerate(arr("samplers")):
        w = "/samplers/%d" % i
        if s.get("magFilter", 9729) not in FILTERS_MAG or s.get("minFilter", 9729) not in FILTERS_MIN:
            out.append(w + ": an unknown filter")
        if s.get("wrapS", 10497) not in WRAPS or s.get("wrapT", 10497) not in WRAPS:
            out.append(w + ": an unknown wrap mode")
    for i, img in enumerate(arr("images")):
        w = "/images/%d" % i
        if ("uri" in img) == ("bufferView" in img):
            out.append(w + ": needs a uri or a buffer view, not both")
            continue
        if "bufferView" in img:
            if img.get("mimeType") not in ("image/png", "image/jpeg"):
                out.append(w + "/mimeType: needed with a buffer view")
            if index_ok(w + "/bufferView", img["bufferView"], "bufferViews"):
                v = doc["bufferViews"][img["bufferView"]]
                data_img = bin_chunk[v.get("byteOffset", 0):v.get("byteOffset", 0) + v["byteLength"]]
                out += [w + ": " + e for e in png_errors(data_img)]
            continue
        uri = img["uri"]
        if ":" in uri or uri.startswith("/") or "\\" in uri:
            out.append(w + "/uri: %r is not a relative path" % uri)
            continue
        target = os.path.normpath(os.path.join(os.path.dirname(path), uri))
        if content_dir is not None:
            root = os.path.normpath(content_dir)
            if os.path.relpath(target, root).startswith(".."):
                out.append(w + "/uri: %r leaves the content folder" % uri)
                continue
        if not os.path.isfile(target):
            out.append(w + "/uri: no file %r" % uri)
            continue
        with open(target, "rb") as f:
            out += [w + " (%s): %s" % (uri, e) for e in png_errors(f.read())]

    nodes = arr("nodes")
    parents = {}
    for i, n in enumerate(nodes):
        w = "/nodes/%d" % i
        if "mesh" in n:
            index_ok(w + "/mesh", n["mesh"], "meshes")
        if "skin" in n:
            index_ok(w + "/skin", n["skin"], "skins")
        for c in n.get("children", []):
            if index_ok(w + "/children", c, "nodes"):
                if c in parents:
                    out.append(w + "/children: node %d has two parents" % c)
                parents[c] = i
        if "matrix" in n and any(k in n for k in ("translation", "rotation", "scale")):
            out.append(w + ": a matrix and a position, rotation or scale together")
        if "rotation" in n and abs(math.sqrt(sum(x * x for x in n["rotation"])) - 1) > 0.0005:
            out.append(w + "/rotation: not a unit quaternion")
    for i in range(len(nodes)):
        seen, k = set(), i
        while k in parents:
            if k in seen:
                out.append("/nodes/%d: part of a loop of children" % i)
                break
            seen.add(k)
            k = parents[k]
    for i, s in enumerate(arr("scenes")):
        for n in s.get("nodes", []):
            if index_ok("/scenes/%d/nodes" % i, n, "nodes") and n in parents:
                out.append("/scenes/%d/nodes: node %d is not a root" % (i, n))
    if "scene" in doc:
        index_ok("/scene", doc["scene"], "scenes")
    for i, s in enumerate(arr("skins")):
        for j in s.get("joints", []):
            index_ok("/skins/%d/joints" % i, j, "nodes")
        if "inverseBindMatrices" in s and index_ok("/skins/%d/inverseBindMatrices" % i, s["inverseBindMatrices"],
                                                   "accessors"):
            a = doc["accessors"][s["inverseBindMatrices"]]
            if a.get("type") != "MAT4" or a.get("count") != len(s.get("joints", [])):
                out.append("/skins/%d/inverseBindMatrices: not one MAT4 a joint" % i)
    for i, anim in enumerate(arr("animations")):
        samplers = anim.get("samplers", [])
        for j, s in enumerate(samplers):
            w = "/animations/%d/samplers/%d" % (i, j)
            if not (index_ok(w + "/input", s.get("input"), "accessors") and
                    index_ok(w + "/output", s.get("output"), "accessors")):
                continue
            a_in = doc["accessors"][s["input"]]
            if "min" not in a_in or "max" not in a_in:
                out.append(w + "/input: its accessor has no min and max")
            times = accessor(s["input"])
            if times and any(times[k][0] >= times[k + 1][0] for k in range(len(times) - 1)):
                out.append(w + "/input: times that do not increase")
            if a_in.get("count") != doc["accessors"][s["output"]].get("count"):
                out.append(w + ": input and output counts differ")
        for j, c in enumerate(anim.get("channels", [])):
            w = "/animations/%d/channels/%d" % (i, j)
            if not isinstance(c.get("sampler"), int) or not 0 <= c["sampler"] < len(samplers):
                out.append(w + "/sampler: not one of the animation's samplers")
            index_ok(w + "/target/node", c.get("target", {}).get("node"), "nodes")
    return out


def view_has_target(doc, accessor, target):
    views = doc.get("bufferViews", [])
    v = accessor.get("bufferView")
    return isinstance(v, int) and 0 <= v < len(views) and views[v].get("target") == target
