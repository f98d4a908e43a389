"""The family's house, its garden with beds and pool, and the neighbours' yard behind a fence: the
models (walls, floors, roof, fences, pool, furniture) and the template content/house/House.json
that places them with their colliders, the registry and every point characters use.

Axes: +X east, +Y up, +Z north; a yaw of 0 faces +Z, 90 faces +X. The floor of the house and the
ground are at height 0. The ground floor (12 x 10 m): kitchen (north-west), living room
(north-east), a corridor across, bathroom, baby room and bedroom (south). The garden lies north of
the house, the pets' corner west of it, the neighbours' yard east of the fence at x = 10.
"""
import json

import animals
import furniture as F
import geom
from props import Prop

WALL_H = 2.7
DOOR_H = 2.1
WIDE_H = 2.3
OUTER_T = 0.2
INNER_T = 0.12
DOOR_W = 1.3
WALL_CHUNK = 3.0

HOUSE = (-6.0, -5.0, 6.0, 5.0)  # x0, z0, x1, z1 of the outer walls' centre lines
POOL = (2.5, 9.5, 7.5, 15.5)  # inner edges
POOL_DEPTH = 1.3
GROUND = (-12.5, -9.5, 24.5, 19.5)
FENCE_X = 10.0  # between our garden and the neighbours' yard
GATE = (1.8, 3.2)  # the gap in it, along z
NEIGHBOUR_HOUSE = (16.0, -3.0, 23.0, 7.0)

ROOMS = {  # name: (x0, z0, x1, z1), floor colour
    "Kitchen": ((-6, 0.5, -1, 5), (0.86, 0.86, 0.8, 1)),
    "LivingRoom": ((-1, 0.5, 6, 5), (0.72, 0.55, 0.36, 1)),
    "Corridor": ((-6, -1, 6, 0.5), (0.66, 0.5, 0.33, 1)),
    "Bathroom": ((-6, -5, -2.5, -1), (0.68, 0.84, 0.9, 1)),
    "BabyRoom": ((-2.5, -5, 1.5, -1), (0.93, 0.8, 0.84, 1)),
    "Bedroom": ((1.5, -5, 6, -1), (0.8, 0.7, 0.55, 1)),
}

# (axis the wall runs along, its fixed coordinate, from, to, thickness, outside sign or 0 for an
# inner wall, openings as (centre, width, kind[, sill])). Kinds: door, wide, window.
WALLS = [
    ("x", 5.0, -6.1, 6.1, OUTER_T, 1, [(-4.3, 1.4, "window", 1.1), (1.2, 1.6, "window", 0.9), (3.9, DOOR_W, "door")]),
    ("x", -5.0, -6.1, 6.1, OUTER_T, -1, [(-5.3, 0.8, "window", 1.5), (-0.5, 1.4, "window", 0.9),
                                          (3.75, 1.4, "window", 0.9)]),
    ("z", -6.0, -4.9, 4.9, OUTER_T, -1, [(2.7, 1.4, "window", 0.9)]),
    ("z", 6.0, -4.9, 4.9, OUTER_T, 1, [(-0.25, DOOR_W, "door"), (-3.3, 1.2, "window", 0.9)]),
    ("x", 0.5, -5.9, 5.9, INNER_T, 0, [(-2.0, DOOR_W, "door"), (1.6, 2.8, "wide")]),
    ("x", -1.0, -5.9, 5.9, INNER_T, 0, [(-4.0, DOOR_W, "door"), (-0.5, DOOR_W, "door"), (3.0, DOOR_W, "door")]),
    ("z", -1.0, 0.5, 4.9, INNER_T, 0, [(2.9, 1.6, "wide")]),
    ("z", -2.5, -4.9, -1.0, INNER_T, 0, []),
    ("z", 1.5, -4.9, -1.0, INNER_T, 0, []),
]

COL = {
    "wall": (0.94, 0.9, 0.83, 1), "facade": (0.86, 0.62, 0.48, 1), "trim": (0.97, 0.97, 0.95, 1),
    "glass": (0.7, 0.86, 0.96, 0.3), "door": (0.55, 0.38, 0.24, 1), "ceiling": (0.97, 0.96, 0.93, 1),
    "roof": (0.56, 0.3, 0.25, 1), "grass": (0.42, 0.64, 0.32, 1), "paving": (0.74, 0.71, 0.66, 1),
    "pool_tile": (0.52, 0.78, 0.88, 1), "water": (0.28, 0.62, 0.92, 0.55), "fence": (0.76, 0.62, 0.44, 1),
    "fence_post": (0.55, 0.42, 0.28, 1), "neighbour": (0.78, 0.78, 0.66, 1),
}


# The textures the house's surfaces take.
COL_TEXTURE = {
    "wall": "plaster", "facade": "plaster", "ceiling": "plaster", "neighbour": "plaster", "roof": "plaster",
    "door": "wood", "fence": "wood", "fence_post": "wood", "grass": "grass", "paving": "tiles", "pool_tile": "tiles",
}
FLOOR_TEXTURE = {"Kitchen": "tiles", "LivingRoom": "wood_floor", "Corridor": "wood_floor", "Bathroom": "tiles",
                 "BabyRoom": "fabric", "Bedroom": "wood_floor"}


def structure(name, *colours):
    return Prop.coloured(name, COL, *colours, textures=COL_TEXTURE)


def wall_pieces(axis, fixed, a, b, t, outside, openings):
    """The wall's boxes as (lo, hi, colour) in world space, plus glass, frames and door leaves."""
    out = []

    def put(u0, u1, y0, y1, colour, t0=-t / 2, t1=t / 2):
        if u1 - u0 < 1e-4 or y1 - y0 < 1e-4:
            return
        if axis == "x":
            out.append(((u0, y0, fixed + t0), (u1, y1, fixed + t1), colour))
        else:
            out.append(((fixed + t0, y0, u0), (fixed + t1, y1, u1), colour))

    def solid(u0, u1, y0, y1):
        if outside:
            # Painted inside, rendered outside: the outer face is a thin skin of its own colour.
            skin = 0.03
            if outside > 0:
                put(u0, u1, y0, y1, "wall", -t / 2, t / 2 - skin)
                put(u0, u1, y0, y1, "facade", t / 2 - skin, t / 2)
            else:
                put(u0, u1, y0, y1, "facade", -t / 2, -t / 2 + skin)
                put(u0, u1, y0, y1, "wall", -t / 2 + skin, t / 2)
        else:
            put(u0, u1, y0, y1, "wall")

    u = a
    for centre, width, kind, *rest in sorted(openings):
        o0, o1 = centre - width / 2, centre + width / 2
        solid(u, o0, 0, WALL_H)
        top = {"door": DOOR_H, "wide": WIDE_H, "window": 2.1}[kind]
        sill = rest[0] if kind == "window" else 0
        solid(o0, o1, top, WALL_H)
        if sill:
            solid(o0, o1, 0, sill)
            put(o0, o1, sill + 0.02, top, "glass", -0.01, 0.01)
        f = 0.05
        put(o0 - f, o0, sill, top + f, "trim", -t / 2 - 0.015, t / 2 + 0.015)
        put(o1, o1 + f, sill, top + f, "trim", -t / 2 - 0.015, t / 2 + 0.015)
        put(o0 - f, o1 + f, top, top + f, "trim", -t / 2 - 0.015, t / 2 + 0.015)
        if sill:
            # The sill board stands above the cut of the wall under it, so their tops never share a plane.
            put(o0 - f, o1 + f, sill - 0.02, sill + 0.02, "trim", -t / 2 - 0.04, t / 2 + 0.04)
        u = o1
    solid(u, b, 0, WALL_H)
    return out


def glass_collider(piece):
    return piece[2] == "glass"


def subtract(rect, holes):
    """The rectangle less the holes, as rectangles (x0, z0, x1, z1)."""
    x0, z0, x1, z1 = rect
    xs = sorted({x0, x1} | {h[i] for h in holes for i in (0, 2) if x0 < h[i] < x1})
    out = []
    for xa, xb in zip(xs, xs[1:]):
        cuts = sorted((h[1], h[3]) for h in holes if h[0] <= xa and h[2] >= xb)
        z = z0
        for c0, c1 in cuts:
            if c0 > z:
                out.append((xa, z, xb, c0))
            z = max(z, c1)
        if z < z1:
            out.append((xa, z, xb, z1))
    return out


def fence_pieces(p, colliders, x0, z0, x1, z1, height, gaps=()):
    """A board fence along one axis-aligned line, posts every 2 m, leaving the gaps open."""
    along_x = z0 == z1
    a, b = (x0, x1) if along_x else (z0, z1)
    spans, u = [], a
    for g0, g1 in sorted(gaps):
        spans.append((u, g0))
        u = g1
    spans.append((u, b))

    def box(u0, u1, y0, y1, t, colour):
        if along_x:
            lo, hi = (u0, y0, z0 - t / 2), (u1, y1, z0 + t / 2)
        else:
            lo, hi = (x0 - t / 2, y0, u0), (x0 + t / 2, y1, u1)
        p.slab(lo, hi, colour)
        return lo, hi

    for s0, s1 in spans:
        if s1 - s0 < 0.05:
            continue
        box(s0, s1, 0.05, height, 0.04, "fence")
        n = max(1, round((s1 - s0) / 2.0))
        for i in range(n + 1):
            c = s0 + (s1 - s0) * i / n
            box(c - 0.05, c + 0.05, 0, height + 0.08, 0.1, "fence_post")
        box(s0, s1, height * 0.3, height * 0.3 + 0.08, 0.08, "fence_post")
        box(s0, s1, height * 0.8, height * 0.8 + 0.08, 0.08, "fence_post")
        if along_x:
            colliders.append(((s0, 0, z0 - 0.06), (s1, height, z0 + 0.06)))
        else:
            colliders.append(((x0 - 0.06, 0, s0), (x0 + 0.06, height, s1)))


