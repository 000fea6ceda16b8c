"""The campaign map. The screen fixes where the flags and roads are; the lands are drawn round them."""
from math import dist

from kit import *
from kit.scenery import *
from kit.widgets import medallion, plaque, rays

WIDTH, HEIGHT = 1020, 835
SKELETON_ORIGIN = 50


def placed(*entries, drop=0):
    """The screen's tables count y down from the top, and from a margin of 50."""
    return [(x + 50, HEIGHT - y - 50 - drop) for x, y in entries]


FLAG_FEET = placed((116, 339), (155, 541), (342, 588), (294, 416), (478, 350), (504, 522), (687, 569), (823, 445),
                   (697, 329), (756, 186), (721, 42), (572, 141), (405, 74), (321, 177), (187, 160), drop=36)
ROAD_MIDDLES = placed((100, 469), (247, 625), (319, 530), (385, 405), (492, 464), (595, 577), (755, 537), (759, 418),
                      (719, 285), (764, 141), (653, 121), (489, 137), (375, 144), (254, 192))
PLACE_NAMES = placed((133, 338), (208, 521), (424, 622), (503, 354), (674, 645), (726, 328), (528, 24), (352, 147),
                     (206, 106))
ROADS = list(zip(FLAG_FEET, ROAD_MIDDLES, FLAG_FEET[1:]))
# The map whose flag is nearest to the start of each place name: the name is that map's land, and its first letters lie
# on that land's ground.
PLACE_MAPS = (1, 2, 3, 5, 7, 9, 13, 14, 15)
PLACE_STARTS = [(x + 10, y - 8) for x, y in PLACE_NAMES]
COAST = ((70, 420), (86, 320), (70, 220), (130, 130), (250, 104), (340, 78), (470, 96), (560, 132), (660, 98),
         (800, 92), (905, 160), (965, 270), (938, 380), (950, 500), (925, 620), (900, 735), (800, 800), (660, 790),
         (560, 770), (440, 790), (320, 765), (180, 758), (96, 680), (84, 570), (128, 500))
RIVER = ((668, 540), (620, 470), (612, 380), (620, 300), (610, 230), (560, 170), (556, 118))
BROOK = ((612, 380), (540, 320), (460, 290), (440, 230), (490, 170), (556, 150))
VOLCANO = (196, 640)
CRATER = (196, 748)
VILLAGE = ((112, 392), (222, 372), (118, 352), (246, 420))
MILL = (262, 300)

# A land's ground, the maps that lie in it, how thickly things stand on it, and those things with their heights.
LANDS = (
    (mix(GRASS, HOLY, 0.15), (1, 2), 0.3, ((tree, 28), (bush, 11), (flower, 5), (tuft, 7))),
    ("5c9a42", (3, 4), 0.95, ((tree, 34), (pine, 38), (bind(tree, "6fa83a"), 32))),
    ("6f9166", (5, 6), 0.6, ((willow, 32), (reeds, 18), (reeds, 15), (dead_tree, 26))),
    (SAND, (7, 8), 0.22, ((palm, 32), (cactus, 19), (bind(rock, BRONZE), 11))),
    ("e3eef8", (9, 10), 0.5, ((bind(pine, PINE, True), 34), (bind(pine, PINE, True), 27), (bind(rock, STEEL), 10))),
    ("a6a583", (11, 12, 13), 0.38, ((column, 26), (column, 20), (rock, 11), (bind(tree, "c9923a"), 29))),
    ("5e4a4e", (14, 15), 0.32, ((bind(dead_tree, INK), 26), (bind(rock, ASH), 13))),
)
PEAKS = ((878, 548, 62, SNOW), (704, 548, 62, SNOW), (636, 520, 66, SNOW), (880, 470, 56, SNOW),
         (548, 536, 62, None), (470, 540, 50, None), (410, 496, 48, None), (300, 500, 52, None), (226, 506, 40, None),
         (870, 650, 46, SNOW))


def land_at(x, y):
    def reach(land):
        seeds = [FLAG_FEET[number - 1] for number in land[1]]
        seeds += [start for start, number in zip(PLACE_STARTS, PLACE_MAPS) if number in land[1]]
        return min(dist((x, y), seed) for seed in seeds)

    return min(LANDS, key=reach)


