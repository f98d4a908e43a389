"""Skinned low-poly models from short descriptions: boxes bound to joints, colours, keyframed clips."""
import math

from glb import FLOAT, UINT, USHORT, Glb, add_box, r6


def quat(x_deg=0.0, y_deg=0.0, z_deg=0.0):
    """Rotation about X, then Y, then Z (degrees), as (x, y, z, w)."""
    def axis(a, deg):
        h = math.radians(deg) / 2
        s = math.sin(h)
        return (s if a == 0 else 0.0, s if a == 1 else 0.0, s if a == 2 else 0.0, math.cos(h))

    def mul(p, q):
        px, py, pz, pw = p
        qx, qy, qz, qw = q
        return (pw * qx + px * qw + py * qz - pz * qy, pw * qy - px * qz + py * qw + pz * qx,
                pw * qz + px * qy - py * qx + pz * qw, pw * qw - px * qx - py * qy - pz * qz)

    return mul(axis(2, z_deg), mul(axis(1, y_deg), axis(0, x_deg)))


class Joint:
    def __init__(self, name, parent, offset):
        self.name, self.parent, self.offset = name, parent, offset
        self.world = offset if parent is None else tuple(a + b for a, b in zip(parent.world, offset))


class Model:
    """A skeleton of joints at rest (no rest rotations), boxes bound to joints, and clips."""

    def __init__(self, name):
        self.name = name
        self.joints = []
        self.boxes = []  # (joint, centre relative to the joint, size, material)
        self.materials = []  # (name, rgba)
        self.clips = []

    def joint(self, name, parent, offset):
        j = Joint(name, parent and self.find(parent), offset)
        self.joints.append(j)
        return j

    def find(self, name):
        return next(j for j in self.joints if j.name == name)

    def material(self, name, rgba):
        self.materials.append((name, rgba))

    def box(self, joint, centre, size, material):
        self.boxes.append((self.find(joint), centre, size, [m[0] for m in self.materials].index(material)))

    def clip(self, name, length, keys, loop=True):
        """keys: {joint: {"r": [(t, (x, y, z) degrees)], "t": [(t, (dx, dy, dz) from rest)]}}."""
        self.clips.append((name, length, keys, loop))

    def write(self):
        g = Glb()
        index = {j.name: i for i, j in enumerate(self.joints)}
        for j in self.joints:
            node = {"name": j.name}
            if any(r6(v) for v in j.offset):
                node["translation"] = [r6(v) for v in j.offset]
            kids = [index[k.name] for k in self.joints if k.parent is j]
            if kids:
                node["children"] = kids
            g.add("nodes", node)
        for name, rgba in self.materials:
            g.add("materials", {"name": name, "pbrMetallicRoughness": {
                "baseColorFactor": [r6(c) for c in rgba], "metallicFactor": 0.0, "roughnessFactor": 0.9}})
        prims = []
        for mat in range(len(self.materials)):
            boxes = [b for b in self.boxes if b[3] == mat]
            if not boxes:
                continue
            pos, nrm, jnt, wgt, idx = [], [], [], [], []
            for joint, centre, size, _ in boxes:
                c = [joint.world[i] + centre[i] for i in range(3)]
                corners = add_box(pos, nrm, idx, c, size)
                jnt += [index[joint.name], 0, 0, 0] * corners
                wgt += [1.0, 0.0, 0.0, 0.0] * corners
            prims.append({"attributes": {"POSITION": g.accessor(pos, "VEC3", 3, minmax=True),
                                         "NORMAL": g.accessor(nrm, "VEC3", 3),
                                         "JOINTS_0": g.accessor(jnt, "VEC4", 4, USHORT),
                                         "WEIGHTS_0": g.accessor(wgt, "VEC4", 4)},
                          "indices": g.accessor(idx, "SCALAR", 1, UINT), "material": mat})
        mesh = g.add("meshes", {"name": self.name, "primitives": prims})
        binds = []
        for j in self.joints:
            x, y, z = j.world
            binds += [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, r6(-x), r6(-y), r6(-z), 1]
        skin = g.add("skins", {"joints": list(range(len(self.joints))), "skeleton": 0,
                               "inverseBindMatrices": g.accessor([float(b) for b in binds], "MAT4", 16)})
        body = g.add("nodes", {"name": "Body", "mesh": mesh, "skin": skin})
        top = g.add("nodes", {"name": self.name, "children": [0, body]})
        g.doc["scenes"] = [{"nodes": [top]}]
        g.doc["scene"] = 0
        for name, length, keys, loop in self.clips:
            anim = {"name": name, "samplers": [], "channels": []}
            for jname in sorted(keys):
                j = self.find(jname)
                for path, tracks in sorted(keys[jname].items()):
                    times = [r6(t * length) for t, _ in tracks]
                    values = []
                    for _, v in tracks:
                        if path == "r":
                            values += [r6(c) for c in quat(*v)]
                        else:
                            values += [r6(j.offset[i] + v[i]) for i in range(3)]
                    anim["samplers"].append({"input": g.accessor(times, "SCALAR", 1, minmax=True),
                                             "output": g.accessor(values, "VEC4" if path == "r" else "VEC3",
                                                                  4 if path == "r" else 3),
                                             "interpolation": "LINEAR"})
                    anim["channels"].append({"sampler": len(anim["samplers"]) - 1,
                                             "target": {"node": index[jname],
                                                        "path": "rotation" if path == "r" else "translation"}})
            g.add("animations", anim)
        return g.bytes()
