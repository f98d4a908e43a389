"""The shared humanoid rig in adult, child and baby proportions, its base clips, the grown-ups'
activity poses, and the player's first-person arms. Facing +Z with +Y up (glTF's axes): the character's left is +X."""
from rig import Model

# Proportions: overall scale, head size, limb length and body width against the adult's.
BODIES = {
    "adult": dict(scale=1.0, head=1.0, limbs=1.0, width=1.0,
                  colours=dict(skin=(0.93, 0.76, 0.62, 1), hair=(0.32, 0.2, 0.12, 1), shirt=(0.2, 0.55, 0.6, 1),
                               trousers=(0.18, 0.22, 0.38, 1), shoes=(0.15, 0.12, 0.1, 1))),
    "child": dict(scale=0.68, head=1.22, limbs=0.92, width=0.95,
                  colours=dict(skin=(0.95, 0.8, 0.66, 1), hair=(0.55, 0.33, 0.15, 1), shirt=(0.95, 0.55, 0.2, 1),
                               trousers=(0.3, 0.45, 0.75, 1), shoes=(0.85, 0.85, 0.9, 1))),
    "baby": dict(scale=0.42, head=1.6, limbs=0.8, width=1.15,
                 colours=dict(skin=(0.98, 0.84, 0.72, 1), hair=(0.7, 0.5, 0.3, 1), shirt=(0.98, 0.9, 0.45, 1),
                              trousers=(0.98, 0.9, 0.45, 1), shoes=(0.98, 0.98, 0.98, 1))),
}


def humanoid(name, scale, head, limbs, width, colours):
    s, L, W = scale, scale * limbs, scale * width
    hs = 0.24 * s * head  # head cube edge
    leg_up, leg_low = 0.43 * L, 0.42 * L
    hips_y = leg_up + leg_low + 0.07 * s
    m = Model(name)
    for key in ("skin", "hair", "shirt", "trousers", "shoes"):
        m.material(key, colours[key])
    m.material("eyes", (0.1, 0.08, 0.08, 1))
    m.joint("Root", None, (0, 0, 0))
    m.joint("Hips", "Root", (0, hips_y, 0))
    m.joint("Spine", "Hips", (0, 0.12 * s, 0))
    m.joint("Chest", "Spine", (0, 0.16 * s, 0))
    m.joint("Neck", "Chest", (0, 0.2 * s, 0))
    m.joint("Head", "Neck", (0, 0.06 * s, 0))
    m.joint("HeadTop", "Head", (0, hs, 0))
    for side, x in (("Left", 1), ("Right", -1)):
        m.joint(side + "Shoulder", "Chest", (x * 0.07 * W, 0.17 * s, 0))
        m.joint(side + "UpperArm", side + "Shoulder", (x * 0.12 * W, 0, 0))
        m.joint(side + "LowerArm", side + "UpperArm", (0, -0.27 * L, 0))
        m.joint(side + "Hand", side + "LowerArm", (0, -0.25 * L, 0))
        m.joint(side + "Fingers", side + "Hand", (0, -0.06 * L, 0))
        m.joint(side + "Thumb", side + "Hand", (x * 0.025 * W, -0.02 * L, 0.02 * s))
        m.joint(side + "UpperLeg", "Hips", (x * 0.09 * W, -0.04 * s, 0))
        m.joint(side + "LowerLeg", side + "UpperLeg", (0, -leg_up, 0))
        m.joint(side + "Foot", side + "LowerLeg", (0, -leg_low, 0))
        m.joint(side + "Toes", side + "Foot", (0, -0.05 * s, 0.1 * s))
    m.box("Hips", (0, 0.03 * s, 0), (0.3 * W, 0.16 * s, 0.18 * W), "trousers")
    m.box("Spine", (0, 0.08 * s, 0), (0.3 * W, 0.17 * s, 0.17 * W), "shirt")
    m.box("Chest", (0, 0.1 * s, 0), (0.36 * W, 0.22 * s, 0.2 * W), "shirt")
    m.box("Neck", (0, 0.03 * s, 0), (0.08 * s, 0.08 * s, 0.08 * s), "skin")
    m.box("Head", (0, hs / 2, 0), (hs * 0.9, hs, hs), "skin")
    m.box("Head", (0, hs * 0.93, -hs * 0.06), (hs * 0.98, hs * 0.22, hs * 0.98), "hair")
    m.box("Head", (0, hs * 0.55, -hs * 0.48), (hs * 0.96, hs * 0.7, hs * 0.12), "hair")
    for x in (1, -1):
        m.box("Head", (x * hs * 0.2, hs * 0.55, hs * 0.5), (hs * 0.14, hs * 0.18, hs * 0.04), "eyes")
    for side, x in (("Left", 1), ("Right", -1)):
        m.box(side + "Shoulder", (x * 0.06 * W, 0, 0), (0.12 * W, 0.1 * s, 0.12 * W), "shirt")
        m.box(side + "UpperArm", (0, -0.135 * L, 0), (0.09 * W, 0.28 * L, 0.09 * W), "shirt")
        m.box(side + "LowerArm", (0, -0.125 * L, 0), (0.075 * W, 0.26 * L, 0.075 * W), "skin")
        m.box(side + "Hand", (0, -0.035 * L, 0), (0.05 * W, 0.07 * L, 0.09 * W), "skin")
        m.box(side + "Fingers", (0, -0.02 * L, 0), (0.04 * W, 0.05 * L, 0.08 * W), "skin")
        m.box(side + "UpperLeg", (0, -leg_up / 2, 0), (0.13 * W, leg_up, 0.14 * W), "trousers")
        m.box(side + "LowerLeg", (0, -leg_low / 2, 0), (0.11 * W, leg_low, 0.12 * W), "trousers")
        m.box(side + "Foot", (0, -0.035 * s, 0.04 * s), (0.11 * W, 0.07 * s, 0.18 * s), "shoes")
    base_clips(m, s, hips_y, leg_up)
    if name == "Adult":
        activity_clips(m, s, hips_y, leg_up)
        neighbour_clips(m)
        selfie_pose_clips(m)
    if name == "Child":
        activity_clips(m, s, hips_y, leg_up)
        sister_clips(m, s)
    if name == "Baby":
        baby_clips(m, s, hips_y, leg_up)
    return m