def sea(c):
    c.flood("2678ad")
    mottle(c, "2678ad", 0, 0, WIDTH, HEIGHT, 160, 90)
    for width, alpha in ((120, 0.16), (78, 0.24), (44, 0.4)):
        c.blob(*SHORE).stroke("6fd6dc", width, alpha)
    for x, y in scatter(c, 0, 0, WIDTH, HEIGHT, 58):
        ripple(c, x, y, 16, 0.35)
    with c.at(0, -9):
        c.blob(*SHORE).stroke(WHITE, 12, 0.6)
        c.blob(*SHORE).fill("9a6b42", line=2)
    with c.at(952, 120):
        c.oval(0, 0, 30).oval(0, 0, 24).stroke(CREAM, 1.2, 0.7)
        c.star(0, 0, 28, 0.25, 4, 45).paint(BRONZE, 1)
        c.star(0, 0, 42, 0.2, 4).paint(CREAM, 1.2, 2)
    c.icon("sea-serpent", 48, 520, 56, TEAL)


def ground(c):
    with c.blob(*SHORE).inside():
        with c.blurred(14):
            for x in range(0, WIDTH + 20, 20):
                for y in range(0, HEIGHT + 20, 20):
                    colour = land_at(x + c.random.uniform(-22, 22), y + c.random.uniform(-22, 22))[0]
                    c.oval(x, y, 19).fill(light(colour, c.random.uniform(-0.09, 0.09)))
        for width, colour in ((17, light(MARSH, -0.3)), (13, WATER), (5, light(WATER, 0.3))):
            c.curve(*RIVER).curve(*BROOK).stroke(colour, width)
        for x, y, rx in ((470, 372, 30), (560, 350, 22), (512, 268, 26), (574, 452, 20)):
            pond(c, x, y, rx, rx / 2.2, "4aa59a", MARSH)
        pond(c, 800, 250, 24, 11, bank=GRASS)
        pond(c, 742, 494, 26, 11, ICE, WHITE)
        for x, y in scatter(c, 660, 110, 940, 320, 40, lambda x, y: land_at(x, y)[0] == SAND):
            c.path(f"M{x - 16} {y} Q{x - 2} {y + 11} {x + 4} {y + 5} Q{x + 9} {y} {x + 18} {y}")
        c.stroke(BRONZE, 1.3, 0.5)
        for flow in (((190, 640), (160, 600), (130, 590), (92, 560)), ((220, 640), (280, 650), (310, 700), (296, 764))):
            for width, colour, alpha in ((20, FIRE, 0.2), (9, RED, 1), (5, FIRE, 1), (1.8, HOLY, 1)):
                c.curve(*flow).stroke(colour, width, alpha)
        for x, y, colour in ((128, 268, GOLD), (160, 256, "b9cf55"), (126, 240, BRONZE)):
            with c.at(x, y, (1, 0.6), -18):
                c.box(0, 0, 34, 34, 3).fill(colour, line=1, ink=WOOD)
                for across in range(-12, 13, 6):
                    c.line((across, -14), (across, 14)).stroke(light(colour, -0.35), 1.2)
        for road in ROADS:
            c.curve(*road)
        c.stroke(CREAM, 9, 0.2)
        c.blob(*SHORE).stroke(CREAM, 7, 0.35)
    c.blob(*SHORE).stroke(INK, 1.6)


def volcano(c, x, y, size):
    with c.at(x, y, size / 110):
        c.glow(0, 108, 60, FIRE, 0.6)
        c.path("M-88 0 Q-36 44 -22 108 L22 108 Q36 44 88 0 Q0 -22 -88 0Z").paint("6a5058", 1.6, 14)
        c.path("M-22 108 Q-26 84 -16 70 Q-10 92 -4 84 Q-8 40 4 22 Q4 70 12 90 Q18 80 22 108Z").paint(FIRE, 1, 2, RED)
        c.oval(0, 108, 23, 7).fill(radial(0, 108, 22, HOLY, FIRE, RED), line=1.6)


