"""The bottle game's rooms and hand-made levels, as make_rooms.py writes them.

Positions are metres along the room from its start; furniture the bottle hops along stands at z = 0,
dressing against the back wall (z 1.1 … 1.66) meets nothing. A kick carries the bottle about 2.3 m onto
a surface of its own height (less when it climbs), two kicks 2.8 … 4.5 m.
"""

# ---- palette -------------------------------------------------------------------------------------------

OAK, OAK_DARK = "#D9A066", "#9C6A3C"
WALNUT, WALNUT_DARK = "#A9714B", "#6E4A33"
WHITE, CREAM = "#F7F4EE", "#F3E9D2"
TEAL, TEAL_DARK = "#4FA3A5", "#2F6F73"
CORAL, CORAL_DARK = "#F08A6C", "#B95C45"
MUSTARD = "#F2B544"
NAVY = "#3D5A80"
SAGE, SAGE_DARK = "#8DB48E", "#5E8A62"
LILAC = "#A88BC7"
PINK = "#F4A7B9"
GREY, DARK = "#8A8F98", "#2F3640"
STEEL = "#C9CED6"
GLASS = "#D6EEF8"
RED = "#E05A4F"
LEAF = "#5BAA5E"


def P(kind, x, size=None, y=0.0, z=0.0, colour=None, accent=None, trim=None, **extra):
    piece = {"kind": kind, "x": x, "y": y, "z": z}
    if size is not None:
        piece["size"] = size
    for key, value in (("colour", colour), ("accent", accent), ("trim", trim)):
        if value is not None:
            piece[key] = value
    piece.update(extra)
    return piece


# ---- furniture the bottle hops along ---------------------------------------------------------------------


def table(x, w=1.8, h=1.0, colour=OAK, accent=OAK_DARK, **extra):
    return P("table", x, (w, h, 1.0), colour=colour, accent=accent, **extra)


def stool(x, h=1.2, colour=TEAL, accent=TEAL_DARK, **extra):
    return P("stool", x, (0.9, h, 0.9), colour=colour, accent=accent, **extra)


def chair(x, h=1.8, colour=CORAL, accent=CORAL_DARK, **extra):
    return P("chair", x, (0.9, h, 0.9), colour=colour, accent=accent, **extra)


def shelf(x, w=1.8, h=1.4, colour=WHITE, accent=CREAM, trim=CORAL, **extra):
    return P("shelf", x, (w, h, 0.8), colour=colour, accent=accent, trim=trim, **extra)


def cabinet(x, w=1.6, h=1.2, colour=SAGE, accent=WHITE, trim=DARK, **extra):
    return P("cabinet", x, (w, h, 0.8), colour=colour, accent=accent, trim=trim, **extra)


def sofa(x, w=2.6, colour=NAVY, accent=MUSTARD, trim=DARK, **extra):
    return P("sofa", x, (w, 1.3, 1.1), colour=colour, accent=accent, trim=trim, **extra)


def bed(x, w=3.0, colour=WHITE, accent=WALNUT, trim=PINK, **extra):
    return P("bed", x, (w, 1.3, 1.6), colour=colour, accent=accent, trim=trim, **extra)


def plank(x, h=2.0, w=1.6, colour=OAK, accent=OAK_DARK, trim=GREY, **extra):
    return P("plank", x, (w, h, 0.7), colour=colour, accent=accent, trim=trim, **extra)


def speaker(x, h=1.4, y=0.0, colour=DARK, accent=GREY, trim="#1E232B", **extra):
    return P("loudspeaker", x, (0.8, h, 0.7), y=y, colour=colour, accent=accent, trim=trim, **extra)


def microwave(x, y, colour=WHITE, accent=GREY, trim=DARK, **extra):
    return P("microwave", x, (1.1, 0.65, 0.7), y=y, colour=colour, accent=accent, trim=trim, renderer=True, **extra)


def toaster(x, y, colour=RED, accent=STEEL, trim=DARK, **extra):
    return P("toaster", x, (0.8, 0.5, 0.5), y=y, colour=colour, accent=accent, trim=trim, **extra)


def lamp(x, h=2.0, y=0.0, colour=MUSTARD, accent=WHITE, trim=DARK, **extra):
    return P("lamp", x, (0.6, h, 0.6), y=y, colour=colour, accent=accent, trim=trim, renderer=True, **extra)


def fan(x, y, colour=WHITE, accent=STEEL, trim=GREY, **extra):
    return P("fan", x, (0.5, 1.0, 0.6), y=y, colour=colour, accent=accent, trim=trim, **extra)


