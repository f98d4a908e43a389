"""The three pets: one low-poly four-legged rig in dog, cat and capybara proportions, with the
clips the pets play (idle actions, walk, in-hand, falling, petting, eating, waiting at the bowl,
pee and poop). Facing +Z with +Y up, like the humanoids."""
from props import Prop
from rig import Model

# Proportions in metres: body width, height and length, leg height, head size, tail length and
# colours of the fur, the snout and the darker parts (ears, tail tip).
PETS = {
    "dog": dict(body=(0.26, 0.24, 0.52), leg=0.24, head=0.22, tail=0.22, ears=(0.07, 0.12),
                colours=dict(fur=(0.78, 0.55, 0.3, 1), snout=(0.93, 0.84, 0.7, 1), dark=(0.38, 0.24, 0.14, 1))),
    "cat": dict(body=(0.17, 0.17, 0.38), leg=0.17, head=0.16, tail=0.3, ears=(0.05, 0.08),
                colours=dict(fur=(0.45, 0.45, 0.5, 1), snout=(0.9, 0.88, 0.86, 1), dark=(0.22, 0.22, 0.26, 1))),
    "capybara": dict(body=(0.36, 0.32, 0.62), leg=0.16, head=0.26, tail=0.04, ears=(0.05, 0.05),
                     colours=dict(fur=(0.6, 0.42, 0.26, 1), snout=(0.42, 0.28, 0.17, 1), dark=(0.3, 0.2, 0.12, 1))),
}

LEGS = (("FrontLeft", 1, 1), ("FrontRight", -1, 1), ("BackLeft", 1, -1), ("BackRight", -1, -1))


def hold(value):
    return [(0, value), (1, value)]


def pet(name, body, leg, head, tail, ears, colours):
    bw, bh, bl = body
    hs = head
    m = Model(name)
    for key in ("fur", "snout", "dark"):
        m.material(key, colours[key])
    m.material("eyes", (0.08, 0.06, 0.05, 1))
    m.joint("Root", None, (0, 0, 0))
    m.joint("Body", "Root", (0, leg + bh / 2, 0))
    m.joint("Head", "Body", (0, bh * 0.3, bl / 2))
    m.joint("Tail", "Body", (0, bh * 0.25, -bl / 2))
    for side, x, z in LEGS:
        m.joint(side + "Leg", "Body", (x * bw * 0.3, -bh / 2, z * bl * 0.36))
    m.box("Body", (0, 0, 0), (bw, bh, bl), "fur")
    m.box("Head", (0, hs * 0.3, hs * 0.33), (hs * 0.92, hs * 0.86, hs), "fur")
    m.box("Head", (0, hs * 0.11, hs * 0.95), (hs * 0.52, hs * 0.42, hs * 0.36), "snout")
    for x in (1, -1):
        m.box("Head", (x * hs * 0.24, hs * 0.48, hs * 0.85), (hs * 0.12, hs * 0.13, hs * 0.06), "eyes")
        m.box("Head", (x * hs * 0.3, hs * 0.73 + ears[1] / 2, hs * 0.15), (ears[0], ears[1], ears[0] * 0.6), "dark")
    m.box("Tail", (0, 0, -tail / 2), (0.045, 0.045, tail), "dark")
    lw = min(bw * 0.3, 0.08)
    for side, _, _ in LEGS:
        m.box(side + "Leg", (0, -leg / 2, 0), (lw, leg, lw * 1.05), "fur")
    clips(m, leg, bh)
    if name == "Capybara":
        chill_clip(m, leg)
    return m


