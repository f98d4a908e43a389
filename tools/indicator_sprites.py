#!/usr/bin/env python3
"""The world indicator's sprites, drawn with the art tool's shapes into content/ui/indicator:
ring.png (the marker over a target on screen, tinted by its image colour, with a dark middle the
step's icon sits on), outline.png (the same ring as a thin line, shown where a wall hides the
target) and arrow.png (the ring with a pointer on its right, turned towards a target off screen).
Run from the repository root; the files are committed, so a run must change nothing."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "artgen"))
import icons  # noqa: E402

SIZE = 128
C = SIZE / 2
WHITE = (1, 1, 1, 1)
EDGE = (0.1, 0.1, 0.12, 0.55)
MIDDLE = (0.1, 0.12, 0.18, 0.55)


def sprites():
    pointer = icons.poly((C + 44, C - 22), (SIZE - 2, C), (C + 44, C + 22))
    pointer_edge = icons.poly((C + 40, C - 27), (SIZE, C), (C + 40, C + 27))
    return {
        "ring.png": [(icons.circle(C, C, 46), EDGE), (icons.circle(C, C, 43), WHITE),
                     (icons.circle(C, C, 34), EDGE), (icons.circle(C, C, 32), MIDDLE)],
        "outline.png": [(icons.ring(C, C, 40, 46), EDGE), (icons.ring(C, C, 41.5, 44.5), WHITE)],
        "arrow.png": [(pointer_edge, EDGE), (icons.circle(C, C, 40), EDGE), (pointer, WHITE),
                      (icons.circle(C, C, 37), WHITE), (icons.circle(C, C, 29), EDGE),
                      (icons.circle(C, C, 27), MIDDLE)],
    }


def main():
    out = os.path.join("content", "ui", "indicator")
    os.makedirs(out, exist_ok=True)
    for name, layers in sorted(sprites().items()):
        with open(os.path.join(out, name), "wb") as f:
            f.write(icons.draw(layers, SIZE))
    return 0


if __name__ == "__main__":
    sys.exit(main())
