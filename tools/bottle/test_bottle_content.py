"""Tests of the bottle game's content tools: the level list's rules, the flight planner, and that the shipped
files are what the tools write. Run by CTest (BottleContentTools) or `python3 -m unittest` in this folder."""

import json
import pathlib
import random
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import flight  # noqa: E402
import make_level_list as mll  # noqa: E402
import make_rooms  # noqa: E402
from flight import Box  # noqa: E402


def fixture_rooms(specs):
    return [mll.Room(i, {"prefab": f"bottle/rooms/R{i}", "difficulty": d, "kinds": kinds})
            for i, (d, kinds) in enumerate(specs)]


class ShippedLevelList(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rooms, cls.first = mll.load_catalogue()
        lines = mll.OUTPUT.read_text(encoding="utf-8").splitlines()
        cls.levels = [json.loads(line)["roomsIndexes"] for line in lines]

    def test_it_is_what_the_tool_writes(self):
        self.assertEqual(mll.OUTPUT.read_text(encoding="utf-8"), mll.text_of(mll.level_list(self.rooms, self.first)),
                         "run tools/bottle/make_level_list.py")

    def test_every_level_keeps_the_rules(self):
        self.assertEqual(len(self.levels), 300)
        top = max(room.difficulty for room in self.rooms)
        for n, indices in enumerate(self.levels):
            with self.subTest(level=n):
                level = max(n, self.first)
                self.assertTrue(all(0 <= i < len(self.rooms) for i in indices))
                self.assertEqual(len(indices), mll.room_count(level, self.first))
                self.assertEqual(len(set(indices)), len(indices), "a room twice in a level")
                rooms = [self.rooms[i] for i in indices]
                for a, b in zip(rooms, rooms[1:]):
                    self.assertFalse(a.kinds & b.kinds, f"{a.name} then {b.name} share a kind")
                cap = mll.difficulty_cap(level, self.first, top)
                self.assertEqual(max(room.difficulty for room in rooms), cap)
                self.assertGreaterEqual(min(room.difficulty for room in rooms),
                                        mll.difficulty_floor(level, self.first, top))
                if n > 0:
                    self.assertNotEqual(indices, self.levels[n - 1])

    def test_levels_grow_longer_and_harder(self):
        assembled = self.levels[self.first:]
        blocks = [assembled[i:i + 100] for i in range(0, len(assembled), 100)]
        means = [sum(self.rooms[i].difficulty for level in block for i in level) /
                 sum(len(level) for level in block) for block in blocks]
        self.assertEqual(means, sorted(means), means)
        self.assertLess(means[0] + 1.0, means[-1])
        self.assertLess(len(assembled[0]), len(assembled[-1]))

    def test_the_catalogue_uses_many_rooms(self):
        used = {i for level in self.levels[self.first:] for i in level}
        self.assertEqual(used, set(range(len(self.rooms))))


class LevelListRules(unittest.TestCase):
    def test_kinds_that_always_clash_cannot_fill_a_level(self):
        rooms = fixture_rooms([(1, ["tables"]), (1, ["tables", "chairs"]), (2, ["tables"])])
        with self.assertRaisesRegex(ValueError, "level 20: the catalogue cannot fill 2 rooms up to difficulty 2"):
            mll.assemble(rooms, 20, 20, random.Random(1))

    def test_a_level_without_a_room_at_its_cap_is_not_made(self):
        # A hole in the ratings: the first level's cap (2) has no room, though harder ones exist.
        rooms = fixture_rooms([(1, ["a"]), (1, ["b"]), (1, ["c"]), (3, ["d"])])
        with self.assertRaises(ValueError):
            mll.assemble(rooms, 20, 20, random.Random(1))

    def test_the_cap_and_count_rise_in_steps_and_stop(self):
        cases = [(20, 2, 2), (69, 2, 2), (70, 3, 2), (80, 3, 3), (120, 4, 3), (299, 4, 6), (5000, 4, 6)]
        for level, cap, count in cases:
            with self.subTest(level=level):
                self.assertEqual(mll.difficulty_cap(level, 20, 4), cap)
                self.assertEqual(mll.room_count(level, 20), count)

    def test_the_same_seed_gives_the_same_list(self):
        rooms = fixture_rooms([(1, ["a"]), (2, ["b"]), (2, ["c"]), (3, ["d"]), (4, ["e"]), (4, ["f"]), (3, ["g"])])
        self.assertEqual(mll.level_list(rooms, 2, 40, seed=5), mll.level_list(rooms, 2, 40, seed=5))


class Planner(unittest.TestCase):
    # The bottle stands on a table top at y 1 from x -1 to 1; a second top at the same height follows.
    def boxes(self, x0, x1, top=1.0):
        return [Box(-1.0, 1.0, 0.9, 1.0, "start"), Box(x0, x1, top - 0.1, top, "target")]

    def test_one_kick_carries_the_bottle_about_its_reach(self):
        result = flight.fly(0.0, 1.0, self.boxes(1.5, 3.5))
        self.assertEqual(result[0].name, "target")
        self.assertAlmostEqual(result[1], 2.3, delta=0.1)
        self.assertTrue(result[4], "upright when it lands")

    def test_a_second_kick_reaches_further(self):
        single = flight.fly(0.0, 1.0, self.boxes(1.5, 8.0))
        double = flight.fly(0.0, 1.0, self.boxes(1.5, 8.0), second_kick_after=0.5)
        self.assertGreater(double[1], single[1] + 1.0)

    def test_plans_by_gap(self):
        cases = [
            ("a near table: one kick", (1.6, 3.4), [None]),
            ("a far table: two kicks", (3.6, 5.0), None),
            ("beyond two kicks: stuck", (6.0, 7.0), ValueError),
        ]
        for why, (x0, x1), expected in cases:
            with self.subTest(why):
                boxes = self.boxes(x0, x1)
                if expected is ValueError:
                    with self.assertRaisesRegex(ValueError, "stuck at x 0.00"):
                        flight.plan((0.0, 1.0), boxes, x0, x1, 1.0)
                    continue
                jumps = flight.plan((0.0, 1.0), boxes, x0, x1, 1.0)
                if expected is None:
                    self.assertEqual(len(jumps), 1)
                    self.assertIsNotNone(jumps[0], "a second kick")
                else:
                    self.assertEqual(jumps, expected)

    def test_a_landing_at_the_edge_does_not_count(self):
        # The one kick comes down near x 2.3: a top ending at 2.4 leaves it too near the edge.
        self.assertFalse(flight.landing_ok(flight.fly(0.0, 1.0, self.boxes(1.5, 2.4))))
        self.assertTrue(flight.landing_ok(flight.fly(0.0, 1.0, self.boxes(1.5, 3.0))))

    def test_a_high_wall_in_the_way_is_hit_not_passed(self):
        boxes = self.boxes(3.0, 5.0) + [Box(1.4, 1.6, 0.0, 4.0, "wall")]
        self.assertIsNone(flight.fly(0.0, 1.0, boxes))


class ShippedRooms(unittest.TestCase):
    def test_the_templates_and_catalogue_are_what_the_tool_writes(self):
        self.assertEqual(make_rooms.main(["--check"]), 0, "run tools/bottle/make_rooms.py")

    def test_a_room_that_cannot_be_crossed_is_refused_with_where(self):
        room = {"name": "Broken", "length": 8.0, "spawn": (1.2, 1.0), "difficulty": 1, "kinds": [],
                "pieces": [{"kind": "table", "x": 1.2, "size": (2.0, 1.0, 1.0)},
                           {"kind": "table", "x": 7.0, "size": (1.0, 1.0, 1.0)}]}
        with self.assertRaisesRegex(ValueError, r"Broken from x 1\.20: stuck at x 1\.20"):
            make_rooms.plan_room(room, False)


if __name__ == "__main__":
    unittest.main()
