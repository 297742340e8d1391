#!/usr/bin/env python3
"""Plans blast-game.json: a BLAST game of the block puzzle played to its game over by drags from the tray.

    plan-blast-game.py BUILD/src/app/minibox [SEED] > blast-game.json

It plays the game one drag at a time: it runs the script so far with a dump at its end, reads the tray's
shapes (their Block-R-C children, the first being the one the game aims with) and the bombs from the dump,
and appends a drag whose drop fits according to its own model of the board (placements and line clears),
checking the model against the score the game shows. It stops once the game-over path has begun (a bomb at
0, the alert, or no shape that fits) and ends the script with a dump after the game-over window opened.
Run it again when the board's layout, the drag's lift or the dealing of shapes changes.

The geometry below mirrors the gameplay window on the 1080 x 1920 reference screen: cells 100 px on a
105 px step, the board's centre 110 px above the screen's, and the held shape lifted 150 px above the finger.
"""
import json
import os
import subprocess
import sys
import tempfile

STEP, LIFT, CELL_HALF = 105.0, 150.0, 50.0
BOARD_TOP_ROW_Y = 960 + 110 + 3.5 * STEP  # screen y (up) of row 0's centre
FIXED_DT, GAP, FRAMES = "0.05", 1.2, 6
MISSES = {2: "above the board", 6: "onto filled cells"}  # drops that do not fit: the shape returns
LINE_BONUS = {0: 0, 1: 100, 2: 300, 3: 600, 4: 1000}


def cell_centre(r, c):
    """Screen pixels (origin bottom left) of a cell's centre."""
    return 540 + (c - 3.5) * STEP, BOARD_TOP_ROW_Y - STEP * r


def cell_at(x, y):
    for r in range(8):
        for c in range(8):
            cx, cy = cell_centre(r, c)
            if abs(x - cx) <= CELL_HALF and abs(y - cy) <= CELL_HALF:
                return r, c
    return None


def landing(blocks, px, py):
    """The cells a shape covers when released with the finger at (px, py), or None when it misses."""
    rows = max(b[0] for b in blocks) + 1
    cols = max(b[1] for b in blocks) + 1
    r0, c0 = blocks[0]
    anchor = cell_at(px + (c0 - (cols - 1) / 2) * STEP, py + LIFT + ((rows - 1) / 2 - r0) * STEP)
    if anchor is None:
        return None
    return [(r + anchor[0] - r0, c + anchor[1] - c0) for r, c in blocks]


def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def play(binary, seed, steps, work):
    script, trace = os.path.join(work, "plan.json"), os.path.join(work, "plan.jsonl")
    with open(script, "w") as f:
        json.dump(steps, f)
    subprocess.run([binary, "--headless", "--scene", "puzz", "--script", script, "--seed", seed, "--fixed-dt",
                    FIXED_DT, "--prefs", ":memory:", "--trace", trace, "--host", "scripted"],
                   check=False, capture_output=True)
    events = [json.loads(line) for line in open(trace)]
    errors = [e["text"] for e in events if e["kind"] == "error"]
    if errors:
        sys.exit(f"the game refused the script: {errors}")
    tree = [e for e in events if e["kind"] == "tree"][-1]
    return {"children": tree["scenes"][0]["objects"]}


def fits(cells, filled):
    return cells and all(0 <= r < 8 and 0 <= c < 8 and (r, c) not in filled for r, c in cells)


def choose(tray, filled, miss):
    if miss == "above the board":
        return 0, "Block-0-0", None
    if miss == "onto filled cells":
        for r in range(8):
            for c in range(8):
                for s, blocks in enumerate(tray):
                    cells = landing(blocks, *cell_centre(r, c))
                    if cells and any(x in filled for x in cells):
                        return s, f"Block-{r}-{c}", None
        return None
    # A cell by name first: the finger goes to the cell wherever it is drawn. A shape of even width held
    # there would aim its first block at the gap between two cells, so it goes to a point a quarter cell left.
    for named in (True, False):
        for r in range(7, -1, -1):
            for c in range(8):
                x, y = cell_centre(r, c)
                to, px = (f"Block-{r}-{c}", x) if named else ([round(x - 26, 1), round(1920 - y, 1)], x - 26)
                for s, blocks in enumerate(tray):
                    cells = landing(blocks, px, y)
                    if fits(cells, filled):
                        return s, to, cells
    return None


def main():
    binary = sys.argv[1]
    seed = sys.argv[2] if len(sys.argv) > 2 else "7"
    steps = [{"at": 0.5, "click": "btn-play"}, {"at": 1.0, "click": "btn-blast"},
             {"at": 2.5, "click": "btn-close"},  # the first-time bomb help
             {"at": 4.0, "click": "slot-0"}]     # touching a shape ends the basic help
    filled, expected, t, drags = set(), 0, 5.0, 0
    with tempfile.TemporaryDirectory() as work:
        while True:
            root = play(binary, seed, steps + [{"at": round(t - 0.1, 2), "dump": True},
                                               {"at": round(t - 0.05, 2), "quit": True}], work)
            score = int(find(root, "txtScore")["text"].replace(",", ""))
            if score != expected:
                sys.exit(f"the board model is off after drag {drags}: score {score}, expected {expected}")
            bombs = {}
            for cell in find(root, "Game-Content")["children"]:
                counter = find(cell, "Counter")
                if counter and counter["active"]:
                    _, r, c = cell["name"].split("-")
                    bombs[(int(r), int(c))] = int(counter["text"])
            filled |= set(bombs)
            windows = [w["name"] for w in find(root, "UICanvas")["children"]]
            if 0 in bombs.values() or find(root, "Alert")["active"] or "GameOver" in windows:
                break
            tray = [[tuple(int(v) for v in b["name"].split("-")[1:]) for b in slot["children"][0]["children"]]
                    for slot in find(root, "Tray")["children"]]
            choice = choose(tray, filled, MISSES.get(drags))
            if choice is None:
                break  # nothing fits: the game is ending by itself
            slot, to, cells = choice
            steps.append({"at": round(t, 2), "drag": [f"slot-{slot}", to], "frames": FRAMES})
            if cells:
                filled |= set(cells)
                rows = [r for r in {r for r, _ in cells} if all((r, c) in filled for c in range(8))]
                cols = [c for c in {c for _, c in cells} if all((r, c) in filled for r in range(8))]
                k = len(rows) + len(cols)
                expected += LINE_BONUS.get(k, k * 300) + 10 * len(cells)
                for r in rows:
                    filled -= {(r, c) for c in range(8)}
                for c in cols:
                    filled -= {(r, c) for r in range(8)}
            print(f"drag {drags}: {steps[-1]['drag']} covers {cells}, score {expected}", file=sys.stderr)
            t += GAP
            drags += 1
    # The window opens about 3 s after the last drop (board check, bomb count, alert); dump once it shows.
    last = steps[-1]["at"]
    steps += [{"at": round(last + 5.0, 2), "dump": True}, {"at": round(last + 5.1, 2), "quit": True}]
    print("[\n" + ",\n".join("  " + json.dumps(s, ensure_ascii=False) for s in steps) + "\n]")


if __name__ == "__main__":
    main()
