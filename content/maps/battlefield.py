"""The plan of a map. Its roads, terrain, build sites, flags and signs all follow from a few lines through points."""
import copy
import json
import math
from dataclasses import dataclass
from typing import Callable
from xml.etree.ElementTree import Element, SubElement, tostring

import numpy as np

from kit import along

HEIGHT, CELL = 576, 8
ROAD_REACH = 25
POINT_SPACING = 16
WORMHOLE_SECONDS = 2
SITE_SIZE = (34, 19)
# How far a tower on a build site reaches: the archers' first.
SITE_REACH = 145

# Stands between two points of a route: walkers vanish at the first and come out at the second.
WORMHOLE = None

# What the boards and buttons of a battle cover, as (left, bottom, right, top).
PORTRAITS = (0, 315, 125, 576)
UNDER_CONTROLS = (PORTRAITS, (0, 455, 420, 576), (790, 455, 960, 576), (0, 0, 300, 115),
                  (520, 0, 960, 125), (865, 0, 960, 576))


@dataclass(frozen=True)
class Landmark:
    """Something that `draw(c, x, y, size)` stands on the map. Nothing else comes within `room` of it."""
    draw: Callable
    x: float
    y: float
    size: float
    room: float


def distances(points, others, scale=(1, 1)):
    """From each point to each of the others, with the axes measured in units of `scale`."""
    points, others = (np.asarray(each, np.float32).reshape(-1, 2) / np.float32(scale) for each in (points, others))
    return np.hypot(points[:, :1] - others[:, 0], points[:, 1:] - others[:, 1])


def nearest(points, others, scale=(1, 1)):
    return distances(points, others, scale).min(axis=1, initial=np.inf)


def heading(start, end):
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def point_text(point):
    return f"{{{point[0]:.0f},{point[1]:.0f}}}"


def _beside(line, offset):
    tangents = np.gradient(np.array(line), axis=0)
    normals = tangents[:, ::-1] * (-1, 1) / np.hypot(*tangents.T)[:, None]
    return (line + offset * normals).tolist()


class Route:
    """A way across the field through the given points. Its sign stands on the last but one, and its flag on the second,
    or as far beyond as it takes to clear the heroes' portraits."""

    def __init__(self, *points):
        self.points = points
        cuts = [-1, *(index for index, point in enumerate(points) if point is WORMHOLE), len(points)]
        stretches = [points[start + 1:end] for start, end in zip(cuts, cuts[1:])]
        self.legs = [[*along(stretch, POINT_SPACING)[:-1], stretch[-1]] for stretch in stretches]
        self.line = [point for leg in self.legs for point in leg]
        self.wormholes = [end for before, after in zip(self.legs, self.legs[1:]) for end in (before[-1], after[0])]
        self.flag = points[1]
        if self.flag[0] < PORTRAITS[2] and self.flag[1] > PORTRAITS[1]:
            self.flag = next(point for point in self.line if point[0] > PORTRAITS[2])

    def at(self, share):
        """The point that lies this share of the way along."""
        return self.line[round(share * (len(self.line) - 1))]