def structure_models():
    """The structural models in world space, each with its colliders (lo, hi) and their layer."""
    models = {}

    # The walls are drawn in pieces of a few metres, each its own object, so that the nearest are
    # drawn first and hide the rest from the shading; their colliders stay on one object.
    wall_cols = []
    for i, (axis, fixed, a, b, t, outside, openings) in enumerate(WALLS):
        chunks = {}
        for lo, hi, colour in wall_pieces(axis, fixed, a, b, t, outside, openings):
            u = (lo[0] + hi[0]) / 2 if axis == "x" else (lo[2] + hi[2]) / 2
            k = int((u - a) // WALL_CHUNK)
            if k not in chunks:
                chunks[k] = structure("HouseWalls%d_%d" % (i, k), "wall", "facade", "trim", "glass")
            # What stands on the floor has no underside: it is never seen, and pieces meeting under
            # a door frame would put two there in one plane.
            chunks[k].slab(lo, hi, colour, skip=[(1, -1)] if lo[1] == 0 else ())
            if colour in ("wall", "facade") or glass_collider((lo, hi, colour)):
                wall_cols.append((lo, hi))
        for k, p in sorted(chunks.items()):
            models["walls_%d_%d" % (i, k)] = (p, [], None)
    models["walls"] = (None, wall_cols, "Wall")

    # Floors and ceilings room by room, for the same reason as the walls.
    x0, z0, x1, z1 = HOUSE
    for name, (r, colour) in ROOMS.items():
        floor = Prop("Floor" + name)
        floor.material(name, colour, FLOOR_TEXTURE[name])
        floor.slab((r[0], -0.1, r[1]), (r[2], 0, r[3]), name, skip=[(1, -1)])
        models["floor_" + name.lower()] = (floor, [], None)
        ceiling = structure("Ceiling" + name, "ceiling")
        ceiling.slab((r[0], WALL_H, r[1]), (r[2], WALL_H + 0.15, r[3]), "ceiling", skip=[(1, 1)])
        models["ceiling_" + name.lower()] = (ceiling, [], None)
    models["floors"] = (None, [((x0 - 0.1, -0.3, z0 - 0.1), (x1 + 0.1, 0, z1 + 0.1))], "Ground")

    # The roof has no underside: only the ceilings are ever seen from below.
    roof = structure("HouseRoof", "roof", "trim")
    roof.slab((x0 - 0.5, WALL_H + 0.15, z0 - 0.5), (x1 + 0.5, WALL_H + 0.35, z1 + 0.5), "roof", skip=[(1, -1)])
    e, h0, h1 = 0.52, WALL_H + 0.1, WALL_H + 0.15
    for lo, hi in (((x0 - e, z0 - e), (x1 + e, z0 - 0.1)), ((x0 - e, z1 + 0.1), (x1 + e, z1 + e)),
                   ((x0 - e, z0 - 0.1), (x0 - 0.1, z1 + 0.1)), ((x1 + 0.1, z0 - 0.1), (x1 + e, z1 + 0.1))):
        roof.slab((lo[0], h0, lo[1]), (hi[0], h1, hi[1]), "trim")
    models["roof"] = (roof, [], None)

    ground = structure("Ground", "grass", "paving")
    ground_cols = []
    px0, pz0, px1, pz1 = POOL
    # The pool's rim stands in a hole of its own, so the grass never lies under its top.
    holes = [(x0 - 0.1, z0 - 0.1, x1 + 0.1, z1 + 0.1), (px0 - 0.2, pz0 - 0.2, px1 + 0.2, pz1 + 0.2)]
    for r in subtract(GROUND, holes):
        ground.slab((r[0], -0.3, r[1]), (r[2], 0, r[3]), "grass")
        ground_cols.append(((r[0], -0.3, r[1]), (r[2], 0, r[3])))
    # Paths: the back door's patio and walk to the pool, the front door's path to the gate.
    ground.slab((2.6, 0, 5.1), (5.2, 0.012, 7.0), "paving")
    for lo, hi in (((px0 - 0.6, pz0 - 0.6), (px1 + 0.6, pz0 - 0.2)), ((px0 - 0.6, pz1 + 0.2), (px1 + 0.6, pz1 + 0.6)),
                   ((px0 - 0.6, pz0 - 0.2), (px0 - 0.2, pz1 + 0.2)), ((px1 + 0.2, pz0 - 0.2), (px1 + 0.6, pz1 + 0.2))):
        ground.slab((lo[0], 0, lo[1]), (hi[0], 0.015, hi[1]), "paving")
    ground.slab((3.4, 0, 7.0), (4.4, 0.012, pz0 - 0.6), "paving")
    ground.slab((6.1, 0, -0.85), (7.5, 0.012, 0.35), "paving")
    ground.slab((7.5, 0, -0.85), (8.5, 0.012, 2.5), "paving")
    ground.slab((8.5, 0, 1.8), (FENCE_X + 1.5, 0.012, 3.2), "paving")
    models["ground"] = (ground, ground_cols, "Ground")

    pool = structure("Pool", "pool_tile", "water", "paving")
    pool_cols = []
    d, w = POOL_DEPTH, 0.2

    def pool_box(lo, hi, colour="pool_tile", collide=True):
        pool.slab(lo, hi, colour)
        if collide:
            pool_cols.append((lo, hi))

    pool_box((px0, -d - 0.1, pz0), (px1, -d, pz1))
    pool_box((px0 - w, -d - 0.1, pz0 - w), (px0, 0, pz1 + w))
    pool_box((px1, -d - 0.1, pz0 - w), (px1 + w, 0, pz1 + w))
    pool_box((px0, -d - 0.1, pz0 - w), (px1, 0, pz0))
    pool_box((px0, -d - 0.1, pz1), (px1, 0, pz1 + w))
    # Steps down in the south-east corner, each lower than a stride can climb.
    steps = 5
    rise = d / steps
    for k in range(1, steps):
        pool_box((px1 - 1.6, -d - 0.1, pz0 + 0.32 * (k - 1)), (px1, -rise * k, pz0 + 0.32 * k))
    pool_box((px0 + 0.02, -0.22, pz0 + 0.02), (px1 - 0.02, -0.2, pz1 - 0.02), "water", collide=False)
    models["pool"] = (pool, pool_cols, "Ground")

    fences = structure("Fences", "fence", "fence_post")
    fences.ao_split = False  # boards and rails broken by posts every 2 m have vertices enough
    fence_cols = []
    gx0, gz0, gx1, gz1 = GROUND
    e = 0.2
    fence_pieces(fences, fence_cols, gx0 + e, gz0 + e, gx0 + e, gz1 - e, 1.8)
    fence_pieces(fences, fence_cols, gx1 - e, gz0 + e, gx1 - e, gz1 - e, 1.8)
    fence_pieces(fences, fence_cols, gx0 + e, gz0 + e, gx1 - e, gz0 + e, 1.8)
    fence_pieces(fences, fence_cols, gx0 + e, gz1 - e, gx1 - e, gz1 - e, 1.8)
    fence_pieces(fences, fence_cols, FENCE_X, gz0 + e, FENCE_X, gz1 - e, 1.5, gaps=[GATE])
    models["fences"] = (fences, fence_cols, "Wall")

    nb = structure("NeighbourHouse", "neighbour", "roof", "door", "glass", "trim")
    n0, m0, n1, m1 = NEIGHBOUR_HOUSE
    nb.slab((n0, 0, m0), (n1, 5.4, m1), "neighbour")
    nb.slab((n0 - 0.4, 5.4, m0 - 0.4), (n1 + 0.4, 5.7, m1 + 0.4), "roof")
    nb.slab((n0 - 0.02, 0, 1.4), (n0, 2.2, 2.6), "door")
    nb.slab((n0 - 0.05, 2.2, 1.3), (n0, 2.3, 2.7), "trim")
    for z in (-1.5, 4.8):
        for y in (1.0, 3.6):
            nb.slab((n0 - 0.02, y, z - 0.6), (n0, y + 1.2, z + 0.6), "glass")
            nb.slab((n0 - 0.05, y - 0.06, z - 0.66), (n0, y, z + 0.66), "trim")
    nb.slab((n0 - 1.2, 0, 1.2), (n0, 0.15, 2.8), "trim")
    models["neighbour_house"] = (nb, [((n0, 0, m0), (n1, 5.4, m1))], "Wall")
    return models


# The baby's places on the furniture: (furniture id, place class, BabyPlaceType, the baby's posture,
# the focus trigger (centre, size), the seat (position, yaw) and the out spot, all local to the piece).
BABY_PLACES = [
    ("crib", "BabyCradle", "Cradle", "Lying", ((0, 0.8, 0), (1.3, 0.5, 0.7)), ((-0.3, 0.57, 0), 90), (0, 0, 0.75)),
    ("changing-table", "ChangingTable", "ChangingTable", "Lying", ((0, 1.05, 0), (0.9, 0.3, 0.6)),
     ((-0.2, 0.96, 0), 90), (0, 0, 0.75)),
    ("bathtub", "Bathtub", "Bathtub", "Sitting", ((0, 0.45, 0), (0.75, 0.3, 1.7)), ((0, 0.1, -0.2), 0), (0.75, 0, 0)),
    ("high-chair", "BabyPlace", "HighChair", "Sitting", ((0, 0.82, 0), (0.45, 0.36, 0.5)), ((0, 0.64, -0.02), 0),
     (0, 0, -0.65)),
    # Low on the cabinet's front, under the powder and the fresh diaper on its top.
    ("baby-cabinet", "BabyCabinet", "Cabinet", "Sitting", ((0, 0.55, 0.2), (0.9, 0.7, 0.3)), ((0, 0, 0.5), 0),
     (0, 0, 0.95)),
    ("seesaw", "BabyPlace", "SeesawLeft", "Sitting", ((-1.35, 0.7, 0), (0.5, 0.4, 0.4)), ((-1.45, 0.5, 0), 90),
     (-1.35, 0, 0.7)),
    ("seesaw", "BabyPlace", "SeesawRight", "Sitting", ((1.35, 0.7, 0), (0.5, 0.4, 0.4)), ((1.45, 0.5, 0), -90),
     (1.35, 0, 0.7)),
    ("swing", "BabyPlace", "Swing", "Sitting", ((0, 0.65, 0), (0.5, 0.4, 0.45)), ((0, 0.5, 0), 0), (0, 0, 0.8)),
    ("hide-and-seek-carpet", "BabyPlace", "HideAndSeekCarpet", "Sitting", ((0, 0.15, 0), (0.6, 0.3, 0.6)),
     ((0, 0.01, 0), 130), (0, 0, -0.7)),
    ("game-chair", "BabyPlace", "GameChair", "Sitting", ((0, 0.45, 0), (0.45, 0.3, 0.45)), ((0, 0.3, -0.02), 0),
     (0, 0, 0.65)),
]
# The places whose entry completes a step (quests/baby.json#<step>).
BABY_PLACE_STEPS = {"Cradle": "put_baby_cradle", "ChangingTable": "put_baby_changingtable",
                    "Bathtub": "put_baby_bathtub", "SeesawLeft": "put_baby_seesaw", "SeesawRight": "put_baby_seesaw"}
# Places that are not where the baby starts the next time: the clothes cabinet's entry opens the
# clothes, which no start should do.
BABY_PLACES_NOT_STORED = {"Cabinet"}


# Furniture and garden objects: (id, maker, its arguments, position, yaw).
def placements():
    f = F
    return [
        # Kitchen: worktops along the north wall, the dining table in the middle.
        ("kitchen-sink", f.counter, (1.8, "worktop", "sink"), (-4.5, 0, 4.6), 180),
        ("kitchen-counter", f.counter, (1.2,), (-2.9, 0, 4.6), 180),
        ("kitchen-stove", f.counter, (0.6, "worktop", "stove"), (-5.7, 0, 4.6), 180),
        ("kitchen-fridge", f.fridge, (), (-1.8, 0, 4.55), 180),
        ("dining-table", f.table, (1.6, 0.9), (-3.8, 0, 2.4), 0),
        ("chair-father", f.chair, (), (-3.4, 0, 1.7), 0),
        ("chair-sister", f.chair, (), (-4.2, 0, 1.7), 0),
        ("chair-north-a", f.chair, (), (-4.2, 0, 3.1), 180),
        ("chair-north-b", f.chair, (), (-3.4, 0, 3.1), 180),
        ("high-chair", f.high_chair, (), (-2.45, 0, 2.4), -90),
        # Living room: sofa facing the television on the east wall, the piano on the north wall.
        ("sofa", f.sofa, (2.1, "blue"), (2.6, 0, 2.75), 90),
        ("coffee-table", f.table, (1.0, 0.6, 0.42, "wood_light", "wood_dark", "CoffeeTable"), (3.9, 0, 2.75), 90),
        ("tv", f.tv_stand, (), (5.65, 0, 2.75), -90),
        ("living-rug", f.rug, (2.4, 1.8, "red"), (3.9, 0, 2.75), 90),
        ("piano", f.piano, (), (0.6, 0, 4.6), 180),
        ("living-shelf", f.bookshelf, (1.0,), (-0.75, 0, 1.3), 90),
        # Where the baby hides in the living room; its carpet comes with the hide-and-seek game.
        ("hide-and-seek-carpet", f.floor_spot, ("HideAndSeekCarpet",), (0.2, 0, 1.6), 0),
        ("fish-tank", animals.fish_tank, (), FISH_TANK[0], FISH_TANK[1]),
        # Bathroom.
        ("bathtub", f.bathtub, (), (-5.45, 0, -3.9), 0),
        ("toilet", f.toilet, (), (-3.0, 0, -4.55), 0),
        ("washbasin", f.washbasin, (), (-4.2, 0, -4.65), 0),
        # Baby room.
        ("crib", f.crib, (), (-1.6, 0, -4.4), 0),
        ("changing-table", f.changing_table, (), (0.8, 0, -4.6), 0),
        ("baby-cabinet", f.cabinet, (1.0, 0.5, 1.2, "mint", "BabyCabinet"), (1.2, 0, -2.6), -90),
        ("baby-rug", f.rug, (2.0, 1.6, "yellow"), (-0.4, 0, -3.0), 0),
        ("game-chair", f.game_chair, (), (-2.0, 0, -2.1), 90),
        # Bedroom.
        ("father-bed", f.bed, (1.6, 2.0, "blue", "DoubleBed"), (4.85, 0, -3.5), -90),
        ("sister-bed", f.bed, (0.9, 1.95, "pink", "SingleBed"), (2.05, 0, -3.9), 0),
        ("wardrobe", f.cabinet, (1.2, 0.6, 2.0, "wood", "Wardrobe"), (1.85, 0, -1.9), 90),
        ("desk", f.table, (1.4, 0.6, 0.75, "wood_light", "wood_dark", "Desk"), (4.9, 0, -1.45), 0),
        ("office-chair", f.office_chair, (), (4.9, 0, -2.1), 0),
        # Garden: beds, the magic bean's plot, the basketball hoop, the children's corner.
        ("garden-bed-1", f.garden_bed, (), (-9.0, 0, 9.0), 0),
        ("garden-bed-2", f.garden_bed, (), (-7.0, 0, 9.0), 0),
        ("garden-bed-3", f.garden_bed, (), (-5.0, 0, 9.0), 0),
        ("flowers", f.flower_bed, (), (-2.6, 0, 7.6), 90),
        ("magic-bean-plot", f.soil_plot, (), (-1.0, 0, 11.0), 0),
        ("hoop", f.hoop, (), (0.5, 0, 18.6), 180),
        ("sandbox", f.sandbox, (), (-3.0, 0, 15.5), 0),
        ("seesaw", f.seesaw, (), (-6.8, 0, 16.8), 0),
        ("swing", f.swing, (), (5.0, 0, 15.0), 180),
        ("tree-house", f.tree_house, (), (-10.0, 0, 15.5), 90),
        ("garden-tree", f.tree, (4.5, 2.8), (8.6, 0, 17.6), 0),
        ("garden-bench", f.bench, (), (1.2, 0, 8.0), 180),
        # Pets' corner west of the house.
        ("dog-house", f.pet_house, (1.1, 1.2, 0.9, "wood", "DogHouse"), (-11.2, 0, 2.0), 90),
        ("cat-house", f.pet_house, (0.7, 0.7, 0.6, "pink", "CatHouse"), (-11.4, 0, -1.0), 90),
        ("capybara-house", f.pet_house, (1.2, 1.4, 0.8, "green", "CapybaraHouse"), (-11.2, 0, -4.0), 90),
        ("capy-pond", f.pond, (), (-9.4, 0, -7.2), 0),
        ("dog-bowl", f.bowl, ("red",), (-10.0, 0, 3.1), 0),
        ("cat-bowl", f.bowl, ("blue",), (-10.3, 0, 0.0), 0),
        ("capybara-bowl", f.bowl, ("orange",), (-10.0, 0, -2.9), 0),
        # The neighbours' yard.
        ("neighbour-bed-1", f.garden_bed, (), (12.6, 0, 12.0), 0),
        ("neighbour-bed-2", f.garden_bed, (), (14.4, 0, 12.0), 0),
        ("neighbour-bench", f.bench, (), (13.5, 0, 4.5), 90),
        ("neighbour-tree", f.tree, (5.0, 3.0), (20.0, 0, 14.0), 0),
    ]


def toys():
    """The four toys of the house: (ToyType, model, collider size, where it lies)."""
    airplane = F.prop("ToyAirplane", "red", "white", "blue")
    airplane.slab((-0.04, 0, -0.15), (0.04, 0.07, 0.15), "red")
    airplane.slab((-0.18, 0.03, -0.03), (0.18, 0.045, 0.05), "white")
    airplane.slab((-0.07, 0.03, -0.15), (0.07, 0.04, -0.1), "white")
    airplane.slab((-0.008, 0.04, -0.15), (0.008, 0.12, -0.1), "blue")
    ring = F.prop("ToyStackRing", "wood_light", "red", "orange", "yellow", "green")
    ring.slab((-0.08, 0, -0.08), (0.08, 0.02, 0.08), "wood_light")
    ring.slab((-0.012, 0.02, -0.012), (0.012, 0.2, 0.012), "wood_light")
    for i, (c, r) in enumerate((("red", 0.07), ("orange", 0.06), ("yellow", 0.05), ("green", 0.04))):
        ring.slab((-r, 0.02 + i * 0.035, -r), (r, 0.05 + i * 0.035, r), c)
    binoculars = F.prop("ToyBinoculars", "black", "green", "mirror")
    for x in (-0.045, 0.045):
        binoculars.slab((x - 0.03, 0, -0.07), (x + 0.03, 0.06, 0.07), "green")
        binoculars.slab((x - 0.025, 0.005, 0.07), (x + 0.025, 0.055, 0.075), "mirror")
    binoculars.slab((-0.02, 0.02, -0.02), (0.02, 0.05, 0.02), "black")
    pinwheel = F.prop("ToyPinWheel", "wood_light", "pink", "yellow", "blue")
    pinwheel.slab((-0.008, 0, -0.008), (0.008, 0.3, 0.008), "wood_light")
    for (x0, y0, x1, y1), c in (((-0.1, 0.3, 0.0, 0.4), "pink"), ((0.0, 0.3, 0.1, 0.4), "yellow"),
                                ((-0.1, 0.2, 0.0, 0.3), "blue"), ((0.0, 0.2, 0.1, 0.3), "pink")):
        pinwheel.slab((x0, y0, 0.01), (x1, y1, 0.02), c)
    for p in (airplane, ring, binoculars, pinwheel):
        p.ao_reach = 0.05  # a toy shades only itself, and only in its own nooks
    return [
        ("Airplane", airplane, (0.36, 0.12, 0.3), (-0.9, 0.1, -2.6)),
        ("StackRing", ring, (0.16, 0.2, 0.16), (0.1, 0.1, -3.4)),
        ("Binoculars", binoculars, (0.16, 0.06, 0.15), (1.2, 0.55, 8.0)),
        ("PinWheel", pinwheel, (0.2, 0.42, 0.06), (-2.5, 0.25, 15.0)),
    ]


def neighbour_props():
    """The neighbour woman's basket and what it offers: (file key, model). The basket stands on its
    origin; the chicken and the cake are placed in it."""
    basket = F.prop("TradingBasket", "wood_light", "wood")
    basket.slab((-0.18, 0, -0.12), (0.18, 0.02, 0.12), "wood")
    for lo, hi in (((-0.18, 0.02, -0.12), (0.18, 0.14, -0.1)), ((-0.18, 0.02, 0.1), (0.18, 0.14, 0.12)),
                   ((-0.18, 0.02, -0.1), (-0.16, 0.14, 0.1)), ((0.16, 0.02, -0.1), (0.18, 0.14, 0.1))):
        basket.slab(lo, hi, "wood_light")
    basket.slab((-0.015, 0.14, -0.01), (0.015, 0.32, 0.01), "wood")
    basket.slab((-0.16, 0.3, -0.01), (0.16, 0.33, 0.01), "wood")
    chicken = F.prop("TradingChicken", "orange", "yellow")
    chicken.slab((-0.09, 0, -0.06), (0.09, 0.09, 0.06), "orange")
    for x in (-0.1, 0.1):
        chicken.slab((x - 0.02, 0.03, -0.015), (x + 0.02, 0.11, 0.015), "yellow")
    cake = F.prop("TradingCake", "wood_light", "pink", "red", "white")
    cake.slab((-0.1, 0, -0.1), (0.1, 0.07, 0.1), "wood_light")
    cake.slab((-0.1, 0.07, -0.1), (0.1, 0.09, 0.1), "pink")
    cake.slab((-0.02, 0.09, -0.02), (0.02, 0.12, 0.02), "red")
    cake.slab((-0.1, 0.04, -0.101), (0.1, 0.05, 0.101), "white")
    for p in (basket, chicken, cake):
        p.ao_reach = 0.05
    return [("trading_basket", basket), ("trading_chicken", chicken), ("trading_cake", cake)]


def baby_props():
    """What shows on the baby during its care, each on its own origin: the bottle and the pacifier
    at its mouth, the medicine spoon, the clean and the dirty diaper on its hips, and the dirty
    diaper that comes off, folded up to be thrown away."""
    bottle = F.prop("BabyBottle", "white", "pink", "mattress")
    bottle.slab((-0.03, 0, -0.03), (0.03, 0.1, 0.03), "mattress")
    bottle.slab((-0.032, 0.1, -0.032), (0.032, 0.12, 0.032), "pink")
    bottle.slab((-0.012, 0.12, -0.012), (0.012, 0.15, 0.012), "white")
    pacifier = F.prop("Pacifier", "pink", "blue")
    pacifier.slab((-0.035, -0.025, 0), (0.035, 0.025, 0.012), "blue")
    pacifier.slab((-0.012, -0.012, 0.012), (0.012, 0.012, 0.04), "pink")
    pacifier.slab((-0.015, -0.04, -0.01), (0.015, -0.025, 0.0), "blue")
    medicine = F.prop("BabyMedicine", "orange", "white")
    medicine.slab((-0.008, 0, -0.06), (0.008, 0.01, 0.03), "white")
    medicine.slab((-0.02, 0, 0.03), (0.02, 0.015, 0.07), "orange")
    clean = F.prop("DiaperClean", "white", "mint")
    clean.slab((-0.11, 0, -0.09), (0.11, 0.1, 0.09), "white")
    clean.slab((-0.112, 0.07, -0.092), (0.112, 0.09, 0.092), "mint")
    dirty = F.prop("DiaperDirty", "white", "soil")
    dirty.slab((-0.11, 0, -0.09), (0.11, 0.1, 0.09), "white")
    dirty.slab((-0.112, 0.0, -0.06), (0.112, 0.05, 0.06), "soil")
    bundle = F.prop("DirtyDiaper", "white", "soil", "mint")
    bundle.slab((-0.09, 0, -0.07), (0.09, 0.08, 0.07), "white")
    bundle.slab((-0.05, 0.08, -0.04), (0.05, 0.09, 0.04), "soil")
    bundle.slab((-0.092, 0.03, -0.072), (0.092, 0.05, 0.072), "mint")
    for p in (bottle, pacifier, medicine, clean, dirty, bundle):
        p.ao_reach = 0.03
    return [("bottle", bottle), ("pacifier", pacifier), ("medicine", medicine), ("diaper_clean", clean),
            ("diaper_dirty", dirty), ("dirty_diaper", bundle)]


def baby_prop_files():
    return {"models/baby/%s.glb" % key: p.write() for key, p in baby_props()}


def mischief_props():
    """The baby's mischief, each on its own origin: the crayon in its hand (held along +z), two
    crayon scribbles and the puddle, flat on the floor."""
    crayon = F.prop("Crayon", "red", "white")
    crayon.slab((-0.007, -0.007, -0.04), (0.007, 0.007, 0.03), "red")
    crayon.slab((-0.0072, -0.0072, -0.02), (0.0072, 0.0072, 0.01), "white")
    crayon.slab((-0.004, -0.004, 0.03), (0.004, 0.004, 0.045), "red")
    red = F.prop("DrawingRed", "red")
    for x0, z0, x1, z1 in ((-0.2, -0.05, 0.12, -0.02), (0.1, -0.05, 0.13, 0.16), (-0.14, 0.13, 0.13, 0.16),
                           (-0.17, -0.12, -0.14, 0.1)):
        red.slab((x0, 0, z0), (x1, 0.004, z1), "red")
    blue = F.prop("DrawingBlue", "blue")
    for i in range(4):
        x = -0.18 + i * 0.1
        blue.slab((x, 0, -0.1 + (i % 2) * 0.06), (x + 0.03, 0.004, 0.12 - (i % 2) * 0.06), "blue")
    blue.slab((-0.18, 0, -0.02), (0.15, 0.004, 0.01), "blue")
    puddle = F.prop("Puddle", "yellow")
    puddle.slab((-0.22, 0, -0.14), (0.22, 0.004, 0.14), "yellow")
    puddle.slab((-0.14, 0, -0.2), (0.1, 0.004, -0.14), "yellow")
    puddle.slab((0.06, 0, 0.14), (0.18, 0.004, 0.2), "yellow")
    for p in (crayon, red, blue, puddle):
        p.ao_reach = 0.02
    return [("crayon", crayon), ("drawing_red", red), ("drawing_blue", blue), ("puddle", puddle)]


def mischief_prop_files():
    return {"models/baby/%s.glb" % key: p.write() for key, p in mischief_props()}


def neighbour_prop_files():
    return {"models/neighbour/%s.glb" % key: p.write() for key, p in neighbour_props()}


def prank_props():
    """The prank spots of the neighbours' yard and the props the mother holds for them: (file key,
    model). Spots stand on their origin; hand props are centred on it, held along +z."""
    saw = F.prop("PrankSaw", "steel", "wood")
    saw.slab((-0.004, -0.04, 0.06), (0.004, 0.02, 0.34), "steel")
    saw.slab((-0.02, -0.05, -0.06), (0.02, 0.03, 0.06), "wood")
    trap = F.prop("PrankMouseTrap", "wood_light", "steel", "yellow")
    trap.slab((-0.05, 0, -0.09), (0.05, 0.015, 0.09), "wood_light")
    trap.slab((-0.045, 0.015, -0.06), (0.045, 0.025, -0.05), "steel")
    trap.slab((-0.02, 0.015, 0.02), (0.02, 0.03, 0.05), "yellow")
    peel = F.prop("PrankBananaPeel", "yellow", "wood_dark")
    peel.slab((-0.03, 0, -0.03), (0.03, 0.02, 0.03), "yellow")
    for lo, hi in (((-0.09, 0, -0.015), (-0.03, 0.008, 0.015)), ((0.03, 0, -0.015), (0.09, 0.008, 0.015)),
                   ((-0.015, 0, 0.03), (0.015, 0.008, 0.1))):
        peel.slab(lo, hi, "yellow")
    peel.slab((-0.008, 0.02, -0.008), (0.008, 0.05, 0.008), "wood_dark")
    spray = F.prop("PrankSpray", "green", "white")
    spray.slab((-0.03, -0.08, -0.03), (0.03, 0.08, 0.03), "green")
    spray.slab((-0.02, 0.08, -0.02), (0.02, 0.11, 0.02), "white")
    roach = F.prop("PrankCockroach", "wood_dark", "black")
    roach.slab((-0.015, 0, -0.025), (0.015, 0.012, 0.025), "wood_dark")
    roach.slab((-0.01, 0, 0.025), (0.01, 0.01, 0.035), "black")
    brush = F.prop("PrankBrush", "wood", "red")
    brush.slab((-0.01, -0.01, -0.1), (0.01, 0.01, 0.12), "wood")
    brush.slab((-0.02, -0.015, 0.12), (0.02, 0.015, 0.18), "red")
    chair = F.prop("PrankChair", "wood", "wood_dark")
    chair.slab((-0.22, 0.42, -0.22), (0.22, 0.46, 0.22), "wood")
    chair.slab((-0.22, 0.46, -0.24), (0.22, 0.9, -0.2), "wood")
    for x in (-0.2, 0.17):
        for z in (-0.2, 0.17):
            chair.slab((x, 0, z), (x + 0.03, 0.42, z + 0.03), "wood_dark")
    table = F.prop("PrankCoffeeTable", "wood_light", "wood", "porcelain", "wood_dark")
    table.slab((-0.3, 0.7, -0.3), (0.3, 0.74, 0.3), "wood_light")
    table.slab((-0.03, 0, -0.03), (0.03, 0.7, 0.03), "wood")
    table.slab((-0.04, 0.74, -0.04), (0.04, 0.83, 0.04), "porcelain")
    table.slab((-0.032, 0.8, -0.032), (0.032, 0.825, 0.032), "wood_dark")
    easel = F.prop("PrankPainting", "wood", "white", "blue", "green", "yellow")
    easel.slab((-0.35, 0.7, -0.02), (0.35, 1.5, 0.02), "white")
    easel.slab((-0.3, 0.75, 0.02), (0.3, 1.1, 0.025), "green")
    easel.slab((-0.3, 1.1, 0.02), (0.3, 1.45, 0.025), "blue")
    easel.slab((0.12, 1.25, 0.025), (0.2, 1.33, 0.03), "yellow")
    for x in (-0.3, 0.27):
        easel.slab((x, 0, -0.05), (x + 0.03, 1.55, -0.02), "wood")
    graffiti = F.prop("PrankGraffiti", "red", "pink")
    graffiti.slab((-0.25, -0.03, 0), (0.25, 0.03, 0.004), "red")
    graffiti.slab((-0.03, -0.2, 0), (0.03, 0.2, 0.004), "pink")
    coop = F.prop("PrankCoop", "wood_dark", "roof", "sand")
    coop.slab((-0.6, 0, -0.5), (0.6, 0.12, 0.5), "sand")
    coop.slab((-0.6, 0.12, -0.5), (-0.55, 0.9, 0.5), "wood_dark")
    coop.slab((0.55, 0.12, -0.5), (0.6, 0.9, 0.5), "wood_dark")
    coop.slab((-0.55, 0.12, -0.5), (0.55, 0.9, -0.45), "wood_dark")
    coop.slab((-0.55, 0.12, 0.45), (-0.25, 0.9, 0.5), "wood_dark")
    coop.slab((0.25, 0.12, 0.45), (0.55, 0.9, 0.5), "wood_dark")
    coop.slab((-0.65, 0.9, -0.55), (0.65, 0.98, 0.55), "roof")
    coop_door = F.prop("PrankCoopDoor", "wood")
    coop_door.slab((0, 0.14, -0.02), (0.5, 0.88, 0.02), "wood")
    pond = F.prop("PrankKoiPond", "stone", "water", "orange", "white")
    pond.slab((-1.1, 0, -0.8), (1.1, 0.25, -0.65), "stone")
    pond.slab((-1.1, 0, 0.65), (1.1, 0.25, 0.8), "stone")
    pond.slab((-1.1, 0, -0.65), (-0.95, 0.25, 0.65), "stone")
    pond.slab((0.95, 0, -0.65), (1.1, 0.25, 0.65), "stone")
    pond.slab((-0.95, 0, -0.65), (0.95, 0.18, 0.65), "water")
    for x, z in ((-0.4, 0.2), (0.3, -0.25), (0.5, 0.3)):
        pond.slab((x - 0.1, 0.18, z - 0.03), (x + 0.1, 0.19, z + 0.03), "orange")
        pond.slab((x - 0.03, 0.18, z - 0.035), (x + 0.02, 0.192, z + 0.035), "white")
    tap = F.prop("PrankWaterTap", "steel", "red")
    tap.slab((-0.04, 0, -0.04), (0.04, 1.0, 0.04), "steel")
    tap.slab((-0.03, 0.85, 0.04), (0.03, 0.9, 0.2), "steel")
    tap.slab((-0.06, 1.0, -0.06), (0.06, 1.03, 0.06), "red")
    for m in (saw, trap, peel, spray, roach, brush, graffiti, coop_door):
        m.ao_reach = 0.03
    return [("saw", saw), ("mouse_trap", trap), ("banana_peel", peel), ("spray", spray), ("cockroach", roach),
            ("brush", brush), ("chair", chair), ("coffee_table", table), ("painting", easel),
            ("graffiti", graffiti), ("coop", coop), ("coop_door", coop_door), ("koi_pond", pond),
            ("water_tap", tap)]


def prank_prop_files():
    return {"models/pranks/%s.glb" % key: p.write() for key, p in prank_props()}


def area_of(pos):
    """The room or outdoor area a position lies in."""
    x, _, z = pos
    for name, (r, _) in ROOMS.items():
        if r[0] <= x <= r[2] and r[1] <= z <= r[3]:
            return name
    if x > FENCE_X:
        return "NeighbourYard"
    if x < HOUSE[0] and z < HOUSE[3]:
        return "PetsCorner"
    return "Garden"


def merge(into, piece, pos, yaw):
    """Adds a piece's boxes to a model, turned by a multiple of 90 degrees and moved to pos."""
    assert yaw % 90 == 0, yaw
    for name, rgba, tex in piece.materials:
        into.material(name, rgba, tex)
    names = [m[0] for m in piece.materials]
    for lo, hi, mat, skip, radius in piece.boxes:
        assert all(axis == 1 for axis, _ in skip), "only tops and bottoms may be left out of turned pieces"
        a, b = rot(yaw, lo), rot(yaw, hi)
        into.slab([min(a[i], b[i]) + pos[i] for i in range(3)], [max(a[i], b[i]) + pos[i] for i in range(3)],
                  names[mat], skip, radius)


def rot(yaw, v):
    """v turned by yaw degrees about +Y (0 keeps +Z, 90 takes +Z to +X)."""
    import math
    c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    return (v[0] * c + v[2] * s, v[1], -v[0] * s + v[2] * c)


def r3(v):
    return [round(float(x), 4) + 0.0 for x in v]


class Template:
    def __init__(self):
        self.ids = set()

    def node(self, id, name, pos=None, yaw=None, components=None, children=None, layer=None, active=None):
        assert id not in self.ids, id
        self.ids.add(id)
        n = {"id": id, "name": name}
        if layer:
            n["layer"] = layer
        if active is not None:
            n["active"] = active
        if pos is not None:
            n["position"] = r3(pos)
        if yaw:
            n["rotation"] = [0, yaw, 0]
        if components:
            n["components"] = components
        if children:
            n["children"] = children
        return n


def pool_missing_node(t, px0, pz0, px1, pz1):
    """Where the sister's toy goes missing: four places on the pool's floor, clear of the ladders, and
    the wrapper that carries the highlight round the hidden toy."""
    places = [t.node("pool-hide-%d" % i, "Pool hiding place %d" % i, (x, 0.1, z), yaw)
              for i, (x, z, yaw) in enumerate([(-1.6, -1.4, 20), (1.2, -2.0, 110), (-1.0, 1.8, 200), (1.6, 1.0, 290)])]
    wrapper = t.node("pool-missing-wrapper", "Missing toy wrapper", (0, 0.1, 0),
                     components=[{"type": "Outline", "enabled": False}])
    return t.node("pool-missing", "Pool hiding places", ((px0 + px1) / 2, -POOL_DEPTH, (pz0 + pz1) / 2),
                  components=[{"type": "PoolMissingController",
                               "missingToyPlaces": [ref(p["id"]) for p in places],
                               "MissingToyWrapper": ref("pool-missing-wrapper"),
                               "highlight": ref("pool-missing-wrapper", "Outline")}],
                  children=places + [wrapper])


def ref(id, kind=None):
    return {"$ref": id + ("/" + kind if kind else "")}


def box_colliders(boxes, layer):
    out = []
    for lo, hi in boxes:
        c = [(lo[i] + hi[i]) / 2 for i in range(3)]
        s = [hi[i] - lo[i] for i in range(3)]
        out.append({"type": "BoxCollider", "center": r3(c), "size": r3(s)})
    return out


# NpcActionPoints: id -> (field, where the character walks to, yaw, its exact pose, pose yaw).
ACTION_POINTS = [
    ("SisterSleepPoint", (2.05, 0, -2.55), 180, (2.05, 0.55, -3.9), 180),
    ("SisterMirrorStandPoint", (-4.2, 0, -3.95), 180, None, None),
    ("SisterWavingPoint", (0.5, 0, 7.5), 180, None, None),
    ("SisterTVSeat", (3.4, 0, 4.1), 90, (2.7, 0.45, 2.75), 90),
    ("SisterEatingPoint", (-4.2, 0, 1.05), 0, (-4.2, 0.46, 1.7), 0),
    ("SisterWatchTVSeat", (3.4, 0, 4.1), 90, (2.7, 0.45, 3.3), 90),
    ("SisterStudySeat", (-4.2, 0, 3.75), 180, (-4.2, 0.46, 3.1), 180),
    ("SisterPianoPoint", (0.6, 0, 3.3), 0, (0.6, 0.48, 3.97), 0),
    ("SisterBathroomStandPoint", (-3.6, 0, -2.8), 180, None, None),
    ("SisterFlowerPoint", (-2.6, 0, 6.4), 0, None, None),
    ("SisterTreeHousePoint", (-8.2, 0, 15.5), -90, (-10.0, 2.5, 15.9), 0),
    ("SisterMissingItemPoint", (5.0, 0, 8.8), 0, None, None),
    ("FatherWavingPoint", (4.0, 0, 6.5), 180, None, None),
    ("FatherChangeClothesPoint", (2.75, 0, -1.9), -90, None, None),
    ("FatherEatingPoint", (-3.4, 0, 1.05), 0, (-3.4, 0.46, 1.7), 0),
    ("FatherWatchTVSeat", (3.4, 0, 1.4), 90, (2.7, 0.45, 2.2), 90),
    # Beside the bed and west of the office chair: the gap between bed and desk is too narrow
    # to walk into.
    ("FatherSleepPoint", (3.3, 0, -3.1), 90, (4.9, 0.55, -3.1), -90),
    ("FatherWorkingPoint", (3.7, 0, -2.1), 90, (4.9, 0.5, -2.1), 0),
    ("FatherBasketballPoint", (0.5, 0, 15.0), 0, None, None),
    ("BabyDirtyPlayPoint", (-3.0, 0, 14.2), 0, (-3.0, 0.15, 15.3), 0),
    ("BabyPlayToyPoint", (-0.4, 0, -2.2), 180, (-0.4, 0.01, -3.0), 0),
    ("BabySandSittingPlaces", (-3.0, 0, 14.2), 0, (-3.0, 0.15, 15.6), 180),
    ("CapybaraChillingPoint", (-9.4, 0, -5.9), 180, (-9.4, 0.12, -6.9), 180),
    ("NeighbourTestPoint", (18.0, 0, 9.5), 0, None, None),
    ("NeighbourTradingPoint", (11.2, 0, 2.5), -90, None, None),
]

# Plain positions: field -> (position, yaw).
POSITIONS = {
    "SisterWakeUpPoint": ((2.7, 0, -3.2), 90),
    "BasketballBasket": ((0.5, 3.04, 17.97), 0),
    "ChangingTablePoint": ((0.8, 0.97, -4.6), 0),
    "SeesawPoint": ((-6.8, 0.5, 16.8), 0),
    "KitchenWaterTapPoint": ((-4.5, 1.1, 4.8), 0),
    "KitchenWaterFaucetPoint": ((-4.5, 0.95, 4.6), 0),
    "MilkPowerPoint": ((-2.9, 0.95, 4.6), 0),
    "InFrontOfNeighbourDoor": ((14.6, 0, 2.0), 90),
    "secondaryOnboardingPlayerSpawnPoint": ((0.0, 0.05, -0.25), -90),
    "questId2SpawnPoint": ((-0.5, 0.05, -1.8), 180),
}

# Where the player starts: 0 the first session's, 1 the returning default, 4 after a catch.
SPAWNS = [((1.4, 0.05, 2.9), -90), ((4.6, 0.05, -0.25), -90), ((-2.5, 0.05, 1.3), 0), ((4.0, 0.05, 6.3), 0),
          ((8.0, 0.05, 5.0), -90), ((-0.5, 0.05, -2.0), 180)]

# Where each pet comes out of its house, facing the garden.
PET_SPAWNS = {"dog": ((-10.2, 0, 2.0), 90), "cat": ((-10.5, 0, -1.0), 90), "capybara": ((-10.1, 0, -4.0), 90)}


def pet_house_component(pet):
    """A pet's house: the pet's inventory id, its template and where it comes out."""
    return {"type": "PetHouse", "petId": pet, "petTemplate": {"$template": "characters/%s.json" % pet.capitalize()},
            "petSpawn": ref(pet + "-spawn")}


# Where characters idle between walks: never in a doorway, the corridor or a gap between furniture
# (the mesh is at least 1 m wide at each), where they would stand in everyone's way.
WANDERING = {
    "FatherWanderingPoint": [(1.0, 0, 1.5), (0.5, 0, 2.75), (4.0, 0, 6.2), (2.0, 0, 12.0), (6.0, 0, 7.5)],
    "SisterWanderingPoint": [(1.5, 0, 2.0), (-4.25, 0, -2.5), (-3.0, 0, 12.5), (0.25, 0, -2.25), (-2.2, 0, 1.2)],
    "NeighbourWanderingPoint": [(12.5, 0, 8.0), (14.0, 0, -5.0), (20.0, 0, 10.0), (15.0, 0, 16.0)],
    "NeighbourWanderingPointWoman": [(13.5, 0, 15.0), (12.0, 0, 0.0), (19.0, 0, 16.5), (21.0, 0, -6.0)],
    "DogWanderingPoint": [(-9.5, 0, 4.0), (-8.0, 0, 1.0), (-8.5, 0, 12.5), (0.0, 0, 12.5)],
    "CatWanderingPoint": [(-9.0, 0, -0.5), (-8.0, 0, -5.0), (-7.0, 0, 6.5), (1.0, 0, 1.8)],
    "CapybaraWanderingPoint": [(-9.0, 0, -3.5), (-7.8, 0, -6.0), (-7.5, 0, -8.2)],
}

MISCHIEF = [(0.3, 0, -2.0), (-3.0, 0, -0.25), (1.2, 0, 1.8)]
HIDE_PLACES = [(1.85, 0, 3.3), (-3.8, 0, 2.4), (-0.2, 0, 4.1)]

# Rooms with a point an agent must reach (tests walk to each).
ROOM_POINTS = {
    "Kitchen": "FatherEatingPoint", "LivingRoom": "FatherWatchTVSeat", "Bathroom": "SisterBathroomStandPoint",
    "BabyRoom": "BabyPlayToyPoint", "Bedroom": "FatherSleepPoint", "Garden": "FatherBasketballPoint",
    "Pool": "SisterMissingItemPoint", "NeighbourYard": "NeighbourTestPoint",
}



# The pool's ways out: a ladder on the north wall and one on the west wall, each with the trigger a
# swimmer touches at its foot and where the climb lands her on the deck (x and z added to where she
# touched it; she lands at the exit's own height, the deck's).
WATER_TOP = -0.2
POOL_EXITS = [  # id, ladder foot (x, z) on the inner wall face, the wall's inward normal, MoveRange
    ("pool-exit-north", (4.2, 15.5), (0, -1), (0, 0, 1.8)),
    ("pool-exit-west", (2.5, 12.5), (1, 0), (-1.8, 0, 0)),
]


def pool_ladders():
    """Both ladders as one model: two rails rising from the pool floor over the rim, and rungs."""
    p = structure("PoolLadders", "trim")
    d = POOL_DEPTH
    for _, (x, z), (nx, nz), _ in POOL_EXITS:
        along = (abs(nz), abs(nx))  # the wall's direction
        for side in (-0.25, 0.25):
            cx, cz = x + along[0] * side + nx * 0.08, z + along[1] * side + nz * 0.08
            p.slab((cx - 0.02, -d - 0.05, cz - 0.02), (cx + 0.02, 0.8, cz + 0.02), "trim")  # set into the floor
            # Over the rim and down into the paving beyond it, clear of the rim's and the paving's edges.
            bx, bz = cx - nx * 0.36, cz - nz * 0.36
            p.slab((min(cx, bx) - 0.02, 0.78, min(cz, bz) - 0.02), (max(cx, bx) + 0.02, 0.82, max(cz, bz) + 0.02), "trim")
            p.slab((bx - 0.02, -0.05, bz - 0.02), (bx + 0.02, 0.8, bz + 0.02), "trim")
        for k in range(4):
            y = -d + 0.3 * (k + 1)
            lo = (x - along[0] * 0.25 + nx * 0.04, y - 0.02, z - along[1] * 0.25 + nz * 0.04)
            hi = (x + along[0] * 0.25 + nx * 0.12, y + 0.02, z + along[1] * 0.25 + nz * 0.12)
            p.slab(tuple(min(a, b) for a, b in zip(lo, hi)), tuple(max(a, b) for a, b in zip(lo, hi)), "trim")
    return p


def pool_nodes(t, model_path):
    """The water (its trigger, buoyancy, splash and the bound shown while riding) and the exits."""
    px0, pz0, px1, pz1 = POOL
    d = POOL_DEPTH
    cx, cz = (px0 + px1) / 2, (pz0 + pz1) / 2
    height = WATER_TOP + d
    splash = t.node("pool-splash", "Splash", None, None, [
        {"type": "Particles", "looping": False, "duration": 0.4, "startLifetime": 0.6, "emissionRate": 0,
         "burstCount": 24, "stopAction": "Callback"},
        {"type": "ParticleAutoDespawn", "particles": ref("pool-splash", "Particles")}], active=False)
    bound = t.node("pool-upper-bound", "Bound over the pool", (0, d / 2 + 1.2, 0), None, [
        {"type": "BoxCollider", "size": r3((px1 - px0, 2.0, pz1 - pz0))}], layer="Wall", active=False)
    water = t.node("pool-water", "Pool water", (cx, WATER_TOP - height / 2, cz), None, [
        {"type": "BoxCollider", "isTrigger": True, "size": r3((px1 - px0 - 0.04, height, pz1 - pz0 - 0.04))},
        {"type": "FluidVolume", "density": 1000, "drag": 3, "angularDrag": 3},
        {"type": "PoolSurface", "Fluid": ref("pool-water", "FluidVolume"), "waterSplashEffect": ref("pool-splash"),
         "poolUpperBound": ref("pool-upper-bound")}], [splash, bound], "Water")
    exits = []
    for id, (x, z), (nx, nz), move in POOL_EXITS:
        # At the deck's height (where she lands), its trigger down in the water at the ladder.
        exits.append(t.node(id, "Pool exit", (x + nx * 0.35, 0.05, z + nz * 0.35), None, [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, -0.75, 0],
             "size": r3((0.9 if nz else 0.7, 1.0, 0.7 if nz else 0.9))},
            {"type": "PoolExit", "MoveRange": r3(move)}], layer="Water"))
    ladders = t.node("pool-ladders", "PoolLadders", (0, 0, 0), None, None,
                     [{"template": model_path("pool_ladders"), "id": "pool-ladders-model"}])
    t.ids.add("pool-ladders-model")
    return t.node("pool-swimming", "Pool swimming", children=[water, ladders] + exits)