def cycle(a, b, c, d):
    """Keys at the quarters of a loop that ends where it starts."""
    return [(0, a), (0.25, b), (0.5, c), (0.75, d), (1, a)]


def base_clips(m, s, hips_y, leg_up):
    def gait(name, length, swing, knee, arm, lean, bob):
        keys = {
            "LeftUpperLeg": {"r": cycle((-swing, 0, 0), (0, 0, 0), (swing, 0, 0), (0, 0, 0))},
            "RightUpperLeg": {"r": cycle((swing, 0, 0), (0, 0, 0), (-swing, 0, 0), (0, 0, 0))},
            "LeftLowerLeg": {"r": cycle((8, 0, 0), (5, 0, 0), (15, 0, 0), (knee, 0, 0))},
            "RightLowerLeg": {"r": cycle((15, 0, 0), (knee, 0, 0), (8, 0, 0), (5, 0, 0))},
            "LeftUpperArm": {"r": cycle((arm, 0, 4), (0, 0, 4), (-arm, 0, 4), (0, 0, 4))},
            "RightUpperArm": {"r": cycle((-arm, 0, -4), (0, 0, -4), (arm, 0, -4), (0, 0, -4))},
            "LeftLowerArm": {"r": [(0, (-20 - arm / 3, 0, 0)), (1, (-20 - arm / 3, 0, 0))]},
            "RightLowerArm": {"r": [(0, (-20 - arm / 3, 0, 0)), (1, (-20 - arm / 3, 0, 0))]},
            "Spine": {"r": [(0, (lean, 0, 0)), (1, (lean, 0, 0))]},
            "Hips": {"t": cycle((0, 0, 0), (0, bob, 0), (0, 0, 0), (0, bob, 0))},
        }
        m.clip(name, length, keys)

    m.clip("idle", 2.0, {
        "Chest": {"r": [(0, (0, 0, 0)), (0.5, (2, 0, 0)), (1, (0, 0, 0))]},
        "Head": {"r": [(0, (0, 0, 0)), (0.5, (-2, 3, 0)), (1, (0, 0, 0))]},
        "LeftUpperArm": {"r": [(0, (0, 0, 5)), (0.5, (2, 0, 6)), (1, (0, 0, 5))]},
        "RightUpperArm": {"r": [(0, (0, 0, -5)), (0.5, (2, 0, -6)), (1, (0, 0, -5))]},
    })
    gait("walk", 1.0, 28, 45, 22, 3, 0.025 * s)
    gait("run", 0.6, 45, 90, 45, 12, 0.06 * s)
    drop = hips_y - (leg_up + 0.07 * s) * 0.55
    m.clip("sit", 1.0, {
        "Hips": {"t": [(0, (0, -drop, 0.1 * s)), (1, (0, -drop, 0.1 * s))]},
        "LeftUpperLeg": {"r": [(0, (-90, 0, 0)), (1, (-90, 0, 0))]},
        "RightUpperLeg": {"r": [(0, (-90, 0, 0)), (1, (-90, 0, 0))]},
        "LeftLowerLeg": {"r": [(0, (90, 0, 0)), (1, (90, 0, 0))]},
        "RightLowerLeg": {"r": [(0, (90, 0, 0)), (1, (90, 0, 0))]},
        "LeftUpperArm": {"r": [(0, (-25, 0, 5)), (1, (-25, 0, 5))]},
        "RightUpperArm": {"r": [(0, (-25, 0, -5)), (1, (-25, 0, -5))]},
        "LeftLowerArm": {"r": [(0, (-30, 0, 0)), (1, (-30, 0, 0))]},
        "RightLowerArm": {"r": [(0, (-30, 0, 0)), (1, (-30, 0, 0))]},
    })
    m.clip("sleep", 3.0, {
        "Root": {"r": [(0, (-90, 0, 0)), (1, (-90, 0, 0))], "t": [(0, (0, 0.1 * s, 0)), (1, (0, 0.1 * s, 0))]},
        "Head": {"r": [(0, (0, 20, 0)), (1, (0, 20, 0))]},
        "Chest": {"r": [(0, (0, 0, 0)), (0.5, (3, 0, 0)), (1, (0, 0, 0))]},
        "LeftUpperArm": {"r": [(0, (0, 0, 12)), (1, (0, 0, 12))]},
        "RightUpperArm": {"r": [(0, (0, 0, -12)), (1, (0, 0, -12))]},
    })
    m.clip("pick", 1.2, {
        "Hips": {"t": [(0, (0, 0, 0)), (0.45, (0, -0.22 * s, -0.05 * s)), (1, (0, 0, 0))]},
        "Spine": {"r": [(0, (0, 0, 0)), (0.45, (35, 0, 0)), (1, (0, 0, 0))]},
        "Chest": {"r": [(0, (0, 0, 0)), (0.45, (20, 0, 0)), (1, (0, 0, 0))]},
        "LeftUpperLeg": {"r": [(0, (0, 0, 0)), (0.45, (-55, 0, 0)), (1, (0, 0, 0))]},
        "RightUpperLeg": {"r": [(0, (0, 0, 0)), (0.45, (-55, 0, 0)), (1, (0, 0, 0))]},
        "LeftLowerLeg": {"r": [(0, (0, 0, 0)), (0.45, (80, 0, 0)), (1, (0, 0, 0))]},
        "RightLowerLeg": {"r": [(0, (0, 0, 0)), (0.45, (80, 0, 0)), (1, (0, 0, 0))]},
        "RightUpperArm": {"r": [(0, (0, 0, 0)), (0.45, (-60, 0, 0)), (1, (0, 0, 0))]},
    }, loop=False)
    m.clip("carry", 1.0, {
        "LeftUpperArm": {"r": [(0, (-65, 0, -8)), (1, (-65, 0, -8))]},
        "RightUpperArm": {"r": [(0, (-65, 0, 8)), (1, (-65, 0, 8))]},
        "LeftLowerArm": {"r": [(0, (-35, 0, 0)), (1, (-35, 0, 0))]},
        "RightLowerArm": {"r": [(0, (-35, 0, 0)), (1, (-35, 0, 0))]},
        "Spine": {"r": [(0, (-4, 0, 0)), (1, (-4, 0, 0))]},
    })
    m.clip("throw", 1.0, {
        "RightUpperArm": {"r": [(0, (0, 0, 0)), (0.35, (-160, 0, -10)), (0.55, (-60, 0, 0)), (1, (0, 0, 0))]},
        "RightLowerArm": {"r": [(0, (0, 0, 0)), (0.35, (-60, 0, 0)), (0.55, (-5, 0, 0)), (1, (0, 0, 0))]},
        "Chest": {"r": [(0, (0, 0, 0)), (0.35, (-5, 25, 0)), (0.55, (10, -20, 0)), (1, (0, 0, 0))]},
    }, loop=False)
    m.clip("wave", 1.0, {
        "RightUpperArm": {"r": [(0, (0, 0, -150)), (1, (0, 0, -150))]},
        "RightLowerArm": {"r": cycle((0, 0, -25), (0, 0, 0), (0, 0, 25), (0, 0, 0))},
        "Head": {"r": [(0, (0, -10, 0)), (1, (0, -10, 0))]},
    })


