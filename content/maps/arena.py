"""The arena: two camps, each the other turned half round. The player's is the left one."""
from kit import *
from maps.battlefield import HEIGHT, Battlefield, Landmark
from maps.landmarks import brazier, tent
from maps.lands import FOREST, register

WIDTH = 1248
WAY = ((570, 606), (570, 476), (510, 436), (400, 430), (280, 430), (205, 385), (230, 315), (340, 298), (460, 295),
       (520, 240), (490, 170), (380, 150), (260, 160), (150, 200), (60, 205), (-30, 205))
SITES = ((300, 358), (385, 356), (470, 358), (565, 350), (140, 290), (250, 226), (335, 218), (420, 216), (580, 176),
         (380, 78))


def turned(points):
    return tuple((WIDTH - x, HEIGHT - y) for x, y in points)


class Arena(Battlefield):
    """The game wants five roads to a side, the opponent's sites after the player's, and only the player's targets."""
    lanes = (-14, -7, 0, 7, 14)

    def spread(self, count):
        return [self.routes[0].at(lerp(0.25, 0.9, index / (count - 1))) for index in range(count)]

    def road_groups(self):
        return [[0, 2, 4]]


def camp(colour, place):
    tents, fires = place(((50, 104), (120, 84))), place(((70, 262),))
    return (*(Landmark(bind(tent, colour=colour), x, y, 58, 34) for x, y in tents),
            *(Landmark(brazier, x, y, 34, 16) for x, y in fires))


ARENA = register(Arena("_arena", FOREST, [WAY, turned(WAY)], (2 * len(SITES),), width=WIDTH,
                       pins={0: dict(enumerate(SITES + turned(SITES)))},
                       landmarks=camp(BLUE, tuple) + camp(RED, turned)))
