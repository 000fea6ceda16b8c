"""The Mire Mother's lair, and the three levels that the wars take in turn."""
from levels.level import Entry, Level, compose_waves
from levels.roster import *
from maps.battlefield import Battlefield
from maps.campaign import marks
from maps.landmarks import menhir, ribcage
from maps.lands import FEN, register

WAVES, BOUNTY = 22, 9000
CASTS = ((WURMLING, GRUNT, RAIDER, ADDER, BAT, OGRE), (BONES, SNEAK, HOUND, IRONBACK, MOTH, WILLOW),
         (TICK, HOUND, BOWMAN, RAIDER, SHRIKE, TROLL))


def mirrored(points):
    return tuple((960 - x, y) for x, y in points)


_gate = ((480, 104), (480, 56), (480, -30))
_bank = ((262, 212), (346, 176), (432, 152), *_gate)
_side = ((-30, 236), (60, 236), (150, 250), (214, 236), *_bank)
_outer = ((450, 440), (362, 442), (276, 424), (206, 370), (200, 284), *_bank)
_inner = ((470, 424), (400, 384), (378, 318), (408, 252), (466, 206), (480, 156), *_gate)

# The boss's skills name their roads: her heads and her brood take routes 8 to 11, which pass under her four legs, and
# her great net falls on sites 3, 8 and 16. The waves come in from the sides.
LAIR = register(Battlefield(
    "_wdboss", FEN, [_side, mirrored(_side)] * 4 + [_outer, mirrored(_outer), _inner, mirrored(_inner)], (17,),
    pins={0: {0: (330, 250), 1: (630, 250), 2: (394, 104), 3: (292, 326), 4: (132, 306), 5: (828, 306),
              6: (236, 150), 7: (724, 150), 8: (668, 326), 9: (140, 386), 10: (820, 386), 11: (150, 180),
              12: (810, 180), 13: (572, 120), 14: (60, 172), 15: (316, 122), 16: (480, 312), 17: (644, 128)}},
    ponds=[(480, 500, 150, 44)],
    landmarks=marks(ribcage, 70, 46, (770, 492)) + marks(menhir, 44, 18, (300, 500), (660, 500))))

for _number, _cast in enumerate(CASTS, 1):
    _waves = compose_waves(f"world boss {_number}", LAIR, [0, 1], _cast, WAVES, BOUNTY)
    _waves[0].insert(0, Entry("WDBoss", 0, 1))
    Level(f"World boss {_number}", f"data/levels_wdboss/level1_{_number}.xml", LAIR, 0, 2400, _waves, health=2.6,
          opening=0.4).register()
