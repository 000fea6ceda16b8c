"""The maps of the expedition and the endless mode, their buttons and their leaderboards.

The screens fix where the flags stand; each land is drawn round the flags of its battlefields.
"""
from math import dist

from art.ui.world_map import LANDS, volcano
from kit import *
from kit.scenery import mountain, ripple, scatter
from kit.widgets import button, inset, medallion, plaque

SCREEN = (960, 576)


def feet(*flags, drop):
    return [(x, 576 - y - drop) for x, y in flags]


ENDLESS = feet((185, 170), (152, 312), (197, 432), (329, 472), (436, 384), (319, 295), (444, 223), (368, 132),
               (623, 158), (560, 281), (566, 429), (717, 467), (815, 366), (714, 258), (823, 183), drop=11)
EXPEDITION = feet((176, 155), (183, 277), (153, 393), (264, 446), (383, 409), (415, 280), (303, 242), (403, 150),
                  (529, 148), (586, 252), (552, 372), (691, 442), (776, 325), (701, 197), (807, 168), drop=36)
COAST = ((96, 420), (84, 280), (84, 150), (170, 66), (330, 44), (500, 62), (700, 44), (860, 110), (900, 250),
         (906, 420), (820, 486), (660, 484), (520, 474), (370, 504), (200, 484))


def country(c, flags, sea):
    def land_at(x, y):
        return min(LANDS, key=lambda land: min(dist((x, y), flags[number - 1]) for number in land[1]))

    shore = [(x + 6 * wave(0.37 * index), y + 6 * wave(0.23 * index, 0.3))
             for index, (x, y) in enumerate(along(COAST, 24, closed=True)[:-1])]
    c.flood(sea)
    for width in (110, 70, 36):
        c.blob(*shore).stroke(light(sea, 0.4), width, 0.2)
    for x, y in scatter(c, 0, 0, *SCREEN, 58):
        ripple(c, x, y, 16, 0.3)
    with c.at(0, -8):
        c.blob(*shore).fill("9a6b42", line=2)
    with c.blob(*shore).inside(), c.blurred(14):
        for x in range(0, 980, 20):
            for y in range(0, 596, 20):
                colour = land_at(x + c.random.uniform(-22, 22), y + c.random.uniform(-22, 22))[0]
                c.oval(x, y, 19).fill(light(colour, c.random.uniform(-0.09, 0.09)))
    c.blob(*shore).stroke(INK, 1.6)
    c.curve(*flags).stroke(DARK_WOOD, 12, 0.45)
    c.curve(*flags).stroke(ROAD, 9)
    c.curve(*flags).stroke(RED, 2.4, 0.8, (6, 8))

    standing = [(flags[14][1] - 40, volcano, flags[14][0] + 52, 58), (flags[8][1] + 6, mountain, flags[8][0] + 76, 54)]
    taken = [((x, y + 12), 44) for y, _, x, _ in standing] + [((x, y - 9), 21) for x, y in along(flags, 10)]
    taken += [((x, y - 4), 36) for x, y in flags] + [(point, 16) for point in shore]
    for x, y in scatter(c, 70, 40, 920, 510, 19, lambda x, y: contains(COAST, x, y)):
        _, _, thickness, things = land_at(x, y)
        if c.random.random() < thickness and all(dist((x, y), centre) > reach for centre, reach in taken):
            draw, size = c.random.choice(things)
            standing.append((y, draw, x, size * c.random.uniform(0.8, 1.1)))
    for y, draw, x, size in sorted(standing, key=lambda thing: -thing[0]):
        draw(c, x, y, size)


@picture("images/endless_map.png", SCREEN, origin=CORNER)
def endless_night(c):
    country(c, ENDLESS, "33407c")
    with c.layer(mode="multiply"):
        c.flood(radial(480, 288, 600, "ddd4f4", "b0a4dc", "4c4080", inner=160))
    for x, y in ENDLESS:
        c.glow(x, y, 40, ORANGE, 0.35, 0.6)


@picture("images/task_map.png", SCREEN, origin=CORNER)
def explorers_chart(c):
    country(c, EXPEDITION, "4f9a9c")
    with c.layer(mode="multiply"):
        c.flood(radial(480, 288, 600, CREAM, PAPER, BRONZE, inner=200))
    for x in range(80, 960, 160):
        c.line((x, 0), (x, 576)).line((0, x), (960, x))
    c.stroke(DARK_WOOD, 1, 0.16)


def own(name, size, draw=None):
    return sprite("root_ui_choose_level", name, size, draw)


def rank_arrow(c, colour, turn):
    with c.at(rotate=turn):
        c.polygon((0, 7), (6, 0), (2.5, 0), (2.5, -7), (-2.5, -7), (-2.5, 0), (-6, 0)).paint(colour, 0.9)


own("ui_icon_new", (48, 26), bind(button, RED, 9))  # the game writes on it


own("endless_rule_icon", (66, 66), bind(medallion, TEAL, "scroll-unfurled"))
own("task_rank_icon", (66, 66), bind(medallion, RED, "podium-winner"))
own("endless_rank_change_bg", (72, 26), plaque)
own("rank_up", (14, 18), bind(rank_arrow, "ff5a30", 0))
own("rank_down", (14, 18), bind(rank_arrow, GREEN, 180))
sprite("dialog", "endless_rank_icon", (66, 66), bind(medallion, RED, "podium-winner"))
sprite("dialog", "task_rank_cell_bg", (496, 46), bind(inset, "ecd6a6"))
sprite("dialog", "endless_myrank_bg", (496, 46), bind(inset, light(GOLD, 0.35)))