# The fish tank on the living room's east wall between the south wall and the television, facing
# the sofa, clear of the road to the toy box: (position, yaw).
FISH_TANK = ((5.65, 0, 1.1), -90)

# The garden's ambient animals: (id, model, clip speed, walking speed, the points they walk between).
# Each line between two points of one animal is clear of beds, furniture and the pool.
GARDEN_ANIMALS = [
    ("hen", "hen", 1.0, 0.45, [(-7.8, 0, 11.4), (-4.6, 0, 12.0), (-6.6, 0, 13.9), (-8.2, 0, 13.2)]),
    ("duck", "duck", 1.0, 0.35, [(1.4, 0, 10.0), (0.9, 0, 14.4), (-0.1, 0, 12.6)]),
]


def ambient_animals(t):
    """The fish tank's fish and waypoints and the garden's animals, as template nodes, and the
    asset file of their animation controllers."""
    nodes = []
    pos, yaw = FISH_TANK
    point_ids = ["fish-point-%d" % i for i in range(len(animals.TANK_POINTS))]
    points = [t.node(pid, "Fish point %d" % i, p, components=[
        {"type": "ConnectedPoint", "connecteds": [ref(q, "ConnectedPoint") for q in point_ids if q != pid]}])
        for i, (pid, p) in enumerate(zip(point_ids, animals.TANK_POINTS))]
    fish = []
    for i in range(animals.FISH_COUNT):
        comp = {"type": "Fish"}
        comp.update(animals.FISH)
        # The animated part is a child of what moves: an animator binds its own object too.
        rig = t.node("fish-%d-rig" % i, "Rig", components=[
            {"type": "Animator", "controller": {"$asset": "house/animals.json#fish"}}],
            children=[{"name": "Figure", "template": "models/fish.glb"}])
        fish.append(t.node("fish-%d" % i, "Fish %d" % i, animals.TANK_POINTS[i], components=[comp], children=[rig]))
    nodes.append(t.node("fish-tank-fish", "Fish tank", pos, yaw, [
        {"type": "FishTank", "fishs": [ref(f["id"], "Fish") for f in fish],
         "wanderPoints": [ref(q, "ConnectedPoint") for q in point_ids],
         "wanderCooldownMin": 1.5, "wanderCooldownMax": 4.0}], points + fish))
    for id, model, clip_speed, speed, spots in GARDEN_ANIMALS:
        kids = [t.node("%s-point-%d" % (id, i), "Point %d" % i, p) for i, p in enumerate(spots)]
        rig = t.node(id + "-rig", "Rig", components=[{"type": "ClipPlayer"}],
                     children=[{"name": "Figure", "template": "models/%s.glb" % model}])
        body = t.node(id + "-body", "Model", spots[0], children=[rig])

        def clip(name):
            return {"clip": {"$asset": "models/%s.glb#clip/%s" % (model, name)}, "fadeDuration": 0.2,
                    "speed": clip_speed}
        nodes.append(t.node(id, id.capitalize(), (0, 0, 0), components=[
            {"type": "WanderingAnimal", "clipPlayer": ref(id + "-rig", "ClipPlayer"), "walkAnim": clip("walk"),
             "idleAnim": clip("idle"), "model": ref(id + "-body"), "wanderingPoints": [ref(k["id"]) for k in kids],
             "speed": speed}], children=[body] + kids))
    controllers = {"fish": {"type": "AnimatorController", "layers": [{"name": "Base", "states": [
        {"name": "Swim", "clip": {"$asset": "models/fish.glb#clip/swim"}}]}]}}
    assets = (json.dumps({"assets": controllers}, indent=2) + "\n").encode()
    return nodes, assets