def pyramid(c, x, y, size):
    with c.at(x, y, size / 40):
        c.shadow(4, 0, 34)
        c.polygon((-30, 2), (0, 40), (6, -6)).fill(light(SAND, 0.2), line=1.3)
        c.polygon((6, -6), (0, 40), (30, 4)).fill(BRONZE, line=1.3)


def mill_house(c, x, y, size):
    c.shadow(x, y, 14)
    turret(c, x, y, size / 2, 0.7 * size, RED, PAPER)


def features(c):
    standing = [(y, volcano, x, 110) for x, y in [VOLCANO]] + [(MILL[1], mill_house, MILL[0], 34)]
    standing += [(y, cottage, x, 26) for x, y in VILLAGE] + [(150, pyramid, 836, 48), (132, pyramid, 790, 30)]
    standing += [(y, bind(mountain, "8d8798" if cap else "8a7a6e", cap), x, size) for x, y, size, cap in PEAKS]
    standing += [(y, lambda c, x, y, size: turret(c, x, y, 0.55 * size, size, None, "b9b79c"), x, size)
                 for x, y, size in ((690, 712, 38), (530, 700, 30))]
    taken = [((x, y + size / 5), 0.62 * size + 8) for y, _, x, size in standing]
    taken += [((x, y - 9), 21) for line in (*ROADS, RIVER, BROOK) for x, y in along(line, 10)]
    taken += [((x, y - 8), 40) for x, y in FLAG_FEET] + [((136, 250), 42)]
    taken += [((x + dx, y - 20), 20) for x, y in PLACE_NAMES for dx in (10, 40, 70)]
    taken += [(point, 16) for point in SHORE]
    for x, y in scatter(c, 60, 80, 970, 800, 19, lambda x, y: contains(COAST, x, y)):
        _, _, thickness, things = land_at(x, y)
        if c.random.random() < thickness and all(dist((x, y), centre) > reach for centre, reach in taken):
            draw, size = c.random.choice(things)
            standing.append((y, draw, x, size * c.random.uniform(0.85, 1.15)))
    for y, draw, x, size in sorted(standing, key=lambda thing: -thing[0]):
        draw(c, x, y, size)


SHORE = [(x + 7 * wave(0.37 * index), y + 7 * wave(0.23 * index, 0.3))
         for index, (x, y) in enumerate(along(COAST, 24, closed=True)[:-1])]


@picture("images/ui_mission_bg.png", (WIDTH, HEIGHT), origin=CORNER)
def island(c):
    sea(c)
    ground(c)
    features(c)
    c.flood(radial(WIDTH / 2, HEIGHT / 2, 700, (NIGHT, 0), (NIGHT, 0.1), (NIGHT, 0.55), inner=380))


def trail(c, road):
    with c.at(-road[1][0], -road[1][1]):
        for x, y in along(road, 13):
            if min(dist((x, y), road[0]), dist((x, y), road[2])) > 24:
                c.oval(x, y, 3.6, 3).fill(CREAM, line=1.3)


for number, road in enumerate(ROADS):
    sprite("root_ui_choose_level", f"ui_map_line_{number}", (260, 260), bind(trail, road))


def standard(c, colour):
    """The screen writes the map's number 36 above the centre, and its stars 10 below."""
    c.shadow(0, -14, 30)
    c.line((0, -8), (0, 56)).rod(WOOD, 3.4)
    c.path("M-17 52 L17 52 L17 20 L0 8 L-17 20Z").paint(colour, 1.6, 3)
    c.path("M-13.5 50 L-13.5 22 L0 12.5 L13.5 22 L13.5 50").stroke(GOLD, 1.3)
    c.line((-20, 53), (20, 53)).rod(GOLD, 2.8)
    c.polygon((0, 55), (-3.5, 59), (0, 63.5), (3.5, 59)).paint(GOLD, 1.1)
    c.box(0, -10, 52, 20, 10).fill(DARK_WOOD, line=4.4)
    c.box(0, -10, 52, 20, 10).stroke(GOLD, 1.5)


sprite("root_ui_choose_level", "ui_selectflag", (100, 130), bind(standard, RED))
sprite("root_ui_choose_level", "ui_selectflag_1", (100, 130), bind(standard, "2f62b0"))
sprite("root_ui_choose_level", "mission_tab_bg", (186, 58), plaque)
sprite("root_ui_choose_level", "ui_tab_normal_btn", (66, 66), bind(medallion, BLUE, "broadsword"))
sprite("root_ui_choose_level", "ui_tab_hard_btn", (66, 66), bind(medallion, RED, "crowned-skull"))


