"""The HUD's icons as PNG sprites: flat pictograms from a few shapes, antialiased by supersampling."""
import math
import struct
import zlib

SIZE = 64
SAMPLES = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))


def png(width, height, rgba):
    """RGBA8 rows top first as a PNG file (zlib from the standard library)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    rows = b"".join(b"\0" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


# Shapes are tests of a point (x right, y down, in a 64 x 64 box).
def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def rect(x0, y0, x1, y1, r=0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        qx = max(x0 + r - x, 0, x - (x1 - r))
        qy = max(y0 + r - y, 0, y - (y1 - r))
        return qx * qx + qy * qy <= r * r
    return inside


def poly(*pts):
    def inside(x, y):
        hit = False
        n = len(pts)
        for i in range(n):
            (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def line(ax, ay, bx, by, w):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx - x, ay + t * dy - y
        return px * px + py * py <= w * w / 4
    return inside


def star(cx, cy, r0, r1, n=5):
    pts = []
    for i in range(n * 2):
        a = math.pi * i / n - math.pi / 2
        r = r1 if i % 2 == 0 else r0
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(*pts)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def union(*shapes):
    return lambda x, y: any(shape(x, y) for shape in shapes)


def bar(cx, cy, w, h, angle):
    """A w x h rectangle centred on (cx, cy), turned by angle (radians)."""
    c, s = math.cos(angle), math.sin(angle)
    return poly(*[(cx + dx * c - dy * s, cy + dx * s + dy * c)
                  for dx, dy in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2))])


def gear(cx, cy, r0, r1, teeth, hole):
    body = union(circle(cx, cy, r0), *[bar(cx + (r0 + (r1 - r0) / 2) * math.cos(a), cy + (r0 + (r1 - r0) / 2) *
                                           math.sin(a), r1 - r0 + 2, 9, a)
                                       for a in (2 * math.pi * i / teeth for i in range(teeth))])
    return minus(body, circle(cx, cy, hole))


def face(hair, skin=(1, 0.82, 0.66, 1), shirt=(0.45, 0.65, 0.95, 1)):
    """A person's head and shoulders on a light disc: hair is a list of shapes drawn behind the face."""
    return ([(circle(32, 32, 30), (0.93, 0.95, 0.98, 1)), (rect(14, 46, 50, 64, 10), shirt)] +
            [(shape, colour) for shape, colour in hair] +
            [(circle(32, 30, 13), skin), (circle(27, 29, 1.8), DARK), (circle(37, 29, 1.8), DARK),
             (minus(ring(32, 31, 5, 6.5), rect(20, 18, 44, 32)), DARK)])


def draw(layers, size=SIZE):
    """layers: [(shape, (r, g, b, a))], later over earlier."""
    out = bytearray(size * size * 4)
    for y in range(size):
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sx, sy in SAMPLES:
                px, py = x + sx, y + sy
                c = (0.0, 0.0, 0.0, 0.0)
                for shape, colour in layers:
                    if shape(px, py):
                        a = colour[3]
                        c = tuple(colour[i] * a + c[i] * (1 - a) for i in range(3)) + (a + c[3] * (1 - a),)
                for i in range(4):
                    acc[i] += c[i] / len(SAMPLES)
            a = acc[3]
            i = (y * size + x) * 4
            for k in range(3):
                out[i + k] = int(round(min(1.0, acc[k] / a if a > 0 else 0.0) * 255))
            out[i + 3] = int(round(a * 255))
    return png(size, size, out)


WHITE = (1, 1, 1, 1)
DARK = (0.16, 0.2, 0.28, 1)
GOLD = (0.98, 0.76, 0.15, 1)
GOLD_DARK = (0.85, 0.55, 0.08, 1)