# The house's doors: (id, kind, where the opening's centre is, the frame's yaw, whether it starts
# open). A frame's local -z is the side its leaf swings into when it opens at start (the front
# rotation); a leaf hangs from its pivot at the opening's local -x edge and lies along local +x.
# Doors on the player's and the family's everyday roads start open; the bedroom's starts shut,
# and whoever walks into it opens it.
DOORS = [
    ("door-kitchen", "TwoWayDoor", (-2.0, 0, 0.5), 180, True),
    ("door-bathroom", "OneWayDoor", (-4.0, 0, -1.0), 0, True),
    ("door-babyroom", "TwoWayDoor", (-0.5, 0, -1.0), 0, True),
    ("door-bedroom", "TwoWayDoor", (3.0, 0, -1.0), 0, False),
    ("door-front", "TwoWayTwoPanelDoor", (6.0, 0, -0.25), -90, True),
    ("door-garden", "SlideDoor", (3.9, 0, 5.0), 0, True),
]
# The kitchen drawers under the worktop left of the sink: (id, centre of the front, its width).
DRAWERS = [("drawer-kitchen-1", (-3.2, 0.62, 4.3), 0.55), ("drawer-kitchen-2", (-2.6, 0.62, 4.3), 0.55)]
LEAF_T = 0.04
# The models of what moves or is moved (doors, drawers, items, alternative skins) are named with
# this prefix: they stand about their own pivots, not where the house's still models do.
LOOSE = "loose_"
DRAWER_OUT = 0.35


