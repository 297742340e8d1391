#!/usr/bin/env python3
"""Writes the merge game's piece template and its seven look sets.

assets/merge/Circle.prefab.json       the piece: body, shading, face and pattern parts, physics, Circle
assets/MyAnimations/<set>.json        one animator controller per look set: integer "Level" 0..9 picks a
                                      state that sets the piece's size (localScale) and the colour, place
                                      and visibility of every part.

Run it after changing a look; the written files are what the game loads.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")

# Diameters of the ten levels in world units: steady growth, the largest still well inside the 5.8-wide box.
SIZES = [0.55, 0.72, 0.9, 1.1, 1.32, 1.56, 1.82, 2.1, 2.42, 2.8]
GUIDE_LENGTH = 9.0  # world units of guide line below a held piece
GUIDE_WIDTH = 0.05
GROW_TIME = 0.12  # seconds a piece takes to reach its level's size

# name, shape, size, position, rotation (deg z), sortingOrder, extra fields
PARTS = [
    ("DropLine", "Rect", [1, 1], [0, -5], 0, -3, {"colour": [0.77, 0.48, 0.29, 0.45]}),
    ("Glow", "Circle", [0.78, 0.78], [-0.07, 0.08], 0, 1, {"colour": [1, 1, 1, 0.18]}),
    ("Shade", "Ring", [1, 1], [0, 0], 0, 1, {"colour": [0, 0, 0, 0.12], "radius": 0.07}),
    ("Shine", "RoundedRect", [0.3, 0.15], [-0.2, 0.27], 35, 2, {"colour": [1, 1, 1, 0.65], "radius": 0.075}),
    ("Leaf", "RoundedRect", [0.34, 0.15], [0.13, 0.5], 28, -1, {"colour": [0.3, 0.7, 0.3, 1], "radius": 0.075}),
    ("Band", "RoundedRect", [1.5, 0.12], [0, -0.02], -16, 3, {"colour": [1, 1, 1, 0.8], "radius": 0.06}),
    ("Facet", "RoundedRect", [0.46, 0.46], [0, 0.02], 45, 1, {"colour": [1, 1, 1, 0.3], "radius": 0.05}),
    ("Stripe", "RoundedRect", [0.9, 0.16], [0, 0], 0, 1, {"colour": [1, 1, 1, 0.5], "radius": 0.08}),
    ("EarL", "Circle", [0.36, 0.36], [-0.3, 0.34], 0, -1, {}),
    ("EarR", "Circle", [0.36, 0.36], [0.3, 0.34], 0, -1, {}),
    ("Dot1", "Circle", [0.1, 0.1], [0.22, 0.18], 0, 3, {}),
    ("Dot2", "Circle", [0.1, 0.1], [-0.26, -0.2], 0, 3, {}),
    ("Dot3", "Circle", [0.1, 0.1], [0.2, -0.28], 0, 3, {}),
    ("CheekL", "Circle", [0.15, 0.15], [-0.27, -0.08], 0, 3, {"colour": [1, 0.45, 0.55, 0.55]}),
    ("CheekR", "Circle", [0.15, 0.15], [0.27, -0.08], 0, 3, {"colour": [1, 0.45, 0.55, 0.55]}),
    ("EyeL", "Circle", [0.11, 0.11], [-0.15, 0.06], 0, 4, {"colour": [0.2, 0.13, 0.12, 1]}),
    ("EyeR", "Circle", [0.11, 0.11], [0.15, 0.06], 0, 4, {"colour": [0.2, 0.13, 0.12, 1]}),
    ("Mouth", "Ring", [0.24, 0.24], [0, -0.08], 0, 4,
     {"colour": [0.2, 0.13, 0.12, 1], "radius": 0.035, "fill": "Radial360", "fillStart": math.pi / 2,
      "fillAmount": 0.5}),
]
PART_NAMES = [p[0] for p in PARTS]


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return [round(int(text[i:i + 2], 16) / 255, 4) for i in (0, 2, 4)] + [alpha]


def shade(colour, factor):
    return [round(min(1, c * factor), 4) for c in colour[:3]] + [colour[3]]


def mix(a, b, t):
    return [round(a[i] + (b[i] - a[i]) * t, 4) for i in range(4)]


WHITE = [1, 1, 1, 1]
FACE = ["EyeL", "EyeR", "Mouth"]

# Seven look sets: per level a body colour and the parts shown, with colours and places where they differ
# from the template. Each set has its own style.
def fruit(level):  # fruit: a leaf, seeds on the berries, rosy cheeks
    colours = ["#E23B4E", "#F25C54", "#8E5BD6", "#FF9F1C", "#FF7A3D", "#F4D35E", "#9BC53D", "#FFA8B6",
               "#F7B32B", "#4CAF50"]
    body = hex_colour(colours[level])
    parts = {"Glow": {}, "Shade": {}, "Shine": {}, "Leaf": {}, **{f: {} for f in FACE},
             "CheekL": {}, "CheekR": {}}
    if level in (1, 6, 9):
        for d in ("Dot1", "Dot2", "Dot3"):
            parts[d] = {"colour": [1, 0.95, 0.7, 0.9] if level != 9 else [0.1, 0.25, 0.1, 0.9]}
    if level == 9:
        parts["Stripe"] = {"colour": [0.2, 0.45, 0.2, 0.5]}
    return body, parts


def planet(level):  # planets: rings on every other level, craters on the rest, sleepy faces
    colours = ["#5B8DEF", "#43C6AC", "#8E7CC3", "#F08A5D", "#3FA7D6", "#B83B5E", "#6A2C70", "#F9ED69",
               "#2E86AB", "#E84545"]
    body = hex_colour(colours[level])
    parts = {"Glow": {}, "Shade": {}, "Shine": {}, **{f: {} for f in FACE}}
    if level % 2 == 0:
        parts["Band"] = {"colour": mix(body, WHITE, 0.6)}
    else:
        for d in ("Dot1", "Dot2", "Dot3"):
            parts[d] = {"colour": shade(body, 0.72)}
    parts["EyeL"] = {"place": [-0.15, 0.1]}
    parts["EyeR"] = {"place": [0.15, 0.1]}
    return body, parts


def faces(level):  # round faces from sunny yellow to deep red, growing cheeks
    body = mix(hex_colour("#FFE066"), hex_colour("#FF4E50"), level / 9)
    parts = {"Glow": {}, "Shade": {}, "Shine": {}, **{f: {} for f in FACE}, "CheekL": {}, "CheekR": {}}
    if level >= 5:
        parts["Mouth"] = {"colour": [0.45, 0.1, 0.1, 1]}
    return body, parts


def gems(level):  # gems: a cut facet and sparkles, no face
    colours = ["#E63946", "#F77F00", "#FCBF49", "#2A9D8F", "#219EBC", "#4361EE", "#7209B7", "#F72585",
               "#06D6A0", "#90E0EF"]
    body = hex_colour(colours[level])
    parts = {"Glow": {}, "Shade": {}, "Shine": {}, "Facet": {"colour": mix(body, WHITE, 0.45)}}
    for i, d in enumerate(("Dot1", "Dot2", "Dot3")):
        if i <= level % 3:
            parts[d] = {"colour": [1, 1, 1, 0.9]}
    return body, parts


def sweets(level):  # sweets: pastel candy with sprinkles and a cream stripe
    colours = ["#FFB5C2", "#B5EAD7", "#C7CEEA", "#FFDAC1", "#E2F0CB", "#FF9AA2", "#A0CED9", "#FFC8DD",
               "#CDB4DB", "#BDE0FE"]
    sprinkles = [[0.95, 0.3, 0.45, 1], [0.3, 0.6, 0.95, 1], [0.98, 0.8, 0.2, 1]]
    body = hex_colour(colours[level])
    parts = {"Glow": {}, "Shade": {}, "Shine": {}, **{f: {} for f in FACE}}
    for i, d in enumerate(("Dot1", "Dot2", "Dot3")):
        parts[d] = {"colour": sprinkles[(i + level) % 3]}
    if level % 3 == 1:
        parts["Stripe"] = {"colour": [1, 1, 1, 0.7], "place": [0, -0.22]}
    return body, parts


def animals(level):  # animals: ears and a nose, fur from cream to brown
    colours = ["#F6E7CB", "#F4A259", "#BC8A5F", "#8D6E63", "#C0C0C0", "#FFB347", "#A1887F", "#E6CCB2",
               "#7F5539", "#B08968"]
    body = hex_colour(colours[level])
    parts = {"Glow": {}, "Shade": {}, "Shine": {}, **{f: {} for f in FACE},
             "EarL": {"colour": shade(body, 0.8)}, "EarR": {"colour": shade(body, 0.8)},
             "Dot1": {"colour": [0.25, 0.15, 0.12, 1], "place": [0, -0.02]}}
    parts["Mouth"] = {"place": [0, -0.15]}
    if level % 2 == 1:
        parts["CheekL"] = {}
        parts["CheekR"] = {}
    return body, parts


def balls(level):  # sports balls: seams and stripes in bold colours
    colours = ["#F94144", "#F3722C", "#F8961E", "#F9C74F", "#90BE6D", "#43AA8B", "#4D908E", "#577590",
               "#277DA1", "#F15BB5"]
    body = hex_colour(colours[level])
    parts = {"Glow": {}, "Shade": {}, "Shine": {}, "Stripe": {"colour": [1, 1, 1, 0.75]},
             "EyeL": {"place": [-0.15, 0.2]}, "EyeR": {"place": [0.15, 0.2]}}
    if level % 2 == 0:
        parts["Band"] = {"colour": shade(body, 0.6)}
    return body, parts


LOOK_SETS = [("Ac Circle", fruit), ("AC1", planet), ("AC2", faces), ("AC3", gems), ("AC4", sweets),
             ("AC5", animals), ("AC6", balls)]


def key(value):
    return [[0, value]]


def state(level, look):
    size = SIZES[level]
    body, parts = look(level)
    # A piece grows into its new size over a few physics steps rather than at once, so the solver moves its
    # neighbours aside instead of finding them deep inside it (a piece by a wall would be pushed into it).
    start = SIZES[level - 1] if level > 0 else size * 0.8
    tracks = [
        {"property": "localScale", "keys": [[0, [start, start, 1]], [GROW_TIME, [size, size, 1]]]},
        {"property": "spriteColour", "keys": key(body)},
        {"path": "DropLine", "property": "localScale",
         "keys": key([round(GUIDE_WIDTH / size, 4), round(GUIDE_LENGTH / size, 4), 1])},
        {"path": "DropLine", "property": "localPosition",
         "keys": key([0, round(-(0.5 + GUIDE_LENGTH / (2 * size)), 4), 0])},
    ]
    template = {p[0]: p for p in PARTS}
    for name in PART_NAMES[1:]:
        shown = name in parts
        tracks.append({"path": name, "property": "active", "keys": key(shown)})
        if not shown:
            continue
        part = parts[name]
        colour = part.get("colour", template[name][6].get("colour", shade(body, 0.8)))
        tracks.append({"path": name, "property": "spriteColour", "keys": key(colour)})
        place = part.get("place", template[name][3])
        tracks.append({"path": name, "property": "localPosition", "keys": key([place[0], place[1], 0])})
    return {"name": f"Level{level}", "clip": {"tracks": tracks}}


def controller(look):
    return {
        "parameters": [{"name": "Level", "type": "int", "default": 0}],
        "entry": "Level0",
        "states": [state(level, look) for level in range(10)],
        "transitions": [{"from": "*", "to": f"Level{level}",
                         "conditions": [{"parameter": "Level", "mode": "equals", "value": level}]}
                        for level in range(10)],
    }


def sprite(shape, size, order, extra):
    fields = {"sortingOrder": order, "shape": shape, "size": size}
    fields.update(extra)
    return {"type": "SpriteRenderer", "fields": fields}


def piece():
    children = []
    for name, shape, size, position, rotation, order, extra in PARTS:
        child = {"name": name, "transform": {"position": [position[0], position[1], 0]}}
        if rotation:
            child["transform"]["rotation"] = [0, 0, rotation]
        child["components"] = [sprite(shape, size, order, extra)]
        children.append(child)
    return {
        "name": "Circle",
        "tag": "Circle",
        "active": False,
        "transform": {"scale": [0, 0, 0]},
        # Circle first: the merge test looks it up on every contact of every step, and the lookup walks the
        # components in order.
        "components": [
            {"type": "Circle", "fields": {"audio": "."}},
            sprite("Circle", [1, 1], 0, {"colour": hex_colour("#E23B4E")}),
            {"type": "Rigidbody2D", "fields": {"simulated": False, "useAutoMass": False, "mass": 1.0, "angularDrag": 2.0, "drag": 0.2,
                                               "collisionDetectionMode": "Discrete"}},
            {"type": "CircleCollider2D", "fields": {"radius": 0.5, "friction": 0.3, "bounciness": 0.1,
                                                    "density": 1}},
            {"type": "Animator", "fields": {"controller": "MyAnimations/Ac Circle"}},
            {"type": "AudioSource", "fields": {"clip": "merge_pop", "playOnAwake": False, "volume": 0.8}},
        ],
        "children": children,
    }


def write(path, data):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(data, out, ensure_ascii=False, indent=1)
        out.write("\n")


def main():
    for name, look in LOOK_SETS:
        write(os.path.join(ROOT, "MyAnimations", f"{name}.json"), controller(look))
    write(os.path.join(ROOT, "merge", "Circle.prefab.json"), piece())


if __name__ == "__main__":
    main()