def clips(m, leg, bh):
    legs = [s + "Leg" for s, _, _ in LEGS]
    m.clip("idle", 2.0, {
        "Body": {"t": [(0, (0, 0, 0)), (0.5, (0, 0.006, 0)), (1, (0, 0, 0))]},
        "Head": {"r": [(0, (0, 0, 0)), (0.5, (-4, 5, 0)), (1, (0, 0, 0))]},
        "Tail": {"r": [(0, (-20, 0, 0)), (0.5, (-25, 0, 0)), (1, (-20, 0, 0))]},
    })
    swing = 30
    keys = {"Body": {"t": [(0, (0, 0, 0)), (0.25, (0, 0.015, 0)), (0.5, (0, 0, 0)), (0.75, (0, 0.015, 0)),
                           (1, (0, 0, 0))]},
            "Tail": {"r": [(0, (-25, -15, 0)), (0.5, (-25, 15, 0)), (1, (-25, -15, 0))]}}
    for i, name in enumerate(legs):
        a = swing if i in (0, 3) else -swing
        keys[name] = {"r": [(0, (a, 0, 0)), (0.5, (-a, 0, 0)), (1, (a, 0, 0))]}
    m.clip("walk", 0.6, keys)
    # Idle actions, each played once.
    m.clip("wag", 1.2, {
        "Tail": {"r": [(0, (-35, 0, 0)), (0.2, (-40, 35, 0)), (0.4, (-40, -35, 0)), (0.6, (-40, 35, 0)),
                       (0.8, (-40, -35, 0)), (1, (-35, 0, 0))]},
        "Head": {"r": [(0, (0, 0, 0)), (0.5, (-10, 0, 8)), (1, (0, 0, 0))]},
    }, loop=False)
    m.clip("sniff", 1.6, {
        "Head": {"r": [(0, (0, 0, 0)), (0.3, (35, 10, 0)), (0.5, (32, -10, 0)), (0.7, (35, 10, 0)), (1, (0, 0, 0))]},
    }, loop=False)
    m.clip("stretch", 1.8, {
        "Body": {"r": [(0, (0, 0, 0)), (0.4, (-12, 0, 0)), (0.7, (-12, 0, 0)), (1, (0, 0, 0))]},
        "FrontLeftLeg": {"r": [(0, (0, 0, 0)), (0.4, (-40, 0, 0)), (0.7, (-40, 0, 0)), (1, (0, 0, 0))]},
        "FrontRightLeg": {"r": [(0, (0, 0, 0)), (0.4, (-40, 0, 0)), (0.7, (-40, 0, 0)), (1, (0, 0, 0))]},
    }, loop=False)
    dangle = {name: {"r": hold((10, 0, 0) if "Front" in name else (-10, 0, 0))} for name in legs}
    dangle["Tail"] = {"r": hold((40, 0, 0))}
    dangle["Head"] = {"r": hold((-10, 0, 0))}
    m.clip("in_hand", 1.0, dangle)
    spread = {name: {"r": hold((-35, 0, 20) if "Left" in name else (-35, 0, -20))} for name in legs}
    spread["Tail"] = {"r": hold((-60, 0, 0))}
    m.clip("falling", 0.5, spread)
    m.clip("petting", 2.0, {
        "Head": {"r": [(0, (-15, 0, 0)), (0.25, (-20, 12, 10)), (0.5, (-15, 0, 0)), (0.75, (-20, -12, -10)),
                       (1, (-15, 0, 0))]},
        "Tail": {"r": [(0, (-35, -30, 0)), (0.25, (-35, 30, 0)), (0.5, (-35, -30, 0)), (0.75, (-35, 30, 0)),
                       (1, (-35, -30, 0))]},
    })
    m.clip("eating", 1.0, {
        "Head": {"r": [(0, (45, 0, 0)), (0.5, (38, 0, 0)), (1, (45, 0, 0))]},
        "Body": {"r": hold((6, 0, 0))},
    })
    m.clip("waiting", 2.0, {
        "Head": {"r": [(0, (-10, 0, 0)), (0.5, (-14, 15, 0)), (1, (-10, 0, 0))]},
        "Body": {"t": hold((0, -0.02, 0))},
        "Tail": {"r": [(0, (-10, -10, 0)), (0.5, (-10, 10, 0)), (1, (-10, -10, 0))]},
    })
    m.clip("pee", 2.0, {
        "BackLeftLeg": {"r": [(0, (0, 0, 0)), (0.15, (0, 0, 70)), (0.85, (0, 0, 70)), (1, (0, 0, 0))]},
        "Tail": {"r": hold((-45, 0, 0))},
    }, loop=False)
    squat = bh * 0.35
    m.clip("poop", 2.4, {
        "Body": {"t": [(0, (0, 0, 0)), (0.2, (0, -squat, 0)), (0.8, (0, -squat, 0)), (1, (0, 0, 0))],
                 "r": [(0, (0, 0, 0)), (0.2, (-15, 0, 0)), (0.8, (-15, 0, 0)), (1, (0, 0, 0))]},
        "Tail": {"r": hold((-70, 0, 0))},
    }, loop=False)


def chill_clip(m, leg):
    """The capybara resting in its pond: its belly under the water with its legs folded, its head up
    and breathing slowly."""
    legs = [s + "Leg" for s, _, _ in LEGS]
    keys = {name: {"r": hold((-80, 0, 0) if "Front" in name else (80, 0, 0))} for name in legs}
    sink = leg + 0.06
    keys["Body"] = {"t": [(0, (0, -sink, 0)), (0.5, (0, -sink + 0.008, 0)), (1, (0, -sink, 0))]}
    keys["Head"] = {"r": [(0, (-8, 0, 0)), (0.5, (-11, 4, 0)), (1, (-8, 0, 0))]}
    m.clip("chill", 3.0, keys)


def tangerine():
    """The tangerine the capybara wears on its head while it chills: a rounded orange with a leaf,
    standing on its own origin."""
    p = Prop("Tangerine", bevel=True)
    p.material("peel", (0.98, 0.55, 0.1, 1)).material("leaf", (0.25, 0.6, 0.2, 1))
    p.box((0, 0.04, 0), (0.09, 0.08, 0.09), "peel")
    p.box((0.012, 0.085, 0), (0.034, 0.01, 0.02), "leaf")
    return p


def files():
    out = {"models/%s.glb" % name: pet(name.capitalize(), **body).write() for name, body in sorted(PETS.items())}
    out["models/tangerine.glb"] = tangerine().write()
    return out