def door_models():
    """The moving parts of the doors and drawers, each about its own pivot."""
    w, h = DOOR_W - 0.04, DOOR_H - 0.02
    leaf = structure("DoorLeaf", "door", "trim")
    leaf.slab((0, 0, -LEAF_T / 2), (w, h, LEAF_T / 2), "door")
    leaf.slab((w - 0.14, 0.98, -LEAF_T / 2 - 0.04), (w - 0.06, 1.02, LEAF_T / 2 + 0.04), "trim")
    half = structure("DoorPanel", "door", "trim")
    half.slab((0, 0, -LEAF_T / 2), (w / 2, h, LEAF_T / 2), "door")
    half.slab((w / 2 - 0.1, 0.98, -LEAF_T / 2 - 0.04), (w / 2 - 0.04, 1.02, LEAF_T / 2 + 0.04), "trim")
    glass = structure("GardenDoorPanel", "trim", "glass")
    glass.slab((0, 0, -0.02), (0.05, h, 0.02), "trim")
    glass.slab((w - 0.05, 0, -0.02), (w, h, 0.02), "trim")
    glass.slab((0.05, 0, -0.02), (w - 0.05, 0.08, 0.02), "trim")
    glass.slab((0.05, h - 0.06, -0.02), (w - 0.05, h, 0.02), "trim")
    glass.slab((0.05, 0.08, -0.01), (w - 0.05, h - 0.06, 0.01), "glass")
    drawer = structure("KitchenDrawer", "trim", "door")
    drawer.slab((-0.26, -0.12, -0.02), (0.26, 0.12, 0.0), "trim")
    drawer.slab((-0.24, -0.1, 0.0), (0.24, 0.1, 0.4), "door")
    drawer.slab((-0.08, -0.015, -0.05), (0.08, 0.015, -0.02), "door")
    return {"door_leaf": leaf, "door_panel": half, "garden_door_panel": glass, "kitchen_drawer": drawer}


