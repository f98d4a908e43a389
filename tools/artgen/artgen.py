#!/usr/bin/env python3
"""Makes the game's own art set under content/: stylised models (glTF binary) and HUD icons (PNG).

    tools/artgen/artgen.py [--out CONTENT_DIR]   writes every file (default: the repository's content/)
    tools/artgen/artgen.py --check CONTENT_DIR   exits 1 unless every file there is what it would write

Running it again reproduces every file byte for byte; real art can replace any file later.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import animals  # noqa: E402
import house  # noqa: E402
import humanoid  # noqa: E402
import icons  # noqa: E402
import pets  # noqa: E402
import sounds  # noqa: E402
import textures  # noqa: E402


def files():
    out = {}
    for name, body in sorted(humanoid.BODIES.items()):
        out["models/%s.glb" % name] = humanoid.humanoid(name.capitalize(), **body).write()
    out["models/first_person_arms.glb"] = humanoid.first_person_arms().write()
    sheet = {}
    for name, data in sorted(icons.icon_set().items()):
        out["sprites/%s.png" % name] = data
        entry = {"type": "Sprite", "texture": "sprites/%s.png" % name}
        if name in icons.BORDERS:
            entry["border"] = icons.BORDERS[name]
        sheet[name] = entry
    for name, data in sorted(house.minimap_sprites().items()):
        out["sprites/%s.png" % name] = data
        sheet[name] = {"type": "Sprite", "texture": "sprites/%s.png" % name}
    out["sprites/sprites.json"] = (json.dumps({"assets": sheet}, indent=2, sort_keys=True) + "\n").encode()
    out.update(pets.files())
    out.update(animals.models())
    out.update(house.files())
    out.update(house.neighbour_prop_files())
    out.update(house.prank_prop_files())
    out.update(house.baby_prop_files())
    out.update(house.mischief_prop_files())
    out.update(textures.files())
    out.update(sounds.files())
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "content"))
    parser.add_argument("--check", metavar="CONTENT_DIR")
    args = parser.parse_args()
    made = files()
    if args.check:
        differ = []
        for rel, data in sorted(made.items()):
            path = os.path.join(args.check, rel)
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                differ.append(rel)
        for rel in differ:
            print("artgen: %s differs from what the tool makes" % rel)
        print("artgen: %d files, %d differ" % (len(made), len(differ)))
        return 1 if differ else 0
    for rel, data in sorted(made.items()):
        path = os.path.join(args.out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    print("artgen: wrote %d files under %s" % (len(made), os.path.normpath(args.out)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
