"""The house's furniture and garden objects. Each maker returns (Prop, colliders): the model stands
on its origin with its front towards +Z, and colliders are (centre, size) boxes in the same frame.
Sizes are real ones in metres: worktops at 0.9, tables at 0.75, seats at 0.45, doors 2.1 high."""
from props import Prop

COLOURS = {
    "wood": (0.62, 0.44, 0.27, 1), "wood_dark": (0.4, 0.27, 0.16, 1), "wood_light": (0.82, 0.67, 0.47, 1),
    "white": (0.94, 0.94, 0.92, 1), "steel": (0.72, 0.74, 0.77, 1), "black": (0.13, 0.13, 0.14, 1),
    "screen": (0.08, 0.1, 0.16, 1), "blue": (0.3, 0.43, 0.62, 1), "red": (0.72, 0.3, 0.27, 1),
    "green": (0.33, 0.55, 0.35, 1), "yellow": (0.95, 0.8, 0.3, 1), "pink": (0.93, 0.66, 0.74, 1),
    "mint": (0.6, 0.85, 0.78, 1), "orange": (0.95, 0.52, 0.18, 1), "worktop": (0.35, 0.33, 0.31, 1),
    "porcelain": (0.97, 0.97, 0.98, 1), "mirror": (0.75, 0.85, 0.92, 1), "mattress": (0.96, 0.95, 0.9, 1),
    "soil": (0.36, 0.25, 0.16, 1), "leaves": (0.27, 0.52, 0.22, 1), "bark": (0.45, 0.32, 0.2, 1),
    "sand": (0.93, 0.85, 0.62, 1), "stone": (0.62, 0.62, 0.6, 1), "water": (0.32, 0.62, 0.9, 0.6),
    "roof": (0.56, 0.3, 0.25, 1), "fence": (0.78, 0.64, 0.46, 1), "brick": (0.76, 0.5, 0.4, 1),
    "plant": (0.35, 0.65, 0.3, 1), "flower": (0.9, 0.35, 0.5, 1),
}


# The textures of the materials; upholstery names its cloth as "fabric:<colour>".
TEXTURE_OF = {
    "wood": "wood", "wood_dark": "wood", "wood_light": "wood", "bark": "wood", "fence": "wood",
    "worktop": "plaster", "sand": "plaster", "stone": "plaster", "soil": "grass", "leaves": "grass",
    "plant": "grass", "mattress": "fabric", "brick": "tiles", "roof": "plaster",
}


def prop(name, *colours):
    """A piece with rounded edges, one material a colour."""
    return Prop.coloured(name, COLOURS, *colours, textures=TEXTURE_OF, bevel=True)


def full(lo, hi):
    """A collider box by its corners."""
    return (tuple((lo[i] + hi[i]) / 2 for i in range(3)), tuple(hi[i] - lo[i] for i in range(3)))


def counter(length, top="worktop", kind="plain"):
    p = prop({"plain": "Counter", "sink": "SinkCounter", "stove": "StoveCounter"}[kind], "white", "worktop", "black",
             "steel", "wood_dark")
    h, d = 0.86, 0.6
    p.slab((-length / 2, 0.1, -d / 2), (length / 2, h, d / 2 - 0.02), "white")
    p.slab((-length / 2, 0, -d / 2), (length / 2, 0.1, d / 2 - 0.06), "wood_dark")
    p.slab((-length / 2, h, -d / 2), (length / 2, 0.9, d / 2), top)
    n = max(1, round(length / 0.6))
    for i in range(1, n):
        x = -length / 2 + i * length / n
        p.slab((x - 0.005, 0.12, d / 2 - 0.021), (x + 0.005, h - 0.02, d / 2 - 0.015), "black")
    for i in range(n):
        x = -length / 2 + (i + 0.5) * length / n
        p.slab((x - 0.08, h - 0.1, d / 2 - 0.02), (x + 0.08, h - 0.08, d / 2 + 0.01), "steel")
    if kind == "sink":
        p.slab((-0.3, 0.89, -0.18), (0.3, 0.902, 0.2), "steel")
        p.slab((-0.25, 0.895, -0.13), (0.25, 0.905, 0.16), "black")
        p.slab((-0.02, 0.9, -0.26), (0.02, 1.2, -0.22), "steel")
        p.slab((-0.02, 1.17, -0.26), (0.02, 1.2, -0.05), "steel")
    if kind == "stove":
        p.slab((-0.29, 0.9, -0.27), (0.29, 0.91, 0.27), "black")
        for x in (-0.14, 0.14):
            for z in (-0.12, 0.12):
                p.slab((x - 0.08, 0.91, z - 0.08), (x + 0.08, 0.915, z + 0.08), "steel")
        p.slab((-0.27, 0.2, d / 2 - 0.015), (0.27, 0.7, d / 2 - 0.005), "black")
    return p, [full((-length / 2, 0, -d / 2), (length / 2, 0.9, d / 2))]