def door_nodes(t, model_path):
    """The doors and drawers: each frame with its door component, and a pivot per moving part with
    the part's model, collider, outline and (for hinged doors) the obstacle agents walk round."""
    w, h = DOOR_W - 0.04, DOOR_H - 0.02

    def leaf(id, model, pos, width, obstacle=True):
        comps = [{"type": "BoxCollider", "center": r3((width / 2, h / 2, 0)), "size": r3((width, h, LEAF_T))},
                 {"type": "InteractableCollider"}, {"type": "Outline", "enabled": False}]
        if obstacle:
            comps.append({"type": "NavObstacle", "center": r3((width / 2, 1.0, 0)), "size": r3((width, 2.0, LEAF_T))})
        t.ids.add(id + "-model")
        return t.node(id, "Pivot", pos, None, comps, [{"template": model_path(LOOSE + model), "id": id + "-model",
                                                       "layer": "Interactable"}], "Interactable")

    nodes = []
    for id, kind, pos, yaw, open_at_start in DOORS:
        door = {"type": kind}
        if kind in ("OneWayDoor", "TwoWayDoor"):
            pivot = leaf(id + "-pivot", "door_leaf", (-DOOR_W / 2 + 0.02, 0, 0), w)
            kids = [pivot]
            door.update({"pivot": ref(pivot["id"]), "hasObstacle": True, "obstacle": ref(pivot["id"], "NavObstacle"),
                         "highlight": ref(pivot["id"], "Outline")})
            if kind == "OneWayDoor":
                # It starts as stored: open, turned and carving.
                door.update({"openLocalRotation": [0, 90, 0], "closeLocalRotation": [0, 0, 0], "IsOpen": open_at_start})
                if open_at_start:
                    pivot["rotation"] = [0, 90, 0]
                    pivot["components"][-1]["carving"] = True
            else:
                door.update({"openFrontLocalRotation": [0, 90, 0], "openBackLocalRotation": [0, -90, 0],
                             "closeLocalRotation": [0, 0, 0], "isOpenOnStart": open_at_start})
        elif kind == "TwoWayTwoPanelDoor":
            # The second panel hangs from the other jamb, turned to face the first. Open, the
            # panels fold back against the corridor's walls, and the mesh is built round them as
            # they stand there: the double door has no obstacle (a long panel as one would close
            # the corridor's end to passers-by), and characters open it as they walk into it.
            p1 = leaf(id + "-pivot1", "door_panel", (-DOOR_W / 2 + 0.02, 0, 0), w / 2, obstacle=False)
            p2 = leaf(id + "-pivot2", "door_panel", (DOOR_W / 2 - 0.02, 0, 0), w / 2, obstacle=False)
            p1["rotation"] = [0, -90 if open_at_start else 0, 0]
            p2["rotation"] = [0, 270 if open_at_start else 180, 0]
            kids = [p1, p2]
            door.update({"isOpenOnStart": open_at_start, "highlight": ref(p1["id"], "Outline"),
                         "pivot1": ref(p1["id"]), "openFrontLocalRotation1": [0, 90, 0],
                         "openBackLocalRotation1": [0, -90, 0], "closeLocalRotation1": [0, 0, 0],
                         "pivot2": ref(p2["id"]), "openFrontLocalRotation2": [0, 90, 0],
                         "openBackLocalRotation2": [0, 270, 0], "closeLocalRotation2": [0, 180, 0]})
        else:
            # The garden door slides out of the way along the outside of the wall.
            closed = (-DOOR_W / 2 + 0.02, 0, OUTER_T / 2 + 0.03)
            opened = (closed[0] + DOOR_W - 0.1, closed[1], closed[2])
            pivot = leaf(id + "-pivot", "garden_door_panel", opened if open_at_start else closed, w, obstacle=False)
            kids = [pivot]
            door.update({"pivot": ref(pivot["id"]), "openLocalPos": r3(opened), "closeLocalPos": r3(closed),
                         "IsOpen": open_at_start, "highlight": ref(pivot["id"], "Outline")})
        nodes.append(t.node(id, id.replace("-", " ").capitalize(), pos, yaw, [door], kids))
    for id, pos, width in DRAWERS:
        box = t.node(id + "-box", "Drawer box", (0, 0, 0), None,
                     [{"type": "BoxCollider", "center": [0, 0, 0.2], "size": r3((width, 0.24, 0.42))},
                      {"type": "InteractableCollider"}, {"type": "Outline", "enabled": False}],
                     [{"template": model_path(LOOSE + "kitchen_drawer"), "id": id + "-model", "layer": "Interactable"}],
                     "Interactable")
        t.ids.add(id + "-model")
        # The drawer's front faces south (-z), the worktop's front; it slides out towards the cook.
        nodes.append(t.node(id, "Kitchen drawer", pos, None, [
            {"type": "Drawer", "pivot": ref(box["id"]), "localClosePos": [0, 0, 0], "localOpenPos": [0, 0, -DRAWER_OUT],
             "highlight": ref(box["id"], "Outline"), "openSound": "OpenFridge", "closeSound": "CloseDoor"}], [box]))
    return t.node("doors", "Doors", children=nodes)


# A ball to kick on the lawn, the sofa's cushions and a cup on the desk with two skins each, and a
# delivery spot on the desk for a set of three ornaments (shown until a quest owes them).
FOOTBALL_AT = (-7.5, 0.11, 12.5)
CUSHIONS_AT = (2.75, 0.45, 2.75)  # on the sofa's seat, in a row along it
CUP_AT = (4.45, 0.75, -1.35)
ORNAMENTS_AT = (5.2, 0.75, -1.3)


def extra_models():
    ball = F.prop("Football", "white", "black")
    ball.slab((-0.11, 0, -0.11), (0.11, 0.22, 0.11), "white")
    for y in (0.06, 0.16):
        ball.slab((-0.112, y - 0.012, -0.04), (0.112, y + 0.012, 0.04), "black")
    out = {"football": ball}
    for skin, colour in enumerate(("blue", "orange")):
        c = F.prop("SofaCushions%d" % skin, colour)
        for z in (-0.55, 0.0, 0.55):
            c.slab((-0.22, 0, z - 0.24), (0.2, 0.16, z + 0.24), colour)
        out["sofa_cushions_%d" % skin] = c
        cup = F.prop("Cup%d" % skin, colour, "white")
        cup.slab((-0.04, 0, -0.04), (0.04, 0.1, 0.04), colour)
        cup.slab((0.04, 0.03, -0.008), (0.065, 0.075, 0.008), colour)
        cup.slab((-0.032, 0.098, -0.032), (0.032, 0.101, 0.032), "white")
        out["cup_%d" % skin] = cup
    for i, colour in enumerate(("green", "pink", "yellow")):
        o = F.prop("Ornament%d" % i, colour)
        o.slab((-0.05, 0, -0.05), (0.05, 0.12 + 0.04 * i, 0.05), colour)
        out["ornament_%d" % i] = o
    ghost = structure("OrnamentsPreview", "glass")
    for i in range(3):
        ghost.slab((-0.05 + 0.14 * (i - 1), 0, -0.05), (0.05 + 0.14 * (i - 1), 0.12 + 0.04 * i, 0.05), "glass")
    out["ornaments_preview"] = ghost
    for p in out.values():
        p.ao_reach = 0.05
    return out


def extra_nodes(t, model_path):
    """The objects of extra_models, and the item assets they name."""
    def model(id, key, active=None):
        t.ids.add(id)
        n = {"template": model_path(LOOSE + key), "id": id, "layer": "Interactable"}
        if active is not None:
            n["active"] = active
        return n

    customization = "config/customization.json#"
    items = {"cup": {"type": "PickableItemConfig", "itemId": "cup"},
             "ornaments": {"type": "InteractableItemConfig", "itemId": "ornaments"}}
    nodes = [t.node("football", "Football", FOOTBALL_AT, None, [
        {"type": "SphereCollider", "radius": 0.11, "center": [0, 0.11, 0]},
        {"type": "RigidBody", "mass": 0.4},
        {"type": "Outline", "enabled": False},
        {"type": "GetKickedHandler", "Kickable": ref("football", "Football")},
        {"type": "Football", "rb": ref("football", "RigidBody"), "highlight": ref("football", "Outline")},
    ], [model("football-model", "football")], "Interactable")]
    nodes[0]["position"] = r3((FOOTBALL_AT[0], 0.0, FOOTBALL_AT[2]))
    skins = [t.node("sofa-cushions-skin%d" % i, "Skin %d" % i, None, None, None,
                    [model("sofa-cushions-skin%d-model" % i, "sofa_cushions_%d" % i)]) for i in range(2)]
    nodes.append(t.node("sofa-cushions", "Sofa cushions", CUSHIONS_AT, None, [
        {"type": "BoxCollider", "center": [-0.01, 0.08, 0], "size": [0.42, 0.16, 1.6]},
        {"type": "Outline", "enabled": False},
        {"type": "CustomizableInteriorController", "config": {"$asset": customization + "Sofa"}},
        {"type": "BasicCustomizableInterior", "highlight": ref("sofa-cushions", "Outline"),
         "customizableInteriorController": ref("sofa-cushions", "CustomizableInteriorController")},
        {"type": "CustomizableItemAdapter", "customizableItemConfig": {"$asset": customization + "Sofa"},
         "skins": [ref(k["id"]) for k in skins]},
    ], skins, "Interactable"))
    cup_skins = [t.node("cup-skin%d" % i, "Skin %d" % i, None, None, None, [model("cup-skin%d-model" % i, "cup_%d" % i)])
                 for i in range(2)]
    nodes.append(t.node("cup", "Cup", CUP_AT, None, [
        {"type": "BoxCollider", "center": [0, 0.05, 0], "size": [0.1, 0.1, 0.1]},
        {"type": "RigidBody", "mass": 0.2},
        {"type": "PhysicAgent"},
        {"type": "Outline", "enabled": False},
        {"type": "AutoComeBackRoot"},
        {"type": "BasicPickableItem", "ItemConfig": {"$asset": "house/items.json#cup"}, "highlight": ref("cup", "Outline")},
        {"type": "CustomizeItemController", "config": {"$asset": customization + "Cup"}},
        {"type": "CustomizableItemAdapter", "customizableItemConfig": {"$asset": customization + "Cup"},
         "skins": [ref(k["id"]) for k in cup_skins]},
    ], cup_skins, "Interactable"))
    points, ornaments = [], []
    for i in range(3):
        points.append(t.node("ornaments-point%d" % i, "Point %d" % i, (0.14 * (i - 1), 0, 0)))
        ornaments.append(t.node("ornament%d" % i, "Ornament %d" % i, (0.14 * (i - 1), 0, 0), None,
                                [{"type": "BoxCollider", "center": [0, 0.08, 0], "size": [0.1, 0.16, 0.1]}],
                                [model("ornament%d-model" % i, "ornament_%d" % i)]))
    preview = t.node("ornaments-preview", "Preview", None, None, [{"type": "ItemPreview"}],
                     [model("ornaments-preview-model", "ornaments_preview")], active=False)
    nodes.append(t.node("ornaments", "Ornaments spot", ORNAMENTS_AT, None, [
        {"type": "BoxCollider", "center": [0, 0.1, 0], "size": [0.44, 0.2, 0.14]},
        {"type": "Outline", "enabled": False},
        {"type": "InteractableGroupPlaceholder", "itemConfig": {"$asset": "house/items.json#ornaments"},
         "preview": ref("ornaments-preview", "ItemPreview"), "highlight": ref("ornaments", "Outline"),
         "itemPointList": [{"target": ref(o["id"]), "root": ref(p["id"])} for o, p in zip(ornaments, points)]},
    ], points + ornaments + [preview], "Interactable"))
    return t.node("customisables", "Ball, customisables and the ornaments spot", children=nodes), items


# The online shop: what its shelf sells and where each thing belongs in the house. Each thing
# stands on its spot until the buy-items quest owes it; its spot then shows a glass ghost of it
# (which is also what the player aims at) until the parcel brings it. (item id, price, for sale,
# where it stands, its boxes as (lo, hi, colour) on its own floor point).
SHOP_ITEMS = [
    ("umbrella_stand", 15, True, (5.25, 0, 0.28), [((-0.1, 0, -0.1), (0.1, 0.5, 0.1), "blue"),
                                                  ((-0.03, 0.5, -0.03), (0.03, 0.85, 0.03), "black")]),
    ("shoe_rack", 25, True, (5.0, 0, -0.78), [((-0.35, 0, -0.14), (0.35, 0.04, 0.14), "wood"),
                                             ((-0.35, 0.22, -0.14), (0.35, 0.26, 0.14), "wood"),
                                             ((-0.35, 0, -0.14), (-0.31, 0.4, 0.14), "wood_dark"),
                                             ((0.31, 0, -0.14), (0.35, 0.4, 0.14), "wood_dark")]),
    ("toaster", 30, True, (-3.3, 0.9, 4.62), [((-0.13, 0, -0.08), (0.13, 0.18, 0.08), "steel"),
                                             ((-0.09, 0.18, -0.05), (0.09, 0.19, 0.05), "black")]),
    ("potted_plant", 20, True, (-5.55, 0, 0.95), [((-0.15, 0, -0.15), (0.15, 0.3, 0.15), "brick"),
                                                 ((-0.22, 0.3, -0.22), (0.22, 0.8, 0.22), "plant")]),
    ("bath_mat", 10, True, (-4.3, 0, -3.35), [((-0.35, 0, -0.22), (0.35, 0.02, 0.22), "mint")]),
    ("teddy_bear", 18, True, (-2.15, 0.0, -1.45), [((-0.1, 0, -0.07), (0.1, 0.18, 0.07), "orange"),
                                               ((-0.07, 0.18, -0.06), (0.07, 0.3, 0.06), "orange")]),
    ("floor_lamp", 40, False, (3.2, 0, -4.65), [((-0.15, 0, -0.15), (0.15, 0.04, 0.15), "black"),
                                               ((-0.02, 0.04, -0.02), (0.02, 1.4, 0.02), "steel"),
                                               ((-0.18, 1.4, -0.18), (0.18, 1.65, 0.18), "white")]),
    ("garden_gnome", 35, False, (-0.2, 0, 9.6), [((-0.1, 0, -0.1), (0.1, 0.25, 0.1), "blue"),
                                                ((-0.07, 0.25, -0.07), (0.07, 0.45, 0.07), "red")]),
]
SHOP_PHONE_TABLE_AT = (4.0, 0, 0.29)  # a hall table in the corridor by the front door, the phone on it
SHOP_DELIVERY_AT = (6.8, 0, -0.25)  # on the path outside the front door
SHOP_PARCEL_SIZE = (0.5, 0.36, 0.4)


