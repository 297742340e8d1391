"""Furniture pieces of the bottle game's rooms: what a room template says about each, and the boxes the
bottle meets in the level's plane (the same shapes `FurnitureMeshes` gives the game's colliders)."""

from flight import Box

DEFAULT_SIZES = {
    "table": (2.0, 1.0, 1.0), "stool": (0.9, 1.2, 0.9), "chair": (0.9, 1.7, 0.9), "sofa": (2.6, 1.3, 1.1),
    "bed": (3.0, 1.3, 1.6), "shelf": (1.8, 1.4, 0.8), "plank": (1.6, 2.0, 0.7), "cabinet": (1.6, 1.2, 0.8),
    "lamp": (0.6, 2.0, 0.6), "toaster": (0.8, 0.5, 0.5), "toast": (0.42, 0.46, 0.1), "fan": (0.5, 1.0, 0.6),
    "skateboard": (1.4, 0.2, 0.5), "loudspeaker": (0.8, 1.4, 0.7), "microwave": (1.1, 0.65, 0.7),
    "cleaner": (0.9, 0.9, 0.6), "cleanerhand": (1.2, 0.2, 0.6), "window": (1.6, 1.4, 0.08),
    "picture": (1.2, 0.9, 0.05), "plant": (0.7, 1.4, 0.7), "rug": (3.0, 0.02, 2.0), "door": (1.2, 2.5, 0.08),
    "candymachine": (0.8, 1.1, 0.8), "block": (1.0, 1.0, 1.0),
}


def solids(kind, x, y, size, z=0.0):
    """The piece's solid boxes in the bottle's plane, for a piece standing at (x, y) and depth z; pieces
    that stand clear of z = 0 (against the wall) meet nothing."""
    w, h, d = size
    if abs(z) - d * 0.5 > 0.2:
        return []
    lo, hi = x - w * 0.5, x + w * 0.5
    if kind == "table":
        return [Box(lo, hi, y + h - 0.1, y + h, kind)]
    if kind == "stool":
        return [Box(lo, hi, y + h - 0.12, y + h, kind)]
    if kind == "chair":
        return [Box(lo, hi, y + h * 0.5 - 0.1, y + h * 0.5, kind)]
    if kind == "sofa":
        arm = min(0.28, w * 0.15)
        return [Box(lo + arm, hi - arm, y + 0.06, y + h * 0.5, kind), Box(lo, lo + arm, y + 0.06, y + h * 0.68, kind),
                Box(hi - arm, hi, y + 0.06, y + h * 0.68, kind)]
    if kind == "bed":
        head = 0.12
        return [Box(lo + head, hi, y + 0.04, y + h * 0.5, kind), Box(lo, lo + head, y, y + h, kind)]
    if kind == "plank":
        return [Box(lo, hi, y + h - 0.1, y + h, kind)]
    if kind == "cabinet":
        return [Box(lo, hi, y + 0.1, y + h, kind)]
    if kind == "lamp":
        shade = min(0.45, h * 0.35)
        return [Box(x - w * 0.4, x + w * 0.4, y + h - shade, y + h, kind)]
    if kind == "fan":
        return [Box(lo, hi, y, y + 0.06, kind)]
    if kind == "skateboard":
        return [Box(lo, hi, y + h - 0.055, y + h - 0.005, kind)]
    if kind == "cleaner":
        return [Box(lo, hi, y + 0.05, y + h * 0.55 + 0.05, kind)]
    if kind == "plant":
        return [Box(x - w * 0.3, x + w * 0.3, y, y + h * 0.3, kind)]
    if kind == "candymachine":
        return [Box(x - w * 0.4, x + w * 0.4, y, y + h, kind)]
    if kind in ("window", "picture", "rug", "door"):
        return []
    return [Box(lo, hi, y, y + h, kind)]