def neighbour_icons():
    """What the neighbour woman's thought bubble asks for in a trade: a flower, or a coffee for the rest."""
    stem = (0.3, 0.6, 0.3, 1)

    def flower(head):
        return [(line(32, 30, 32, 54, 3), stem), (ellipse(25, 44, 6, 3), stem)] + head

    rose, tulip, sun = (0.85, 0.2, 0.3, 1), (0.95, 0.45, 0.6, 1), (0.98, 0.8, 0.2, 1)
    return {
        "bubble_rose": flower([(circle(32, 22, 11), DARK), (circle(32, 22, 9), rose), (ring(32, 22, 3, 5), DARK)]),
        "bubble_tulip": flower([(poly((21, 14), (27, 20), (32, 12), (37, 20), (43, 14), (41, 30), (23, 30)), DARK),
                                (poly((23, 17), (27, 22), (32, 15), (37, 22), (41, 17), (39, 28), (25, 28)), tulip)]),
        "bubble_sunflower": flower([(circle(32, 22, 13), DARK), (circle(32, 22, 11), sun),
                                    (circle(32, 22, 5), (0.45, 0.28, 0.12, 1))]),
    }


def minimap_icons():
    """The minimap's markers: the player as an arrow pointing up (her facing), the family as
    dots, the pets as paws."""
    rim = (1, 1, 1, 1)
    paw = (0.95, 0.6, 0.2, 1)
    return {
        "minimap_player": [(poly((32, 4), (56, 58), (32, 44), (8, 58)), rim),
                           (poly((32, 12), (50, 52), (32, 40), (14, 52)), (0.95, 0.3, 0.35, 1))],
        "minimap_family": [(circle(32, 32, 24), rim), (circle(32, 32, 19), (0.3, 0.55, 0.95, 1))],
        "minimap_pet": [(circle(32, 32, 26), rim), (ellipse(32, 40, 12, 10), paw), (circle(18, 24, 6), paw),
                        (circle(28, 16, 6), paw), (circle(38, 16, 6), paw), (circle(46, 24, 6), paw)],
    }


def pet_icons():
    """What the capybara's thought bubble asks for while its pond is dry: a water tap with a drop."""
    metal, water = (0.62, 0.66, 0.72, 1), (0.3, 0.62, 0.95, 1)
    return {
        "bubble_water": [(rect(12, 18, 40, 26, 3), DARK), (rect(14, 20, 38, 24, 2), metal),
                         (rect(31, 18, 41, 34, 3), DARK), (rect(33, 20, 39, 32, 2), metal),
                         (rect(22, 12, 28, 18, 1), DARK), (rect(17, 9, 33, 13, 2), DARK),
                         (union(circle(36, 46, 5), poly((31.5, 44), (40.5, 44), (36, 36))), water)],
    }


def baby_icons():
    """What the baby's thought bubbles ask for: milk, a bath, the pacifier, or one of the four toys."""
    milk, pink, blue, red = (0.96, 0.96, 0.9, 1), (0.95, 0.55, 0.7, 1), (0.35, 0.6, 0.95, 1), (0.9, 0.3, 0.3, 1)
    wood, yellow, green = (0.85, 0.65, 0.4, 1), (0.98, 0.8, 0.2, 1), (0.35, 0.7, 0.4, 1)
    return {
        "bubble_milk": [(rect(23, 20, 41, 52, 5), DARK), (rect(26, 23, 38, 49, 3), milk),
                        (rect(25, 14, 39, 21, 2), DARK), (rect(29, 8, 35, 15, 2), pink)],
        "bubble_bath": [(ellipse(32, 42, 21, 9), DARK), (ellipse(32, 42, 18, 6), blue),
                        (circle(24, 28, 5), DARK), (circle(24, 28, 3.5), WHITE), (circle(36, 22, 6), DARK),
                        (circle(36, 22, 4.5), WHITE), (circle(42, 32, 4), DARK), (circle(42, 32, 2.5), WHITE)],
        "bubble_pacifier": [(circle(32, 26, 10), DARK), (circle(32, 26, 8), pink), (rect(18, 34, 46, 42, 4), DARK),
                            (rect(21, 36, 43, 40, 2), blue), (ring(32, 48, 5, 8), DARK)],
        "bubble_airplane": [(rect(28, 12, 36, 52, 4), DARK), (rect(30, 14, 34, 50, 2), red),
                            (rect(12, 26, 52, 34, 3), DARK), (rect(14, 28, 50, 32, 2), WHITE),
                            (rect(22, 46, 42, 52, 2), DARK)],
        "bubble_stack_ring": [(rect(30, 10, 34, 52), DARK), (rect(18, 46, 46, 52, 2), DARK),
                              (ellipse(32, 42, 13, 4), red), (ellipse(32, 34, 11, 4), yellow),
                              (ellipse(32, 26, 9, 4), green), (ellipse(32, 18, 7, 3), blue)],
        "bubble_binoculars": [(circle(22, 34, 11), DARK), (circle(42, 34, 11), DARK), (circle(22, 34, 7), green),
                              (circle(42, 34, 7), green), (rect(28, 28, 36, 36, 2), DARK)],
        "bubble_pinwheel": [(line(32, 32, 32, 56, 3), wood), (poly((32, 32), (32, 12), (44, 20)), pink),
                            (poly((32, 32), (52, 32), (44, 44)), yellow), (poly((32, 32), (32, 52), (20, 44)), blue),
                            (poly((32, 32), (12, 32), (20, 20)), green), (circle(32, 32, 3), DARK)],
    }