def shop_models():
    out = {}
    for id, _, _, _, boxes in SHOP_ITEMS:
        p = F.prop("Shop" + id.title().replace("_", ""), *sorted({c for _, _, c in boxes}))
        ghost = structure("Shop" + id.title().replace("_", "") + "Preview", "glass")
        for lo, hi, colour in boxes:
            p.slab(lo, hi, colour)
            ghost.slab(lo, hi, "glass")
        p.ao_reach = 0.05
        out["shop_" + id] = p
        out["shop_" + id + "_preview"] = ghost
    w, h, d = SHOP_PARCEL_SIZE
    parcel = F.prop("Parcel", "wood_light", "yellow")
    parcel.slab((-w / 2, 0, -d / 2), (w / 2, h, d / 2), "wood_light")
    parcel.slab((-0.04, h, -d / 2), (0.04, h + 0.003, d / 2), "yellow")
    out["shop_parcel"] = parcel
    # The lid's two flaps hinge on the long edges, each its own object.
    for side in (0, 1):
        flap = F.prop("ParcelFlap%d" % side, "wood_light")
        flap.slab((0 if side == 0 else -w / 2, 0, -d / 2), (w / 2 if side == 0 else 0, 0.01, d / 2), "wood_light")
        out["shop_parcel_flap%d" % side] = flap
    table = F.prop("HallTable", "wood", "wood_dark")
    table.slab((-0.35, 0.72, -0.15), (0.35, 0.76, 0.15), "wood")
    for x in (-0.32, 0.28):
        for z in (-0.12, 0.08):
            table.slab((x, 0, z), (x + 0.04, 0.72, z + 0.04), "wood_dark")
    out["shop_hall_table"] = table
    phone = F.prop("SmartPhone", "black", "screen")
    phone.slab((-0.04, 0, -0.08), (0.04, 0.01, 0.08), "black")
    phone.slab((-0.035, 0.01, -0.07), (0.035, 0.012, 0.07), "screen")
    out["shop_phone"] = phone
    for p in out.values():
        p.ao_reach = 0.05
    return out


def shop_nodes(t, model_path):
    """The shop's objects: the spots of what it sells, the phone, the parcel and the controllers,
    and the item assets they name."""
    def model(id, key, active=None):
        t.ids.add(id)
        n = {"template": model_path(LOOSE + key), "id": id, "layer": "Interactable"}
        if active is not None:
            n["active"] = active
        return n

    items_file = "house/items.json#"
    quest_file = "quests/shop.json#"
    items, spots = {}, []
    for id, _, _, pos, boxes in SHOP_ITEMS:
        lo = [min(b[0][i] for b in boxes) for i in range(3)]
        hi = [max(b[1][i] for b in boxes) for i in range(3)]
        centre = r3([(lo[i] + hi[i]) / 2 for i in range(3)])
        size = r3([hi[i] - lo[i] for i in range(3)])
        items[id] = {"type": "InteractableItemConfig", "itemId": id}
        items[id + "_item"] = {"type": "PickableItemConfig", "itemId": id}
        spot_id, thing_id, ghost_id = "shop-spot-" + id, "shop-" + id, "shop-preview-" + id
        thing = t.node(thing_id, id.replace("_", " ").capitalize(), None, None, [
            {"type": "BoxCollider", "center": centre, "size": size},
            {"type": "RigidBody", "mass": 1.0},
            {"type": "PhysicAgent"},
            {"type": "Outline", "enabled": False},
            {"type": "BasicPickableItem", "ItemConfig": {"$asset": items_file + id + "_item"},
             "highlight": ref(thing_id, "Outline"), "loadParent": ref(spot_id)},
        ], [model(thing_id + "-model", "shop_" + id)], "Interactable")
        # The ghost is what the player aims at while the thing is owed: its collider stands for the spot.
        ghost = t.node(ghost_id, "Preview", None, None, [
            {"type": "ItemPreview"},
            {"type": "BoxCollider", "center": centre, "size": size},
            {"type": "InteractableCollider", "ParentInteractable": ref(spot_id, "InteractablePlaceholder")},
            {"type": "Outline", "enabled": False},
        ], [model(ghost_id + "-model", "shop_" + id + "_preview")], "Interactable", active=False)
        spots.append(t.node(spot_id, id.replace("_", " ").capitalize() + " spot", pos, None, [
            {"type": "InteractablePlaceholder", "itemConfig": {"$asset": items_file + id},
             "preview": ref(ghost_id, "ItemPreview"), "highlight": ref(ghost_id, "Outline"),
             "indicator": ref(spot_id, "IndicatorTarget"), "target": ref(thing_id, "BasicPickableItem")},
            {"type": "IndicatorTarget", "indicatorTemplate": {"$template": "ui/WorldIndicator.json"},
             "isQuestTarget": True},
        ], [thing, ghost]))
    items["parcel"] = {"type": "PickableItemConfig", "itemId": "parcel"}
    items["phone"] = {"type": "PickableItemConfig", "itemId": "phone"}

    w, h, d = SHOP_PARCEL_SIZE
    flaps = []
    for side, (x, open_z) in enumerate(((-w / 2, -110), (w / 2, 110))):
        flaps.append(t.node("shop-parcel-flap%d" % side, "Flap %d" % side, (x, h, 0), None, [
            {"type": "RotatePackageCover", "closeEuler": [0, 0, 0], "openEuler": [0, 0, open_z], "tweenDuration": 0.3}],
            [model("shop-parcel-flap%d-model" % side, "shop_parcel_flap%d" % side)]))
    parcel = t.node("shop-parcel", "Parcel", SHOP_DELIVERY_AT, -90, [
        {"type": "BoxCollider", "center": [0, h / 2, 0], "size": r3((w, h, d))},
        {"type": "RigidBody", "mass": 2.0},
        {"type": "PhysicAgent"},
        {"type": "Outline", "enabled": False},
        {"type": "InteractableItemPackage", "ItemConfig": {"$asset": items_file + "parcel"},
         "highlight": ref("shop-parcel", "Outline"), "offsetPosOnHand": [0, -0.15, 0.1],
         "pickupStep": {"$asset": quest_file + "pick_up_parcel"}},
        {"type": "ShopPackageModel", "covers": [ref(f["id"], "RotatePackageCover") for f in flaps]},
    ], [model("shop-parcel-model", "shop_parcel")] + flaps, "Interactable")

    tx, ty, tz = SHOP_PHONE_TABLE_AT
    table = t.node("shop-hall-table", "Hall table", SHOP_PHONE_TABLE_AT, None, [
        {"type": "BoxCollider", "center": [0, 0.38, 0], "size": [0.7, 0.76, 0.3]},
        # Off the characters' mesh and roads: it stands by the front door, where they do not go.
        {"type": "RigidBody", "isKinematic": True}],
        [model("shop-hall-table-model", "shop_hall_table")])
    table["children"][0]["layer"] = "Default"
    home = t.node("shop-phone-home", "Phone home", (tx, 0.765, tz))
    phone = t.node("shop-phone", "Smartphone", (tx, 0.765, tz), 90, [
        {"type": "BoxCollider", "center": [0, 0.006, 0], "size": [0.08, 0.012, 0.16]},
        {"type": "RigidBody", "mass": 0.2},
        {"type": "PhysicAgent"},
        {"type": "Outline", "enabled": False},
        {"type": "AutoComeBackRoot", "assignRootInEditor": True, "root": ref("shop-phone-home")},
        {"type": "DeliveryIndicatorTarget", "indicatorTemplate": {"$template": "ui/DeliveryIndicator.json"}},
        {"type": "SmartPhone", "ItemConfig": {"$asset": items_file + "phone"}, "highlight": ref("shop-phone", "Outline"),
         "autoComeBackRoot": ref("shop-phone", "AutoComeBackRoot"), "indicatorTarget": ref("shop-phone", "DeliveryIndicatorTarget")},
    ], [model("shop-phone-model", "shop_phone")], "Interactable")

    delivery = t.node("shop-delivery-point", "Delivery point", SHOP_DELIVERY_AT, -90)
    def listener(id, name, component):
        return t.node(id, name, components=[component])
    call = lambda method: [{"target": ref("shop", "PurchaseInteractableQuestController"), "method": method}]
    listeners = [
        listener("shop-quest-events", "Buy-items quest", {
            "type": "QuestEventListener", "quest": {"$asset": quest_file + "buy_items"},
            "onQuestStart": call("HandleQuestStart"), "onQuestCompleted": call("HandleQuestComplete")}),
        listener("shop-purchase-events", "Purchase step", {
            "type": "QuestStepEventListener", "questStep": {"$asset": quest_file + "confirm_order"},
            "onStepDone": call("HandleStepPurchaseComplete")}),
        listener("shop-place-events", "Place step", {
            "type": "QuestStepEventListener", "questStep": {"$asset": quest_file + "place_items"},
            "onStepStart": call("HandleStepPlaceStart"), "onStepReset": call("HandleStepPlaceReset")}),
    ]
    fridge = t.node("shop-fridge-door", "Fridge door", (-1.8, 0, 4.2), None, [
        {"type": "BoxCollider", "center": [0, 0.92, 0], "size": [0.7, 1.8, 0.04]},
        {"type": "Outline", "enabled": False},
        {"type": "Fridge", "highlight": ref("shop-fridge-door", "Outline")}], None, "Interactable")
    shop = t.node("shop", "Online shop", None, None, [
        {"type": "ShoppingController", "EnvSetup": ref("shop", "ShoppingEnvironmentSetup"),
         "PurchaseInteractableQuestController": ref("shop", "PurchaseInteractableQuestController")},
        {"type": "ShoppingEnvironmentSetup", "deliveryPoint": ref("shop-delivery-point"),
         "interactableItemPackage": ref("shop-parcel", "InteractableItemPackage"), "goodDeliveringLs": "shop.delivering",
         "loadables": [ref(s["id"], "InteractablePlaceholder") for s in spots]},
        {"type": "PurchaseInteractableQuestController", "maxPurchaseItemCount": 2,
         "addToCartStep": {"$asset": quest_file + "add_items_to_cart"},
         "purchaseStep": {"$asset": quest_file + "confirm_order"}, "placeStep": {"$asset": quest_file + "place_items"}},
    ], [delivery, parcel, table, home, phone, fridge] + listeners + spots)
    return shop, items