def activity_clips(m, s, hips_y, leg_up):
    """The grown-ups' activity poses (the father's sitting, working, eating, coffee and basketball)."""
    drop = hips_y - (leg_up + 0.07 * s) * 0.55

    def hold(pose):
        return {joint: {"r": [(0, r), (1, r)]} for joint, r in pose.items()}

    def seated(extra):
        keys = {
            "Hips": {"t": [(0, (0, -drop, 0.1 * s)), (1, (0, -drop, 0.1 * s))]},
            **hold({"LeftUpperLeg": (-90, 0, 0), "RightUpperLeg": (-90, 0, 0),
                    "LeftLowerLeg": (90, 0, 0), "RightLowerLeg": (90, 0, 0)}),
        }
        keys.update(extra)
        return keys

    m.clip("sit_idle", 3.0, seated({
        **hold({"LeftUpperArm": (-25, 0, 5), "RightUpperArm": (-25, 0, -5),
                "LeftLowerArm": (-30, 0, 0), "RightLowerArm": (-30, 0, 0)}),
        "Chest": {"r": [(0, (0, 0, 0)), (0.5, (2, 0, 0)), (1, (0, 0, 0))]},
        "Head": {"r": [(0, (0, 0, 0)), (0.5, (-3, 4, 0)), (1, (0, 0, 0))]},
    }))
    m.clip("sit_phone", 2.0, seated({
        **hold({"LeftUpperArm": (-25, 0, 5), "LeftLowerArm": (-30, 0, 0),
                "RightUpperArm": (-35, 20, -10), "RightLowerArm": (-110, 0, 0)}),
        "Head": {"r": [(0, (18, -8, 0)), (0.5, (20, -5, 0)), (1, (18, -8, 0))]},
    }))
    m.clip("work", 1.0, seated({
        "LeftUpperArm": {"r": cycle((-50, 0, 8), (-52, 0, 8), (-50, 0, 8), (-48, 0, 8))},
        "RightUpperArm": {"r": cycle((-50, 0, -8), (-48, 0, -8), (-50, 0, -8), (-52, 0, -8))},
        "LeftLowerArm": {"r": cycle((-40, 0, 0), (-46, 0, 0), (-40, 0, 0), (-36, 0, 0))},
        "RightLowerArm": {"r": cycle((-40, 0, 0), (-36, 0, 0), (-40, 0, 0), (-46, 0, 0))},
        **hold({"Spine": (8, 0, 0), "Head": (12, 0, 0)}),
    }))
    m.clip("eat", 1.6, seated({
        **hold({"LeftUpperArm": (-35, 0, 8), "LeftLowerArm": (-50, 0, 0)}),
        "RightUpperArm": {"r": [(0, (-35, 0, -8)), (0.45, (-20, 25, -15)), (0.6, (-20, 25, -15)), (1, (-35, 0, -8))]},
        "RightLowerArm": {"r": [(0, (-50, 0, 0)), (0.45, (-120, 0, 0)), (0.6, (-120, 0, 0)), (1, (-50, 0, 0))]},
        "Head": {"r": [(0, (8, 0, 0)), (0.5, (-4, 0, 0)), (1, (8, 0, 0))]},
    }))
    m.clip("drink_coffee", 2.0, {
        "RightUpperArm": {"r": [(0, (-20, 10, -5)), (0.4, (-30, 30, -10)), (0.6, (-30, 30, -10)), (1, (-20, 10, -5))]},
        "RightLowerArm": {"r": [(0, (-80, 0, 0)), (0.4, (-125, 0, 0)), (0.6, (-125, 0, 0)), (1, (-80, 0, 0))]},
        "Head": {"r": [(0, (0, 0, 0)), (0.45, (-12, 0, 0)), (0.6, (-12, 0, 0)), (1, (0, 0, 0))]},
        **hold({"LeftUpperArm": (0, 0, 5)}),
    })
    m.clip("basketball_idle", 1.0, {
        "LeftUpperArm": {"r": cycle((-45, -20, 10), (-47, -20, 10), (-45, -20, 10), (-43, -20, 10))},
        "RightUpperArm": {"r": cycle((-45, 20, -10), (-47, 20, -10), (-45, 20, -10), (-43, 20, -10))},
        **hold({"LeftLowerArm": (-70, 0, 0), "RightLowerArm": (-70, 0, 0)}),
    })
    m.clip("basketball_throw", 1.0, {
        "LeftUpperArm": {"r": [(0, (-45, -20, 10)), (0.35, (-150, -10, 5)), (0.6, (-165, 0, 0)), (1, (0, 0, 5))]},
        "RightUpperArm": {"r": [(0, (-45, 20, -10)), (0.35, (-150, 10, -5)), (0.6, (-165, 0, 0)), (1, (0, 0, -5))]},
        "LeftLowerArm": {"r": [(0, (-70, 0, 0)), (0.35, (-60, 0, 0)), (0.6, (-5, 0, 0)), (1, (0, 0, 0))]},
        "RightLowerArm": {"r": [(0, (-70, 0, 0)), (0.35, (-60, 0, 0)), (0.6, (-5, 0, 0)), (1, (0, 0, 0))]},
        "Hips": {"t": [(0, (0, 0, 0)), (0.3, (0, -0.08 * s, 0)), (0.55, (0, 0.04 * s, 0)), (1, (0, 0, 0))]},
    }, loop=False)


