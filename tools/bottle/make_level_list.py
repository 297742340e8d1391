#!/usr/bin/env python3
"""Writes the bottle game's level list, assets/bottle/RandomLevels.jsonl, from the room catalogue.

    tools/bottle/make_level_list.py            write the list (300 lines)
    tools/bottle/make_level_list.py --check    write nothing; exit 1 when the shipped list differs

Line n is level n; the game reads a line only for the levels after the hand-made ones, but every line is
written so the list stays valid whatever their number. The rules (see `assemble`): a level has more rooms
the further on it is; each room's difficulty lies between the level's floor and cap, both rising, and
the level holds a room at the cap, so levels get harder; no room appears twice in a level, two rooms in a row never share a kind,
and a level is never the same as the one before it. The choice is random from a fixed seed, so the list
is the same on every run.
"""

import json
import pathlib
import random
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
CATALOGUE = ROOT / "assets" / "bottle" / "RoomCatalogue.json"
OUTPUT = ROOT / "assets" / "bottle" / "RandomLevels.jsonl"
LEVELS = 300
SEED = 19


class Room:
    def __init__(self, index, entry):
        self.index = index
        self.name = entry["prefab"].rsplit("/", 1)[-1]
        self.difficulty = int(entry["difficulty"])
        self.kinds = frozenset(entry["kinds"])


def load_catalogue(path=CATALOGUE):
    data = json.loads(path.read_text(encoding="utf-8"))
    return [Room(i, entry) for i, entry in enumerate(data["randomRooms"])], len(data["roomsPrefabs"])


def room_count(level, first):
    """Two rooms at the first assembled level, one more every 60 levels, at most six."""
    return min(6, 2 + max(0, level - first) // 60)


def difficulty_cap(level, first, top):
    """2 at the first assembled level (after the hand-made ones have taught every obstacle), rising by one
    every 50 levels to the catalogue's hardest."""
    return min(top, 2 + max(0, level - first) // 50)


def difficulty_floor(level, first, top):
    """The easiest room a level may hold: 1 up to level 119, then one more every 100 levels, one below the
    hardest at most. Without it the easy rooms would water down the long levels."""
    return min(max(1, top - 1), 1 + max(0, level - first) // 100)


def assemble(rooms, level, first, rng, previous=None):
    """The catalogue indices of one level's rooms, by the rules above."""
    top = max(room.difficulty for room in rooms)
    cap = difficulty_cap(level, first, top)
    floor = difficulty_floor(level, first, top)
    count = room_count(level, first)
    allowed = [room for room in rooms if floor <= room.difficulty <= cap]
    # When the pool is small the rules may leave no room for a slot: try again from a fresh shuffle.
    for _ in range(200):
        chosen = []
        for slot in range(count):
            pool = [room for room in allowed if room not in chosen
                    and (not chosen or not (room.kinds & chosen[-1].kinds))]
            if slot == count - 1 and not any(room.difficulty == cap for room in chosen):
                pool = [room for room in pool if room.difficulty == cap]
            if not pool:
                break
            chosen.append(rng.choice(pool))
        indices = [room.index for room in chosen]
        if len(chosen) == count and indices != previous:
            return indices
    raise ValueError(f"level {level}: the catalogue cannot fill {count} rooms up to difficulty {cap}")


def level_list(rooms, first, levels=LEVELS, seed=SEED):
    rng = random.Random(seed)
    out = []
    previous = None
    for level in range(levels):
        indices = assemble(rooms, max(level, first), first, rng, previous)
        out.append(indices)
        previous = indices
    return out


def text_of(levels):
    return "".join(json.dumps({"roomsIndexes": indices}, separators=(",", ":")) + "\n" for indices in levels)


def main(argv):
    rooms, first = load_catalogue()
    try:
        text = text_of(level_list(rooms, first))
    except ValueError as e:
        print(f"make_level_list: {e}", file=sys.stderr)
        return 1
    if "--check" in argv:
        if not OUTPUT.exists() or OUTPUT.read_text(encoding="utf-8") != text:
            print(f"make_level_list: {OUTPUT} is out of date (run tools/bottle/make_level_list.py)",
                  file=sys.stderr)
            return 1
        return 0
    OUTPUT.write_text(text, encoding="utf-8")
    print(f"make_level_list: {LEVELS} levels written to {OUTPUT}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