def sister_icons():
    """What the sister's thought bubble asks for: the piano and her two dishes (her toys' bubbles are
    the baby's)."""
    return {
        "bubble_piano": [(rect(12, 20, 52, 44, 3), DARK), (rect(15, 23, 49, 41, 1), WHITE)]
        + [(rect(x, 23, x + 3, 33), DARK) for x in (20, 27, 37, 44)],
        "bubble_pudding": [(poly((18, 44), (22, 22), (42, 22), (46, 44)), DARK),
                           (poly((21, 42), (24, 25), (40, 25), (43, 42)), (0.98, 0.8, 0.4, 1)),
                           (rect(24, 20, 40, 27, 3), (0.5, 0.3, 0.15, 1))],
        "bubble_soup": [(ellipse(32, 36, 20, 12), DARK), (ellipse(32, 36, 18, 10), WHITE),
                        (ellipse(32, 33, 14, 5), (0.9, 0.55, 0.25, 1)), (line(44, 22, 52, 14, 3), DARK)],
    }


def hud_widget_icons():
    """The HUD's small widgets: the jump button, the daily and played-time gifts, a held key, the
    parcel on its way, the sand pit's energy and a bag's seeds."""
    disc = (circle(32, 32, 30), DARK)
    ribbon = (0.9, 0.3, 0.35, 1)
    return {
        "button_jump": [disc, (poly((32, 10), (50, 30), (40, 30), (40, 42), (24, 42), (24, 30), (14, 30)), WHITE),
                        (rect(18, 46, 46, 51, 2), WHITE)],
        "button_daily_reward": [disc, (rect(14, 28, 50, 52, 3), WHITE), (rect(11, 20, 53, 29, 3), WHITE),
                                (rect(29, 20, 35, 52), ribbon), (ring(25, 15, 3, 6), ribbon),
                                (ring(39, 15, 3, 6), ribbon)],
        "button_online_reward": [disc, (ring(32, 34, 16, 20), WHITE), (rect(30, 22, 34, 36, 2), WHITE),
                                 (line(32, 34, 41, 40, 4), WHITE), (rect(26, 8, 38, 13, 2), WHITE)],
        "key": [(ring(20, 32, 6, 13), GOLD_DARK), (ring(20, 32, 8, 11), GOLD), (rect(31, 29, 58, 35, 2), GOLD),
                (rect(46, 35, 51, 44, 1), GOLD), (rect(53, 35, 58, 41, 1), GOLD)],
        "delivery": [(rect(8, 18, 56, 52, 4), (0.78, 0.58, 0.36, 1)), (rect(10, 20, 54, 50, 3), (0.9, 0.7, 0.45, 1)),
                     (rect(29, 20, 35, 34), (0.62, 0.44, 0.26, 1)), (rect(8, 18, 56, 24, 3), (0.78, 0.58, 0.36, 1))],
        "digging_energy": [(circle(32, 32, 28), (0.35, 0.7, 0.4, 1)),
                           (poly((36, 8), (18, 36), (30, 36), (26, 56), (46, 26), (34, 26)), WHITE)],
        "seed_bag": [(poly((18, 18), (46, 18), (52, 54), (12, 54)), (0.72, 0.55, 0.35, 1)),
                     (rect(20, 10, 44, 20, 3), (0.6, 0.44, 0.26, 1)),
                     (ellipse(32, 38, 6, 9), (0.35, 0.7, 0.3, 1))],
    }