def build_flag():
    rig = skeleton("ui", "map_flag")
    rig.part("ring", lambda c: c.oval(0, 0, 40, 18).stroke(HOLY, 3), 0, -11)
    rig.part("shine", bind(rays, 44), 0, 34, alpha=0.5, additive=True)
    rig.part("swords", lambda c: c.icon("crossed-swords", 0, 0, 28), 0, 34)
    rig.part("arrow", lambda c: c.path("M0 0 L13 14 L6 14 L6 25 L-6 25 L-6 14 L-13 14Z").paint(GOLD, 1.8), 0, 71)
    call = rig.animation("animation", 2).bob("arrow", 0, 4, 2).pulse("swords", 0.08, 2)
    call.drift("ring", 0, 0, 1.6, 2).rotate("shine", {0: 0, 2: -60}, LINEAR)


def boat(c):
    c.oval(0, -5, 22, 4).fill(WHITE, 0.4)
    c.line((0, 0), (0, 32)).rod(WOOD, 1.4, 0.8)
    c.path("M2 30 Q20 18 16 6 L2 6Z").paint(CREAM, 1.2)
    c.path("M-2 26 Q-12 16 -14 6 L-2 6Z").paint(RED, 1.2)
    c.path("M-19 4 L20 4 Q14 -6 0 -6 Q-14 -6 -19 4Z").paint(WOOD, 1.3)


def sails(c):
    for angle in range(0, 360, 90):
        with c.at(rotate=angle):
            c.rect(4, 0, 21, 7, 1).fill(CREAM, line=1)
            c.line((0, 0), (22, 0)).stroke(DARK_WOOD, 1.6)


def map_skeleton(name):
    rig = skeleton("ui", name)
    rig.bone("map", -SKELETON_ORIGIN, -SKELETON_ORIGIN)
    return rig


def build_weather():
    rig = map_skeleton("worldmap")
    rig.part("sails", sails, MILL[0], MILL[1] + 26, "map")
    life = rig.animation("animation", 24).spin("sails", -4)
    for index, place in enumerate(((44, 250), (985, 440), (600, 70))):
        part = rig.part(f"boat{index}", boat, *place, "map")
        life.sway(part, 5, 6, index / 3).bob(part, 10, 0, 1, index / 3)
    clouds = ((-10, 770, 34), (860, 780, 40), (900, 640, 26), (0, 110, 30), (480, 800, 24))
    for index, (x, y, size) in enumerate(clouds):
        life.drift(rig.part(f"cloud{index}", bind(cloud, size=size), x, y, "map"), 110, 0, phase=index / 5, alpha=0.85)


def build_eruption():
    """Plays, then rests on its last pose, in which nothing shows."""
    rig = map_skeleton("volcano_worldmap")
    eruption = rig.animation("animation", 3)
    flash = rig.part("flash", soft_dot, *CRATER, "map", scale=4, tint=FIRE, alpha=0, additive=True)
    eruption.fade(flash, {0: 0, 0.25: 1, 2: 0})
    smoke = bind(puff, "574b55", 11)
    for index, reach in enumerate((-14, 20, 2, 34, -26)):
        start = 0.2 * index
        part = rig.part(f"smoke{index}", smoke, *CRATER, "map", alpha=0)
        eruption.move(part, {start: (0, 0), start + 2.2: (reach, 66)}, EASE_OUT)
        eruption.scale(part, {start: 0.6, start + 2.2: 2}).fade(part, {start: 0, start + 0.2: 1, start + 2.2: 0})
        part = rig.part(f"ember{index}", soft_dot, *CRATER, "map", scale=0.4, tint=HOLY, alpha=0)
        eruption.move(part, {start + t / 8: (2.4 * reach * t / 8, 22 * t - 3 * t * t) for t in range(9)}, LINEAR)
        eruption.fade(part, {start: 1, start + 0.7: 1, start + 1: 0})


build_flag()
build_weather()
build_eruption()
