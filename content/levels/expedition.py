"""The fifteen expeditions: each map once more, with a mission and a handicap. texts/us/maps.xml tells both."""
from levels.level import BOUNTY, Level, Raid, compose_waves, curve, element, hero_posts
from levels.roster import *
from maps.battlefield import point_text
from maps.campaign import MAPS

HUNT, HOARD, ESCORT, HOLD = "killer", "woodCollect", "protectSurvivors", "defense"
HUNTED_SHARE, HOARDED_SHARE = 0.9, 0.3

# For each: the mission, what may not be used, the enemies' health, and the cast. A hunt is for the first of the cast.
EXPEDITIONS = (
    (HOLD, ("cannon",), 4.90, BAT, GRUNT, RAIDER, HOUND, MOTH),
    (HUNT, ("freeze",), 5.60, HOUND, GRUNT, RAIDER, BAT, IRONBACK),
    (HOARD, ("magicTower",), 4.40, OGRE, SNEAK, RAIDER, BOWMAN, BAT),
    (ESCORT, ("barracks",), 5.40, ADDER, GRUNT, HOUND, WILLOW, QUACK),
    (HOLD, ("fire_rain",), 2.70, KING, BONES, MOTH, IRONBACK, OGRE),
    (HUNT, ("bunker",), 1.35, SHRIKE, BAT, BONES, RAIDER, KING),
    (HOARD, ("call_soldiers", "freeze"), 3.55, STALKER, SNEAK, ADDER, SIREN, OGRE),
    (ESCORT, ("cannon",), 1.75, TICK_MOTHER, TICK, WURMLING, GOLEM, MOTH),
    (HOLD, ("magicTower",), 2.80, TROLL, HOUND, RAY, IRONBACK, BOWMAN),
    (HUNT, ("barracks", "call_soldiers"), 3.25, SHAMAN, HOUND, TROLL, SHRIKE, RAIDER),
    (HOARD, ("fire_rain",), 2.20, GOLEM, BONES, HAG, STALKER, QUACK),
    (ESCORT, ("bunker",), 2.90, SIREN, BONES, KING, OGRE, ADDER),
    (HUNT, ("cannon", "freeze"), 2.90, STALKER, CINDER, PYRE, CHIEF, BAT),
    (HOARD, ("barracks",), 3.35, PYRE, CINDER, MOTH, IRONBACK, WILLOW),
    (HOLD, ("fire_rain", "freeze", "call_soldiers"), 2.50, CHIEF, CINDER, PYRE, GOLEM, SHRIKE, HAG),
)
SPELLS = ("fire_rain", "freeze", "call_soldiers")
# The first expedition closes with a flock, which its heroes alone cannot hold.
EXPEDITION_RAIDS = {1: {-2: Raid((BAT, MOTH))}}
# Where the heroes wait, as shares of the first route, if not spread over its last stretch. Shrike riders would stop
# for one hero out of the Priest's reach at another post and stand off for good, so in the hunts that they fly the
# heroes stand together, a step apart. On map 6, where every road crosses the ford, they wait where the first road
# comes up out of the mire, and meet only the riders of that road.
POSTS = {6: (0.4, 0.41, 0.405), 10: (0.72, 0.73, 0.725)}


def make_expedition(number, mission, barred, health, *cast):
    battlefield, name = MAPS[number], f"Expedition {number}"
    routes = tuple(range(len(battlefield.routes)))
    waves = compose_waves(name, battlefield, routes, cast, 8 + number // 3, curve(number, {1: 1800, 15: 4600}),
                          raids=EXPEDITION_RAIDS.get(number))
    level = Level(name, f"data/levels_mission/level{number}.xml", battlefield, 2, 550 + 30 * number, waves, health,
                  curve(number, {1: 1, 15: 1.6}), opening=0.65,
                  limits={kind: {"maxLevel": "0"} for kind in barred if kind not in SPELLS},
                  forbidden=tuple(spell for spell in barred if spell in SPELLS))
    if number in POSTS:
        level.heroes = hero_posts(battlefield, POSTS[number])
    enemies = [entry.name for wave in waves for entry in wave]
    goal = {}
    if mission == HUNT:
        goal = {"target": cast[0], "count": int(HUNTED_SHARE * enemies.count(cast[0]))}
    elif mission == HOARD:
        goal = {"count": int(round(HOARDED_SHARE * sum(map(BOUNTY.get, enemies)), -2))}
    elif mission == ESCORT:
        x, y = battlefield.routes[0].points[-2]
        huddle = ((x - 36, y + 40), (x - 18, y + 46), (x, y + 40))
        level.heroes = hero_posts(battlefield) + [
            {"name": "Villager", "isSurvivors": "true", "pos": point_text(place)} for place in huddle]
    level.extras.append(element("mission", element(mission, **goal)))
    return level


LEVELS = {90 + number: make_expedition(number, *plan).register() for number, plan in enumerate(EXPEDITIONS, 1)}