def fridge():
    p = prop("Fridge", "white", "steel", "black")
    p.slab((-0.35, 0, -0.33), (0.35, 1.85, 0.33), "white")
    p.slab((-0.35, 1.2, 0.33), (0.35, 1.21, 0.335), "black")
    p.slab((0.27, 0.8, 0.33), (0.3, 1.15, 0.37), "steel")
    p.slab((0.27, 1.3, 0.33), (0.3, 1.55, 0.37), "steel")
    return p, [full((-0.35, 0, -0.33), (0.35, 1.85, 0.33))]


def table(w, d, h=0.75, top="wood", legs="wood_dark", name="Table"):
    p = prop(name, top, legs)
    p.slab((-w / 2, h - 0.04, -d / 2), (w / 2, h, d / 2), top)
    for x in (-w / 2 + 0.04, w / 2 - 0.09):
        for z in (-d / 2 + 0.04, d / 2 - 0.09):
            p.slab((x, 0, z), (x + 0.05, h - 0.04, z + 0.05), legs)
    return p, [full((-w / 2, 0, -d / 2), (w / 2, h, d / 2))]


def chair(colour="wood"):
    p = prop("Chair", colour, "wood_dark")
    p.slab((-0.22, 0.42, -0.22), (0.22, 0.46, 0.22), colour)
    p.slab((-0.22, 0.46, -0.22), (0.22, 0.92, -0.18), colour)
    for x in (-0.21, 0.17):
        for z in (-0.21, 0.17):
            p.slab((x, 0, z), (x + 0.04, 0.42, z + 0.04), "wood_dark")
    return p, [full((-0.22, 0, -0.22), (0.22, 0.46, 0.22))]


def high_chair():
    p = prop("HighChair", "white", "mint")
    p.slab((-0.2, 0.6, -0.2), (0.2, 0.64, 0.2), "mint")
    p.slab((-0.2, 0.64, -0.2), (0.2, 1.0, -0.16), "mint")
    p.slab((-0.22, 0.78, 0.15), (0.22, 0.8, 0.32), "white")
    for x in (-0.25, 0.21):
        for z in (-0.25, 0.21):
            p.slab((x, 0, z), (x + 0.04, 0.6, z + 0.04), "white")
    return p, [full((-0.25, 0, -0.25), (0.25, 0.8, 0.32))]


def sofa(length=2.1, colour="blue"):
    colour = "fabric:" + colour
    p = prop("Sofa", colour, "wood_dark")
    d = 0.9
    p.slab((-length / 2, 0.08, -d / 2), (length / 2, 0.42, d / 2), colour)
    p.slab((-length / 2, 0.42, -d / 2), (length / 2, 0.88, -d / 2 + 0.22), colour)
    for x in (-length / 2, length / 2 - 0.18):
        p.slab((x, 0.42, -d / 2), (x + 0.18, 0.62, d / 2), colour)
    for x in (-length / 2 + 0.22, 0.02):
        p.slab((x, 0.42, -d / 2 + 0.22), (x + length / 2 - 0.24, 0.5, d / 2 - 0.02), colour)
    for x in (-length / 2 + 0.03, length / 2 - 0.08):
        for z in (-d / 2 + 0.03, d / 2 - 0.08):
            p.slab((x, 0, z), (x + 0.05, 0.08, z + 0.05), "wood_dark")
    return p, [full((-length / 2, 0, -d / 2), (length / 2, 0.5, d / 2)),
               full((-length / 2, 0.5, -d / 2), (length / 2, 0.88, -d / 2 + 0.22))]