def files():
    out = {}
    t = Template()
    children = []
    models = {}

    def model_path(key):
        return "models/house/%s.glb" % key

    structures = sorted(structure_models().items())

    # Furniture is drawn as one model per room or outdoor area (a few draws each, not a few per
    # piece); each piece keeps its own object with its colliders and components.
    furniture_nodes = []
    areas = {}
    for id, maker, args, pos, yaw in placements():
        p, cols = maker(*args)
        area = area_of(pos)
        if area not in areas:
            areas[area] = Prop("Furnishings" + area, bevel=True)
        merge(areas[area], p, pos, yaw)
        comps = box_colliders([((c[0] - s[0] / 2, c[1] - s[1] / 2, c[2] - s[2] / 2),
                                (c[0] + s[0] / 2, c[1] + s[1] / 2, c[2] + s[2] / 2)) for c, s in cols], None)
        furniture_nodes.append(t.node(id, p.name, pos, yaw, comps or None))

    # Everything that stands still shares one world: it hides the faces that lie inside another
    # model and darkens the corners where models meet.
    world = geom.Grid([b for _, (p, _, _) in structures if p for b in p.geo()] +
                      [b for p in areas.values() for b in p.geo()])

    for key, (p, cols, layer) in structures:
        comps = box_colliders(cols, layer) if cols else None
        if p is None:
            children.append(t.node(key, key.capitalize(), (0, 0, 0), None, comps, None, layer))
            continue
        out[model_path(key)] = p.write(world)
        children.append(t.node(key, p.name, (0, 0, 0), None, comps,
                               [{"template": model_path(key), "id": key + "-model"}], layer or None))
        t.ids.add(key + "-model")

    for area, p in sorted(areas.items()):
        key = "furnishings_" + area.lower()
        out[model_path(key)] = p.write(world)
        children.append(t.node(key, p.name, (0, 0, 0), None, None, [{"template": model_path(key), "id": key + "-model"}]))
        t.ids.add(key + "-model")
    by_id = {n["id"]: n for n in furniture_nodes}

    def add_component(id, component):
        by_id[id].setdefault("components", []).append(component)

    add_component("dining-table", {"type": "EatingTable"})
    add_component("magic-bean-plot", {"type": "MagicBean"})
    for pet in ("dog", "cat", "capybara"):
        add_component(pet + "-house", pet_house_component(pet))
        add_component(pet + "-house", {"type": "PetUnlockListener", "petType": pet.capitalize(),
                                        "petHouse": ref(pet + "-house", "PetHouse")})
        add_component(pet + "-bowl", {"type": "PetBowl", "petType": pet.capitalize()})
    add_component("dog-bowl", {"type": "PetBowlSwitcher"})
    add_component("cat-bowl", {"type": "PetBowlSwitcher"})
    add_component("capy-pond", {"type": "CapyPond"})
    # The baby's places on the furniture that holds it: each on a trigger of its own that the hands
    # focus over the piece, with the spot the baby settles on and the spot an episode takes it out
    # to. Only one place of each kind stands in the house.
    for id, kind, place, posture, (centre, size), (seat, seat_yaw), out_spot in BABY_PLACES:
        # The seesaw holds two places, one a seat.
        use = id + "-use" if place not in ("SeesawLeft", "SeesawRight") else id + "-" + place[6:].lower()
        comps = [{"type": "BoxCollider", "isTrigger": True, "center": r3(centre), "size": r3(size)},
                 {"type": kind, "placeType": place, "posture": posture, "placeTrans": ref(use + "-seat"),
                  "OutPos": ref(use + "-out"), "interactCollider": ref(use, "BoxCollider")}]
        if place in BABY_PLACE_STEPS:
            comps[1]["placeBabyQuestStep"] = {"$asset": "quests/baby.json#" + BABY_PLACE_STEPS[place]}
        if place in BABY_PLACES_NOT_STORED:
            comps[1]["storeBabyPlace"] = False
        if kind in ("ChangingTable", "BabyCradle"):
            comps[1]["interactCol"] = ref(use, "BoxCollider")
        if kind == "BabyCradle":
            comps.append({"type": "CustomizableInteriorController",
                          "config": {"$asset": "config/customization.json#Cradle"}})
            comps[1]["customizableInteriorController"] = ref(use, "CustomizableInteriorController")
        by_id[id].setdefault("children", []).append(
            t.node(use, kind, (0, 0, 0), None, comps,
                   [t.node(use + "-seat", "Seat", seat, seat_yaw), t.node(use + "-out", "Out", out_spot)],
                   "Interactable"))
    children.append(t.node("furniture", "Furniture", children=furniture_nodes))

    points = []
    fields = {}
    for field, pos, yaw, main, main_yaw in ACTION_POINTS:
        id = field
        kids = None
        comp = {"type": "NpcActionPoint"}
        if main is not None:
            local = rot(-yaw, [main[i] - pos[i] for i in range(3)])
            kids = [t.node(id + "-main", "Main", local, (main_yaw - yaw) % 360 or None)]
            comp["MainPoint"] = ref(id + "-main")
        points.append(t.node(id, field, pos, yaw, [comp], kids))
        fields[field] = ref(id, "NpcActionPoint")
    for field, (pos, yaw) in POSITIONS.items():
        points.append(t.node(field, field, pos, yaw))
        fields[field] = ref(field)
    for pet, (pos, yaw) in PET_SPAWNS.items():
        points.append(t.node(pet + "-spawn", pet.capitalize() + " spawn", pos, yaw))
    spawn_nodes = [t.node("spawn-%d" % i, "Spawn %d" % i, pos, yaw) for i, (pos, yaw) in enumerate(SPAWNS)]
    points.append(t.node("spawns", "Player spawn points", children=spawn_nodes))
    fields["playerSpawnPoints"] = [ref(n["id"]) for n in spawn_nodes]
    for field, spots in WANDERING.items():
        kids = [t.node("%s-%d" % (field, i), "Point %d" % i, p) for i, p in enumerate(spots)]
        points.append(t.node(field, field, components=[
            {"type": "WanderingPoints", "points": [ref(k["id"]) for k in kids]}], children=kids))
        fields[field] = ref(field, "WanderingPoints")
    mischief = [t.node("mischief-%d" % i, "Mischief point %d" % i, p, components=[{"type": "BabyMischiefPoint"}])
                for i, p in enumerate(MISCHIEF)]
    points.append(t.node("mischief", "Baby mischief points", children=mischief))
    fields["BabyMischiefPoints"] = [ref(m["id"], "BabyMischiefPoint") for m in mischief]
    hides = [t.node("hide-%d" % i, "Hide place %d" % i, p) for i, p in enumerate(HIDE_PLACES)]
    points.append(t.node("hide-places", "Baby hide places", children=hides))
    fields["BabyHidePlaces"] = [ref(h["id"]) for h in hides]
    # The clothes cameras wait switched off until an activity turns to them.
    # The sister's looks at her at the bathroom mirror, from behind her right shoulder.
    for field, pos, yaw, pitch in (("SisterRoomChangeClothesCam", (-3.2, 1.55, -2.6), -143, 15),
                                   ("FatherRoomChangeClothesCam", (4.3, 1.65, -2.4), -80, 10),
                                   ("BabyChangeClothesCam", (-0.6, 1.3, -2.6), 90, 12)):
        cam = t.node(field, field, pos, None, [{"type": "VirtualCamera", "priority": 20}], active=False)
        cam["rotation"] = [pitch, yaw, 0]
        points.append(cam)
        fields[field] = ref(field, "VirtualCamera")
    children.append(t.node("points", "Points", children=points))

    px0, pz0, px1, pz1 = POOL
    misc = [
        t.node("gate", "Garden gate", (FENCE_X, 0, sum(GATE) / 2), components=[{"type": "GateArea"}]),
        pool_missing_node(t, px0, pz0, px1, pz1),
        # The toy the baby wants waits marked at its home spot, carried by the wrapper.
        t.node("baby-missing", "Baby's missing toy", (-0.5, 0, -3.0),
               components=[{"type": "BabyMissingToyController", "MissingToyWrapper": ref("baby-missing-wrapper"),
                            "findToyStep": {"$asset": "quests/baby.json#find_toy"},
                            "highlight": ref("baby-missing-wrapper", "Outline")}],
               children=[t.node("baby-missing-wrapper", "Marking", (0, 0, 0),
                                components=[{"type": "Outline", "enabled": False}])]),
        t.node("neighbour-area", "Neighbours' yard", ((FENCE_X + GROUND[2]) / 2, 1.5, (GROUND[1] + GROUND[3]) / 2),
               components=[{"type": "BoxCollider", "isTrigger": True,
                            "size": r3((GROUND[2] - FENCE_X - 0.2, 3, GROUND[3] - GROUND[1]))},
                           {"type": "NeighbourAreaTrigger",
                            "interactData": {"$asset": "config/interact.json#interactData"}}],
               layer="Ignore Raycast"),
    ]
    fields.update({"GateArea": ref("gate", "GateArea"), "PoolMissingController": ref("pool-missing", "PoolMissingController"),
                   "BabyMissingController": ref("baby-missing", "BabyMissingToyController"),
                   "EatingTable": ref("dining-table", "EatingTable"), "MagicBean": ref("magic-bean-plot", "MagicBean"),
                   "DogHouse": ref("dog-house", "PetHouse"), "CatHouse": ref("cat-house", "PetHouse"),
                   "CapybaraHouse": ref("capybara-house", "PetHouse"),
                   "DogBowlSwitcher": ref("dog-bowl", "PetBowlSwitcher"),
                   "CatBowlSwitcher": ref("cat-bowl", "PetBowlSwitcher"),
                   "CapybaraBowl": ref("capybara-bowl", "PetBowl"), "CapyPond": ref("capy-pond", "CapyPond"),
                   "cleanAllDrawingStainsStep": {"$asset": "house/items.json#clean_all_drawing_stains"}})

    toy_nodes, toy_items = [], {}
    for kind, p, size, pos in toys():
        key = p.name.lower()
        out[model_path(key)] = p.write()
        id = "toy-" + kind.lower()
        toy_items["toy_" + kind.lower()] = {"type": "PickableItemConfig", "itemId": "toy_" + kind.lower()}
        toy_nodes.append(t.node(id, p.name, pos, None, [
            {"type": "BoxCollider", "center": [0, size[1] / 2, 0], "size": r3(size)},
            {"type": "RigidBody", "mass": 0.2},
            {"type": "PhysicAgent"},
            {"type": "Outline", "enabled": False},
            {"type": "AutoComeBackRoot"},
            {"type": "BasicToy", "ItemConfig": {"$asset": "house/items.json#toy_" + kind.lower()},
             "highlight": ref(id, "Outline"), "toyType": kind},
        ], [{"template": model_path(key), "id": id + "-model", "layer": "Interactable"}], "Interactable"))
        t.ids.add(id + "-model")
    misc.append(t.node("toys", "Toys", children=toy_nodes))
    fields["BasicToys"] = {"keyData": [n["components"][-1]["toyType"] for n in toy_nodes],
                           "valueData": [ref(n["id"], "BasicToy") for n in toy_nodes]}
    children.append(t.node("objects", "Objects", children=misc))
    out[model_path("pool_ladders")] = pool_ladders().write()
    children.append(pool_nodes(t, model_path))
    ambient, out["house/animals.json"] = ambient_animals(t)
    children.append(t.node("ambient", "Ambient animals", children=ambient))

    # Doors and drawers: models of their moving parts, and their objects.
    for key, p in sorted(door_models().items()):
        out[model_path(LOOSE + key)] = p.write()
    children.append(door_nodes(t, model_path))

    # The ball, the customisable cushions and cup, the ornaments' delivery spot.
    for key, p in sorted(extra_models().items()):
        out[model_path(LOOSE + key)] = p.write()
    extra, extra_items = extra_nodes(t, model_path)
    children.append(extra)

    # The online shop: its things' spots, the phone, the parcel and the delivery point.
    for key, p in sorted(shop_models().items()):
        out[model_path(LOOSE + key)] = p.write()
    shop, shop_items = shop_nodes(t, model_path)
    children.append(shop)

    house = {"type": "HouseManager"}
    house.update(fields)
    root = {"id": "house", "name": "House", "components": [house], "children": children}
    out["house/House.json"] = (json.dumps(root, indent=1) + "\n").encode()
    assets = dict(sorted(list(toy_items.items()) + list(extra_items.items()) + list(shop_items.items())))
    assets["clean_all_drawing_stains"] = {"type": "QuestStepConfig",
                                          "StepDescriptionLs": "quest.step.clean_all_stains"}
    out["house/items.json"] = (json.dumps({"assets": assets}, indent=2) + "\n").encode()
    return out


# The HUD minimap's picture: the whole ground seen from above, north up, MINIMAP_PX pixels a metre.
# Its lower-left and upper-right corners are the world points (GROUND x0, z0) and (GROUND x1, z1).
MINIMAP_PX = 8


def minimap_picture():
    import math

    import icons

    x0, z0, x1, z1 = GROUND
    w, h = int(round((x1 - x0) * MINIMAP_PX)), int(round((z1 - z0) * MINIMAP_PX))
    out = bytearray(w * h * 4)

    def fill(ax, az, bx, bz, colour):
        """A world rectangle in one colour (rows top first: the top row is the north edge)."""
        c0, c1 = int(math.floor((min(ax, bx) - x0) * MINIMAP_PX)), int(math.ceil((max(ax, bx) - x0) * MINIMAP_PX))
        r0, r1 = int(math.floor((z1 - max(az, bz)) * MINIMAP_PX)), int(math.ceil((z1 - min(az, bz)) * MINIMAP_PX))
        px = bytes(int(round(v * 255)) for v in colour)
        for r in range(max(0, r0), min(h, r1)):
            for c in range(max(0, c0), min(w, c1)):
                out[(r * w + c) * 4:(r * w + c) * 4 + 4] = px

    def wall(axis, fixed, a, b, t, openings, colour):
        """A wall line, with gaps where its doors and wide openings are."""
        cuts = sorted((o[0] - o[1] / 2, o[0] + o[1] / 2) for o in openings if o[2] != "window")
        u = a
        for c0, c1 in cuts + [(b, b)]:
            if c0 > u:
                if axis == "x":
                    fill(u, fixed - t, c0, fixed + t, colour)
                else:
                    fill(fixed - t, u, fixed + t, c0, colour)
            u = max(u, c1)

    fill(x0, z0, x1, z1, COL["grass"])
    fill(*NEIGHBOUR_HOUSE, COL["neighbour"])
    for (rx0, rz0, rx1, rz1), colour in ROOMS.values():
        fill(rx0, rz0, rx1, rz1, colour)
    px0, pz0, px1, pz1 = POOL
    fill(px0 - 0.5, pz0 - 0.5, px1 + 0.5, pz1 + 0.5, COL["paving"])
    fill(px0, pz0, px1, pz1, COL["water"][:3] + (1,))
    dark = (0.25, 0.22, 0.2, 1)
    for axis, fixed, a, b, t, _, openings in WALLS:
        wall(axis, fixed, a, b, max(t, 0.12), openings, dark)
    wall("z", FENCE_X, z0, z1, 0.08, [((GATE[0] + GATE[1]) / 2, GATE[1] - GATE[0], "door")], COL["fence_post"])
    return icons.png(w, h, out)


def minimap_sprites():
    return {"minimap_house": minimap_picture()}
