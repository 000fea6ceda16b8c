"""What a level file holds, and how a cast of enemies and a purse of bounty become its waves."""
import random
from dataclasses import dataclass, field
from xml.etree.ElementTree import Element, SubElement, tostring

import numpy as np

from kit import data_file, lerp, table
from maps.battlefield import Battlefield, distances, point_text

BOUNTY = {enemy.get("name"): int(enemy.get("wood", 0)) for enemy in table("data/enemies.xml")}

LARGEST_SQUAD = 21
RAID_SHARE, RAID_SECONDS, LARGEST_RAID_SQUAD = 0.9, 16, 48
FODDER_BOUNTY = 5
LAST_WAVE_WEIGHT = 4
PAUSE_MS, COUNTDOWN_MS = 7000, 12000


@dataclass(frozen=True)
class Entry:
    """One enemy of a wave. `health` multiplies the wave's own factor."""
    name: str
    seconds: float
    road: int
    health: float = 1
    properties: dict = None


@dataclass(frozen=True)
class Guest:
    """An enemy that joins a wave, by default the last, outside its bounty: a boss, or a prize."""
    name: str
    wave: int = -1
    health: float = 1
    properties: dict = None


@dataclass(frozen=True)
class Raid:
    """A wave given to kinds of their own, which come all at once, each `health` times as tough as the wave's factor."""
    kinds: tuple
    health: float = 1


def curve(number, points):
    """The value at a level's number, on straight lines between {number: value}."""
    return float(np.interp(number, list(points), list(points.values())))