def selfie_pose_clips(m):
    """The mother's selfie poses, held still: a raised hand, hands on the hips, a heart over the head."""
    def hold(pose):
        return {joint: {"r": [(0, r), (1, r)]} for joint, r in pose.items()}

    m.clip("selfie_hand_up", 2.0, {
        **hold({"RightUpperArm": (0, 0, -140), "RightLowerArm": (0, 0, -35),
                "LeftUpperArm": (-10, 0, 8), "Head": (0, -8, 6)}),
        "Chest": {"r": [(0, (0, 0, 0)), (0.5, (2, 0, 0)), (1, (0, 0, 0))]},
    })
    m.clip("selfie_hips", 2.0, {
        **hold({"LeftUpperArm": (0, 0, 40), "RightUpperArm": (0, 0, -40),
                "LeftLowerArm": (0, 0, -95), "RightLowerArm": (0, 0, 95), "Head": (-5, 0, -6)}),
        "Chest": {"r": [(0, (0, 0, 0)), (0.5, (2, 0, 0)), (1, (0, 0, 0))]},
    })
    m.clip("selfie_heart", 2.0, {
        **hold({"LeftUpperArm": (0, 0, 160), "RightUpperArm": (0, 0, -160),
                "LeftLowerArm": (0, 0, 75), "RightLowerArm": (0, 0, -75), "Head": (-6, 0, 0)}),
        "Hips": {"t": [(0, (0, 0, 0)), (0.5, (0, 0.01, 0)), (1, (0, 0, 0))]},
    })


