"""The bottle's flight as the game steps it, for planning room layouts.

A kick sets the bottle's velocity to (2.615, 11.138); in the air it falls at 25.082 m/s² (the physics step is
0.02 s, integrated as the physics engine does: velocity first, then position); it turns once around in
1.6 × vy / g seconds from the kick and then holds upright. A landing counts on an upward face; the bottle
stops there. The planner here walks the upright bottle's box (0.36 wide, 1 tall, turned with the flip)
through a room's solid boxes and says where a kick, or two, bring it down.
"""

import math

KICK = (2.615, 11.138)
GRAVITY = 25.082
DT = 0.02
HALF_WIDTH = 0.18
HEIGHT = 1.0
FLIP_TIME = 1.6 * KICK[1] / GRAVITY
# A landing nearer an edge than this tips the bottle over the edge.
EDGE_MARGIN = 0.2


class Box:
    """A solid in the level's x–y plane: x0..x1, y0..y1 (the bottle moves at z = 0)."""

    def __init__(self, x0, x1, y0, y1, name=""):
        self.x0, self.x1, self.y0, self.y1, self.name = x0, x1, y0, y1, name

    def __repr__(self):
        return f"Box({self.name} x {self.x0:.2f}..{self.x1:.2f} y {self.y0:.2f}..{self.y1:.2f})"


def _extent(angle_deg):
    """Half width and half height of the bottle's box turned by the angle."""
    a = math.radians(angle_deg)
    c, s = abs(math.cos(a)), abs(math.sin(a))
    return HALF_WIDTH * c + HEIGHT * 0.5 * s, HALF_WIDTH * s + HEIGHT * 0.5 * c


def fly(x, y, boxes, second_kick_after=None, max_time=4.0):
    """Flies the bottle from standing at (x, y) (its feet); returns (landing box, x, y, time) or None when it
    hits a side, falls to the floor (y <= 0) or never lands."""
    vx, vy = KICK
    t = 0.0
    angle_start, angle_turn, flip_t, flip_len = 0.0, 360.0, 0.0, FLIP_TIME
    kicked_twice = second_kick_after is None
    cx, cy = x, y + HEIGHT * 0.5  # the box's centre
    steps = 0
    while t < max_time:
        if not kicked_twice and t >= second_kick_after - 1e-9:
            kicked_twice = True
            p = min(1.0, flip_t / flip_len)
            current = (angle_start + angle_turn * p) % 360.0
            angle_start, angle_turn, flip_t = current, 360.0 - current + 360.0, 0.0
            vx, vy = KICK
        prev_bottom = cy - _extent((angle_start + angle_turn * min(1.0, flip_t / flip_len)))[1]
        vy -= GRAVITY * DT
        cx += vx * DT
        cy += vy * DT
        t += DT
        steps += 1
        flip_t = min(flip_len, flip_t + DT)
        angle = angle_start + angle_turn * min(1.0, flip_t / flip_len)
        hx, hy = _extent(angle)
        bottom = cy - hy
        if bottom <= 0.0:
            return None
        for box in boxes:
            if cx + hx <= box.x0 or cx - hx >= box.x1 or bottom >= box.y1 or cy + hy <= box.y0:
                continue
            # Overlapping: a landing when the bottle came down onto the top face, else it hit a side.
            if vy < 0 and prev_bottom >= box.y1 - 0.05 and steps > 2:
                upright = flip_t >= flip_len - 1e-9
                return (box, cx, box.y1, t, upright)
            return None
    return None


def landing_ok(result):
    if result is None:
        return False
    box, x, _, _, upright = result
    return upright and box.x0 + EDGE_MARGIN <= x <= box.x1 - EDGE_MARGIN


SECOND_KICK_DELAYS = [round(0.1 + 0.05 * i, 2) for i in range(15)]  # 0.1 … 0.8 s after the first


def plan(spawn, boxes, goal_x0, goal_x1, goal_y):
    """The fewest kicks from the spawn point to a landing inside the goal span (x0..x1 at height goal_y).

    Each jump is one kick (None) or two (the second kick's delay in seconds); from each landing the next
    jump is chosen greedily: the one kick that gets furthest on, else the double kick that does. Returns the
    list of jumps, or raises ValueError saying where the plan got stuck."""
    x, y = spawn
    jumps = []
    for _ in range(40):
        if goal_x0 <= x <= goal_x1 and abs(y - goal_y) < 0.05:
            return jumps
        options = []
        single = fly(x, y, boxes)
        if landing_ok(single) and single[1] > x + 0.5:
            options.append((None, single))
        if not options:
            for delay in SECOND_KICK_DELAYS:
                double = fly(x, y, boxes, delay)
                if landing_ok(double) and double[1] > x + 0.5:
                    options.append((delay, double))
        if not options:
            raise ValueError(f"stuck at x {x:.2f}, y {y:.2f}: no kick lands safely further on")
        # Prefer the landing on the nearest next surface, centred best on it.
        def score(option):
            _, (box, lx, _, _, _) = option
            centre = (box.x0 + box.x1) * 0.5
            return (box.x0, abs(lx - centre))
        delay, (box, lx, ly, _, _) = min(options, key=score)
        jumps.append(delay)
        x, y = lx, ly
    raise ValueError("no end after 40 jumps")