def compose_waves(seed, battlefield, routes, cast, count, bounty, guests=(), raids=None):
    """Waves that grow in weight and between them pay about `bounty`.

    The first of the cast is the level's theme. It comes nearly alone as soon as a wave can afford it, and then in
    every other one; the others take turns. The routes open one by one. `raids` gives some waves, counted from the
    end, to a `Raid` of kinds of their own: {-2: Raid(kinds)}.
    """
    chance = random.Random(seed)
    weights = [lerp(1, LAST_WAVE_WEIGHT, index / (count - 1)) for index in range(count)]
    uses = dict.fromkeys(cast, 0)
    waves = []
    for index, weight in enumerate(weights):
        purse = bounty * weight / sum(weights)
        if raid := (raids or {}).get(index - count):
            squads, seconds = _share(RAID_SHARE * purse, raid.kinds, LARGEST_RAID_SQUAD), RAID_SECONDS
            health = raid.health
        else:
            squads = _share(purse, _pick_kinds(chance, uses, purse, index, count), LARGEST_SQUAD)
            seconds, health = lerp(13, 27, index / (count - 1)), 1
        open_routes = routes[:1 + index // 2]
        wave = []
        for order, (name, size) in enumerate(squads):
            if name in uses:
                uses[name] += 1
            roads = battlefield.roads_of(open_routes[(index + order) % len(open_routes)])
            wave += _march(chance, name, size, roads, start=2.5 * order, seconds=seconds - 2.5 * order, health=health)
        for order, guest in enumerate(guest for guest in guests if guest.wave % count == index):
            road = battlefield.roads_of(routes[order % len(routes)])[1]
            wave.append(Entry(guest.name, 6 + 9 * order, road, guest.health, guest.properties))
        waves.append(sorted(wave, key=lambda entry: entry.seconds))
    if unused := [name for name, times in uses.items() if not times]:
        raise ValueError(f"no wave of {seed} has room for {', '.join(unused)}")
    return waves


def _pick_kinds(chance, uses, purse, index, count):
    theme = next(iter(uses))
    affordable = [name for name in uses if BOUNTY[name] <= 0.5 * purse] or [min(uses, key=BOUNTY.get)]
    others = sorted((name for name in affordable if name != theme), key=lambda name: uses[name] + chance.random())
    variety = 1 + (index > 0) + (index >= count // 2) + (purse > 400)
    if theme in affordable and index > 0 and not uses[theme]:
        return [theme, *others[:purse > 120]]
    if theme in affordable and index > 0 and (count - index) % 2:
        return [theme, *others[:variety - 1]]
    return others[:variety] or affordable


def _share(purse, kinds, largest):
    """(kind, number) for each, heaviest first. What a swarm is too large to take goes to the heavier kinds."""
    squads = []
    for name in sorted(kinds, key=BOUNTY.get):
        size = min(largest, max(1, round(purse / (len(kinds) - len(squads)) / BOUNTY[name])))
        purse -= size * BOUNTY[name]
        squads.insert(0, (name, size))
    return squads


def _march(chance, name, size, roads, start, seconds, health=1):
    """Fodder comes in packs across the road, the rest one by one."""
    pack = len(roads) if BOUNTY[name] <= FODDER_BOUNTY and size > 8 else 1
    gap = min(7, seconds / -(-size // pack))
    first_lane = chance.randrange(len(roads))
    return [Entry(name, start + index // pack * gap + chance.uniform(0, 0.7), roads[(first_lane + index) % len(roads)],
                  health) for index in range(size)]


@dataclass
class Level:
    """`health` and `damage` multiply the enemies' in the last wave; the first has `opening` times that health.

    `towers` is {site: kind}. `limits` is {kind: attributes of its limit}, and `forbidden` names spells and "prop".
    Without `lives` the player's talent decides them.
    """
    name: str
    path: str
    battlefield: Battlefield
    stage: int
    wood: int
    waves: list = ()
    health: float = 1
    damage: float = 1
    opening: float = 1
    heroes: list = None
    towers: dict = field(default_factory=dict)
    limits: dict = field(default_factory=dict)
    forbidden: tuple = ()
    hard: bool = False
    lives: int = None
    extras: list = field(default_factory=list)

    def register(self):
        data_file(self.path, self.xml())
        return self

    def xml(self):
        root = Element("level")
        for tag, text in (("name", self.name), ("map", self.battlefield.path), ("bgm", self.battlefield.land.music),
                          ("initialWood", self.wood), ("tower_loc_index", self.stage), ("totalLife", self.lives)):
            if text is not None:
                SubElement(root, tag).text = str(text)
        preset = SubElement(root, "preset")
        heroes = SubElement(preset, "heroes")
        for attributes in hero_posts(self.battlefield) if self.heroes is None else self.heroes:
            SubElement(heroes, "h", attributes)
        self._add_towers(SubElement(preset, "towers"))
        self._add_limits(SubElement(root, "limit"))
        self._add_waves(SubElement(root, "waves"))
        root.extend(self.extras)
        return tostring(root, "unicode")

    def _add_towers(self, parent):
        for site, kind in self.towers.items():
            has_twin = kind in ("shooter_base", "neutralBarracks", "barbarianTriple", "church")
            tower = SubElement(parent, "t", name=kind + "_hard" * (self.hard and has_twin), portalIndex=str(site))
            if kind == "neutralBarracks":
                road = self.battlefield.road
                x, y = road[distances(self.battlefield.site_sets[self.stage][site], road).argmin()]
                posts = " ".join(point_text(post) for post in ((x - 12, y + 6), (x + 12, y - 6)))
                SubElement(tower, "ext_property", army="lv2Warrior", maxNum="2", pos=posts)
            elif kind == "volcano":
                tower.set("portalVisible", "false")

    def _add_limits(self, parent):
        towers, switches = SubElement(parent, "tower_level_limit"), SubElement(parent, "skill_and_prop_limit")
        for kind, attributes in self.limits.items():
            SubElement(towers, kind, attributes)
        for name in self.forbidden:
            SubElement(switches, name, enabled="false")

    def _add_waves(self, parent):
        for index, entries in enumerate(self.waves):
            # The first wave waits to be called.
            wave = SubElement(parent, "wave", delay=str(PAUSE_MS if index else 0),
                              tipDur=str(COUNTDOWN_MS if index else -1))
            health = self.health * lerp(self.opening, 1, index / max(1, len(self.waves) - 1))
            for entry in entries:
                enemy = SubElement(wave, "e", n=entry.name, wd=str(round(1000 * entry.seconds)), r=str(entry.road),
                                   hp_f=f"{health * entry.health:.2f}", dm_f=f"{self.damage:.2f}")
                if entry.properties:
                    SubElement(enemy, "ext_property", entry.properties)


def hero_posts(battlefield, shares=(0.72, 0.76, 0.8)):
    """Places for the player's heroes, by default on the last stretch of the first route."""
    return [{"name": "userSelectedHero", "pos": point_text(battlefield.routes[0].at(share))} for share in shares]


def element(tag, *children, **attributes):
    made = Element(tag, {name: str(value) for name, value in attributes.items()})
    made.extend(children)
    return made


def eruptions(seed, damage, fury_wave):
    """The volcano, which drops fire on friend and foe, and more of it from the given wave on."""
    properties = element("property", baseAttack=damage, damagePerSecondPT=10, burnDuration=3, baseAttackInterval=40,
                         baseAttackIntervalVar=6, maxNum=7, waveToFury=fury_wave, seed=seed)
    return element("preset", element("buffers", element("b", properties, name="Volcano")))