def sister_clips(m, s):
    """The sister's own poses: waking in bed and sitting up in it, holding a toy happily, and waiting."""
    lying = {"Root": {"r": [(0, (-90, 0, 0)), (1, (-90, 0, 0))], "t": [(0, (0, 0.1 * s, 0)), (1, (0, 0.1 * s, 0))]}}

    def hold(pose):
        return {joint: {"r": [(0, r), (1, r)]} for joint, r in pose.items()}

    m.clip("wake_up", 1.5, {
        "Root": {"r": [(0, (-90, 0, 0)), (0.6, (-60, 0, 0)), (1, (0, 0, 0))],
                 "t": [(0, (0, 0.1 * s, 0)), (1, (0, 0, 0))]},
        "LeftUpperArm": {"r": [(0, (0, 0, 12)), (0.5, (-150, 0, 20)), (1, (0, 0, 5))]},
        "RightUpperArm": {"r": [(0, (0, 0, -12)), (0.5, (-150, 0, -20)), (1, (0, 0, -5))]},
    }, loop=False)
    m.clip("bed_idle", 3.0, {
        "Root": {"r": [(0, (-60, 0, 0)), (1, (-60, 0, 0))], "t": [(0, (0, 0.1 * s, 0)), (1, (0, 0.1 * s, 0))]},
        "Head": {"r": [(0, (25, 0, 0)), (0.5, (22, 6, 0)), (1, (25, 0, 0))]},
        **hold({"LeftUpperArm": (-20, 0, 10), "RightUpperArm": (-20, 0, -10)}),
    })
    m.clip("lie_awake", 3.0, {**lying, **hold({"Head": (0, 10, 0), "LeftUpperArm": (0, 0, 12),
                                               "RightUpperArm": (0, 0, -12)})})
    m.clip("toy_happy", 1.0, {
        **hold({"LeftUpperArm": (-70, 0, 10), "RightUpperArm": (-70, 0, -10),
                "LeftLowerArm": (-40, 0, 0), "RightLowerArm": (-40, 0, 0)}),
        "Hips": {"t": [(0, (0, 0, 0)), (0.5, (0, 0.05 * s, 0)), (1, (0, 0, 0))]},
        "Head": {"r": [(0, (-5, 0, 0)), (0.5, (-10, 0, 0)), (1, (-5, 0, 0))]},
    })
    drop = 0.3 * s
    m.clip("study", 2.0, {
        "Hips": {"t": [(0, (0, -drop, 0.1 * s)), (1, (0, -drop, 0.1 * s))]},
        **hold({"LeftUpperLeg": (-90, 0, 0), "RightUpperLeg": (-90, 0, 0), "LeftLowerLeg": (90, 0, 0),
                "RightLowerLeg": (90, 0, 0), "Spine": (12, 0, 0), "Head": (20, 0, 0),
                "LeftUpperArm": (-45, 0, 8), "LeftLowerArm": (-60, 0, 0)}),
        "RightUpperArm": {"r": [(0, (-45, 0, -8)), (0.5, (-42, 8, -8)), (1, (-45, 0, -8))]},
        "RightLowerArm": {"r": [(0, (-60, 0, 0)), (0.5, (-55, 0, 0)), (1, (-60, 0, 0))]},
    })
    m.clip("wait", 2.0, {
        **hold({"LeftUpperArm": (0, 0, 25), "RightUpperArm": (0, 0, -25),
                "LeftLowerArm": (-100, 0, 0), "RightLowerArm": (-100, 0, 0)}),
        "Head": {"r": [(0, (0, -12, 0)), (0.5, (0, 12, 0)), (1, (0, -12, 0))]},
    })
    # Washing her hands at the bathroom basin, leaning in a little.
    m.clip("bath", 2.0, {
        **hold({"Spine": (15, 0, 0), "Head": (15, 0, 0), "LeftLowerArm": (-70, 0, 0), "RightLowerArm": (-70, 0, 0)}),
        "LeftUpperArm": {"r": cycle((-40, 0, 10), (-45, 10, 10), (-40, 0, 10), (-45, -10, 10))},
        "RightUpperArm": {"r": cycle((-40, 0, -10), (-45, -10, -10), (-40, 0, -10), (-45, 10, -10))},
    })
    # Up the tree-house ladder and standing at the top: one climbing step, then a look round.
    m.clip("climb", 1.2, {
        "LeftUpperArm": {"r": [(0, (-150, 0, 10)), (0.5, (-120, 0, 10)), (1, (0, 0, 5))]},
        "RightUpperArm": {"r": [(0, (-120, 0, -10)), (0.5, (-150, 0, -10)), (1, (0, 0, -5))]},
        "LeftUpperLeg": {"r": [(0, (-50, 0, 0)), (0.5, (0, 0, 0)), (1, (0, 0, 0))]},
        "LeftLowerLeg": {"r": [(0, (60, 0, 0)), (0.5, (0, 0, 0)), (1, (0, 0, 0))]},
        "Head": {"r": [(0, (-15, 0, 0)), (0.5, (-10, 0, 0)), (1, (0, 20, 0))]},
    }, loop=False)
    # Ill in bed: sat up against the pillow, head low, a small shiver.
    m.clip("fever", 2.0, {
        "Root": {"r": [(0, (-60, 0, 0)), (1, (-60, 0, 0))], "t": [(0, (0, 0.1 * s, 0)), (1, (0, 0.1 * s, 0))]},
        "Head": {"r": cycle((35, -5, 4), (36, -4, 2), (35, -5, 4), (36, -6, 6))},
        "Chest": {"r": cycle((6, 0, 1), (6, 0, -1), (6, 0, 1), (6, 0, -1))},
        **hold({"LeftUpperArm": (-30, 0, 25), "RightUpperArm": (-30, 0, -25),
                "LeftLowerArm": (-90, 0, 0), "RightLowerArm": (-90, 0, 0)}),
    })
    # Drinking from the cup, sat up in bed, then back to resting.
    m.clip("drink", 2.0, {
        "Root": {"r": [(0, (-60, 0, 0)), (1, (-60, 0, 0))], "t": [(0, (0, 0.1 * s, 0)), (1, (0, 0.1 * s, 0))]},
        "RightUpperArm": {"r": [(0, (-20, 0, -10)), (0.35, (-40, 30, -10)), (0.75, (-40, 30, -10)), (1, (-20, 0, -10))]},
        "RightLowerArm": {"r": [(0, (-30, 0, 0)), (0.35, (-125, 0, 0)), (0.75, (-125, 0, 0)), (1, (-30, 0, 0))]},
        "Head": {"r": [(0, (25, 0, 0)), (0.4, (-10, 0, 0)), (0.75, (-10, 0, 0)), (1, (25, 0, 0))]},
        **hold({"LeftUpperArm": (-20, 0, 10)}),
    }, loop=False)
    # At the mirror, both hands in her hair.
    m.clip("hair", 2.0, {
        "LeftUpperArm": {"r": cycle((-150, 0, 30), (-155, 10, 30), (-150, 0, 30), (-145, -10, 30))},
        "RightUpperArm": {"r": cycle((-150, 0, -30), (-145, 10, -30), (-150, 0, -30), (-155, -10, -30))},
        **hold({"LeftLowerArm": (-110, 0, 0), "RightLowerArm": (-110, 0, 0)}),
        "Head": {"r": [(0, (0, -8, 0)), (0.5, (0, 8, 0)), (1, (0, -8, 0))]},
    })


