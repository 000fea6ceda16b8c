"""The seven lands, and how a battlefield that lies in one is painted."""
from dataclasses import dataclass

import numpy as np

from kit import *
from kit.scenery import (bush, cactus, column, dead_tree, flower, mottle, palm, pine, pond, reeds, ripple, rock,
                         scatter,
                         tree, tuft, willow)
from maps.battlefield import HEIGHT, ROAD_REACH, SITE_SIZE, heading, nearest
from maps.landmarks import crack, crystal, drift, rubble, toadstool


@dataclass(frozen=True)
class Land:
    """`tall` things grow away from the roads, as thickly as `cover` says; `small` ones anywhere. Both are
    (drawing, height)."""
    name: str
    ground: str
    road: str
    stone: str
    water: str
    cover: float
    tall: tuple
    small: tuple
    paved: bool = False

    @property
    def music(self):
        return f"bgm_battle_{self.name}"


MEADOW = Land("meadow", GRASS, ROAD, STONE, WATER, 0.62,
              ((tree, 58), (bind(tree, "6fa83a"), 52), (tree, 48), (bush, 20)),
              ((tuft, 8), (tuft, 7), (tuft, 9), (flower, 6), (bind(flower, GOLD), 6), (bind(flower, PINK), 6)))
FOREST = Land("forest", "5f9c45", "c9a46c", "9aa08c", "3795b8", 1.1,
              ((pine, 66), (tree, 60), (pine, 54), (bind(tree, "3f7f3c"), 64)),
              ((bind(tuft, PINE), 9), (bind(tuft, PINE), 7), (bind(tuft, PINE), 8), (toadstool, 8), (bush, 11)))
FEN = Land("marsh", "73915f", "b39b6c", "8d9484", "4a8580", 0.6,
           ((willow, 60), (reeds, 26), (dead_tree, 46), (willow, 50), (reeds, 22)),
           ((bind(tuft, "44603c"), 9), (bind(tuft, "44603c"), 8), (reeds, 14), (bind(flower, "c9a6f0"), 6)))
DESERT = Land("desert", SAND, "cf9c5e", "d9b384", "35b3c4", 0.3,
              ((cactus, 34), (bind(rock, BRONZE), 24), (palm, 58), (bind(rock, "d19a5c"), 34)),
              ((bind(drift, "d9b068"), 16), (bind(drift, "d9b068"), 22), (bind(tuft, "a39a4a"), 7),
               (bind(rock, "d9b384"), 5)))
SNOWFIELD = Land("snow", "e3eef8", "b4bccb", "9aa8bd", "7cc4e8", 0.68,
                 ((bind(pine, PINE, True), 64), (bind(pine, PINE, True), 50), (bind(pine, "3c7a6a", True), 56),
                  (bind(rock, STEEL), 20)),
                 ((bind(drift, "b9cfe6"), 18), (bind(drift, "b9cfe6"), 24), (bind(drift, "b9cfe6"), 14),
                  (bind(tuft, "8aa3ad"), 7), (crystal, 9)))
RUINS = Land("ruins", "9fa673", "c4bca6", BONE, "4c9aa6", 0.5,
             ((bind(tree, "c9923a"), 56), (column, 44), (bind(tree, "b8652f"), 52), (rubble, 18),
              (bind(bush, "8a9440"), 18)),
             ((bind(tuft, "6f7a3c"), 8), (bind(tuft, "6f7a3c"), 9), (bind(tuft, "b08a3a"), 7), (rubble, 7)), paved=True)
VOLCANO = Land("volcano", "5e4a4e", "9a8076", "7a6a70", FIRE, 0.38,
               ((bind(dead_tree, "33262a"), 48), (bind(rock, ASH), 28), (bind(rock, "6e5658"), 20),
                (bind(crystal, ORANGE), 22)),
               ((crack, 20), (bind(rock, ASH), 6), (bind(drift, "483639"), 18), (bind(drift, "483639"), 14)),
               paved=True)


def paint(c, field):
    land = field.land
    c.flood(land.ground)
    mottle(c, land.ground, 0, 0, field.width, HEIGHT, 240, 70)
    _paint_water(c, field)
    _paint_roads(c, field)
    _paint_bridges(c, field)
    for route in field.routes:
        for x, y in route.wormholes:
            _wormhole(c, x, y, land)
    for draw, x, y, size in sorted(_things(c, field), key=lambda thing: -thing[2]):
        draw(c, x, y, size)
    with c.at(field.width / 2, HEIGHT / 2, (field.width / HEIGHT, 1)):
        c.flood(radial(0, 0, 440, (NIGHT, 0), (NIGHT, 0.3), inner=240))


