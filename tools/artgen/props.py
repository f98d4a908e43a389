"""Static models made of coloured boxes: one node, one mesh, one primitive per colour. Positions are
in metres in the game's axes (+Y up, +Z forward, +X right: glTF's with X mirrored, which the model
importer mirrors back); a model's origin is where it stands (the floor under its centre)."""
from glb import Glb, UINT, add_box, r6


class Prop:
    def __init__(self, name):
        self.name = name
        self.materials = []
        self.boxes = []

    @classmethod
    def coloured(cls, name, palette, *colours):
        """A prop with one material a colour, each named by its key in `palette`."""
        p = cls(name)
        for c in colours:
            p.material(c, palette[c])
        return p

    def material(self, name, rgba):
        if name not in [m[0] for m in self.materials]:
            self.materials.append((name, rgba))
        return self

    def box(self, centre, size, material, skip=()):
        """An axis-aligned box by its centre and full size; `skip` leaves out faces that can never
        be seen, as (axis, sign) pairs like (1, -1) for the bottom."""
        self.boxes.append((tuple(centre), tuple(size), [m[0] for m in self.materials].index(material), tuple(skip)))
        return self

    def slab(self, lo, hi, material, skip=()):
        """An axis-aligned box by its lowest and highest corners."""
        c = [(lo[i] + hi[i]) / 2 for i in range(3)]
        s = [hi[i] - lo[i] for i in range(3)]
        return self.box(c, s, material, skip)

    def write(self):
        g = Glb()
        for name, rgba in self.materials:
            g.add("materials", {"name": name, "pbrMetallicRoughness": {
                "baseColorFactor": [r6(c) for c in rgba], "metallicFactor": 0.0, "roughnessFactor": 0.9}})
        prims = []
        for mat in range(len(self.materials)):
            boxes = [b for b in self.boxes if b[2] == mat]
            if not boxes:
                continue
            pos, nrm, idx = [], [], []
            for centre, size, _, skip in boxes:
                # The game's space is glTF's with X mirrored; the importer mirrors it back.
                c = (-centre[0], centre[1], centre[2])
                add_box(pos, nrm, idx, c, size, skip)
            prims.append({"attributes": {"POSITION": g.accessor(pos, "VEC3", 3, minmax=True),
                                         "NORMAL": g.accessor(nrm, "VEC3", 3)},
                          "indices": g.accessor(idx, "SCALAR", 1, UINT), "material": mat})
        mesh = g.add("meshes", {"name": self.name, "primitives": prims})
        top = g.add("nodes", {"name": self.name, "mesh": mesh})
        g.doc["scenes"] = [{"nodes": [top]}]
        g.doc["scene"] = 0
        return g.bytes()