def baby_clips(m, s, hips_y, leg_up):
    """The baby's poses: sitting and lying (on its back) versions of idle, crying, drinking, playing
    and a happy moment, and crawling and drawing on all fours."""
    drop = hips_y - 0.05 * s

    def hold(pose):
        return {joint: {"r": [(0, r), (1, r)]} for joint, r in pose.items()}

    def sitting(extra):
        keys = {
            "Hips": {"t": [(0, (0, -drop, 0)), (1, (0, -drop, 0))]},
            **hold({"LeftUpperLeg": (-80, 0, 20), "RightUpperLeg": (-80, 0, -20),
                    "LeftLowerLeg": (40, 0, 0), "RightLowerLeg": (40, 0, 0)}),
        }
        keys.update(extra)
        return keys

    def lying(extra):
        keys = {
            "Root": {"r": [(0, (-90, 0, 0)), (1, (-90, 0, 0))], "t": [(0, (0, 0.1 * s, 0)), (1, (0, 0.1 * s, 0))]},
            **hold({"LeftUpperLeg": (-30, 0, 10), "RightUpperLeg": (-30, 0, -10),
                    "LeftLowerLeg": (40, 0, 0), "RightLowerLeg": (40, 0, 0)}),
        }
        keys.update(extra)
        return keys

    arms_down = {"LeftUpperArm": (-20, 0, 15), "RightUpperArm": (-20, 0, -15),
                 "LeftLowerArm": (-30, 0, 0), "RightLowerArm": (-30, 0, 0)}
    idle = {
        **hold(arms_down),
        "Head": {"r": [(0, (0, 0, 0)), (0.5, (-4, 8, 0)), (1, (0, 0, 0))]},
        "Chest": {"r": [(0, (0, 0, 0)), (0.5, (3, 0, 0)), (1, (0, 0, 0))]},
    }
    cry = {
        "LeftUpperArm": {"r": cycle((-60, 0, 40), (-80, 0, 50), (-60, 0, 40), (-80, 0, 50))},
        "RightUpperArm": {"r": cycle((-60, 0, -40), (-80, 0, -50), (-60, 0, -40), (-80, 0, -50))},
        **hold({"LeftLowerArm": (-60, 0, 0), "RightLowerArm": (-60, 0, 0)}),
        "Head": {"r": cycle((-18, 0, 0), (-22, 6, 0), (-18, 0, 0), (-22, -6, 0))},
    }
    drink = {
        **hold({"LeftUpperArm": (-55, 0, 20), "RightUpperArm": (-55, 0, -20),
                "LeftLowerArm": (-95, 0, 0), "RightLowerArm": (-95, 0, 0), "Head": (-15, 0, 0)}),
        "Chest": {"r": [(0, (0, 0, 0)), (0.5, (2, 0, 0)), (1, (0, 0, 0))]},
    }
    play = {
        "LeftUpperArm": {"r": cycle((-50, -10, 10), (-60, 0, 10), (-50, 10, 10), (-60, 0, 10))},
        "RightUpperArm": {"r": cycle((-50, 10, -10), (-60, 0, -10), (-50, -10, -10), (-60, 0, -10))},
        **hold({"LeftLowerArm": (-70, 0, 0), "RightLowerArm": (-70, 0, 0)}),
        "Head": {"r": [(0, (15, 0, 0)), (0.5, (12, 5, 0)), (1, (15, 0, 0))]},
    }
    happy = {
        "LeftUpperArm": {"r": [(0, (-20, 0, 15)), (0.3, (-150, 0, 30)), (0.6, (-120, 0, 25)), (1, (-20, 0, 15))]},
        "RightUpperArm": {"r": [(0, (-20, 0, -15)), (0.3, (-150, 0, -30)), (0.6, (-120, 0, -25)), (1, (-20, 0, -15))]},
        "Head": {"r": [(0, (0, 0, 0)), (0.4, (-12, 0, 0)), (1, (0, 0, 0))]},
    }
    for name, pose, length, loop in (("idle", idle, 2.0, True), ("cry", cry, 0.8, True), ("drink", drink, 2.0, True),
                                     ("play", play, 1.2, True), ("happy", happy, 1.0, False)):
        m.clip("sit_" + name, length, sitting(dict(pose)), loop=loop)
        m.clip("lie_" + name, length, lying(dict(pose)), loop=loop)
    on_all_fours = {
        "Hips": {"t": [(0, (0, -drop + 0.1 * s, 0)), (1, (0, -drop + 0.1 * s, 0))]},
        "Spine": {"r": [(0, (80, 0, 0)), (1, (80, 0, 0))]},
        "Head": {"r": [(0, (-60, 0, 0)), (1, (-60, 0, 0))]},
    }
    m.clip("crawl", 1.0, {
        **on_all_fours,
        "LeftUpperArm": {"r": cycle((-70, 0, 5), (-90, 0, 5), (-110, 0, 5), (-90, 0, 5))},
        "RightUpperArm": {"r": cycle((-110, 0, -5), (-90, 0, -5), (-70, 0, -5), (-90, 0, -5))},
        "LeftUpperLeg": {"r": cycle((-100, 0, 0), (-90, 0, 0), (-80, 0, 0), (-90, 0, 0))},
        "RightUpperLeg": {"r": cycle((-80, 0, 0), (-90, 0, 0), (-100, 0, 0), (-90, 0, 0))},
        **hold({"LeftLowerLeg": (90, 0, 0), "RightLowerLeg": (90, 0, 0)}),
    })
    m.clip("drawing", 1.0, {
        **on_all_fours,
        **hold({"LeftUpperArm": (-90, 0, 5), "LeftUpperLeg": (-90, 0, 0), "RightUpperLeg": (-90, 0, 0),
                "LeftLowerLeg": (90, 0, 0), "RightLowerLeg": (90, 0, 0)}),
        "RightUpperArm": {"r": cycle((-80, 10, -5), (-85, 0, -15), (-80, -10, -5), (-85, 0, 5))},
    })