class Battlefield:
    """`sites` is the number of build sites in each of its stages. `pins` fixes some: {stage: {index: point}}.
    `lookouts` are points of the roads that a build site of every stage must reach, such as where a shooting enemy
    stops for the heroes at their posts; a stage whose sites do not gets the free place nearest to it, last.

    A route is walked in three lanes, which are the game's roads: route r has the roads 3r to 3r + 2. `trails` are
    footpaths for the player's side, `ponds` are (x, y, rx, ry), and a river is bridged wherever a road crosses it.
    """
    lanes = (-12, 0, 12)

    def __init__(self, name, land, routes, sites, *, pins=None, lookouts=(), landmarks=(), ponds=(), rivers=(),
                 trails=(), width=960):
        self.name, self.land, self.width = name, land, width
        self.path, self.image = f"data/maps/map{name}.xml", f"images/maps/map_level_{name}.png"
        self.routes = [Route(*points) for points in routes]
        self.landmarks, self.ponds = landmarks, ponds
        self.rivers = [along(points, 8) for points in rivers]
        self.trails = [along(points, 8) for points in trails]
        self.road = [point for route in self.routes for point in route.line]
        pins = pins or {}
        pool = self._find_sites([point for stage in pins.values() for point in stage.values()], max(sites) + 1)
        self.site_sets = [self._arrange(pool, pins.get(stage, {}), count) for stage, count in enumerate(sites)]
        for stage_sites in self.site_sets:
            self._look_out(stage_sites, lookouts)
        self.sites = sorted({site for sites in self.site_sets for site in sites})

    def with_flag(self, name, flag):
        """The same map in a file of its own, with the first route's flag elsewhere."""
        twin = copy.deepcopy(self)
        twin.path, twin.routes[0].flag = f"data/maps/map{name}.xml", flag
        return twin

    def roads_of(self, route):
        return list(range(len(self.lanes) * route, len(self.lanes) * (route + 1)))

    def road_groups(self):
        """What generated waves choose among."""
        return [self.roads_of(route) for route in range(len(self.routes))]

    def is_taken(self, points, margin=0):
        """For each point, whether water or a landmark lies within the margin."""
        taken = nearest(points, [point for river in self.rivers for point in river]) < 18 + margin
        for x, y, rx, ry in self.ponds:
            taken |= nearest(points, (x, y), (rx + margin, ry + margin)) < 1
        for mark in self.landmarks:
            taken |= nearest(points, (mark.x, mark.y + 0.2 * mark.size),
                             (mark.room + margin, 0.75 * mark.room + margin)) < 1
        return taken

    def _places(self):
        """Where a build site may stand: beside a road, clear of water, landmarks, trails and the controls."""
        places = np.mgrid[70:self.width - 50:8, 60:HEIGHT - 70:8].reshape(2, -1).T
        # A tower rises over what lies behind it, so it keeps further from a road to its north.
        gap = nearest(places + (0, 7), self.road, (ROAD_REACH + SITE_SIZE[0] + 6, ROAD_REACH + SITE_SIZE[1] + 13))
        places = places[(gap > 1) & (gap < 1.2)]
        free = ~self.is_taken(places, 30) & (nearest(places, sum(self.trails, [])) > 42)
        for left, bottom, right, top in UNDER_CONTROLS:
            free &= ~((places >= (left, bottom)) & (places <= (right, top))).all(axis=1)
        return places[free]

    def _look_out(self, sites, lookouts):
        reach = (SITE_REACH, 0.7 * SITE_REACH)
        for point in lookouts:
            if nearest(point, sites, reach)[0] < 1:
                continue
            places = self._places()
            places = places[(nearest(places, sites) > 40) & (distances(places, point, reach)[:, 0] < 1)]
            if not len(places):
                raise ValueError(f"map {self.name} has no room for a build site that reaches {point}")
            sites.append(tuple(places[distances(places, point).argmin()].tolist()))

    def _find_sites(self, pinned, count):
        """Roadside places, best first: each overlooks the most road that those before it do not."""
        places = self._places()

        in_field = [(x, y) for x, y in self.road if 40 < x < self.width - 40 and 40 < y < HEIGHT - 40]
        sees = distances(places, in_field, (140, 98)) < 1
        sites = list(dict.fromkeys(pinned))
        while len(sites) < count:
            watchers = (distances(sites, in_field, (140, 98)) < 1).sum(axis=0)
            worth = (sees * 0.6 ** watchers).sum(axis=1) * (nearest(places, sites, (84, 72)) > 1)
            if not worth.any():
                raise ValueError(f"map {self.name} has room for only {len(sites)} build sites")
            sites.append(tuple(places[worth.round(6).argmax()].tolist()))
        return sites

    @staticmethod
    def _arrange(pool, pins, count):
        sites = []
        for site in pool:
            if nearest(site, [*pins.values(), *sites])[0] > 40:
                sites.append(site)
        for index, site in sorted(pins.items()):
            sites.insert(index, site)
        return sites[:count]

    def terrain(self):
        """Units stop on the roads and their verges, and may cut across the open ground beside them."""
        cells = np.mgrid[CELL / 2:HEIGHT:CELL, CELL / 2:self.width:CELL].reshape(2, -1).T[:, ::-1]
        to_road, dry = nearest(cells, self.road), ~self.is_taken(cells)
        passable = (to_road < 56) | (nearest(cells, self.sites) < 52) | (nearest(cells, sum(self.trails, [])) < 16)
        open_ground = (to_road < ROAD_REACH) | (dry & (to_road < ROAD_REACH + 9))
        return "".join(np.where(open_ground, "0", np.where(passable & dry, "1", "3")))

    def spread(self, count):
        """Points of the roads within the field, as far from each other as may be."""
        points = np.array([(x, y) for x, y in self.road if 90 < x < self.width - 90 and 90 < y < HEIGHT - 70])
        chosen = [points[len(points) // 2]]
        while len(chosen) < count:
            chosen.append(points[nearest(points, chosen).argmax()])
        return chosen

    def xml(self):
        root = Element("map")
        SubElement(root, "image").text = self.image
        SubElement(root, "portalType").text = self.land.name
        SubElement(root, "terrain").text = self.terrain()
        self._add_roads(SubElement(root, "roads"))
        site_sets = SubElement(root, "tower_locations")
        for sites in self.site_sets:
            _add_points(SubElement(site_sets, "tower_location"), sites)
        _add_points(SubElement(root, "fire_rain_locations"), self.spread(14))
        _add_points(SubElement(root, "call_solider_locations"), self.spread(6))
        self._add_markers(SubElement(root, "wave_tips"), [(route.flag, route.points[0]) for route in self.routes])
        self._add_markers(SubElement(root, "road_signs"), [route.points[-2:] for route in self.routes])
        SubElement(root, "roadMode", roads=json.dumps(self.road_groups()))
        return tostring(root, "unicode")

    def _add_roads(self, parent):
        for route in self.routes:
            for offset in self.lanes:
                road = SubElement(parent, "road", center=str(offset == 0).lower())
                for index, leg in enumerate(route.legs):
                    if index:
                        SubElement(road, "wormhole", duration=str(WORMHOLE_SECONDS))
                    _add_points(road, _beside(leg, offset))

    def _add_markers(self, parent, arrows):
        """An arrow for each route, as (place, what it points at). Routes that share the place share the marker."""
        markers = {}
        for index, (place, target) in enumerate(arrows):
            clockwise = -round(heading(place, target))
            markers.setdefault(place, (clockwise, []))[1].extend(self.roads_of(index))
        for point, (turn, roads) in markers.items():
            SubElement(parent, "i", p=point_text(point), a=str(turn), roadIndexs=json.dumps(roads).replace(" ", ""))


def _add_points(parent, points):
    for point in points:
        SubElement(parent, "p").text = point_text(point)