def _paint_water(c, field):
    water, bank = field.land.water, light(field.land.ground, -0.3)
    if water == FIRE:
        with c.blurred(16, 0.55):
            for river in field.rivers:
                c.line(*river).stroke(FIRE, 70)
            for x, y, rx, ry in field.ponds:
                c.oval(x, y, rx + 16, ry + 16).fill(FIRE)
    for colour, width in ((bank, 44), (mix(INK, water, 0.3), 35), (light(water, -0.18), 32.5), (water, 24),
                          (light(water, 0.16), 10)):
        for river in field.rivers:
            c.line(*river).stroke(colour, width)
    for river in field.rivers:
        for x, y in river[::4]:
            ripple(c, x + c.random.uniform(-7, 7), y + c.random.uniform(-7, 7), 10)
    for place in field.ponds:
        pond(c, *place, water, bank)


def _paint_roads(c, field):
    land = field.land
    legs = [leg for route in field.routes for leg in route.legs]
    for trail in field.trails:
        for x, y in trail[::2]:
            c.oval(x + c.random.uniform(-3, 3), y + c.random.uniform(-3, 3), 7, 4.5).paint(land.stone, 0.7)

    def lay(reach, colour, alpha=1.0):
        """The same ragged edge at every reach, so that the bands stay parallel."""
        for leg in legs:
            for x, y in along(leg, 7):
                c.oval(x, y, reach + 1.3 * wave(x / 47 + y / 61) + 0.9 * wave(x / 19 - y / 23))
        c.fill(colour, alpha)

    lay(ROAD_REACH + 5, light(land.ground, -0.25), 0.55)
    lay(ROAD_REACH + 1, mix(light(land.road, -0.5), INK, 0.2))
    lay(ROAD_REACH - 0.4, light(land.road, -0.13))
    lay(ROAD_REACH - 5, land.road)
    with c.blurred(5, 0.5):
        lay(9, light(land.road, 0.28))

    spots = scatter(c, 0, 0, field.width, HEIGHT, 15)
    for (x, y), gap in zip(spots, nearest(spots, [point for leg in legs for point in along(leg, 5)])):
        chance = c.random.random()
        if land.paved and gap < ROAD_REACH - 7 and chance < 0.6:
            c.box(x, y, c.random.uniform(9, 13), c.random.uniform(6, 8), 2.5)
            c.fill(light(land.road, c.random.uniform(-0.14, 0.25)), line=0.6, ink=light(land.road, -0.3))
        elif gap < ROAD_REACH - 4 and chance < 0.22:
            c.oval(x, y, c.random.uniform(1.2, 3), c.random.uniform(0.9, 1.6)).fill(light(land.road, -0.3), 0.6)
        elif abs(gap - ROAD_REACH - 1) < 2.5 and chance < 0.45:
            c.oval(x, y, c.random.uniform(2.4, 4.4), c.random.uniform(1.8, 2.8)).paint(land.stone, 0.7)


def _paint_bridges(c, field):
    colour = field.land.stone if field.land.paved else mix(WOOD, ROAD, 0.35)
    built = []
    for leg in (along(leg, 3) for route in field.routes for leg in route.legs):
        for river in field.rivers:
            gaps = nearest(leg, river)
            index = int(gaps.argmin())
            if gaps[index] > 6 or nearest(leg[index], built)[0] < 40:
                continue
            built.append(leg[index])
            with c.at(*leg[index], rotate=heading(leg[index - 6], leg[index + 6])):
                c.box(0, 0, 70, 2 * ROAD_REACH + 12, 4).fill(INK, 0.3)
                for across in range(-28, 29, 8):
                    c.box(across, 0, 8, 2 * ROAD_REACH + c.random.uniform(2, 6), 1.5)
                    c.fill(light(colour, c.random.uniform(-0.12, 0.15)), line=0.8, ink=light(colour, -0.55))
                for side in (-ROAD_REACH - 1, ROAD_REACH + 1):
                    c.line((-32, side), (32, side)).rod(light(colour, -0.15), 3, 1.1)
                    for across in (-32, 0, 32):
                        c.oval(across, side, 3.6).paint(colour, 1.1)