def neighbour_clips(m):
    """The neighbours' upper-body gestures: the angry shake, the slap, holding the basket and flinching
    when hit. They play over the legs' walk or run, so they key nothing below the spine."""
    m.clip("angry", 1.2, {
        "LeftUpperArm": {"r": [(0, (0, 0, 5)), (0.2, (-100, 0, 30)), (0.4, (-120, 0, 30)), (0.6, (-100, 0, 30)),
                                (0.8, (-120, 0, 30)), (1, (0, 0, 5))]},
        "RightUpperArm": {"r": [(0, (0, 0, -5)), (0.2, (-100, 0, -30)), (0.4, (-120, 0, -30)), (0.6, (-100, 0, -30)),
                                 (0.8, (-120, 0, -30)), (1, (0, 0, -5))]},
        "LeftLowerArm": {"r": [(0, (0, 0, 0)), (0.2, (-90, 0, 0)), (0.8, (-90, 0, 0)), (1, (0, 0, 0))]},
        "RightLowerArm": {"r": [(0, (0, 0, 0)), (0.2, (-90, 0, 0)), (0.8, (-90, 0, 0)), (1, (0, 0, 0))]},
        "Chest": {"r": [(0, (0, 0, 0)), (0.3, (8, 0, 0)), (0.7, (8, 0, 0)), (1, (0, 0, 0))]},
        "Head": {"r": [(0, (0, 0, 0)), (0.3, (10, -10, 0)), (0.5, (10, 10, 0)), (0.7, (10, -10, 0)), (1, (0, 0, 0))]},
    }, loop=False)
    m.clip("slap", 0.7, {
        "RightUpperArm": {"r": [(0, (0, 0, -5)), (0.35, (-80, -40, -70)), (0.6, (-80, 40, -40)), (1, (0, 0, -5))]},
        "RightLowerArm": {"r": [(0, (0, 0, 0)), (0.35, (-30, 0, 0)), (0.6, (-10, 0, 0)), (1, (0, 0, 0))]},
        "Chest": {"r": [(0, (0, 0, 0)), (0.35, (0, 20, 0)), (0.6, (0, -20, 0)), (1, (0, 0, 0))]},
    }, loop=False)
    m.clip("hold_basket", 1.0, {
        "LeftUpperArm": {"r": [(0, (-30, 0, 10)), (1, (-30, 0, 10))]},
        "RightUpperArm": {"r": [(0, (-30, 0, -10)), (1, (-30, 0, -10))]},
        "LeftLowerArm": {"r": [(0, (-70, -20, 0)), (1, (-70, -20, 0))]},
        "RightLowerArm": {"r": [(0, (-70, 20, 0)), (1, (-70, 20, 0))]},
        "Head": {"r": [(0, (5, 0, 0)), (0.5, (2, 4, 0)), (1, (5, 0, 0))]},
    })
    m.clip("hit", 0.5, {
        "Chest": {"r": [(0, (0, 0, 0)), (0.3, (-15, 0, 5)), (1, (0, 0, 0))]},
        "Head": {"r": [(0, (0, 0, 0)), (0.3, (-20, 0, 0)), (1, (0, 0, 0))]},
        "LeftUpperArm": {"r": [(0, (0, 0, 5)), (0.3, (-40, 0, 25)), (1, (0, 0, 5))]},
        "RightUpperArm": {"r": [(0, (0, 0, -5)), (0.3, (-40, 0, -25)), (1, (0, 0, -5))]},
    }, loop=False)