def tv_stand():
    p = prop("TV", "wood_dark", "black", "screen")
    p.slab((-0.75, 0, -0.22), (0.75, 0.5, 0.22), "wood_dark")
    p.slab((-0.1, 0.5, -0.08), (0.1, 0.56, 0.04), "black")
    p.slab((-0.62, 0.56, -0.05), (0.62, 1.3, 0.0), "black")
    p.slab((-0.59, 0.59, 0.0), (0.59, 1.27, 0.005), "screen")
    return p, [full((-0.75, 0, -0.22), (0.75, 1.3, 0.22))]


def piano():
    p = prop("Piano", "black", "white", "wood_dark")
    p.slab((-0.75, 0, -0.3), (0.75, 1.25, 0.0), "black")
    p.slab((-0.75, 0.7, 0.0), (0.75, 0.75, 0.28), "black")
    p.slab((-0.7, 0.75, 0.02), (0.7, 0.77, 0.2), "white")
    for i in range(21):
        x = -0.68 + i * 0.066
        if i % 7 not in (2, 6):
            p.slab((x + 0.04, 0.77, 0.02), (x + 0.065, 0.785, 0.12), "black")
    for x in (-0.75, 0.67):
        p.slab((x, 0, 0.0), (x + 0.08, 0.7, 0.28), "black")
    p.slab((-0.4, 0, 0.45), (0.4, 0.48, 0.8), "wood_dark")
    return p, [full((-0.75, 0, -0.3), (0.75, 1.25, 0.28)), full((-0.4, 0, 0.45), (0.4, 0.48, 0.8))]


def bookshelf(w=1.0):
    p = prop("Shelf", "wood", "red", "blue", "yellow", "green")
    d, h = 0.35, 1.9
    p.slab((-w / 2, 0, -d / 2), (w / 2, 0.04, d / 2), "wood")
    p.slab((-w / 2, 0, -d / 2), (w / 2, h, -d / 2 + 0.02), "wood")
    for x in (-w / 2, w / 2 - 0.03):
        p.slab((x, 0, -d / 2), (x + 0.03, h, d / 2), "wood")
    books = ("red", "blue", "yellow", "green")
    for k in range(5):
        y = 0.04 + k * 0.45
        p.slab((-w / 2, y, -d / 2), (w / 2, y + 0.03, d / 2), "wood")
        if k < 4:
            x = -w / 2 + 0.05
            i = k
            while x < w / 2 - 0.15:
                bw = 0.05 + 0.02 * ((i * 7) % 3)
                p.slab((x, y + 0.03, -d / 2 + 0.04), (x + bw, y + 0.28 + 0.04 * (i % 3), d / 2 - 0.04), books[i % 4])
                x += bw + 0.01
                i += 1
    return p, [full((-w / 2, 0, -d / 2), (w / 2, h, d / 2))]


def rug(w, d, colour):
    colour = "fabric:" + colour
    p = prop("Rug", colour, "white")
    p.slab((-w / 2, 0, -d / 2), (w / 2, 0.012, d / 2), colour)
    p.slab((-w / 2 + 0.1, 0.012, -d / 2 + 0.1), (w / 2 - 0.1, 0.014, -d / 2 + 0.15), "white")
    p.slab((-w / 2 + 0.1, 0.012, d / 2 - 0.15), (w / 2 - 0.1, 0.014, d / 2 - 0.1), "white")
    return p, []


