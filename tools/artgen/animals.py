"""The house's ambient animals and the fish tank: skinned low-poly fish, hen and duck with their
clips (swim; walk and idle), the tank that stands in the living room, and the points they move
between. house.py places them; the models face +Z with +Y up (glTF's axes), their origin where
they stand (the fish: its middle)."""
from props import Prop
from rig import Model

# The fish: its body, fins and tail; `swim` waves the tail and the body with it.
FISH_COLOURS = {"scales": (0.98, 0.55, 0.16, 1), "fins": (1.0, 0.78, 0.45, 1), "eyes": (0.06, 0.06, 0.08, 1)}


def fish():
    m = Model("Fish")
    for key in ("scales", "fins", "eyes"):
        m.material(key, FISH_COLOURS[key])
    m.joint("Root", None, (0, 0, 0))
    m.joint("Torso", "Root", (0, 0, 0.01))
    m.joint("Tail", "Torso", (0, 0, -0.035))
    m.box("Torso", (0, 0, -0.005), (0.022, 0.034, 0.06), "scales")
    m.box("Torso", (0, 0.021, -0.012), (0.004, 0.008, 0.026), "fins")
    m.box("Torso", (0, -0.019, -0.008), (0.003, 0.004, 0.018), "fins")
    for x in (1, -1):
        m.box("Torso", (x * 0.0125, 0.006, 0.013), (0.003, 0.006, 0.006), "eyes")
    m.box("Tail", (0, 0, -0.014), (0.004, 0.03, 0.028), "fins")
    m.clip("swim", 0.8, {
        "Tail": {"r": [(0, (0, 28, 0)), (0.5, (0, -28, 0)), (1, (0, 28, 0))]},
        "Torso": {"r": [(0, (0, -6, 0)), (0.5, (0, 6, 0)), (1, (0, -6, 0))]},
    })
    return m


# Birds of the garden: body, tail, head with beak (and the hen's comb), two legs.
BIRDS = {
    "hen": dict(name="Hen", size=1.0, legs=0.15, colours=dict(
        feathers=(0.93, 0.9, 0.84, 1), tail=(0.72, 0.42, 0.22, 1), beak=(0.95, 0.72, 0.2, 1),
        legs=(0.92, 0.6, 0.2, 1), comb=(0.86, 0.16, 0.14, 1), eyes=(0.06, 0.06, 0.08, 1))),
    "duck": dict(name="Duck", size=0.9, legs=0.08, colours=dict(
        feathers=(0.96, 0.96, 0.94, 1), tail=(0.86, 0.86, 0.82, 1), beak=(0.98, 0.55, 0.12, 1),
        legs=(0.98, 0.55, 0.12, 1), comb=(0.98, 0.55, 0.12, 1), eyes=(0.06, 0.06, 0.08, 1))),
}


def bird(name, size, legs, colours):
    s = size
    body_y = legs + 0.07 * s
    m = Model(name)
    for key in ("feathers", "tail", "beak", "legs", "comb", "eyes"):
        m.material(key, colours[key])
    m.joint("Root", None, (0, 0, 0))
    m.joint("Torso", "Root", (0, body_y, 0))
    m.joint("Head", "Torso", (0, 0.06 * s, 0.09 * s))
    for side, x in (("Left", 1), ("Right", -1)):
        m.joint(side + "Leg", "Torso", (x * 0.04 * s, -0.05 * s, 0.01 * s))
    m.box("Torso", (0, 0.005 * s, 0), (0.15 * s, 0.13 * s, 0.22 * s), "feathers")
    m.box("Torso", (0, 0.06 * s, -0.115 * s), (0.1 * s, 0.09 * s, 0.05 * s), "tail")
    m.box("Head", (0, 0.055 * s, 0.01 * s), (0.075 * s, 0.09 * s, 0.08 * s), "feathers")
    bill = (0.026 * s, 0.014 * s, 0.04 * s) if name == "Duck" else (0.02 * s, 0.018 * s, 0.03 * s)
    m.box("Head", (0, 0.05 * s, 0.065 * s), bill, "beak")
    if name == "Hen":
        m.box("Head", (0, 0.11 * s, 0.012 * s), (0.014 * s, 0.03 * s, 0.05 * s), "comb")
    for x in (1, -1):
        m.box("Head", (x * 0.039 * s, 0.07 * s, 0.03 * s), (0.003 * s, 0.012 * s, 0.012 * s), "eyes")
    hip = legs + 0.02 * s  # the leg joints' height, inside the body
    foot = 0.008 * s
    for side in ("Left", "Right"):
        m.box(side + "Leg", (0, -(hip - foot) / 2, 0), (0.016 * s, hip - foot, 0.016 * s), "legs")
        m.box(side + "Leg", (0, -hip + foot / 2, 0.02 * s), (0.035 * s, foot, 0.055 * s), "legs")
    swing = 28 if name == "Hen" else 22
    m.clip("walk", 0.6, {
        "LeftLeg": {"r": [(0, (-swing, 0, 0)), (0.5, (swing, 0, 0)), (1, (-swing, 0, 0))]},
        "RightLeg": {"r": [(0, (swing, 0, 0)), (0.5, (-swing, 0, 0)), (1, (swing, 0, 0))]},
        "Head": {"t": [(0, (0, 0, 0)), (0.25, (0, 0, 0.02 * s)), (0.5, (0, 0, 0)), (0.75, (0, 0, 0.02 * s)),
                       (1, (0, 0, 0))]},
        "Torso": {"r": [(0, (0, 0, -4)), (0.5, (0, 0, 4)), (1, (0, 0, -4))]},
    })
    m.clip("idle", 2.4, {
        "Head": {"r": [(0, (0, 0, 0)), (0.3, (0, 25, 0)), (0.5, (0, -15, 0)), (0.65, (55, 0, 0)), (0.75, (0, 0, 0)),
                       (1, (0, 0, 0))]},
        "Torso": {"r": [(0, (0, 0, 0)), (0.65, (12, 0, 0)), (0.8, (0, 0, 0)), (1, (0, 0, 0))]},
    })
    return m