def first_person_arms():
    """Both arms from the shoulders, reaching forward (+Z) under the eye, for the player's view."""
    m = Model("FirstPersonArms")
    m.material("skin", (0.93, 0.76, 0.62, 1))
    m.material("sleeve", (0.2, 0.55, 0.6, 1))
    m.joint("Root", None, (0, 0, 0))
    for side, x in (("Left", 1), ("Right", -1)):
        m.joint(side + "Shoulder", "Root", (x * 0.19, -0.15, -0.05))
        m.joint(side + "UpperArm", side + "Shoulder", (0, 0, 0))
        m.joint(side + "LowerArm", side + "UpperArm", (0, 0, 0.26))
        m.joint(side + "Hand", side + "LowerArm", (0, 0, 0.25))
        m.box(side + "UpperArm", (0, 0, 0.13), (0.085, 0.085, 0.28), "sleeve")
        m.box(side + "LowerArm", (0, 0, 0.125), (0.07, 0.07, 0.26), "skin")
        m.box(side + "Hand", (0, 0, 0.05), (0.075, 0.035, 0.1), "skin")
        m.box(side + "Hand", (-x * 0.04, 0.01, 0.02), (0.02, 0.025, 0.05), "skin")

    def still(pose):
        return {j: {"r": [(0, r), (1, r)]} for j, r in pose.items()}

    def move(*frames):
        """frames: (t, {joint: rotation}); every joint named anywhere is keyed at every frame."""
        joints = sorted({j for _, f in frames for j in f})
        return {j: {"r": [(t, f.get(j, (0, 0, 0))) for t, f in frames]} for j in joints}

    rest = {"LeftUpperArm": (25, -8, 0), "RightUpperArm": (25, 8, 0),
            "LeftLowerArm": (-15, 0, 0), "RightLowerArm": (-15, 0, 0)}
    # Palms in against the sides of a box about 0.3 wide, held up in view.
    hold = {"LeftUpperArm": (8, -7, 0), "RightUpperArm": (8, 7, 0),
            "LeftLowerArm": (-14, -9, 0), "RightLowerArm": (-14, 9, 0),
            "LeftHand": (0, 0, -75), "RightHand": (0, 0, 75)}
    reach_r = dict(rest, RightUpperArm=(45, 4, 0), RightLowerArm=(0, 0, 0))
    reach_2 = dict(rest, LeftUpperArm=(45, -10, 0), RightUpperArm=(45, 10, 0), LeftLowerArm=(0, 0, 0),
                   RightLowerArm=(0, 0, 0))
    m.clip("idle", 2.0, move((0, rest), (0.5, dict(rest, LeftUpperArm=(27, -8, 0), RightUpperArm=(27, 8, 0))),
                             (1, rest)))
    m.clip("hold_two_hands", 1.0, still(hold))
    m.clip("pick_right_hand", 0.8, move((0, rest), (0.45, reach_r), (1, rest)), loop=False)
    m.clip("pick_two_hands", 0.9, move((0, rest), (0.45, reach_2), (1, hold)), loop=False)
    m.clip("release", 0.5, move((0, hold), (0.5, dict(rest, LeftUpperArm=(10, -35, 0), RightUpperArm=(10, 35, 0))),
                                (1, rest)), loop=False)
    m.clip("throw", 0.8, move((0, rest), (0.35, dict(rest, RightUpperArm=(-55, 10, 0), RightLowerArm=(-70, 0, 0))),
                              (0.55, dict(rest, RightUpperArm=(15, 0, 0), RightLowerArm=(0, 0, 0))), (1, rest)),
           loop=False)
    m.clip("drink", 1.6, move((0, rest), (0.3, dict(rest, RightUpperArm=(5, 30, 0), RightLowerArm=(-95, 10, 0),
                                                      RightHand=(0, 0, 60))),
                              (0.8, dict(rest, RightUpperArm=(-10, 32, 0), RightLowerArm=(-110, 10, 0),
                                         RightHand=(-20, 0, 60))), (1, rest)), loop=False)
    m.clip("punch", 0.6, move((0, rest), (0.25, dict(rest, RightUpperArm=(20, 22, 0), RightLowerArm=(-80, 0, 0))),
                              (0.45, dict(rest, RightUpperArm=(5, 2, 0), RightLowerArm=(0, 0, 0))), (1, rest)),
           loop=False)
    m.clip("dig", 1.0, move((0, reach_2), (0.5, dict(reach_2, LeftUpperArm=(70, -10, 0), RightUpperArm=(70, 10, 0))),
                            (1, reach_2)))
    m.clip("spray", 1.0, move((0, rest), (0.2, dict(rest, RightUpperArm=(5, 5, 0), RightLowerArm=(-10, 0, 0))),
                              (0.6, dict(rest, RightUpperArm=(6, 3, 0), RightLowerArm=(-10, 0, 0))), (1, rest)),
           loop=False)
    m.clip("wash", 1.2, move((0, reach_2), (0.25, dict(reach_2, LeftUpperArm=(40, -25, 0), RightUpperArm=(50, 0, 0))),
                             (0.5, reach_2), (0.75, dict(reach_2, LeftUpperArm=(50, 0, 0), RightUpperArm=(40, 25, 0))),
                             (1, reach_2)))
    m.clip("open", 0.8, move((0, rest), (0.4, dict(reach_r, RightHand=(0, 0, 0))),
                             (0.7, dict(reach_r, RightHand=(0, 0, 70))), (1, rest)), loop=False)
    m.clip("close", 0.8, move((0, rest), (0.4, dict(reach_r, RightHand=(0, 0, 70))),
                              (0.7, dict(reach_r, RightHand=(0, 0, 0))), (1, rest)), loop=False)
    m.clip("put_down", 1.0, move((0, hold), (0.5, dict(hold, LeftUpperArm=(55, -22, 0), RightUpperArm=(55, 22, 0))),
                                 (1, rest)), loop=False)
    return m