def bathtub():
    p = prop("Bathtub", "porcelain", "water", "steel")
    w, d, h = 0.75, 1.7, 0.55
    p.slab((-w / 2, 0, -d / 2), (w / 2, 0.1, d / 2), "porcelain")
    p.slab((-w / 2, 0, -d / 2), (-w / 2 + 0.08, h, d / 2), "porcelain")
    p.slab((w / 2 - 0.08, 0, -d / 2), (w / 2, h, d / 2), "porcelain")
    p.slab((-w / 2, 0, -d / 2), (w / 2, h, -d / 2 + 0.08), "porcelain")
    p.slab((-w / 2, 0, d / 2 - 0.08), (w / 2, h, d / 2), "porcelain")
    p.slab((-0.03, h, -d / 2 - 0.02), (0.03, h + 0.25, -d / 2 + 0.02), "steel")
    return p, [full((-w / 2, 0, -d / 2), (w / 2, h, d / 2))]


def toilet():
    p = prop("Toilet", "porcelain", "steel")
    p.slab((-0.18, 0, -0.05), (0.18, 0.4, 0.5), "porcelain")
    p.slab((-0.2, 0.4, 0.0), (0.2, 0.43, 0.52), "porcelain")
    p.slab((-0.2, 0.3, -0.2), (0.2, 0.8, -0.02), "porcelain")
    p.slab((-0.05, 0.8, -0.13), (0.05, 0.82, -0.08), "steel")
    return p, [full((-0.2, 0, -0.2), (0.2, 0.8, 0.52))]


def washbasin():
    p = prop("Washbasin", "white", "porcelain", "steel", "mirror", "wood_dark")
    p.slab((-0.32, 0, -0.23), (0.32, 0.8, 0.23), "white")
    p.slab((-0.34, 0.8, -0.25), (0.34, 0.86, 0.25), "porcelain")
    p.slab((-0.22, 0.855, -0.12), (0.22, 0.865, 0.18), "steel")
    p.slab((-0.02, 0.86, -0.22), (0.02, 1.06, -0.18), "steel")
    p.slab((-0.35, 1.15, -0.25), (0.35, 1.95, -0.22), "wood_dark")
    p.slab((-0.32, 1.18, -0.22), (0.32, 1.92, -0.21), "mirror")
    return p, [full((-0.34, 0, -0.25), (0.34, 0.86, 0.25))]


def crib():
    p = prop("Crib", "white", "mattress", "pink")
    w, d, h = 1.3, 0.7, 1.0
    p.slab((-w / 2, 0.35, -d / 2), (w / 2, 0.45, d / 2), "white")
    p.slab((-w / 2 + 0.04, 0.45, -d / 2 + 0.04), (w / 2 - 0.04, 0.55, d / 2 - 0.04), "mattress")
    p.slab((-w / 2 + 0.3, 0.55, -d / 2 + 0.06), (w / 2 - 0.06, 0.57, d / 2 - 0.06), "pink")
    for x in (-w / 2, w / 2 - 0.05):
        for z in (-d / 2, d / 2 - 0.05):
            p.slab((x, 0, z), (x + 0.05, h, z + 0.05), "white")
    for z in (-d / 2, d / 2 - 0.03):
        p.slab((-w / 2, h - 0.05, z), (w / 2, h, z + 0.03), "white")
        for i in range(1, 13):
            x = -w / 2 + i * w / 13
            p.slab((x - 0.012, 0.45, z), (x + 0.012, h - 0.05, z + 0.03), "white")
    for x in (-w / 2, w / 2 - 0.03):
        p.slab((x, 0.45, -d / 2), (x + 0.03, h, d / 2), "white")
    return p, [full((-w / 2, 0, -d / 2), (w / 2, h, d / 2))]


def changing_table():
    p = prop("ChangingTable", "white", "mint", "wood_light")
    p.slab((-0.45, 0, -0.3), (0.45, 0.9, 0.3), "white")
    p.slab((-0.43, 0.9, -0.28), (0.43, 0.96, 0.28), "mint")
    p.slab((-0.45, 0.96, -0.3), (0.45, 1.05, -0.26), "white")
    for y in (0.1, 0.45):
        p.slab((-0.42, y, 0.3), (0.42, y + 0.3, 0.31), "wood_light")
    return p, [full((-0.45, 0, -0.3), (0.45, 1.05, 0.3))]