def _wormhole(c, x, y, land):
    c.glow(x, y, 58, VIOLET, 0.6, 0.75)
    c.oval(x, y, 33, 26).fill(radial(x, y, 33, NIGHT, SHADOW, VIOLET), line=1.4)
    for start in range(0, 360, 90):
        c.curve(*((x + dx, y + dy) for dx, dy in (polar(start + 45 * step, 5 * step, 3.8 * step)
                                                  for step in range(1, 7))))
        c.stroke(light(VIOLET, 0.55), 1.5, 0.8)
    for dx, dy in sorted(around(12, 35, 28), key=lambda point: -point[1]):
        c.oval(x + dx, y + dy, 5, 3.8).paint(land.stone, 1)


def _things(c, field):
    """All that stands on the map, as (drawing, x, y, size). Nothing tall hides a road or a build site."""
    land = field.land
    ways = [*field.road, *sum(field.trails, [])]
    things = [(mark.draw, mark.x, mark.y, mark.size) for mark in field.landmarks]

    spots = np.array(scatter(c, 0, 0, field.width, HEIGHT, 30))
    clear = ((nearest(spots, ways) > ROAD_REACH + 12) & (nearest(spots, field.sites, SITE_SIZE) > 1.3)
             & ~field.is_taken(spots, 5))
    for x, y in spots[clear].tolist():
        if c.random.random() < 0.55:
            draw, size = c.random.choice(land.small)
            things.append((draw, x, y, size * c.random.uniform(0.8, 1.2)))

    spots = np.array(scatter(c, -10, -40, field.width + 10, HEIGHT, 33))
    crowns = spots + (0, 34)
    gaps = np.minimum(nearest(spots, ways), nearest(crowns, ways))
    clear = ((gaps > 58) & (nearest(spots + (0, 10), field.sites, (62, 66)) > 1) & ~field.is_taken(spots, 12)
             & ~field.is_taken(crowns, 4))
    phase = c.random.random()
    for (x, y), gap in zip(spots[clear].tolist(), gaps[clear]):
        grove = 0.5 + 0.5 * wave(x / 330, phase) * wave(y / 250, 3 * phase)
        if c.random.random() < land.cover * lerp(0.25, 1.5, ramp(gap, 58, 130)) * lerp(0.3, 1.3, grove):
            draw, size = c.random.choice(land.tall)
            things.append((draw, x, y, size * c.random.uniform(0.85, 1.12)))
    return things


def build_site(c, land):
    c.oval(0, -1, 37, 22).fill(INK, 0.16)
    earth = mix(land.road, WOOD, 0.35)
    c.oval(0, 0, 32, 17.5).fill(radial(-6, 4, 36, light(earth, 0.15), light(earth, -0.2)), line=1)
    c.oval(0, 0, 21, 11).stroke(light(earth, -0.35), 1, 0.6, dash=(3, 4))
    for x, y in sorted(around(16, 32, 17.5, 8), key=lambda point: -point[1]):
        c.oval(x, y, c.random.uniform(4.2, 5.4), c.random.uniform(3, 3.8)).paint(land.stone, 0.9)


def site_board(c):
    """The notice that marks a free site."""
    c.shadow(0, -1, 8)
    c.box(0, 8, 3.6, 20, 1).paint(WOOD, 1)
    c.box(0, 19, 22, 16, 3).paint(mix(WOOD, PAPER, 0.55), 1.2)
    c.icon("claw-hammer", 0, 19, 12, DARK_WOOD, outline=False)


def timber_stack(c):
    for x, y in ((-16, -4), (-8, -5), (-12, 2)):
        c.limb(x, y, 3.6, x + 24, y + 5, 3.6).paint(WOOD, 1)
        c.oval(x, y, 3.4).fill(ROAD, line=0.9)


def exit_sign(c):
    """Painted on the road, pointing right."""
    for x, alpha in ((-15, 0.55), (-2, 0.8), (11, 1)):
        with c.layer(alpha):
            c.polygon((x - 5, 15), (x + 3, 15), (x + 12, 0), (x + 3, -15), (x - 5, -15), (x + 4, 0)).paint(BLUE, 1.2, 2)


def register(field):
    data_file(field.path, field.xml())
    picture(field.image, (field.width, HEIGHT), bind(paint, field), origin=CORNER)
    return field
