#!/usr/bin/env python3
"""Writes the physics puzzle pack: the level templates assets/levels/NN-Name.prefab.json and, beside them in
assets/levels/solutions/, each level's recorded solution (a runner script of drags).

Levels are described here in world units; the solutions are planned in world units too and turned into
reference-screen pixels (1080 x 1920, origin top left) for the camera each level sets, on the 9:16 screen
the headless runner uses. Rerun after changing a level:  tools/physicslevels/make_levels.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
LEVELS = os.path.join(ROOT, "levels")
SOLUTIONS = os.path.join(LEVELS, "solutions")

CAM_SIZE = 8  # half the visible height; 9 x 16 units on the reference screen
REF_W, REF_H = 1080.0, 1920.0
ASPECT = REF_W / REF_H

# The palette (the scene's own colours are in PhysicsLevelLook).
INK = "#3D4A6B"
WALL = "#52608A"
FLOOR = "#6C7BA6"
ITEM = "#FF8A3D"
BALL = "#FF6B6B"
GOAL = [0.30, 0.76, 0.54, 0.30]
GOAL_EDGE = "#4CC38A"
WOOD = "#C98A55"
MONSTER = "#8E6CF0"
MOUTH = "#3A2466"
WHITE = "#FFFFFF"
WATER = [0.31, 0.71, 0.96, 0.75]


def obj(name, at=(0, 0), comps=None, children=None, tag=None, rot=0, scale=None, active=True, z=0):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    t = {"position": [round(at[0], 3), round(at[1], 3), z]}
    if rot:
        t["rotation"] = [0, 0, rot]
    if scale:
        t["scale"] = [scale[0], scale[1], 1]
    o["transform"] = t
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def sprite(w, h, colour, shape="RoundedRect", radius=0.0, order=0):
    f = {"size": [w, h], "colour": colour, "shape": shape, "sortingOrder": order}
    if radius:
        f["radius"] = radius
    return {"type": "SpriteRenderer", "fields": f}


def box(w, h, trigger=False, friction=None):
    f = {"size": [w, h]}
    if trigger:
        f["isTrigger"] = True
    if friction is not None:
        f["friction"] = friction
    return {"type": "BoxCollider2D", "fields": f}


def circle(r, trigger=False):
    f = {"radius": r}
    if trigger:
        f["isTrigger"] = True
    return {"type": "CircleCollider2D", "fields": f}


def static():
    return {"type": "Rigidbody2D", "fields": {"bodyType": "Static"}}


def dynamic(mass=0.25, drag=5, angular=3, gravity=1.0, freeze=False):
    f = {"bodyType": "Dynamic", "mass": mass, "drag": drag, "angularDrag": angular, "gravityScale": gravity}
    if freeze:
        f["freezeRotation"] = True
    return {"type": "Rigidbody2D", "fields": f}


def wall(name, x, y, w, h, rot=0, colour=WALL):
    return obj(name, (x, y), [static(), box(w, h), sprite(w, h, colour, radius=min(w, h) * 0.5, order=2)], rot=rot)


def frame():
    """The floor, the side walls and the drain along the floor."""
    return [
        wall("Floor", 0, -5.7, 9.6, 0.6, colour=FLOOR),
        wall("WallLeft", -4.65, -0.3, 0.5, 11.8),
        wall("WallRight", 4.65, -0.3, 0.5, 11.8),
    ]


def drain():
    return obj("Drain", (0, -5.32), [box(9.0, 0.16, trigger=True)], tag="CleaWater")


def goal_zone(name, x, y, w, h, comps, tag=None):
    return obj(name, (x, y), [box(w, h, trigger=True)] + comps + [sprite(w, h, GOAL, radius=0.2, order=1)], tag=tag)


def ball(name, x, y, r, colour=BALL, extra=None):
    return obj(name, (x, y), [dynamic(mass=0.25), circle(r), sprite(2 * r, 2 * r, colour, "Circle", order=6)]
               + (extra or []), tag="Item",
               children=[obj("Shine", (-r * 0.35, r * 0.35), [sprite(r * 0.5, r * 0.5, [1, 1, 1, 0.45], "Circle",
                                                                      order=7)])])


def basket(name, x, y, w=1.8, h=1.1, goal=None, colour=WOOD):
    t = 0.2
    kids = [
        wall(name + "Bottom", x, y - h / 2, w, t, colour=colour),
        wall(name + "Left", x - w / 2, y, t, h, colour=colour),
        wall(name + "Right", x + w / 2, y, t, h, colour=colour),
    ]
    if goal:
        kids.append(goal_zone(name + "Goal", x, y - 0.05, w - 0.5, h - 0.45, goal))
    return kids


def level(name, zh, en, kind, children):
    return {
        "name": name,
        "components": [{"type": "Level", "fields": {"LeveEnum": kind, "CamPos": "CamPos", "CameSize": CAM_SIZE,
                                                    "LeveName": {"zh": zh, "en": en}}}],
        "children": [obj("CamPos")] + children,
    }


def monster(x, y, r, num):
    """A round monster whose open mouth is the food goal."""
    return [
        obj("Monster", (x, y), [sprite(2 * r, 2 * r, MONSTER, "Circle", order=1)], children=[
            obj("EyeL", (-r * 0.38, r * 0.42), [sprite(r * 0.42, r * 0.42, WHITE, "Circle", order=2)],
                children=[obj("Pupil", (0.05, -0.03), [sprite(r * 0.2, r * 0.2, INK, "Circle", order=3)])]),
            obj("EyeR", (r * 0.38, r * 0.42), [sprite(r * 0.42, r * 0.42, WHITE, "Circle", order=2)],
                children=[obj("Pupil", (-0.05, -0.03), [sprite(r * 0.2, r * 0.2, INK, "Circle", order=3)])]),
        ]),
        obj("Mouth", (x, y - r * 0.3), [circle(r * 0.42, trigger=True),
                                         {"type": "FoodTrigger", "fields": {"Num": num}},
                                         sprite(r * 0.95, r * 0.8, MOUTH, "Circle", order=2)],
            children=[obj("Tongue", (0, -r * 0.2), [sprite(r * 0.5, r * 0.3, "#FF7A9C", "Circle", order=3)])]),
    ]


def food(name, x, y, r, colour, shape="Circle"):
    return obj(name, (x, y), [dynamic(mass=0.25), circle(r) if shape == "Circle" else box(2 * r, 2 * r),
                              sprite(2 * r, 2 * r, colour, shape, radius=r * 0.4, order=6),
                              {"type": "FootNum"}], tag="Item",
               children=[obj("Leaf", (0.12, r * 0.95), [sprite(r * 0.5, r * 0.3, "#4CC38A", "Circle", order=7)])])


def tap(x, y, rot=0):
    """A tap pouring drops; rotated 90 it pours down, its push along -right."""
    return obj("Tap", (x, y), [sprite(1.2, 0.6, INK, radius=0.2, order=4)], children=[
        obj("Spout", (0, -0.35), [sprite(0.45, 0.35, INK, radius=0.1, order=4),
                                   {"type": "LevelWater", "fields": {"WaterItem": "physicslevels/WaterDrop"}}],
            rot=rot),
    ])


def cup(name, x, y, num, w=1.6, h=1.4):
    """A cup the player carries: a body of three walls with the water goal inside."""
    t = 0.22
    part = lambda n, px, py, pw, ph: obj(n, (px, py), [box(pw, ph), sprite(pw, ph, "#FFFFFF", radius=0.1, order=5)],
                                        tag="Item")
    return obj(name, (x, y), [dynamic(mass=0.5, drag=6, freeze=True)], children=[
        part("Bottom", 0, -h / 2 + t / 2 + 0.08, w, t + 0.16),
        part("Left", -w / 2 + t / 2, 0, t, h),
        part("Right", w / 2 - t / 2, 0, t, h),
        obj("Inside", (0, 0.05), [box(w - 2 * t, h - 0.5, trigger=True),
                                  {"type": "LevelWaterTrigger", "fields": {"Num": num, "label": name + "/Count"}},
                                  sprite(w - 2 * t, h - 0.4, [0.85, 0.95, 1, 0.6], radius=0.05, order=4)],
            tag="Item"),
        obj("Count", (0, h / 2 + 0.45), [{"type": "TextRenderer", "fields": {
            "text": "0/%d" % num, "colour": INK, "pixelSize": 48, "lineHeight": 0.55, "sortingOrder": 8}}]),
    ])


# ---------------------------------------------------------------------------------------------------------
# The levels, in pack order, each with its solution: a list of drags (from, via..., to, hold seconds).

def l01():
    kids = frame() + [ball("Ball", -2.6, -4.9, 0.45)] + basket("Hoop", 2.6, -1.0, goal=[
        {"type": "LevelClearTriggerCount"}]) + [wall("Post", 2.6, -3.35, 0.3, 3.6, colour=WOOD)]
    return level("Level01", "第1关 · 投篮", "Level 1 · Shoot the hoop", "Eat", kids), [
        drag((-2.6, -4.9), [(-1.5, 1.5), (2.6, 1.8)], hold=2.5)]


def l02():
    kids = frame() + monster(2.3, -3.6, 1.5, 1) + [food("Apple", -2.6, -4.95, 0.4, "#FF5A5A")]
    return level("Level02", "第2关 · 喂苹果", "Level 2 · Feed the apple", "Eat", kids), [
        drag((-2.6, -4.95), [(-0.5, -2.0), (2.3, -3.7)], hold=2.0)]


def l03():
    kids = frame() + [drain(), tap(-2.6, 5.2, rot=87), cup("Cup", 2.4, -4.6, 10)]
    return level("Level03", "第3关 · 接满一杯水", "Level 3 · Fill the cup", "Water", kids), [
        drag((2.4, -4.9), [(0.0, -4.0), (-2.6, -4.2)], hold=4.5)]


def l04():
    kids = frame() + [wall("Middle", 0.2, -2.6, 0.5, 5.6), ball("Ball", -2.8, -4.9, 0.45)] + [
        goal_zone("Goal", 2.6, -4.5, 2.6, 1.4, [{"type": "LevelClearTriggerCount"}])]
    return level("Level04", "第4关 · 翻过高墙", "Level 4 · Over the wall", "Eat", kids), [
        drag((-2.8, -4.9), [(-2.8, 2.5), (2.6, 2.5), (2.6, -3.8)], hold=2.0)]


def l05():
    kids = frame() + [wall("Shelf", 2.5, -0.2, 3.4, 0.4)] + monster(2.5, 1.25, 1.2, 2) + [
        food("Cake", -2.9, -4.95, 0.4, "#FFB3C7", "RoundedRect"), food("Cookie", -1.6, -4.95, 0.4, "#D9A066")]
    return level("Level05", "第5关 · 两份点心", "Level 5 · Two treats", "Eat", kids), [
        drag((-2.9, -4.95), [(-1.0, 2.5), (2.5, 1.2)], hold=2.0),
        drag((-1.6, -4.95), [(0.0, 2.5), (2.5, 1.2)], hold=2.0)]


def funnel(x, y, gap=0.6):
    return [wall("FunnelL", x - gap / 2 - 0.75, y + 0.45, 1.8, 0.25, rot=-35),
            wall("FunnelR", x + gap / 2 + 0.75, y + 0.45, 1.8, 0.25, rot=35)]


def cork(x, y):
    return obj("Cork", (x, y), [dynamic(mass=0.15, freeze=True), box(1.2, 0.55, friction=0.1), sprite(1.2, 0.55, WOOD, radius=0.18, order=6)],
               tag="Item")


def pot(name, x, y, num):
    kids = basket(name, x, y, w=2.2, h=1.5, colour="#E07A5F")
    kids.append(obj(name + "Goal", (x, y - 0.1), [box(1.6, 1.0, trigger=True), {
        "type": "LevelWaterTrigger", "fields": {"Num": num, "label": name + "Count"}}]))
    kids.append(obj(name + "Count", (x, y + 2.0), [{"type": "TextRenderer", "fields": {
        "text": "0/%d" % num, "colour": INK, "pixelSize": 48, "lineHeight": 0.55, "sortingOrder": 8}}]))
    kids.append(obj(name + "Flower", (x, y + 0.6), [sprite(0.12, 0.9, "#4CC38A", order=1)], children=[
        obj("Bloom", (0, 0.5), [sprite(0.6, 0.6, "#FFC83D", "Circle", order=2)])]))
    return kids


def l06():
    kids = frame() + [drain(), tap(0, 5.2, rot=87)] + funnel(0, 1.6) + [cork(0, 1.9)] + pot("Pot", 0, -4.55, 12)
    return level("Level06", "第6关 · 拔掉木塞", "Level 6 · Pull the cork", "Water", kids), [
        drag((0, 2.1), [(0, 4.4), (-3.3, 3.4), (-3.3, -4.2)], hold=1.0)]


def toilet(x, y):
    kids = [
        wall("ToiletBack", x + 1.05, y + 1.3, 0.5, 2.4, colour="#A9BAD6"),
        wall("BowlLeft", x - 0.95, y - 0.05, 0.2, 1.2, colour="#A9BAD6"),
        wall("BowlRight", x + 0.75, y - 0.05, 0.2, 1.2, colour="#A9BAD6"),
        wall("BowlBottom", x - 0.1, y - 0.6, 1.9, 0.25, colour="#A9BAD6"),
        wall("Base", x - 0.1, y - 1.4, 0.9, 1.4, colour="#8397B8"),
        obj("Flush", (x, y - 0.05), [box(1.3, 0.8, trigger=True), {"type": "LevelClearTriggerCount"},
                                     {"type": "AudioSource", "fields": {"clip": "sounds/toilet_flush", "playOnAwake": False}},
                                     {"type": "ToiletTrigger", "fields": {"audio": "Flush"}},
                                     sprite(1.3, 0.8, [0.55, 0.8, 0.95, 0.5], radius=0.2, order=1)]),
    ]
    return kids


def l07():
    kids = frame() + toilet(2.4, -3.0) + [obj("Paper", (-2.7, -5.0), [
        dynamic(mass=0.25), circle(0.35), sprite(0.7, 0.7, "#FFFFFF", "Circle", order=6)], tag="Item",
        children=[obj("Crease", (0.05, 0.05), [sprite(0.42, 0.09, "#8E9BB8", radius=0.04, order=7)], rot=30)])]
    return level("Level07", "第7关 · 纸团进马桶", "Level 7 · Paper in the loo", "Eat", kids), [
        drag((-2.7, -5.0), [(-0.5, 0.5), (2.3, -0.9)], hold=2.0)]


def l08():
    kids = frame() + [
        obj("Stick", (0, -1.9), [sprite(0.25, 3.6, "#F4F6FB", radius=0.12, order=1)]),
        obj("Candy", (0, 0.6), [circle(0.5, trigger=True), {"type": "LevelCandy"},
                                sprite(1.0, 1.0, "#FF6FAE", "Circle", order=3)], scale=(2, 2), children=[
            obj("Swirl", (0, 0), [sprite(0.6, 0.6, [1, 1, 1, 0.6], "Ring", order=4)])]),
        obj("Licker", (-3.0, -3.5), [dynamic(mass=0.3, gravity=0.3, freeze=True)], children=[
            obj("Tip", (0, 0), [circle(0.32), sprite(0.64, 0.64, "#E8476F", "Circle", order=7)], tag="Tong"),
            obj("Handle", (0, -1.0), [box(0.4, 1.5), sprite(0.4, 1.5, "#5B8DEF", radius=0.2, order=6)], tag="Item"),
        ]),
    ]
    # Grab the handle 1 unit below the tip; the tip follows the finger; three sweeps through the candy.
    sweeps = [(-3.0, 0.85), (3.0, 0.85), (-3.0, 0.85), (3.0, 0.85)]
    return level("Level08", "第8关 · 舔三下棒棒糖", "Level 8 · Three licks", "Eat", kids), [
        drag((-3.0, -4.5), sweeps, hold=1.0, step=0.9)]


def l09():
    half = lambda n, x: obj(n, (x, 1.2), [dynamic(mass=0.3), circle(0.55), {"type": "FootNum"},
                                          sprite(1.1, 1.1, "#4CC38A", "Circle", order=5)], tag="Item", children=[
        obj("Flesh", (0, 0), [sprite(0.85, 0.85, "#FF5A6E", "Circle", order=6)])])
    kids = frame() + [
        obj("Rope", (0, 3.6), [sprite(0.08, 2.6, INK, order=1)]),
        obj("Melon", (0, 1.2), [circle(1.0, trigger=True), {"type": "LevelItemWatermelon",
                                                             "fields": {"Watermelon": "MelonCut"}},
                                 sprite(2.0, 2.0, "#2FA36B", "Circle", order=4)], children=[
            obj("Stripe", (0, 0), [sprite(0.35, 1.9, "#1F7A4F", radius=0.17, order=5)])]),
        obj("MelonCut", (0, 0), active=False, children=[half("HalfL", -0.6), half("HalfR", 0.6)]),
        obj("Knife", (-3.6, -5.2), [dynamic(mass=0.3, gravity=0.3, freeze=True)], children=[
            obj("Blade", (0.9, 0), [box(1.4, 0.4, trigger=True), sprite(1.4, 0.4, "#D5DBE8", radius=0.15, order=7)], tag="Knife"),
            obj("Handle", (-0.2, 0), [box(0.9, 0.35), sprite(0.9, 0.35, "#7A4E2D", radius=0.15, order=7)],
                tag="Item"),
        ]),
    ] + basket("Bowl", 0, -4.4, w=3.2, h=1.4, colour="#FFC83D", goal=[{"type": "FoodTrigger", "fields": {"Num": 2}}])
    return level("Level09", "第9关 · 切西瓜", "Level 9 · Slice the melon", "Eat", kids), [
        drag((-3.8, -5.22), [(-3.4, 1.2), (2.6, 1.2)], hold=1.0, step=0.9)]


def l10():
    piece = lambda n, x: obj(n, (x, 0.1), [dynamic(mass=0.5), circle(0.28), {"type": "FootNum"},
                                           sprite(0.56, 0.56, "#FFC83D", "Circle", order=6)], tag="Item",
                                           children=[obj("Puff", (0.04, 0.05), [sprite(0.4, 0.4, "#FFF6D8", "Circle",
                                                                                        order=7)])])
    kids = frame() + [
        obj("Cob", (-2.2, -4.7), [sprite(0.9, 1.6, "#FFC83D", radius=0.45, order=5)], children=[
            obj("Husk", (0, -0.6), [sprite(1.1, 0.6, "#4CC38A", radius=0.3, order=6)])]),
        obj("Popcorn", (0, 0), active=False, children=[piece("Pop0", -0.8), piece("Pop1", 0.0), piece("Pop2", 0.8)]),
        obj("Corn", (0, 0), [{"type": "LevelItemCorn", "fields": {
            "obj": "Popcorn", "com": "Cob", "bone": ["Popcorn/Pop0", "Popcorn/Pop1", "Popcorn/Pop2"]}}]),
        wall("Shelf", 2.6, -1.2, 3.0, 0.35),
    ] + basket("Bucket", 2.6, -0.35, w=1.8, h=1.3, colour="#FF6B6B",
               goal=[{"type": "FoodTrigger", "fields": {"Num": 2}}])
    return level("Level10", "第10关 · 爆米花", "Level 10 · Popcorn", "Eat", kids), [
        drag((-3.0, -5.02), [(-1.0, 2.2), (2.6, 1.3)], hold=2.0, at=6.0),
        drag((-2.2, -5.02), [(0.0, 2.2), (2.6, 1.3)], hold=2.0)]


def l11():
    n = 12
    radius = 1.0
    cx, cy = -2.4, -4.1
    rim = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rim.append(obj("P%d" % i, (cx + radius * math.cos(a), cy + radius * math.sin(a)), [
            dynamic(mass=0.01, drag=1, angular=1), circle(0.2),
            {"type": "SpringJoint2D", "fields": {"connectedBody": "Jelly/Core", "connectedAnchor": [0, 0],
                                                 "autoConfigureConnectedAnchor": False, "distance": radius,
                                                 "autoConfigureDistance": False, "frequency": 6,
                                                 "dampingRatio": 0.6}},
            {"type": "DistanceJoint2D", "fields": {"connectedBody": "Jelly/P%d" % ((i + 1) % n),
                                                   "connectedAnchor": [0, 0], "autoConfigureConnectedAnchor": False,
                                                   "distance": round(2 * radius * math.sin(math.pi / n), 4),
                                                   "autoConfigureDistance": False}},
        ], tag="Item"))
    core = obj("Core", (cx, cy), [
        dynamic(mass=0.2, drag=5),
        circle(0.6),
        {"type": "SpriteShapeRenderer", "fields": {"fillColour": "#7ED6A5", "outlineWidth": 0.08,
                                                   "outlineColour": "#3FA672", "sortingOrder": 5}},
        {"type": "SpriteBoyd", "fields": {"spriteShape": "Jelly/Core",
                                          "ponints": ["Jelly/P%d" % i for i in range(n)] + ["Jelly/P0"]}},
    ], tag="Item", children=[
        obj("EyeL", (-0.3, 0.2), [sprite(0.22, 0.22, INK, "Circle", order=6)]),
        obj("EyeR", (0.3, 0.2), [sprite(0.22, 0.22, INK, "Circle", order=6)]),
        obj("Smile", (0, -0.15), [sprite(0.35, 0.12, INK, radius=0.06, order=6)]),
    ])
    kids = frame() + [obj("Jelly", (0, 0), children=[core] + rim), wall("Shelf", 2.4, -1.6, 3.2, 0.35)] + basket(
        "Jar", 2.4, -0.3, w=3.2, h=2.2, colour="#8FB8F0", goal=[{"type": "LevelClearTriggerCount"}])
    return level("Level11", "第11关 · 果冻回罐子", "Level 11 · Jelly in the jar", "Eat", kids), [
        drag((cx, cy), [(-1.5, 3.5), (2.4, 3.5)], hold=2.5)]


def l12():
    kids = frame() + [drain(), tap(-2.4, 5.2, rot=87)] + funnel(-2.4, 1.7) + [cork(-2.4, 1.9),
                                                                         cup("Cup", 2.6, -4.6, 15)]
    return level("Level12", "第12关 · 木塞和杯子", "Level 12 · Cork and cup", "Water", kids), [
        drag((-2.4, 2.1), [(-2.4, 4.4), (-3.9, 3.3), (-3.9, -4.5)], hold=0.5),
        drag((2.6, -4.9), [(0.5, -4.2), (-2.4, -4.2)], hold=5.0)]


# ---------------------------------------------------------------------------------------------------------
# Solutions.

def drag(start, via, hold=1.5, step=0.6, at=None):
    return {"start": start, "via": via, "hold": hold, "step": step, "at": at}


def to_ref(p):
    x, y = p
    half_w = CAM_SIZE * ASPECT
    return [round((x / (2 * half_w) + 0.5) * REF_W, 1), round((0.5 - y / (2 * CAM_SIZE)) * REF_H, 1)]


def script(drags):
    """Each drag: a press, moves every 0.1 s along straight legs (`step` seconds per leg), a hold, a release."""
    steps = []
    t = 1.0
    for d in drags:
        if d["at"] is not None:
            t = max(t, d["at"])
        steps.append({"at": round(t, 2), "down": to_ref(d["start"])})
        points = [d["start"]] + d["via"]
        for a, b in zip(points, points[1:]):
            n = max(1, int(round(d["step"] / 0.1)))
            for k in range(1, n + 1):
                t += 0.1
                p = (a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n)
                steps.append({"at": round(t, 2), "move": to_ref(p)})
        t += d["hold"]
        steps.append({"at": round(t, 2), "up": to_ref(points[-1])})
        t += 0.5
    steps.append({"at": round(t + 4.0, 2), "quit": True})
    return steps


def dump(path, value, compact_steps=False):
    with open(path, "w", encoding="utf-8") as f:
        if compact_steps:
            f.write("[\n" + ",\n".join("  " + json.dumps(s, ensure_ascii=False) for s in value) + "\n]\n")
        else:
            json.dump(value, f, ensure_ascii=False, indent=1)
            f.write("\n")


def main():
    os.makedirs(SOLUTIONS, exist_ok=True)
    for i, make in enumerate([l01, l02, l03, l04, l05, l06, l07, l08, l09, l10, l11, l12]):
        template, drags = make()
        name = "%02d-%s" % (i + 1, template["name"])
        dump(os.path.join(LEVELS, name + ".prefab.json"), template)
        dump(os.path.join(SOLUTIONS, name + ".json"), script(drags), compact_steps=True)


if __name__ == "__main__":
    main()