def icon_set():
    disc = (circle(32, 32, 30), DARK)
    icons = {
        "money": [(circle(32, 32, 28), GOLD_DARK), (circle(32, 32, 24), GOLD), (ring(32, 32, 19, 21), GOLD_DARK),
                  (rect(29, 16, 35, 48, 2), GOLD_DARK), (rect(24, 22, 40, 27, 2), GOLD_DARK),
                  (rect(24, 37, 40, 42, 2), GOLD_DARK)],
        "star": [(star(32, 34, 13, 30), GOLD_DARK), (star(32, 34, 10, 24), GOLD)],
        "prank_point": [(circle(32, 32, 28), (0.93, 0.35, 0.6, 1)),
                        (poly((36, 8), (20, 36), (31, 36), (26, 56), (44, 26), (33, 26)), WHITE)],
        "quest_baby": [disc, (rect(24, 24, 40, 52, 6), WHITE), (rect(28, 14, 36, 26, 3), (1, 0.8, 0.6, 1)),
                       (rect(22, 22, 42, 27, 2), (0.6, 0.8, 1, 1))],
        "quest_house": [disc, (poly((32, 12), (52, 31), (12, 31)), (0.95, 0.45, 0.35, 1)),
                        (rect(17, 30, 47, 51), WHITE), (rect(28, 38, 36, 51), DARK)],
        "quest_garden": [disc, (line(32, 34, 32, 54, 4), (0.35, 0.75, 0.3, 1)),
                         (poly((32, 46), (18, 38), (22, 48)), (0.35, 0.75, 0.3, 1))] +
                        [(circle(32 + 9 * math.cos(a * math.pi / 3), 24 + 9 * math.sin(a * math.pi / 3), 6),
                          (1, 0.75, 0.85, 1)) for a in range(6)] + [(circle(32, 24, 5), GOLD)],
        "button_interact": [disc, (rect(22, 30, 42, 50, 6), WHITE)] +
                           [(rect(22 + 5 * i, 16 + (2 if i in (0, 3) else 0), 26 + 5 * i, 36, 2), WHITE)
                            for i in range(4)] + [(line(20, 40, 14, 30, 5), WHITE)],
        "button_throw": [disc, (line(18, 46, 40, 24, 6), WHITE), (poly((48, 16), (46, 34), (30, 18)), WHITE)],
        "button_drop": [disc, (line(32, 14, 32, 36, 6), WHITE), (poly((20, 32), (44, 32), (32, 44)), WHITE),
                        (rect(16, 48, 48, 52, 2), WHITE)],
        "button_toggle": [disc, (minus(ring(32, 34, 12, 17), poly((32, 34), (20, 10), (44, 10))), WHITE),
                          (rect(29, 12, 35, 34, 3), WHITE)],
        "button_phone": [disc, (rect(22, 12, 42, 52, 5), WHITE), (rect(25, 17, 39, 44, 1), DARK),
                         (circle(32, 48, 2), DARK)],
        "button_eject": [disc, (poly((32, 14), (50, 36), (14, 36)), WHITE), (rect(14, 42, 50, 49, 2), WHITE)],
        "button_drink": [disc, (poly((18, 22), (46, 22), (42, 52), (22, 52)), WHITE),
                         (line(36, 24, 44, 8, 4), WHITE), (rect(20, 28, 44, 32), (0.5, 0.75, 1, 1))],
        "button_eat": [disc, (circle(36, 34, 14), WHITE), (circle(36, 34, 9), DARK),
                       (rect(14, 14, 18, 54, 2), WHITE), (rect(11, 14, 21, 28, 2), WHITE)],
        "button_thermometer": [disc, (rect(27, 10, 37, 44, 5), WHITE), (circle(32, 46, 9), WHITE),
                               (circle(32, 46, 6), (0.9, 0.2, 0.2, 1)), (rect(30, 22, 34, 44, 2), (0.9, 0.2, 0.2, 1))],
        "button_dig": [disc, (line(44, 12, 30, 36, 5), WHITE), (poly((24, 30), (38, 38), (28, 54), (16, 46)), WHITE)],
        "button_attack": [disc, (poly((46, 10), (52, 12), (28, 40), (24, 36)), WHITE), (line(18, 34, 30, 46, 5), WHITE),
                          (line(22, 42, 12, 52, 6), WHITE)],
        "button_shoot": [disc, (ring(32, 32, 14, 18), WHITE), (rect(30, 8, 34, 24), WHITE), (rect(30, 40, 34, 56), WHITE),
                         (rect(8, 30, 24, 34), WHITE), (rect(40, 30, 56, 34), WHITE), (circle(32, 32, 3), WHITE)],
        "button_clothes": [disc, (poly((22, 14), (42, 14), (54, 24), (48, 32), (42, 28), (42, 52), (22, 52), (22, 28),
                                       (16, 32), (10, 24)), WHITE), (circle(32, 14, 5), DARK)],
        "button_customize": [disc, (line(20, 46, 40, 22, 6), WHITE), (poly((38, 16), (50, 12), (46, 26)), GOLD),
                             (circle(18, 48, 5), (0.95, 0.45, 0.6, 1))],
        "button_selfie": [disc, (rect(12, 20, 52, 48, 5), WHITE), (rect(24, 15, 40, 22, 2), WHITE),
                          (circle(32, 34, 9), DARK), (circle(32, 34, 5), WHITE)],
        "arrow_indicator": [(poly((32, 4), (58, 34), (42, 34), (42, 60), (22, 60), (22, 34), (6, 34)), DARK),
                            (poly((32, 10), (52, 31), (39, 31), (39, 56), (25, 56), (25, 31), (12, 31)), GOLD)],
        "arrow_edge": [(poly((10, 6), (58, 32), (10, 58), (22, 32)), DARK), (poly((15, 13), (51, 32), (15, 51), (25, 32)), WHITE)],
        # The HUD's controls: the walking stick's base and knob, the look pad's hint, the crosshair,
        # the tutorial's pointing hand (pointing right; the left look is its mirror).
        "stick_base": [(circle(32, 32, 31), (1, 1, 1, 0.16)), (ring(32, 32, 27, 30.5), (1, 1, 1, 0.75))] +
                      [(poly(*[(32 + dx * 22 + dy * 5, 32 + dy * 22 - dx * 5) for dx, dy in ((c, s), )] +
                             [(32 + c * 22 - s * 5, 32 + s * 22 + c * 5), (32 + c * 27, 32 + s * 27)]),
                        (1, 1, 1, 0.75)) for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1))],
        "stick_knob": [(circle(32, 32, 30), DARK), (circle(32, 32, 27), WHITE), (circle(32, 32, 16), (0.86, 0.89, 0.94, 1))],
        "look_pad": [(circle(32, 32, 31), (1, 1, 1, 0.16)), (ring(32, 32, 27, 30.5), (1, 1, 1, 0.75)),
                     (poly((8, 32), (20, 22), (20, 42)), WHITE), (poly((56, 32), (44, 22), (44, 42)), WHITE),
                     (rect(22, 29, 42, 35, 3), WHITE), (circle(32, 32, 7), WHITE)],
        "crosshair": [(ring(32, 32, 11, 19), DARK), (ring(32, 32, 13, 17), WHITE), (circle(32, 32, 4.5), DARK),
                      (circle(32, 32, 3), WHITE)],
        "pointer_hand": [(rect(6, 20, 38, 56, 9), DARK), (rect(26, 18, 61, 32, 7), DARK),
                         (rect(9, 23, 35, 53, 7), WHITE), (rect(28, 21, 58, 29, 4), WHITE),
                         (line(16, 36, 32, 36, 2), DARK), (line(16, 44, 32, 44, 2), DARK)],
        "pointer_hand_left": [(rect(26, 20, 58, 56, 9), DARK), (rect(3, 18, 38, 32, 7), DARK),
                              (rect(29, 23, 55, 53, 7), WHITE), (rect(6, 21, 36, 29, 4), WHITE),
                              (line(32, 36, 48, 36, 2), DARK), (line(32, 44, 48, 44, 2), DARK)],
        # Open and close marks of the quest list: a card's arrow points down, the list's toggle right.
        "chevron_down": [(poly((10, 22), (20, 14), (32, 30), (44, 14), (54, 22), (32, 48)), WHITE)],
        "chevron_right": [(poly((22, 10), (14, 20), (30, 32), (14, 44), (22, 54), (48, 32)), WHITE)],
        # A quest step's marks, white so the row's colours tint them: open, done, undone again.
        "step_begin": [(minus(rect(6, 6, 58, 58, 12), rect(13, 13, 51, 51, 6)), WHITE)],
        "step_done": [(minus(rect(6, 6, 58, 58, 12), poly((14, 34), (21, 27), (28, 34), (44, 16), (51, 23), (28, 48))),
                       WHITE)],
        "step_reset": [(minus(ring(32, 34, 13, 21), poly((32, 34), (50, 4), (64, 20))), WHITE),
                       (poly((38, 2), (54, 14), (36, 24)), WHITE)],
        # A character's thought bubble and what it can ask for.
        "bubble": [(circle(32, 36, 26), DARK), (circle(32, 36, 23), WHITE), (circle(14, 8, 4), DARK),
                   (circle(14, 8, 2.5), WHITE), (circle(21, 14, 5), DARK), (circle(21, 14, 3.5), WHITE)],
        "bubble_tv": [(rect(12, 18, 52, 46, 4), DARK), (rect(16, 22, 48, 42, 2), (0.45, 0.7, 0.95, 1)),
                      (line(26, 12, 32, 18, 3), DARK), (line(38, 12, 32, 18, 3), DARK), (rect(22, 48, 42, 51), DARK)],
        # The father's wishes: a basketball, a cup of coffee, a fried egg, a plate of spaghetti.
        "bubble_basketball": [(circle(32, 34, 17), DARK), (circle(32, 34, 15), (0.95, 0.5, 0.15, 1)),
                              (line(17, 34, 47, 34, 1.5), DARK), (line(32, 19, 32, 49, 1.5), DARK)],
        "bubble_coffee": [(rect(18, 20, 40, 48, 4), DARK), (rect(21, 23, 37, 45, 2), WHITE),
                          (rect(21, 38, 37, 45, 2), (0.45, 0.28, 0.15, 1)), (ring(42, 34, 4, 7), DARK)],
        "bubble_egg": [(ellipse(32, 34, 19, 14), DARK), (ellipse(32, 34, 17, 12), WHITE),
                       (circle(32, 34, 6), (0.98, 0.75, 0.1, 1))],
        "bubble_spaghetti": [(ellipse(32, 30, 20, 9), DARK), (ellipse(32, 30, 18, 7), WHITE),
                             (line(20, 34, 44, 38, 2), (0.95, 0.8, 0.35, 1)),
                             (line(22, 40, 42, 34, 2), (0.95, 0.8, 0.35, 1)), (circle(32, 40, 4), (0.85, 0.2, 0.15, 1))],
        # White, so an image's colour tints it; a soft rim inside the rounded corners.
        "panel": [(rect(0, 0, 63.99, 63.99, 16), WHITE),
                  (minus(rect(2, 2, 61.99, 61.99, 14), rect(5, 5, 58.99, 58.99, 11)), (0.82, 0.85, 0.9, 1))],
        # The settings, the title screen and the popups around the game.
        "button_setting": [disc, (gear(32, 32, 15, 22, 8, 7), WHITE)],
        "close": [(circle(32, 32, 28), (0.9, 0.35, 0.35, 1)), (bar(32, 32, 34, 8, math.pi / 4), WHITE),
                  (bar(32, 32, 34, 8, -math.pi / 4), WHITE)],
        "switch_on": [(rect(4, 18, 60, 46, 14), (0.3, 0.75, 0.4, 1)), (circle(46, 32, 11), WHITE)],
        "switch_off": [(rect(4, 18, 60, 46, 14), (0.62, 0.65, 0.7, 1)), (circle(18, 32, 11), WHITE)],
        "icon_sound": [disc, (poly((14, 26), (22, 26), (32, 16), (32, 48), (22, 38), (14, 38)), WHITE),
                       (minus(ring(32, 32, 9, 13), rect(0, 0, 36, 64)), WHITE),
                       (minus(ring(32, 32, 16, 20), rect(0, 0, 36, 64)), WHITE)],
        "icon_music": [disc, (circle(23, 44, 6), WHITE), (circle(41, 40, 6), WHITE), (rect(26, 16, 30, 44), WHITE),
                       (rect(44, 12, 48, 40), WHITE), (poly((26, 16), (48, 12), (48, 19), (26, 23)), WHITE)],
        "icon_vibrate": [disc, (rect(23, 14, 41, 50, 4), WHITE), (rect(26, 18, 38, 42, 1), DARK),
                         (line(15, 24, 15, 40, 3), WHITE), (line(49, 24, 49, 40, 3), WHITE),
                         (line(9, 28, 9, 36, 3), WHITE), (line(55, 28, 55, 36, 3), WHITE)],
        "icon_camera": [disc, (minus(poly((8, 32), (20, 21), (32, 18), (44, 21), (56, 32), (44, 43), (32, 46),
                                          (20, 43)), circle(32, 32, 9)), WHITE), (circle(32, 32, 5), WHITE)],
        "icon_language": [disc, (ring(32, 32, 17, 20.5), WHITE),
                          (minus(ellipse(32, 32, 10.5, 19), ellipse(32, 32, 7.5, 16)), WHITE),
                          (line(13, 32, 51, 32, 3), WHITE), (line(32, 13, 32, 51, 3), WHITE),
                          (union(line(16, 23, 48, 23, 2.5), line(16, 41, 48, 41, 2.5)), WHITE)],
        "check": [(circle(32, 32, 28), (0.3, 0.75, 0.4, 1)),
                  (poly((16, 33), (22, 27), (29, 34), (44, 18), (50, 24), (29, 46)), WHITE)],
        "ads": [(rect(4, 12, 60, 52, 10), GOLD), (rect(8, 16, 56, 48, 7), GOLD_DARK),
                (poly((25, 21), (43, 32), (25, 43)), WHITE)],
        "game_icon": [(rect(2, 2, 61.99, 61.99, 14), (0.98, 0.72, 0.45, 1)),
                      (poly((32, 10), (54, 30), (10, 30)), (0.85, 0.3, 0.3, 1)), (rect(15, 29, 49, 54, 2), WHITE),
                      (union(circle(27, 38, 5), circle(37, 38, 5), poly((22.5, 40), (41.5, 40), (32, 50))),
                       (0.9, 0.3, 0.45, 1))],
        "role_mother": face([(circle(32, 30, 17), (0.55, 0.3, 0.15, 1)), (rect(15, 28, 49, 50, 6), (0.55, 0.3, 0.15, 1))],
                            shirt=(0.95, 0.5, 0.6, 1)),
        "role_father": face([(circle(32, 26, 15), (0.25, 0.2, 0.15, 1))], shirt=(0.35, 0.55, 0.85, 1)),
        "role_sister": face([(circle(32, 27, 16), (0.9, 0.7, 0.3, 1)), (circle(15, 32, 6), (0.9, 0.7, 0.3, 1)),
                             (circle(49, 32, 6), (0.9, 0.7, 0.3, 1))], shirt=(0.55, 0.8, 0.45, 1)),
        # The language list's cells: white, and gold-rimmed for the language in use.
        "cell_unselected": [(rect(0, 0, 63.99, 63.99, 16), WHITE),
                            (minus(rect(2, 2, 61.99, 61.99, 14), rect(5, 5, 58.99, 58.99, 11)), (0.82, 0.85, 0.9, 1))],
        "cell_selected": [(rect(0, 0, 63.99, 63.99, 16), (1, 0.96, 0.82, 1)),
                          (minus(rect(1, 1, 62.99, 62.99, 15), rect(6, 6, 57.99, 57.99, 10)), GOLD)],
    }
    icons.update(neighbour_icons())
    icons.update(minimap_icons())
    icons.update(pet_icons())
    icons.update(baby_icons())
    icons.update(sister_icons())
    icons.update(hud_widget_icons())
    return {name: draw(layers) for name, layers in icons.items()}


# Sliced sprites and their borders in pixels (left, bottom, right, top).
BORDERS = {"panel": [20, 20, 20, 20], "cell_selected": [20, 20, 20, 20], "cell_unselected": [20, 20, 20, 20]}
