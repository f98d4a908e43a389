"""Checks on what the art tool has written under content/ (the reproducibility check keeps those
files what the tool makes) and on the checkers themselves.

    python3 -m unittest discover -s tools/artgen -p "test_*.py"
"""
import glob
import json
import os
import shutil
import struct
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gltf_check  # noqa: E402
import overlap  # noqa: E402
import png  # noqa: E402
import textures  # noqa: E402
from props import Prop  # noqa: E402

CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "content"))


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def models():
    return sorted(glob.glob(os.path.join(CONTENT, "models", "**", "*.glb"), recursive=True))


def is_static(path):
    """The house's still models: everything under models/house/ but the toys and the loose parts
    (doors, drawers, items and alternative skins), which move or stand in each other's place."""
    return is_house(path) and not os.path.basename(path).startswith(("toy", "loose_"))


def is_house(path):
    """The models of boxes the house is built from (the rest are the skinned characters)."""
    return os.sep + "house" + os.sep in path


def split(data):
    jlen = struct.unpack("<I", data[12:16])[0]
    return json.loads(data[20:20 + jlen]), data[20 + jlen + 8:]


def join(doc, binary):
    text = json.dumps(doc, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    binary += b"\0" * (-len(binary) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    return (b"glTF" + struct.pack("<II", 2, total) + struct.pack("<I", len(text)) + b"JSON" + text +
            struct.pack("<I", len(binary)) + b"BIN\0" + binary)


def attribute(path, prim, name):
    doc, binary = split(read(path))
    a = doc["accessors"][prim["attributes"][name]]
    v = doc["bufferViews"][a["bufferView"]]
    fmt = {5121: "B", 5126: "f"}[a["componentType"]]
    width = {"VEC2": 2, "VEC3": 3, "VEC4": 4}[a["type"]]
    size = struct.calcsize(fmt)
    flat = struct.unpack("<%d%s" % (a["count"] * width, fmt), binary[v["byteOffset"]:v["byteOffset"] + a["count"] * width * size])
    return [flat[k:k + width] for k in range(0, len(flat), width)]


class Validator(unittest.TestCase):
    def test_every_model_passes(self):
        self.assertTrue(models())
        for path in models():
            with self.subTest(model=os.path.relpath(path, CONTENT)):
                self.assertEqual(gltf_check.errors(path, CONTENT), [])

    def test_every_texture_and_sprite_is_a_sound_png(self):
        files = sorted(glob.glob(os.path.join(CONTENT, "textures", "*.png")) +
                       glob.glob(os.path.join(CONTENT, "sprites", "*.png")))
        self.assertGreaterEqual(len([f for f in files if "textures" in f]), len(textures.TEXTURES))
        for path in files:
            with self.subTest(png=os.path.relpath(path, CONTENT)):
                self.assertEqual(gltf_check.png_errors(read(path)), [])

    def test_catches_each_kind_of_fault(self):
        """Each fault, made in a copy of a real model, is reported (and the copy is sound before)."""
        source = os.path.join(CONTENT, "models", "house", "floor_kitchen.glb")
        doc0, bin0 = split(read(source))
        prim = doc0["meshes"][0]["primitives"][0]

        def bad_max(d, b):
            d["accessors"][prim["attributes"]["POSITION"]]["max"][1] += 0.5
            return d, b

        def bad_index(d, b):
            a = d["accessors"][prim["indices"]]
            v = d["bufferViews"][a["bufferView"]]
            b = bytearray(b)
            b[v["byteOffset"]:v["byteOffset"] + 2] = struct.pack("<H", 60000)
            return d, bytes(b)

        def bad_normal(d, b):
            a = d["accessors"][prim["attributes"]["NORMAL"]]
            v = d["bufferViews"][a["bufferView"]]
            b = bytearray(b)
            b[v["byteOffset"]:v["byteOffset"] + 4] = struct.pack("<f", 0.5)
            return d, bytes(b)

        def bad_view(d, b):
            d["bufferViews"][-1]["byteLength"] += 4096
            return d, b

        def bad_material(d, b):
            d["meshes"][0]["primitives"][0]["material"] = 7
            return d, b

        def missing_image(d, b):
            d["images"][0]["uri"] = "../../textures/nothing.png"
            return d, b

        def no_texcoord(d, b):
            del d["meshes"][0]["primitives"][0]["attributes"]["TEXCOORD_0"]
            return d, b

        def bad_colour_type(d, b):
            d["accessors"][prim["attributes"]["COLOR_0"]]["normalized"] = False
            return d, b

        cases = [("POSITION max", bad_max, "/max"), ("index", bad_index, "index past"),
                 ("normal", bad_normal, "NORMAL"), ("view", bad_view, "past the end"),
                 ("material", bad_material, "/material"), ("image", missing_image, "no file"),
                 ("texcoord", no_texcoord, "TEXCOORD_0"), ("colour", bad_colour_type, "COLOR_0")]
        work = tempfile.mkdtemp()
        try:
            folder = os.path.join(work, "models", "house")
            os.makedirs(folder)
            shutil.copytree(os.path.join(CONTENT, "textures"), os.path.join(work, "textures"))
            path = os.path.join(folder, "m.glb")
            write(path, join(doc0, bin0))
            self.assertEqual(gltf_check.errors(path, work), [])
            for name, spoil, expected in cases:
                with self.subTest(fault=name):
                    d, b = spoil(json.loads(json.dumps(doc0)), bin0)
                    write(path, join(d, b))
                    found = gltf_check.errors(path, work)
                    self.assertTrue(any(expected in e for e in found), found)
            good = read(os.path.join(CONTENT, "textures", "tiles.png"))
            broken = bytearray(good)
            broken[40] ^= 0xFF
            self.assertTrue(gltf_check.png_errors(bytes(broken)))
            self.assertTrue(gltf_check.png_errors(good[:-12]))
        finally:
            shutil.rmtree(work)


class NoSharedPlanes(unittest.TestCase):
    def test_no_model_has_faces_sharing_a_plane(self):
        """The house's models have no overlapping faces in one plane either way; the skinned
        characters, whose boxes meet back to back at their joints (one of such a pair is always
        culled, and bending opens them), none facing the same way."""
        for path in models():
            with self.subTest(model=os.path.relpath(path, CONTENT)):
                found = overlap.coplanar_overlaps(overlap.triangles(path), 3, same_facing_only=not is_house(path))
                self.assertEqual(found, [])

    def test_the_house_as_laid_out_has_none(self):
        """The house's still models stand together at the origin: none may overlap another."""
        tris = []
        for path in models():
            if is_static(path):
                tris += overlap.triangles(path)
        self.assertGreater(len(tris), 10000)
        found = overlap.coplanar_overlaps(tris, 3)
        self.assertEqual(found, [], [[tris[i] for i in pair] for pair in found])

    def test_finder_sees_a_shared_plane_and_lets_neighbours_be(self):
        square = [((0, 0, 0), (1, 0, 0), (1, 0, 1)), ((0, 0, 0), (1, 0, 1), (0, 0, 1))]
        cases = [
            ("same square twice", square + square, True, True),
            ("overlapping by half", square + [tuple((x + 0.5, y, z) for x, y, z in t) for t in square], True, True),
            ("side by side", square + [tuple((x + 1, y, z) for x, y, z in t) for t in square], False, False),
            ("a millimetre above", square + [tuple((x, y + 0.001, z) for x, y, z in t) for t in square], False, False),
            ("back to back", square + [(t[0], t[2], t[1]) for t in square], True, False),
        ]
        for name, tris, any_facing, same_facing in cases:
            with self.subTest(case=name):
                self.assertEqual(bool(overlap.coplanar_overlaps(tris)), any_facing)
                self.assertEqual(bool(overlap.coplanar_overlaps(tris, same_facing_only=True)), same_facing)

    def test_tool_drops_what_two_boxes_share(self):
        """Boxes stacked flush, side by side in one plane, or one through another: what the tool
        writes of them has no shared planes."""
        p = Prop("Stack", bevel=True)
        p.material("a", (0.5, 0.5, 0.5, 1), "wood")
        p.slab((0, 0, 0), (1, 0.5, 1), "a")
        p.slab((0, 0.5, 0), (1, 1, 1), "a")  # flush on top, same footprint and rounding
        p.slab((0.2, 0.2, -0.1), (0.8, 0.8, 1.1), "a")  # through both
        p.slab((1, 0, 0), (1.5, 0.5, 1), "a")  # beside, sharing the top and bottom planes
        work = tempfile.mkdtemp()
        try:
            path = os.path.join(work, "stack.glb")
            write(path, p.write())
            self.assertEqual(overlap.coplanar_overlaps(overlap.triangles(path)), [])
        finally:
            shutil.rmtree(work)


class Surfaces(unittest.TestCase):
    def test_deflate_round_trips(self):
        for data in (b"", b"x", b"ab" * 5000, bytes(range(256)) * 200, bytes((i * 7919) % 251 for i in range(70000))):
            with self.subTest(size=len(data)):
                self.assertEqual(zlib.decompress(png.deflate(data)), data)

    def test_textures_tile(self):
        """Across each texture's wrap the step between neighbouring pixels is no larger than
        inside it: the repeat leaves no seam."""
        for name, (size, _, _) in sorted(textures.TEXTURES.items()):
            with self.subTest(texture=name):
                px = textures.pixels(name)

                def step(a, b):
                    return sum(abs(px[a(k)] - px[b(k)]) for k in range(size)) / size

                inner = max(step(lambda k, c=c: k * size + c, lambda k, c=c: k * size + c + 1) for c in range(size - 1))
                seam = step(lambda k: k * size + size - 1, lambda k: k * size)
                inner_v = max(step(lambda k, r=r: r * size + k, lambda k, r=r: (r + 1) * size + k) for r in range(size - 1))
                seam_v = step(lambda k: (size - 1) * size + k, lambda k: k)
                self.assertLessEqual(seam, inner)
                self.assertLessEqual(seam_v, inner_v)

    def test_still_models_carry_occlusion_and_textures(self):
        for path in models():
            if not is_static(path):
                continue
            doc, _ = split(read(path))
            for prim in doc["meshes"][0]["primitives"]:
                mat = doc["materials"][prim["material"]]
                with self.subTest(model=os.path.basename(path), material=mat["name"]):
                    self.assertIn("COLOR_0", prim["attributes"])
                    textured = "baseColorTexture" in mat["pbrMetallicRoughness"]
                    self.assertEqual("TEXCOORD_0" in prim["attributes"], textured)
                    if textured:
                        uri = doc["images"][doc["textures"][mat["pbrMetallicRoughness"]["baseColorTexture"]["index"]]["source"]]["uri"]
                        self.assertTrue(uri.startswith("../../textures/"), uri)
        for floor in ("floor_kitchen", "floor_livingroom", "ground"):
            with self.subTest(textured=floor):
                doc, _ = split(read(os.path.join(CONTENT, "models", "house", floor + ".glb")))
                self.assertIn("images", doc)

    def test_corners_read_darker_than_open_floor(self):
        """The living room's floor: white in the open, darker where it meets a wall."""
        path = os.path.join(CONTENT, "models", "house", "floor_livingroom.glb")
        doc, _ = split(read(path))
        prim = doc["meshes"][0]["primitives"][0]
        pos = attribute(path, prim, "POSITION")
        ao = attribute(path, prim, "COLOR_0")
        # glTF's x is the game's mirrored; the room runs from x = -1 to 6 and z = 0.5 to 5, with
        # open floor between the shelf, the piano and the sofa.
        by_place = {(round(-p[0], 2), round(p[2], 2)): a[0] for p, a in zip(pos, ao)}
        open_floor = [a for (x, z), a in by_place.items() if 0.2 < x < 1.6 and 1.5 < z < 3.3]
        corner = [a for (x, z), a in by_place.items() if x > 5.9 and z > 4.9]
        self.assertTrue(open_floor and corner)
        self.assertGreaterEqual(min(open_floor), 250)
        self.assertLess(max(corner), 200)

    def test_furniture_has_rounded_edges(self):
        """Normals other than the six axes: the edges of the kitchen's furniture are rounded."""
        path = os.path.join(CONTENT, "models", "house", "furnishings_kitchen.glb")
        doc, _ = split(read(path))
        slanted = 0
        for prim in doc["meshes"][0]["primitives"]:
            for n in attribute(path, prim, "NORMAL"):
                if sum(1 for x in n if abs(x) > 1e-3) > 1:
                    slanted += 1
        self.assertGreater(slanted, 1000)


if __name__ == "__main__":
    unittest.main()
