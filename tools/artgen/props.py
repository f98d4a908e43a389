"""Static models made of boxes: one node, one mesh, one primitive per material. Positions are in
metres in the game's axes (+Y up, +Z forward, +X right: glTF's with X mirrored, which the model
importer mirrors back); a model's origin is where it stands (the floor under its centre).

What a model holds, primitive by primitive: POSITION, NORMAL, COLOR_0 (the baked ambient
occlusion, grey, white where nothing is near; VEC4 of normalised unsigned bytes) and, where its
material has a texture, TEXCOORD_0 (world-scaled box mapping: one repeat per the texture's size in
metres). A textured material's baseColorTexture is a shared PNG in content/textures/, named by a
relative URI; its baseColorFactor is the colour divided by the texture's mean, so the surface keeps
its colour on average."""
import geom
import textures
from glb import UBYTE, UINT, USHORT, Glb, r6

# Rounded boxes: the edge radius, at most this, and at most this part of the box's thinnest side;
# boxes too thin for a visible rounding keep sharp edges.
BEVEL = 0.02
BEVEL_PART = 0.22
BEVEL_MIN = 0.005

# Where a model in content/models/house/ finds content/textures/.
TEXTURE_DIR = "../../textures/"


def _srgb_to_linear():
    out = []
    for i in range(256):
        c = i / 255.0
        v = c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
        out.append(float("%.6f" % v))
    return out


_LINEAR = _srgb_to_linear()


def texture_mean(name):
    """The mean of a texture's values in linear light (what the renderer multiplies by)."""
    if name not in _MEANS:
        pixels = textures.pixels(name)
        _MEANS[name] = sum(_LINEAR[b] for b in pixels) / len(pixels)
    return _MEANS[name]


_MEANS = {}