def skateboard(x, colour=CORAL, accent=STEEL, trim=DARK, **extra):
    return P("skateboard", x, (1.4, 0.2, 0.5), colour=colour, accent=accent, trim=trim, **extra)


def cleaner(x, colour=TEAL, accent=GREY, trim=DARK, **extra):
    return P("cleaner", x, (0.9, 0.9, 0.6), colour=colour, accent=accent, trim=trim, **extra)


def cleaner_hand(x, y=0.0, w=1.2, colour=GREY, accent=TEAL, trim=DARK, **extra):
    return P("cleanerhand", x, (w, 0.2, 0.6), y=y, colour=colour, accent=accent, trim=trim, **extra)


# ---- things that move or react --------------------------------------------------------------------------

KINEMATIC = {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}
RESET = {"type": "RoomObjectResetter", "fields": {"resetRigidbody": True}}


def hanging_plank(x, top, w=1.8, **extra):
    """A hanging shelf whose board's top is at `top`: the piece's origin is the board's underside, so a
    tilt turns it about the board."""
    return P("plank", x, (w, 0.1, 0.7), y=top - 0.1, colour=OAK, accent=OAK_DARK, trim=GREY, **extra)


def sliding_shelf(x, top, reach=0.6, time=3.0, w=1.8, name="SlidingShelf"):
    return hanging_plank(x, top, w, name=name, anchor=True, components=[
        KINEMATIC, {"type": "HorizontalMover", "fields": {"minX": -reach, "maxX": reach, "timeAnim": time,
                                                           "timeAnimRndBias": 0.5}}])


def lift_shelf(x, top, low=-0.5, high=0.5, time=3.0, w=1.8, name="LiftShelf"):
    return hanging_plank(x, top, w, name=name, anchor=True, components=[
        KINEMATIC, {"type": "VerticalMover", "fields": {"minY": low, "maxY": high, "timeAnim": time,
                                                         "timeAnimRndBias": 0.5}}])


def breaking_shelf(x, top, w=1.8, name="BreakingShelf", turn=-30.0, time=3.0):
    return hanging_plank(x, top, w, name=name, components=[
        KINEMATIC, {"type": "BreakRightMover", "fields": {"angleTurn": turn, "timeAnim": time}}, RESET])


def twin_shelves(x, top, gap=2.0, w=1.6, name="TwinShelves"):
    """Two hanging shelves of which one, picked when the room starts, slides or rises; the other hangs
    still."""
    left = hanging_plank(-gap * 0.5, 0.1, w, name="Left", anchor=True, components=[
        KINEMATIC, {"type": "HorizontalMover", "enabled": False, "fields": {"minX": -0.4, "maxX": 0.4,
                                                                          "timeAnim": 3.0}}])
    right = hanging_plank(gap * 0.5, 0.1, w, name="Right", anchor=True, components=[
        KINEMATIC, {"type": "VerticalMover", "enabled": False, "fields": {"minY": -0.3, "maxY": 0.3,
                                                                        "timeAnim": 3.0}}])
    return {"kind": "group", "x": x, "y": top - 0.1, "z": 0.0, "name": name, "parts": [left, right],
            "components": [{"type": "ShelfObject", "fields": {"mode": "HorizontalMove",
                                                              "movers": [f"{name}/Left/Body", f"{name}/Right/Body"]}}]}


def falling_chair(x, h=1.8, name="FallingChair", colour=CORAL, accent=CORAL_DARK):
    return P("chair", x, (0.9, h, 0.9), colour=colour, accent=accent, name=name, components=[
        KINEMATIC, {"type": "FaillingChair", "fields": {"rotation": 30.0, "time": 1.2}},
        {"type": "GroundCollisionSound", "fields": {"soundName": "ground_hit"}}])


def desk_fan(x, y, reach=2.0, power=10.0, name="DeskFan"):
    """A fan blowing along +x: its trigger fills the space in front of it, up to where it stops pushing."""
    return P("fan", x, (0.5, 1.0, 0.6), y=y, colour=WHITE, accent=STEEL, trim=GREY, name=name, components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [reach, 3.0, 1.2],
                                            "center": [reach * 0.5, 1.5, 0]}},
        {"type": "DeskFanBlow", "fields": {"maxDistance": reach, "blowPower": power}}])


def toast(name, z):
    return {"name": name, "transform": {"position": vec3(0.0, 0.12, z)}, "tag": "Toaster", "layer": "IgnoreCollision",
            "components": [KINEMATIC,
                           {"type": "BoxCollider", "fields": {"size": [0.4, 0.4, 0.07], "center": [0, 0.2, 0]}},
                           {"type": "FurnitureModel", "fields": {"kind": "toast", "size": [0.4, 0.4, 0.07],
                                                                 "colour": "#F4D59E", "accent": "#B9773E",
                                                                 "solid": False}}]}