def cabinet(w, d, h, colour="wood_light", name="Cabinet"):
    p = prop(name, colour, "wood_dark", "steel")
    p.slab((-w / 2, 0, -d / 2), (w / 2, h, d / 2), colour)
    p.slab((-0.005, 0.05, d / 2), (0.005, h - 0.05, d / 2 + 0.005), "wood_dark")
    for x in (-0.06, 0.04):
        p.slab((x, h / 2 - 0.1, d / 2), (x + 0.02, h / 2 + 0.1, d / 2 + 0.03), "steel")
    return p, [full((-w / 2, 0, -d / 2), (w / 2, h, d / 2))]


def bed(w, length, colour, name):
    """Head at -Z, foot at +Z."""
    colour = "fabric:" + colour
    p = prop(name, "wood", colour, "mattress", "white")
    p.slab((-w / 2, 0, -length / 2), (w / 2, 0.3, length / 2), "wood")
    p.slab((-w / 2 + 0.03, 0.3, -length / 2 + 0.03), (w / 2 - 0.03, 0.5, length / 2 - 0.03), "mattress")
    p.slab((-w / 2 + 0.02, 0.5, -length / 2 + 0.5), (w / 2 - 0.02, 0.54, length / 2 - 0.02), colour)
    p.slab((-w / 2 + 0.1, 0.5, -length / 2 + 0.08), (w / 2 - 0.1, 0.6, -length / 2 + 0.42), "white")
    p.slab((-w / 2, 0, -length / 2 - 0.05), (w / 2, 1.0, -length / 2), "wood")
    return p, [full((-w / 2, 0, -length / 2 - 0.05), (w / 2, 0.55, length / 2)),
               full((-w / 2, 0.55, -length / 2 - 0.05), (w / 2, 1.0, -length / 2))]


def office_chair():
    p = prop("OfficeChair", "black", "fabric:blue")
    p.slab((-0.23, 0.45, -0.23), (0.23, 0.52, 0.23), "fabric:blue")
    p.slab((-0.22, 0.55, -0.25), (0.22, 1.0, -0.2), "fabric:blue")
    p.slab((-0.03, 0.06, -0.03), (0.03, 0.45, 0.03), "black")
    p.slab((-0.28, 0, -0.03), (0.28, 0.06, 0.03), "black")
    p.slab((-0.03, 0, -0.28), (0.03, 0.06, 0.28), "black")
    return p, [full((-0.25, 0, -0.25), (0.25, 0.52, 0.25))]


def garden_bed():
    p = prop("GardenBed", "wood", "soil", "plant")
    w, d, h = 1.2, 3.0, 0.3
    p.slab((-w / 2, 0, -d / 2), (w / 2, h - 0.05, d / 2), "soil")
    for x in (-w / 2, w / 2 - 0.05):
        p.slab((x, 0, -d / 2), (x + 0.05, h, d / 2), "wood")
    for z in (-d / 2, d / 2 - 0.05):
        p.slab((-w / 2, 0, z), (w / 2, h, z + 0.05), "wood")
    for i in range(5):
        z = -d / 2 + 0.35 + i * 0.58
        p.slab((-0.08, h - 0.05, z - 0.08), (0.08, h + 0.06, z + 0.08), "plant")
    return p, [full((-w / 2, 0, -d / 2), (w / 2, h, d / 2))]


def tree(height=4.0, canopy=2.6):
    p = prop("Tree", "bark", "leaves")
    p.slab((-0.15, 0, -0.15), (0.15, height * 0.6, 0.15), "bark")
    c = canopy
    p.slab((-c / 2, height * 0.5, -c / 2), (c / 2, height * 0.85, c / 2), "leaves")
    p.slab((-c / 3, height * 0.85, -c / 3), (c / 3, height, c / 3), "leaves")
    return p, [full((-0.15, 0, -0.15), (0.15, height * 0.5, 0.15))]


