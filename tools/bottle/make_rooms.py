#!/usr/bin/env python3
"""Writes the bottle game's room templates, hand-made levels and room catalogue.

    tools/bottle/make_rooms.py            write assets/bottle/{rooms,levels}/*.prefab.json, RoomCatalogue.json
    tools/bottle/make_rooms.py --check    write nothing; exit 1 when a written file would differ

Every room is a strip of a home along +x: floor and back wall (coloured by level in the game), skirting,
a window or a picture, furniture the bottle hops along at z = 0, and pieces against the wall that only
dress it. Before writing, each layout is planned with the game's flight (flight.py): from the spawn point
(and, for catalogue rooms, from either end of the first surface) a chain of one- or two-kick jumps must
reach the finish, or the table at the start of whatever room follows. A layout that cannot be played is
refused with the place it gets stuck. Rooms with pieces that move or react are left to the game's own
solver (minibox_bottlesolver), which also proves every room and level in the real simulation.
"""

import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import flight  # noqa: E402
import rooms_content  # noqa: E402
from pieces import DEFAULT_SIZES, solids  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets" / "bottle"

# The table every room that follows begins with: its top spans this much of the next room (x from the join),
# at this height. A room's last jump must come down on it.
NEXT_TABLE = (0.6, 2.2, 1.0)


def r3(v):
    return round(float(v), 3)


def vec(*values):
    return [r3(v) for v in values]


def point(name, x, y=0.0, z=0.0):
    return {"name": name, "transform": {"position": vec(x, y, z)}}


def furniture(piece, index):
    """The template object of one piece (a FurnitureModel, and the piece's extra components); a group is
    an object holding pieces of its own."""
    kind = piece["kind"]
    if kind == "group":
        return {"name": piece["name"], "transform": {"position": vec(piece["x"], piece["y"], piece["z"])},
                "components": piece.get("components", []),
                "children": [furniture(part, i) for i, part in enumerate(piece["parts"])]}
    size = piece.get("size", DEFAULT_SIZES[kind])
    fields = {"kind": kind, "size": vec(*size)}
    for key in ("colour", "accent", "trim"):
        if key in piece:
            fields[key] = piece[key]
    if piece.get("solid") is False:
        fields["solid"] = False
    components = []
    if piece.get("renderer"):
        # Other components refer to the main colour's renderer (a lamp's shade, a microwave's body).
        components.append({"type": "MeshRenderer"})
    components.append({"type": "FurnitureModel", "fields": fields})
    components.extend(piece.get("components", []))
    name = piece.get("name", f"{kind.capitalize()}{index}")
    position = vec(piece["x"], piece.get("y", 0.0), piece.get("z", 0.0))
    node = {"name": name, "transform": {"position": position}, "components": components}
    for key in ("tag", "layer"):
        if key in piece:
            node[key] = piece[key]
    if piece.get("children"):
        node["children"] = piece["children"]
    if piece.get("anchor"):
        # Movers travel on their parent's line: the piece moves as "Body" under an anchor standing where
        # its motion is centred.
        node["name"] = "Body"
        node["transform"] = {"position": [0, 0, 0]}
        node = {"name": name, "transform": {"position": position}, "children": [node] + piece.get("siblings", [])}
    return node


def block(name, centre, size, colour, layer=None):
    node = {
        "name": name,
        "transform": {"position": vec(*centre), "scale": vec(*size)},
        "components": [{"type": "MeshRenderer", "fields": {"colour": colour}},
                       {"type": "FurnitureModel", "fields": {"kind": "block", "size": [1, 1, 1], "colour": colour}}],
    }
    if layer:
        node["layer"] = layer
    return node


def shell(length):
    """Floor (on "Ground"), back wall and skirting. Blocks stand on their base: the floor's top is y = 0."""
    return {
        "name": "Block",
        "children": [
            block("Floor", (length * 0.5, -0.2, -3.2), (length, 0.2, 10.0), "#F3E3C8", "Ground"),
            block("Wall", (length * 0.5, -0.2, 1.8), (length, 10.0, 0.2), "#C4EAFF"),
            {"name": "Skirting", "transform": {"position": vec(length * 0.5, 0.0, 1.68)},
             "components": [{"type": "FurnitureModel",
                             "fields": {"kind": "block", "size": vec(length, 0.14, 0.04), "colour": "#FFFFFF",
                                        "solid": False}}]},
        ],
    }


def room_template(room):
    length = room["length"]
    spawn_x, spawn_y = room["spawn"]
    fields = {"startPoint": "Start", "endPoint": "End", "spawnPoint": "Spawn",
              "canBeSpawnRoom": room.get("canBeSpawnRoom", True), "canBeLastRoom": room.get("canBeLastRoom", True)}
    children = [point("Start", 0.0), point("End", length), point("Spawn", spawn_x, spawn_y)]
    if room.get("finish"):
        fields["finishPos"] = "FinishPos"
        children.append(point("FinishPos", *room["finish"]))
    if room.get("saves"):
        fields["savePoints"] = [f"Save{i}" for i in range(len(room["saves"]))]
        for i, (x, y) in enumerate(room["saves"]):
            children.append(point(f"Save{i}", x, y))
    children.append(shell(length))
    for i, piece in enumerate(room.get("dressing", []) + room.get("pieces", [])):
        children.append(furniture(piece, i))
    components = [{"type": "RoomDef", "fields": fields},
                  {"type": "RoomBlock", "fields": {"wallRender": "Block/Wall", "floorRender": "Block/Floor"}}]
    if room.get("checkpoint", True):
        components.append({"type": "CheckpointCreator", "fields": {"room": "."}})
    return {"name": room["name"], "components": components, "children": children}