def vec3(x, y, z):
    return [round(x, 3), round(y, 3), round(z, 3)]


def popping_toaster(x, y, name="Toaster"):
    """A toaster whose toasts pop when the bottle comes down on it; a toast that meets the bottle kicks it."""
    return P("toaster", x, (0.8, 0.5, 0.5), y=y, colour=RED, accent=STEEL, trim=DARK, name=name,
             children=[toast("ToastA", -0.11), toast("ToastB", 0.11)], components=[
                 {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [0.8, 0.4, 0.6],
                                                     "center": [0, 0.7, 0]}},
                 {"type": "RoomToaster", "fields": {"firstToast": f"{name}/ToastA", "secondToast": f"{name}/ToastB"}}])


def rolling_skateboard(x, ride=3.0, time=2.0, name="Skateboard"):
    return P("skateboard", x, (1.4, 0.2, 0.5), colour=CORAL, accent=STEEL, trim=DARK, name=name,
             children=[{"name": "BoardEnd", "transform": {"position": vec3(ride, 0, 0)}}], components=[
                 {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1.4, 0.5, 0.6],
                                                     "center": [0, 0.45, 0]}},
                 {"type": "SkateboardMover", "fields": {"destination": f"{name}/BoardEnd", "duration": time}},
                 RESET])


def moving_cleaner(x, reach=1.0, hand=2.0, name="Cleaner"):
    """A vacuum cleaner going to and fro, its broad nozzle in front: the nozzle narrows in later levels."""
    hand_node = {"name": "Hand", "transform": {"position": vec3(-0.95, 0, 0), "scale": vec3(hand, 1, 1)},
                 "components": [{"type": "FurnitureModel", "fields": {"kind": "cleanerhand", "size": [0.6, 0.2, 0.6],
                                                                      "colour": GREY, "accent": TEAL, "trim": DARK}}]}
    return P("cleaner", x, (0.9, 0.9, 0.6), colour=TEAL, accent=GREY, trim=DARK, name=name, anchor=True,
             children=[hand_node], components=[
                 KINEMATIC, {"type": "CleanerMover", "fields": {"cleanerHand": f"{name}/Body/Hand", "minX": -reach,
                                                                "maxX": reach, "firstPathTime": 2.0,
                                                                "secondPathTime": 4.0}}])


def candy_machine(x, h=1.1, name="CandyMachine"):
    """A gumball machine that showers sweets for three seconds when anything bumps it."""
    sweets = {"name": "Candy", "transform": {"position": vec3(0, h * 0.7, -0.5)}, "components": [
        {"type": "ParticleSystem", "fields": {
            "duration": 1.0, "looping": True, "playOnAwake": False, "startLifetime": [0.5, 0.9],
            "startSpeed": [1.5, 3.0], "startSize": [0.08, 0.14], "startColor": [1, 0.45, 0.55, 1],
            "startColorMax": [0.45, 0.8, 1, 1], "randomColorBetween": True, "gravityModifier": 0.6,
            "maxParticles": 60, "rateOverTime": 30, "shape": "Circle", "shapeRadius": 0.25,
            "shapeAxis": [0, 0, 1]}},
        {"type": "ParticleRenderer", "fields": {"shape": "Circle"}}]}
    return P("candymachine", x, (0.8, h, 0.8), colour="#DDF3FF", accent=RED, trim=PINK, name=name,
             children=[sweets], components=[
                 {"type": "CandyMachine", "fields": {"emitter": f"{name}/Candy", "timeToTurnOn": 3000}}])