def tree_house():
    p = prop("TreeHouse", "bark", "leaves", "wood", "wood_light", "red")
    p.slab((-0.25, 0, -0.25), (0.25, 5.0, 0.25), "bark")
    p.slab((-2.0, 4.2, -2.0), (2.0, 6.2, 2.0), "leaves")
    p.slab((-1.2, 2.4, -1.2), (1.2, 2.5, 1.2), "wood")
    p.slab((-1.0, 2.5, -1.0), (1.0, 3.9, -0.9), "wood_light")
    p.slab((-1.0, 2.5, -1.0), (-0.9, 3.9, 1.0), "wood_light")
    p.slab((0.9, 2.5, -1.0), (1.0, 3.9, 1.0), "wood_light")
    p.slab((-1.1, 3.9, -1.1), (1.1, 4.05, 1.1), "red")
    for x in (-0.3, 0.26):
        p.slab((x, 0, 1.25), (x + 0.04, 2.5, 1.29), "wood")
    for i in range(8):
        y = 0.3 + i * 0.3
        p.slab((-0.3, y, 1.25), (0.3, y + 0.03, 1.29), "wood")
    return p, [full((-0.25, 0, -0.25), (0.25, 4.2, 0.25)), full((-1.2, 2.4, -1.2), (1.2, 2.5, 1.2))]


def hoop():
    p = prop("BasketballHoop", "steel", "white", "orange", "red")
    p.slab((-0.06, 0, -0.06), (0.06, 3.3, 0.06), "steel")
    p.slab((-0.06, 3.0, -0.06), (0.06, 3.06, 0.35), "steel")
    p.slab((-0.9, 2.75, 0.35), (0.9, 3.8, 0.38), "white")
    p.slab((-0.3, 2.95, 0.38), (0.3, 3.4, 0.385), "red")
    r = 0.23
    p.slab((-r, 3.03, 0.4), (r, 3.05, 0.42), "orange")
    p.slab((-r, 3.03, 0.84), (r, 3.05, 0.86), "orange")
    p.slab((-r, 3.03, 0.4), (-r + 0.02, 3.05, 0.86), "orange")
    p.slab((r - 0.02, 3.03, 0.4), (r, 3.05, 0.86), "orange")
    return p, [full((-0.06, 0, -0.06), (0.06, 3.3, 0.06))]


def sandbox():
    p = prop("Sandbox", "wood", "sand")
    s = 1.0
    p.slab((-s, 0, -s), (s, 0.15, s), "sand")
    for x in (-s, s - 0.08):
        p.slab((x, 0, -s), (x + 0.08, 0.25, s), "wood")
    for z in (-s, s - 0.08):
        p.slab((-s, 0, z), (s, 0.25, z + 0.08), "wood")
    return p, []


def seesaw():
    p = prop("Seesaw", "red", "yellow", "steel")
    p.slab((-0.2, 0, -0.25), (0.2, 0.45, 0.25), "red")
    p.slab((-1.6, 0.45, -0.15), (1.6, 0.5, 0.15), "yellow")
    for x in (-1.35, 1.3):
        p.slab((x, 0.5, -0.02), (x + 0.05, 0.75, 0.02), "steel")
        p.slab((x - 0.05, 0.72, -0.18), (x + 0.1, 0.75, 0.18), "steel")
    return p, [full((-1.6, 0, -0.25), (1.6, 0.5, 0.25))]


def pet_house(w, d, h, colour, name):
    p = prop(name, colour, "roof", "black")
    p.slab((-w / 2, 0, -d / 2), (w / 2, h, d / 2), colour)
    p.slab((-w / 2 - 0.08, h, -d / 2 - 0.08), (w / 2 + 0.08, h + 0.08, d / 2 + 0.08), "roof")
    p.slab((-w / 2 + 0.15, h + 0.08, -d / 2 - 0.02), (w / 2 - 0.15, h + 0.22, d / 2 + 0.02), "roof")
    p.slab((-w * 0.22, 0.02, d / 2), (w * 0.22, h * 0.65, d / 2 + 0.005), "black")
    return p, [full((-w / 2, 0, -d / 2), (w / 2, h + 0.08, d / 2))]