# ---- planning ------------------------------------------------------------------------------------------


def flattened(pieces, dx=0.0, dy=0.0):
    for piece in pieces:
        if piece["kind"] == "group":
            yield from flattened(piece["parts"], dx + piece["x"], dy + piece["y"])
        else:
            yield dict(piece, x=piece["x"] + dx, y=piece.get("y", 0.0) + dy)


def reacts(room):
    """True when a piece of the room moves or reacts: only the game's own simulation can plan it."""
    return any(piece.get("components") for piece in room.get("pieces", []))


def room_boxes(room, offset=0.0):
    boxes = []
    for piece in flattened(room.get("pieces", [])):
        kind = piece["kind"]
        size = piece.get("size", DEFAULT_SIZES[kind])
        for box in solids(kind, piece["x"] + offset, piece.get("y", 0.0), size, piece.get("z", 0.0)):
            if piece.get("solid") is not False:
                boxes.append(box)
    return boxes


def surface_under(boxes, x, y):
    for box in boxes:
        if box.x0 <= x <= box.x1 and abs(box.y1 - y) < 0.06:
            return box
    return None


def plan_room(room, is_level):
    """The jumps from the spawn point to the goal; raises ValueError naming the room when there are none."""
    length = room["length"]
    boxes = room_boxes(room)
    if room.get("finish"):
        fx, fy = room["finish"]
        goal_box = surface_under(boxes, fx, fy)
        if goal_box is None:
            raise ValueError(f"{room['name']}: the finish at x {fx} stands on no surface at y {fy}")
        # The finish's trigger reaches 1.1 to each side of its point.
        goal = (max(goal_box.x0, fx - 1.0), min(goal_box.x1, fx + 1.0), fy)
    else:
        if is_level:
            raise ValueError(f"{room['name']}: a hand-made level needs its finish")
        x0, x1, top = NEXT_TABLE
        boxes = boxes + [flight.Box(length + x0, length + x1, top - 0.1, top, "next room")]
        goal = (length + x0, length + x1, top)
    if reacts(room):
        return None
    starts = [room["spawn"]]
    if not is_level:
        first = surface_under(boxes, *room["spawn"])
        if first is None:
            raise ValueError(f"{room['name']}: the spawn point stands on no surface")
        # A bottle comes in from the room before anywhere on the first surface's middle.
        starts += [(max(first.x0 + 0.3, 0.45), first.y1), (min(first.x1 - 0.3, 1.95), first.y1)]
    plans = []
    for start in starts:
        try:
            plans.append(flight.plan(start, boxes, *goal))
        except ValueError as e:
            raise ValueError(f"{room['name']} from x {start[0]:.2f}: {e}") from None
    return plans[0]


# ---- writing -------------------------------------------------------------------------------------------


def dump(value):
    return json.dumps(value, indent=1, ensure_ascii=False) + "\n"


def outputs():
    files = {}
    catalogue = {"roomsPrefabs": [], "randomRooms": [], "emptyRoomPrefab": "bottle/rooms/EmptyRoom",
                 "finishRoomPrefab": "bottle/rooms/FinishRoom"}
    for room in rooms_content.SPECIAL_ROOMS:
        files[f"rooms/{room['name']}.prefab.json"] = dump(room_template(room))
    for level in rooms_content.LEVELS:
        plan_room(level, True)
        files[f"levels/{level['name']}.prefab.json"] = dump(room_template(level))
        catalogue["roomsPrefabs"].append({"prefab": f"bottle/levels/{level['name']}", "teaches": level["teaches"]})
    for room in rooms_content.ROOMS:
        plan_room(room, False)
        files[f"rooms/{room['name']}.prefab.json"] = dump(room_template(room))
        catalogue["randomRooms"].append({"prefab": f"bottle/rooms/{room['name']}", "difficulty": room["difficulty"],
                                         "kinds": room["kinds"], "hasFinish": bool(room.get("finish"))})
    files["RoomCatalogue.json"] = dump(catalogue)
    return files


def main(argv):
    check = "--check" in argv
    try:
        files = outputs()
    except ValueError as e:
        print(f"make_rooms: {e}", file=sys.stderr)
        return 1
    stale = []
    for name, text in files.items():
        path = ASSETS / name
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        if check:
            stale.append(name)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    if stale:
        print("make_rooms: out of date (run tools/bottle/make_rooms.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    if not check:
        print(f"make_rooms: {len(files)} files under {ASSETS}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