class Prop:
    def __init__(self, name, bevel=False, ao_reach=geom.AO_REACH, ao_split=True):
        self.name = name
        self.ao_split = ao_split  # large faces cut so the occlusion near their edges shows
        self.materials = []  # (name, rgba, texture or None)
        self.boxes = []  # (lo, hi, material index, skip, rounding radius)
        self.bevel = bevel
        self.ao_reach = ao_reach

    @classmethod
    def coloured(cls, name, palette, *colours, textures=None, bevel=False):
        """A prop with one material a colour, each named by its key in `palette`; a name like
        "fabric:blue" is the palette's blue with the texture "fabric", a plain name takes the
        texture `textures` gives it, if any."""
        p = cls(name, bevel)
        for c in colours:
            p.material(c, *lookup(c, palette, textures or {}))
        return p

    def material(self, name, rgba, texture=None):
        if name not in [m[0] for m in self.materials]:
            self.materials.append((name, tuple(rgba), texture))
        return self

    def box(self, centre, size, material, skip=(), radius=None):
        """An axis-aligned box by its centre and full size; `skip` leaves out faces that can never
        be seen, as (axis, sign) pairs like (1, -1) for the bottom. Rounded props round its edges
        unless `radius` says otherwise."""
        lo = tuple(r6(centre[i] - size[i] / 2) for i in range(3))
        hi = tuple(r6(centre[i] + size[i] / 2) for i in range(3))
        if radius is None:
            radius = 0.0
            if self.bevel:
                radius = min(BEVEL, BEVEL_PART * min(hi[i] - lo[i] for i in range(3)))
                radius = r6(radius) if radius >= BEVEL_MIN else 0.0
        self.boxes.append((lo, hi, [m[0] for m in self.materials].index(material), tuple(skip), radius))
        return self

    def slab(self, lo, hi, material, skip=(), radius=None):
        """An axis-aligned box by its lowest and highest corners."""
        c = [(lo[i] + hi[i]) / 2 for i in range(3)]
        s = [hi[i] - lo[i] for i in range(3)]
        return self.box(c, s, material, skip, radius)

    def opaque(self, mat):
        return self.materials[mat][1][3] >= 1

    def geo(self):
        """The model's boxes for hiding faces and occluding light, made once: a world of several
        models (geom.Grid) holds these very objects."""
        if getattr(self, "_geo", None) is None or len(self._geo) != len(self.boxes):
            self._geo = [geom.Box(b[0], b[1], self.opaque(b[2]), (id(self), b[2]), b[4], i, b[3])
                         for i, b in enumerate(self.boxes)]
        return self._geo

    def write(self, world=None):
        """The model as .glb bytes. `world` (a geom.Grid of the geo() boxes of this model and the
        static ones around it) is what hides faces and occludes light; alone, the model is its own
        world."""
        own = self.geo()
        if world is None:
            world = geom.Grid(own)
        faces = geom.visible_faces(own, world)
        surfaces = [geom.Surface() for _ in self.materials]
        for f in faces:
            geom.flat_quads(f, surfaces[self.boxes[f.box.index][2]], self.ao_split)
        taken = {}
        for i, b in enumerate(own):
            if b.radius > 0:
                for axis in range(3):
                    for sign in (-1, 1):
                        if (axis, sign) not in self.boxes[i][3]:
                            geom.rounded_border(b, axis, sign, surfaces[self.boxes[i][2]], taken)

        g = Glb()
        images = {}
        for name, rgba, tex in self.materials:
            pbr = {"baseColorFactor": [r6(c) for c in rgba], "metallicFactor": 0.0, "roughnessFactor": 0.9}
            if tex:
                if tex not in images:
                    if "samplers" not in g.doc:
                        # Linear filtering with mipmaps, repeating both ways.
                        g.add("samplers", {"magFilter": 9729, "minFilter": 9987, "wrapS": 10497, "wrapT": 10497})
                    img = g.add("images", {"uri": TEXTURE_DIR + tex + ".png", "mimeType": "image/png"})
                    images[tex] = g.add("textures", {"sampler": 0, "source": img})
                mean = texture_mean(tex)
                pbr["baseColorFactor"] = [r6(min(1.0, c / mean)) for c in rgba[:3]] + [r6(rgba[3])]
                pbr["baseColorTexture"] = {"index": images[tex], "texCoord": 0}
            g.add("materials", {"name": name, "pbrMetallicRoughness": pbr})

        ao_cache = {}
        prims = []
        for mat, surface in enumerate(surfaces):
            if not surface.quads:
                continue
            tex = self.materials[mat][2]
            metres = textures.TEXTURES[tex][1] if tex else 1.0
            verts, index = [], {}
            tris = []
            for corners, outward, axis, box in surface.quads:
                ta, tb = (axis + 1) % 3, (axis + 2) % 3
                # The texture's u runs along the box's longer side on this face (wood grain).
                if box.hi[tb] - box.lo[tb] > box.hi[ta] - box.lo[ta] + geom.EPS:
                    ta, tb = tb, ta
                ids = []
                for pos, nrm in corners:
                    key_ao = (pos, nrm)
                    if key_ao not in ao_cache:
                        ao_cache[key_ao] = geom.occlusion(pos, nrm, world, self.ao_reach)
                    ao = int(ao_cache[key_ao] * 255 + 0.5)
                    # The game's space is glTF's with X mirrored; the importer mirrors it back.
                    p = (r6(-pos[0]), r6(pos[1]), r6(pos[2]))
                    n = (r6(-nrm[0]), r6(nrm[1]), r6(nrm[2]))
                    uv = (r6(pos[ta] / metres), r6(pos[tb] / metres)) if tex else None
                    key = (p, n, uv, ao)
                    if key not in index:
                        index[key] = len(verts)
                        verts.append(key)
                    ids.append(index[key])
                # Anticlockwise seen from outside in glTF's space, whichever way the mirror turned it.
                a, b, c = (verts[ids[k]][0] for k in range(3))
                e1 = [b[k] - a[k] for k in range(3)]
                e2 = [c[k] - a[k] for k in range(3)]
                cross = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
                out = (-outward[0], outward[1], outward[2])
                if cross[0] * out[0] + cross[1] * out[1] + cross[2] * out[2] < 0:
                    ids = [ids[0], ids[3], ids[2], ids[1]]
                for t in ((ids[0], ids[1], ids[2]), (ids[0], ids[2], ids[3])):
                    if len(set(t)) == 3:
                        tris += t
            if not tris:
                continue
            attrs = {"POSITION": g.accessor([x for v in verts for x in v[0]], "VEC3", 3, minmax=True),
                     "NORMAL": g.accessor([x for v in verts for x in v[1]], "VEC3", 3)}
            if tex:
                attrs["TEXCOORD_0"] = g.accessor([x for v in verts for x in v[2]], "VEC2", 2)
            attrs["COLOR_0"] = g.accessor([x for v in verts for x in (v[3], v[3], v[3], 255)], "VEC4", 4, UBYTE,
                                          normalized=True)
            itype = USHORT if len(verts) < 65535 else UINT
            prims.append({"attributes": attrs, "indices": g.accessor(tris, "SCALAR", 1, itype), "material": mat})
        mesh = g.add("meshes", {"name": self.name, "primitives": prims})
        top = g.add("nodes", {"name": self.name, "mesh": mesh})
        g.doc["scenes"] = [{"nodes": [top]}]
        g.doc["scene"] = 0
        return g.bytes()


def lookup(name, palette, texture_of):
    """A material's colour and texture by its name (see Prop.coloured)."""
    if ":" in name:
        tex, colour = name.split(":", 1)
        return palette[colour], tex
    return palette[name], texture_of.get(name)