def pond():
    p = prop("Pond", "stone", "water")
    p.slab((-1.2, 0, -0.8), (1.2, 0.1, 0.8), "stone")
    p.slab((-1.05, 0.1, -0.65), (1.05, 0.12, 0.65), "water")
    return p, []


def bowl(colour):
    p = prop("Bowl", colour, "black")
    p.slab((-0.12, 0, -0.12), (0.12, 0.07, 0.12), colour)
    p.slab((-0.09, 0.07, -0.09), (0.09, 0.072, 0.09), "black")
    return p, []


def soil_plot():
    p = prop("SoilPlot", "soil", "plant")
    p.slab((-0.5, 0, -0.5), (0.5, 0.05, 0.5), "soil")
    p.slab((-0.04, 0.05, -0.04), (0.04, 0.2, 0.04), "plant")
    return p, []


def bench():
    p = prop("Bench", "wood", "black")
    p.slab((-0.8, 0.42, -0.22), (0.8, 0.46, 0.22), "wood")
    p.slab((-0.8, 0.5, -0.24), (0.8, 0.85, -0.2), "wood")
    for x in (-0.75, 0.7):
        p.slab((x, 0, -0.2), (x + 0.05, 0.42, 0.2), "black")
    return p, [full((-0.8, 0, -0.24), (0.8, 0.5, 0.22))]


def flower_bed():
    p = prop("FlowerBed", "soil", "plant", "flower", "yellow")
    p.slab((-0.6, 0, -1.2), (0.6, 0.12, 1.2), "soil")
    for i in range(8):
        x = -0.35 + (i % 2) * 0.7
        z = -1.0 + (i // 2) * 0.65
        p.slab((x - 0.1, 0.12, z - 0.1), (x + 0.1, 0.4, z + 0.1), "plant")
        p.slab((x - 0.08, 0.4, z - 0.08), (x + 0.08, 0.48, z + 0.08), "flower" if i % 3 else "yellow")
    return p, [full((-0.6, 0, -1.2), (0.6, 0.12, 1.2))]


def swing():
    """The garden swing: a frame of two posts and a top bar with a baby seat hanging from it. It
    stands where nobody walks, so it keeps no collider of its own."""
    p = prop("Swing", "steel", "red", "wood_light")
    for x in (-0.7, 0.66):
        p.slab((x, 0, -0.04), (x + 0.04, 1.8, 0.04), "steel")
    p.slab((-0.72, 1.8, -0.05), (0.72, 1.85, 0.05), "steel")
    for x in (-0.2, 0.18):
        p.slab((x, 0.5, -0.01), (x + 0.02, 1.8, 0.01), "steel")
    p.slab((-0.22, 0.42, -0.18), (0.22, 0.5, 0.18), "red")
    p.slab((-0.22, 0.5, -0.18), (0.22, 0.75, -0.14), "red")
    return p, []


def game_chair():
    """The baby's game chair: a low seat with a tray and a back, light enough to walk round."""
    p = prop("GameChair", "yellow", "blue", "white")
    p.slab((-0.22, 0.25, -0.22), (0.22, 0.3, 0.22), "yellow")
    p.slab((-0.22, 0.3, -0.22), (0.22, 0.6, -0.18), "yellow")
    p.slab((-0.24, 0.42, 0.12), (0.24, 0.45, 0.3), "white")
    for x in (-0.22, 0.18):
        for z in (-0.22, 0.18):
            p.slab((x, 0, z), (x + 0.04, 0.25, z + 0.04), "blue")
    return p, []


def floor_spot(name):
    """A spot on the floor that a piece of the house names but nothing is drawn at yet."""
    return prop(name), []