def room_lamp(x, h=1.4, y=0.0, w=0.6, name="Lamp"):
    glow = {"name": "Glow", "active": False, "transform": {"position": vec3(0, h - 0.5, 0), "scale": vec3(0.16, 0.16, 0.16)},
            "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "colour": "#FFF4B8"}}]}
    return P("lamp", x, (w, h, w), y=y, colour=MUSTARD, accent=WHITE, trim=DARK, renderer=True, name=name,
             children=[glow], components=[
                 {"type": "RoomLamp", "fields": {"lampLight": f"{name}/Glow", "lampMesh": name, "lampOffMat": MUSTARD,
                                                 "lampOnMat": {"kind": "Unlit", "colour": "#FFE27A"}}}])


def glowing_microwave(x, y, name="Microwave"):
    return microwave(x, y, name=name, components=[
        {"type": "RoomMicrowave", "fields": {"microwaveMesh": name, "microwaveOffMat": WHITE,
                                             "microwaveOnMat": {"kind": "Unlit", "colour": "#FFE9B0"}}}])


def music_speaker(x, h=1.2, name="Loudspeaker"):
    return speaker(x, h=h, name=name, components=[{"type": "RoomLoudspeaker"},
                                                  {"type": "ColliderSound", "fields": {"soundOnCollide": "bump"}}])


# ---- dressing (against the wall, nothing solid in the bottle's way) ---------------------------------------


def window(x, y=2.3, w=1.6):
    return P("window", x, (w, 1.4, 0.08), y=y, z=1.66, colour=GLASS, accent=WHITE, trim="#FFFFFF", solid=False)


def picture(x, y=2.6, w=1.2, colour="#9BD1E5", trim=MUSTARD, accent=WALNUT):
    return P("picture", x, (w, 0.9, 0.05), y=y, z=1.67, colour=colour, accent=accent, trim=trim, solid=False)


def plant(x, h=1.4, z=1.2, wander=0.0):
    """A pot plant against the wall; one that wanders stands somewhere within that much either side."""
    extra = {}
    if wander > 0:
        extra["components"] = [{"type": "PositionOffsetRandomizer",
                                "fields": {"offsetFrom": [-wander, 0, 0], "offsetTo": [wander, 0, 0]}}]
    return P("plant", x, (0.7, h, 0.7), z=z, colour=LEAF, accent=CORAL, trim=WALNUT_DARK, **extra)


def rug(x, w=3.0, colour=PINK, accent=LILAC):
    return P("rug", x, (w, 0.02, 2.0), z=-0.2, colour=colour, accent=accent, solid=False)


def door(x):
    return P("door", x, (1.2, 2.5, 0.08), z=1.66, colour=WHITE, accent=CREAM, trim=MUSTARD, solid=False)


def back(kind_piece):
    """A piece pushed against the wall: seen behind the play line, never in the bottle's way."""
    kind_piece["z"] = 1.15
    return kind_piece


def room(name, length, spawn, pieces, dressing, difficulty=1, kinds=(), finish=None, saves=(), **extra):
    layout = {"name": name, "length": length, "spawn": spawn, "pieces": pieces, "dressing": dressing,
              "difficulty": difficulty, "kinds": list(kinds), "saves": list(saves)}
    if finish is not None:
        layout["finish"] = finish
    layout.update(extra)
    return layout


def level(name, teaches, length, pieces, dressing, finish, saves=(), spawn=(1.2, 1.0)):
    layout = room(name, length, spawn, pieces, dressing, finish=finish, saves=saves)
    layout["teaches"] = teaches
    return layout


# ---- the empty room and the finish room -----------------------------------------------------------------

SPECIAL_ROOMS = [
    room("EmptyRoom", 4.0, (2.0, 0.0), [], [door(1.2), plant(3.1, z=1.1)], canBeSpawnRoom=False,
         checkpoint=False),
    room("FinishRoom", 4.0, (1.8, 1.0), [table(1.8, w=2.4, colour=MUSTARD, accent=OAK_DARK)],
         [window(1.9), plant(3.5, z=1.1)], finish=(1.9, 1.0)),
]

# ---- hand-made levels: one new thing at a time ------------------------------------------------------------

LEVELS = [
    level("Level00", "one kick a table", 8.0,
          [table(1.3, name="Table1"), table(3.75, w=1.7), table(6.45, w=2.3, colour=MUSTARD)],
          [window(3.0), picture(6.4), plant(7.5)], finish=(6.5, 1.0)),
    level("Level01", "a stool and a shelf", 10.5,
          [table(1.3, name="Table1"), stool(3.5), shelf(6.2, w=2.0), table(9.05, w=2.3, colour=SAGE, accent=SAGE_DARK)],
          [window(3.0), picture(8.6), back(cabinet(4.9, w=1.2, h=0.9))], finish=(8.9, 1.0), saves=[(6.2, 1.4)]),
    level("Level02", "heights up and down", 12.0,
          [table(1.3, name="Table1"), stool(3.5, h=0.9), table(5.6, w=1.6, h=1.2), stool(7.9, h=1.0),
           shelf(10.45, w=2.3, h=1.3)],
          [window(2.6), picture(7.4), plant(11.6), rug(5.8)], finish=(10.6, 1.3), saves=[(5.6, 1.2)]),
    level("Level03", "two kicks over a gap", 10.0,
          [table(1.3, name="Table1"), table(5.1, w=2.0, colour=TEAL, accent=TEAL_DARK), table(8.6, w=2.2)],
          [window(3.2), back(cabinet(3.2, w=1.4, h=0.9)), picture(8.2)], finish=(8.7, 1.0), saves=[(5.1, 1.0)]),
    level("Level04", "climbing the steps", 12.0,
          [table(1.2, name="Table1"), cabinet(3.4, w=1.4, h=1.3), shelf(5.5, w=1.6, h=1.7),
           shelf(7.5, w=1.6, h=2.0, colour=NAVY, accent=WHITE, trim=MUSTARD), table(10.2, w=2.4, h=1.1)],
          [window(2.2), picture(5.4, y=3.3), plant(11.5)], finish=(10.2, 1.1), saves=[(5.5, 1.7)]),
    level("Level05", "the living room", 12.5,
          [table(1.2, name="Table1", w=1.8, h=0.9), sofa(3.9, w=2.8), speaker(6.5), sofa(9.0, w=2.6,
                                                                                          colour=CORAL),
           table(11.3, w=1.6, h=0.9)],
          [window(3.9), picture(9.0, y=2.8), rug(6.2, w=4.0), plant(12.3)], finish=(11.3, 0.9),
          saves=[(6.5, 1.4)]),
    level("Level06", "the bedroom", 12.5,
          [table(1.2, name="Table1", h=1.0), bed(4.3, w=3.2), cabinet(7.3, w=1.2, h=1.0), bed(10.3, w=3.0,
                                                                                              trim=LILAC)],
          [window(4.6), picture(7.3, y=2.9), rug(7.3, w=2.4, colour=LILAC, accent=PINK)], finish=(10.5, 0.65),
          saves=[(7.3, 1.0)]),
    level("Level07", "chairs to the dining table", 12.0,
          [table(1.2, name="Table1"), chair(3.4), table(5.6, w=2.4, h=1.0), chair(8.0, colour=TEAL,
                                                                                accent=TEAL_DARK),
           table(10.3, w=2.0)],
          [window(2.4), window(8.0), picture(5.6, y=3.0)], finish=(10.3, 1.0), saves=[(5.6, 1.0)]),
    level("Level08", "a long kitchen", 14.0,
          [table(1.2, name="Table1"), cabinet(3.4, w=1.6, h=1.0), microwave(3.4, 1.0), cabinet(6.0, w=2.0,
                                                                                                h=1.0),
           table(9.4, w=2.2), stool(11.6, h=1.1), table(13.4, w=2.0)],
          [window(4.7), window(9.4), back(cabinet(7.6, w=1.4, h=0.9)), toaster(7.6, 0.9, z=1.15)], finish=(13.4, 1.0), saves=[(6.0, 1.0)]),
    level("Level09", "high shelves, two kicks up", 12.0,
          [table(1.2, name="Table1"), shelf(4.3, w=1.8, h=2.2), shelf(7.1, w=1.8, h=2.6, colour=SAGE,
                                                                      accent=WHITE, trim=MUSTARD),
           table(10.4, w=2.4, h=1.0)],
          [window(2.4), picture(9.6, y=2.8), plant(11.6)], finish=(10.4, 1.0), saves=[(4.3, 2.2)]),
    # From here on a level's steady tops lie further apart than two kicks reach (4.5 m): the object in
    # between is the only way across.
    level("Level10", "a shelf that slides", 15.5,
          [table(1.2, name="Table1"), sliding_shelf(3.9, 1.5), table(7.7), sliding_shelf(10.4, 1.5,
                                                                                         name="SlidingShelf2"),
           table(14.1, colour=MUSTARD)],
          [window(2.6), picture(7.7, y=3.0), window(11.4), plant(15.2)], finish=(14.1, 1.0), saves=[(7.7, 1.0)]),
    level("Level11", "a shelf that rises", 15.5,
          [table(1.2, name="Table1"), lift_shelf(3.9, 1.6), table(7.7), lift_shelf(10.4, 1.7, name="LiftShelf2"),
           table(14.1, h=1.1)],
          [window(3.0), picture(7.7, y=3.0), window(11.2), plant(15.2)], finish=(14.1, 1.1), saves=[(7.7, 1.0)]),
    level("Level12", "a shelf that gives way", 15.5,
          [table(1.2, name="Table1"), breaking_shelf(3.9, 1.5), table(7.7), breaking_shelf(10.4, 1.5,
                                                                                           name="BreakingShelf2"),
           table(14.1)],
          [window(2.2), picture(7.7, y=3.0), back(cabinet(10.4, w=1.4, h=0.9)), plant(15.2)], finish=(14.1, 1.0),
          saves=[(7.7, 1.0)]),
    level("Level13", "a chair that falls", 15.5,
          [table(1.2, name="Table1"), falling_chair(3.45), table(7.7), falling_chair(10.0, name="FallingChair2",
                                                                                     colour=TEAL,
                                                                                     accent=TEAL_DARK),
           table(14.1, w=2.2)],
          [window(3.4), picture(7.7, y=3.0), window(11.6), plant(15.2)], finish=(14.1, 1.0), saves=[(7.7, 1.0)]),
    level("Level14", "the desk fan", 12.0,
          [table(1.2, name="Table1"), table(3.8, w=2.4, name="FanDesk"), desk_fan(3.1, 1.0),
           table(7.6, w=2.6, colour=TEAL, accent=TEAL_DARK), table(10.6, w=2.2)],
          [window(3.8), picture(7.6, y=3.0), plant(11.6)], finish=(10.6, 1.0), saves=[(7.6, 1.0)]),
    level("Level15", "the toaster", 12.5,
          [table(1.2, name="Table1"), cabinet(3.5, w=2.0, h=1.0), popping_toaster(3.6, 1.0),
           table(6.1, w=1.8), cabinet(8.4, w=2.0, h=1.0), popping_toaster(8.5, 1.0, name="Toaster2"), table(11.0, w=2.2)],
          [window(6.1), back(cabinet(1.4, w=1.4, h=0.9)), plant(12.2)], finish=(11.0, 1.0), saves=[(6.1, 1.0)]),
    level("Level16", "the skateboard", 13.0,
          [table(1.2, name="Table1"), rolling_skateboard(3.4, ride=2.0), table(7.0, w=2.0), stool(9.3, h=1.1),
           table(11.5, w=2.2)],
          [window(2.4), rug(4.6, w=4.0), picture(9.2, y=2.9)], finish=(11.5, 1.0), saves=[(7.0, 1.0)]),
    level("Level17", "the vacuum cleaner", 15.5,
          [table(1.2, name="Table1"), moving_cleaner(4.3), table(7.7), moving_cleaner(10.8, name="Cleaner2"),
           table(14.1, w=2.2)],
          [window(3.0), picture(7.7, y=2.9), rug(4.0, w=3.6), window(11.0)], finish=(14.1, 1.0),
          saves=[(7.7, 1.0)]),
    level("Level18", "lights and music", 15.5,
          [table(1.2, name="Table1"), room_lamp(3.4, h=1.4, w=0.8), table(7.7), music_speaker(10.0, h=1.2),
           cabinet(12.3, w=2.0, h=1.0), glowing_microwave(12.3, 1.0), table(14.7, w=1.6, h=1.2)],
          [window(2.2), picture(7.7, y=3.0), plant(15.4)], finish=(14.7, 1.2), saves=[(7.7, 1.0)]),
    level("Level19", "the whole house", 14.0,
          [table(1.2, name="Table1"), sliding_shelf(3.6, 1.6), table(6.0, w=1.8),
           shelf(8.6, w=1.8, h=2.4), bed(12.0, w=3.2)],
          [window(2.4), window(8.6), picture(12.0, y=3.1), rug(5.0, w=3.0)], finish=(12.0, 0.65),
          saves=[(6.0, 1.0)]),
]

# ---- the catalogue of rooms for assembled levels ------------------------------------------------------------

ROOMS = [
    room("RoomTables", 6.0, (1.3, 1.0), [table(1.3, name="Table1"), table(3.8, w=2.2, colour=MUSTARD)],
         [window(2.4), picture(5.0), plant(5.6, wander=0.3)], difficulty=1, kinds=["tables"], saves=[(3.8, 1.0)]),
    room("RoomStools", 6.5, (1.0, 1.0), [table(1.2, w=2.0, name="Table1"), stool(3.4, h=1.1),
                                         table(5.4, w=1.8, colour=SAGE, accent=SAGE_DARK)],
         [window(3.4), plant(6.1)], difficulty=1, kinds=["stools"], saves=[(5.1, 1.0)]),
    room("RoomShelves", 6.0, (1.1, 1.0), [table(1.2, w=2.0, name="Table1"), shelf(3.8, w=2.2, h=1.2)],
         [window(4.0), picture(1.4)], difficulty=1, kinds=["shelves"], finish=(3.9, 1.2)),
    room("Kitchen", 7.0, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), cabinet(3.4, w=1.4, h=1.0),
                                      glowing_microwave(3.4, 1.0), cabinet(5.6, w=1.8, h=1.0, colour=WHITE,
                                                                   accent=SAGE)],
         [window(4.5), back(cabinet(6.2, w=1.2, h=0.9)), toaster(6.2, 0.9, z=1.15)], difficulty=2,
         kinds=["kitchen"]),
    room("Dining", 7.0, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), chair(3.4), table(5.6, w=2.2)],
         [window(3.4), picture(5.6, y=3.0)], difficulty=1, kinds=["chairs", "tables"], saves=[(5.6, 1.0)]),
    room("Living", 8.0, (1.2, 1.0), [table(1.2, w=2.0, h=1.0, name="Table1"), sofa(4.0, w=2.8),
                                     table(6.5, w=1.8, h=0.9, colour=WALNUT, accent=WALNUT_DARK)],
         [window(2.2), picture(4.0, y=2.9), rug(4.6, w=4.0), plant(7.5)], difficulty=2, kinds=["sofas"],
         saves=[(4.0, 0.65)]),
    room("Bedroom", 8.0, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), bed(4.4, w=3.2),
                                      cabinet(6.8, w=1.2, h=1.0, colour=LILAC)],
         [window(4.6), picture(6.8, y=2.9), rug(4.4, w=2.6, colour=LILAC, accent=PINK)], difficulty=2,
         kinds=["beds"], saves=[(4.4, 0.65)]),
    room("Study", 7.5, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), shelf(3.5, w=1.6, h=1.6),
                                    shelf(6.0, w=1.8, h=1.3, colour=NAVY, accent=WHITE, trim=MUSTARD)],
         [window(2.2), picture(6.6, y=3.0), plant(7.2)], difficulty=2, kinds=["shelves"], finish=(6.0, 1.3)),
    room("Library", 8.0, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), shelf(4.4, w=2.0, h=2.2),
                                      table(7.0, w=1.8)],
         [window(2.4), picture(7.0, y=3.0)], difficulty=3, kinds=["shelves", "gaps"], saves=[(4.4, 2.2)]),
    room("Hallway", 8.5, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), cabinet(5.0, w=1.6, h=1.0,
                                                                                   colour=CORAL),
                                      table(7.3, w=1.8)],
         [door(3.1), picture(5.0, y=2.8), plant(8.2)], difficulty=3, kinds=["gaps"], saves=[(5.0, 1.0)]),
    room("Nursery", 7.5, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), candy_machine(3.45, h=1.0),
                                      stool(5.75, h=1.1, colour=MUSTARD, accent=OAK_DARK)],
         [window(3.4), picture(5.6, y=2.9, colour=PINK), rug(4.4, w=3.0)], difficulty=2, kinds=["stools"],
         finish=(5.75, 1.1)),
    room("Attic", 8.5, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), shelf(4.0, w=1.8, h=2.0),
                                    cabinet(7.0, w=2.0, h=1.0)],
         [window(4.0, y=3.0), plant(8.0)], difficulty=3, kinds=["shelves", "gaps"], saves=[(4.0, 2.0)]),
    room("Bathroom", 7.0, (1.2, 1.0), [table(1.2, w=2.0, name="Table1", colour=WHITE, accent=STEEL),
                                       cabinet(3.4, w=1.2, h=1.3, colour=TEAL), cabinet(5.6, w=1.8, h=1.0,
                                                                                       colour=WHITE)],
         [window(2.2, y=2.6, w=1.0), picture(5.6, y=2.8, colour=TEAL)], difficulty=2, kinds=["cabinets"]),
    room("Workshop", 8.0, (1.2, 1.0), [table(1.2, w=2.0, name="Table1", colour=WALNUT, accent=WALNUT_DARK),
                                       speaker(3.5, h=1.4), speaker(5.6, h=1.1, colour=NAVY),
                                       table(7.2, w=1.4, colour=WALNUT, accent=WALNUT_DARK)],
         [window(4.5), plant(7.7)], difficulty=2, kinds=["loudspeakers"]),
    room("Patio", 8.0, (1.2, 1.0), [table(1.2, w=2.0, name="Table1", colour=WHITE, accent=GREY),
                                    table(5.0, w=2.0, colour=WHITE, accent=GREY),
                                    stool(7.2, h=1.0, colour=SAGE, accent=SAGE_DARK)],
         [window(3.0, w=2.0), window(6.0, w=2.0), plant(4.0, h=1.8)], difficulty=3, kinds=["gaps", "stools"]),
    room("Loft", 9.0, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), shelf(4.3, w=1.8, h=2.4, colour=SAGE),
                                   shelf(7.4, w=1.8, h=1.6)],
         [window(2.4), picture(7.4, y=3.2), plant(8.6)], difficulty=4, kinds=["shelves", "gaps"],
         finish=(7.4, 1.6)),
    room("GamesRoom", 8.0, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), sofa(4.0, w=2.6, colour=TEAL,
                                                                                  accent=CORAL),
                                        speaker(6.8, h=1.2)],
         [window(4.0), picture(6.6, y=2.9), rug(4.0, w=3.4)], difficulty=2, kinds=["sofas", "loudspeakers"]),
    room("Pantry", 7.5, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), shelf(3.5, w=1.4, h=1.2),
                                     shelf(5.6, w=1.6, h=1.4, colour=OAK, accent=CREAM)],
         [window(4.6, w=1.2), back(cabinet(1.5, w=1.4, h=0.9))], difficulty=2, kinds=["shelves"]),
    room("Sunroom", 8.5, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), table(4.8, w=1.6, h=1.3),
                                      table(7.2, w=1.8, h=1.0)],
         [window(2.6, w=2.0), window(5.6, w=2.0), plant(8.0, h=1.8)], difficulty=3, kinds=["gaps", "tables"],
         saves=[(4.8, 1.3)]),
    room("GuestRoom", 8.0, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), bed(4.4, w=3.0, trim=SAGE),
                                        chair(6.8, h=1.6)],
         [window(3.8), picture(6.8, y=2.9)], difficulty=3, kinds=["beds", "chairs"]),
    # Rooms built around an object: as in the teaching levels, the tops on either side of it lie further
    # apart than two kicks reach.
    room("SlidingShelves", 9.6, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), sliding_shelf(3.9, 1.5),
                                             table(7.7)],
         [window(3.9), picture(7.7, y=3.0)], difficulty=3, kinds=["movers"], saves=[(7.7, 1.0)]),
    room("LiftShelves", 9.6, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), lift_shelf(3.9, 1.6),
                                          shelf(7.7, w=2.0, h=1.5)],
         [window(3.9), plant(9.1)], difficulty=3, kinds=["movers"], finish=(7.7, 1.5)),
    room("BrokenShelf", 9.6, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), breaking_shelf(3.9, 1.5),
                                          table(7.7)],
         [window(2.2), picture(7.7, y=3.0), back(cabinet(3.9, w=1.4, h=0.9))], difficulty=3,
         kinds=["breaking"], saves=[(7.7, 1.0)]),
    room("ChairRoom", 9.6, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), falling_chair(3.45),
                                        table(7.7, colour=WALNUT, accent=WALNUT_DARK)],
         [window(3.4), picture(7.7, y=3.0), plant(9.1)], difficulty=3, kinds=["chairs", "falling"]),
    room("FanRoom", 9.0, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), table(3.8, w=2.4, name="FanDesk"),
                                      desk_fan(3.1, 1.0), table(7.6, w=2.6, colour=TEAL,
                                                                              accent=TEAL_DARK)],
         [window(3.8), picture(7.6, y=3.0)], difficulty=4, kinds=["fan"], saves=[(7.6, 1.0)]),
    room("ToasterRoom", 8.0, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), cabinet(3.5, w=2.0, h=1.0),
                                          popping_toaster(3.8, 1.0), table(6.1, w=2.0)],
         [window(6.1), back(cabinet(1.4, w=1.4, h=0.9)), plant(7.5)], difficulty=4, kinds=["toaster"],
         finish=(6.1, 1.0)),
    room("SkateRoom", 9.0, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), rolling_skateboard(3.4, ride=2.0),
                                        table(7.0, w=2.0)],
         [window(2.4), rug(4.6, w=4.0), plant(8.5)], difficulty=4, kinds=["skateboard"], saves=[(7.0, 1.0)]),
    room("CleanerRoom", 9.6, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), moving_cleaner(4.3), table(7.7)],
         [window(3.0), picture(7.7, y=2.9), rug(4.3, w=3.0)], difficulty=4, kinds=["cleaner"]),
    room("LampRoom", 8.5, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"), room_lamp(3.4, h=1.4),
                                       music_speaker(5.6, h=1.2), table(7.6, w=1.8)],
         [window(2.2), picture(5.6, y=3.0)], difficulty=3, kinds=["lamps", "loudspeakers"]),
    room("TwinShelves", 9.5, (1.2, 1.0), [table(1.2, w=2.0, name="Table1"),
                                          twin_shelves(4.6, 1.5, gap=2.3), table(8.2, w=2.0)],
         [window(4.6), picture(8.2, y=3.0)], difficulty=3, kinds=["movers", "shelves"], saves=[(8.2, 1.0)]),
]