def models():
    """Every animal model as content path -> glb bytes."""
    out = {"models/fish.glb": fish().write()}
    for key, spec in sorted(BIRDS.items()):
        out["models/%s.glb" % key] = bird(**spec).write()
    return out


# The tank: a cabinet, and on it a glassless aquarium (frame, gravel, backdrop, plants, lid).
TANK_COLOURS = {
    "cabinet": (0.4, 0.27, 0.16, 1), "frame": (0.13, 0.13, 0.14, 1), "gravel": (0.83, 0.76, 0.6, 1),
    "backdrop": (0.2, 0.45, 0.62, 1), "weed": (0.25, 0.62, 0.3, 1), "rock": (0.55, 0.55, 0.58, 1),
}
TANK_TEXTURES = {"cabinet": "wood", "gravel": "plaster", "rock": "plaster"}
TANK_W, TANK_D = 1.0, 0.4  # along the wall, and out of it
STAND_H, TANK_H = 0.7, 0.5


def fish_tank():
    """The fish tank as a furniture piece: (Prop, colliders)."""
    p = Prop.coloured("FishTank", TANK_COLOURS, *TANK_COLOURS, textures=TANK_TEXTURES, bevel=True)
    w, d = TANK_W / 2, TANK_D / 2
    top = STAND_H + TANK_H
    p.slab((-w, 0, -d), (w, STAND_H, d), "cabinet")
    p.slab((-w + 0.02, STAND_H, -d + 0.02), (w - 0.02, STAND_H + 0.03, d - 0.02), "frame")
    p.slab((-w + 0.04, STAND_H + 0.03, -d + 0.05), (w - 0.04, STAND_H + 0.06, d - 0.04), "gravel")
    p.slab((-w + 0.04, STAND_H + 0.03, -d + 0.025), (w - 0.04, top - 0.04, -d + 0.04), "backdrop")
    for x in (-w + 0.025, w - 0.045):
        for z in (-d + 0.025, d - 0.045):
            p.slab((x, STAND_H + 0.03, z), (x + 0.02, top - 0.04, z + 0.02), "frame")
    p.slab((-w + 0.02, top - 0.04, -d + 0.02), (w - 0.02, top, d - 0.02), "frame")
    for x, z, h in ((-0.36, -0.1, 0.26), (-0.3, -0.06, 0.18), (0.28, -0.11, 0.3), (0.35, -0.04, 0.16)):
        p.slab((x, STAND_H + 0.06, z), (x + 0.025, STAND_H + 0.06 + h, z + 0.012), "weed")
    p.slab((0.02, STAND_H + 0.06, -0.1), (0.16, STAND_H + 0.12, 0.0), "rock")
    return p, [((0, top / 2, 0), (TANK_W, top, TANK_D))]


# Where the tank's fish swim, in the tank's own frame (inside its frame, clear of weeds and rock).
TANK_POINTS = [(-0.3, 0.88, 0.05), (0.3, 0.92, 0.06), (0.02, 1.06, 0.02), (-0.16, 1.0, -0.05),
               (0.2, 0.86, 0.09), (0.34, 1.08, -0.02)]
FISH_COUNT = 4
FISH = dict(swimSpeed=0.12, rotateSwimSpeed=0.04, rotateSpeed=3.0, stopDistance=0.05)
