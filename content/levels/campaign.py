"""The 45 levels of the campaign, each with its hard twin. docs/campaign.md says how they are balanced."""
from dataclasses import replace

from levels.level import Guest, Level, Raid, compose_waves, curve, eruptions, hero_posts
from levels.roster import *
from maps.campaign import FIRST_BATTLE, MAPS

# For each level: the routes in the order that they open, the number of waves, and the cast with its theme first.
PLANS = {
    1: ((0,), 6, GRUNT),
    2: ((0,), 6, SNEAK, GRUNT),
    3: ((0,), 7, RAIDER, GRUNT, SNEAK),
    4: ((0,), 7, HOUND, GRUNT, RAIDER, SNEAK),
    5: ((1, 0), 8, BAT, GRUNT, RAIDER, HOUND),
    6: ((0, 1), 8, RAIDER, GRUNT, SNEAK, HOUND, BAT),
    7: ((0,), 8, IRONBACK, GRUNT, RAIDER, HOUND),
    8: ((1, 0), 9, QUACK, BOWMAN, SNEAK, RAIDER, IRONBACK),
    9: ((0, 1), 9, OGRE, GRUNT, BOWMAN, BAT, IRONBACK),
    10: ((0, 1), 9, ADDER, SNEAK, HOUND, RAIDER, BAT),
    11: ((1, 0), 10, WILLOW, GRUNT, RAIDER, BOWMAN, QUACK),
    12: ((0, 1), 10, IRONBACK, SNEAK, ADDER, OGRE, BOWMAN, HOUND),
    13: ((0,), 10, MOTH, BAT, RAIDER, ADDER, WILLOW, GRUNT),
    14: ((0, 1), 10, BONES, IRONBACK, BOWMAN, OGRE, QUACK, MOTH),
    15: ((0, 1), 11, KING, BONES, ADDER, BAT, RAIDER, WILLOW),
    16: ((1, 0), 11, CART, GRUNT, IRONBACK, BOWMAN, HOUND, OGRE),
    17: ((0, 1), 11, SHRIKE, BAT, MOTH, RAIDER, ADDER, BONES),
    18: ((1, 0), 11, KING, BONES, IRONBACK, QUACK, SHRIKE, CART),
    19: ((0,), 11, STALKER, SNEAK, HOUND, ADDER, OGRE, BOWMAN),
    20: ((0, 1), 11, SIREN, RAIDER, STALKER, MOTH, IRONBACK, GRUNT),
    21: ((0, 1), 12, CHIEF, RAIDER, HOUND, BOWMAN, SHRIKE, CART, QUACK),
    22: ((0, 1), 12, GOLEM, SNEAK, ADDER, IRONBACK, BAT, SIREN),
    23: ((1, 0), 12, TICK_MOTHER, TICK, STALKER, MOTH, OGRE, BOWMAN),
    24: ((0, 1), 12, WURMLING, TICK, ADDER, TICK_MOTHER, GOLEM, SHRIKE),
    25: ((0,), 12, RAY, HOUND, RAIDER, IRONBACK, SHRIKE, WILLOW),
    26: ((0, 1), 12, TROLL, HOUND, BOWMAN, STALKER, BAT, CART),
    27: ((0, 1), 12, OGRE, BONES, TROLL, RAY, QUACK, KING, ADDER),
    28: ((0, 1), 12, SHAMAN, HOUND, IRONBACK, TROLL, MOTH, RAIDER),
    29: ((1, 0), 13, SHRIKE, BAT, RAY, SHAMAN, GOLEM, STALKER, SNEAK),
    30: ((0, 1), 13, CHIEF, HOUND, RAIDER, TROLL, SHAMAN, BOWMAN, CART),
    31: ((0, 1), 13, HAG, BONES, IRONBACK, SIREN, OGRE, MOTH),
    32: ((1, 2, 0), 13, KING, BONES, STALKER, RAY, WILLOW, SHAMAN, ADDER),
    33: ((0, 1, 2), 13, GOLEM, GRUNT, HAG, QUACK, SHRIKE, CART, RAIDER),
    34: ((1, 0), 13, SIREN, WURMLING, STALKER, TROLL, BAT, HAG, IRONBACK),
    35: ((0, 1), 13, CART, TICK, TICK_MOTHER, RAY, BOWMAN, GOLEM, SHAMAN),
    36: ((1, 0), 14, HAG, BONES, KING, SIREN, OGRE, SHRIKE, ADDER),
    37: ((0, 1), 14, PYRE, CINDER, BAT, IRONBACK, WILLOW, STALKER),
    38: ((1, 2, 0), 14, RAY, BAT, MOTH, SHRIKE, PYRE, TROLL, HOUND),
    39: ((0, 1, 2), 14, CHIEF, CINDER, GOLEM, SHAMAN, QUACK, RAIDER, KING),
    40: ((0, 1), 14, PYRE, CINDER, MOTH, CART, SIREN, IRONBACK, OGRE),
    41: ((1, 0), 14, GOLEM, WURMLING, TICK_MOTHER, HAG, RAY, ADDER, PYRE),
    42: ((0, 1), 14, TROLL, BONES, PYRE, SHAMAN, SHRIKE, STALKER, KING),
    43: ((0, 1), 14, WILLOW, CINDER, PYRE, IRONBACK, RAY, SIREN, BOWMAN),
    44: ((1, 0, 2), 15, HAG, HOUND, CHIEF, GOLEM, MOTH, TICK_MOTHER, SHAMAN, STALKER),
    45: ((0, 1, 2), 15, PYRE, CINDER, GOLEM, KING, SHRIKE, TROLL, CART, ADDER),
}

KNIGHT = Guest("Blank_knight", wave=-3)
GUESTS = {
    6: (Guest("Boar_rider"),),
    12: (Guest("Royal_wizard"),),
    18: (KNIGHT, Guest("Royal_wizard", health=1.4, properties={"withWoman": "true"})),
    24: (Guest("Wurm", health=0.6),),
    27: (KNIGHT,),
    30: (Guest("Boar_rider", health=1.3), Guest("Boar_rider", health=1.3)),
    33: (KNIGHT,),
    36: (Guest("Primal_demon", health=0.35),),
    42: (KNIGHT, Guest("Primal_demon", health=0.4), Guest("Royal_wizard", health=0.7)),
    45: (Guest("HellDevil", health=0.4),),
}

# A swarm that only mortars keep up with, then a flock that they can't touch, so that no one kind of tower will do.
SWARM, FLOCK, COLUMN = Raid((SNEAK, HOUND, BONES)), Raid((BAT, MOTH, SHRIKE)), Raid((IRONBACK, GOLEM, CART))
RAIDS = {-4: SWARM, -2: FLOCK}
FIRST_LEVEL_WITH_RAIDS = 28
# Where one kind of tower would hold them alone, a column of armour comes ahead of the raids, between them, or both; or
# two columns close the level after the flock. By the game's level index.
AHEAD, SWARM_FIRST, FLOCK_FIRST = ({-6: COLUMN} | RAIDS, {-6: SWARM, -4: COLUMN, -2: FLOCK},
                                   {-6: FLOCK, -4: COLUMN, -2: SWARM})
TWO_COLUMNS, ARMOUR_LAST = {-8: COLUMN} | SWARM_FIRST, {-6: FLOCK, -4: COLUMN, -2: COLUMN}
# The flock's health where it is not 1, by the game's level index. The bot gives the middle of map 12, which overlooks
# both routes, to its mortars, so there a flock crosses nearly untouched: it is frailer. In the levels where mortars and
# the heroes held the flock without a tower that reaches flyers, it is tougher.
FLOCK_HEALTH = (dict.fromkeys((34, 35, 36, 79, 80, 81), 0.7) | dict.fromkeys((33, 42, 44, 78, 89, 90), 1.6)
                | dict.fromkeys((45, 86), 2.5))
OTHER_RAIDS = (dict.fromkeys((31, 32, 34, 35, 40, 41, 42, 43, 76, 77, 82, 85), TWO_COLUMNS)
               | dict.fromkeys((37, 38, 44, 81), AHEAD) | dict.fromkeys((79, 80, 83), ARMOUR_LAST) | {86: FLOCK_FIRST})

# What stands on the map from the start, by build site. The lower a site's number, the more road it overlooks.
BALLISTA, WATCH, CAMP, CHAPEL, STORE, RUBBLE, VENT = (
    "shooter_base", "neutralBarracks", "barbarianTriple", "church", "wareHouse", "trash", "volcano")
BUILDINGS = {
    7: {0: BALLISTA}, 9: {8: WATCH}, 10: {1: RUBBLE}, 11: {6: BALLISTA, 2: RUBBLE}, 12: {9: WATCH}, 13: {4: CAMP},
    14: {5: CAMP, 0: RUBBLE}, 16: {7: CAMP}, 17: {4: BALLISTA}, 18: {9: WATCH, 1: RUBBLE}, 20: {6: CAMP},
    21: {0: RUBBLE, 3: RUBBLE, 8: BALLISTA}, 22: {12: STORE}, 23: {12: STORE, 1: RUBBLE}, 24: {7: CAMP},
    25: {4: CHAPEL}, 26: {9: WATCH}, 27: {5: CHAPEL, 13: STORE}, 29: {3: BALLISTA, 8: BALLISTA}, 30: {6: CHAPEL},
    31: {0: RUBBLE, 2: RUBBLE, 5: RUBBLE}, 32: {9: CHAPEL, 1: RUBBLE}, 33: {14: STORE, 9: BALLISTA},
    34: {1: RUBBLE, 4: RUBBLE}, 35: {10: WATCH, 14: STORE}, 36: {6: CHAPEL}, 38: {6: BALLISTA, 0: RUBBLE},
    39: {9: CAMP, 15: STORE}, 40: {3: VENT}, 41: {5: VENT, 9: CAMP}, 42: {7: VENT, 10: CHAPEL},
    43: {2: VENT, 6: RUBBLE},
    44: {4: VENT, 14: STORE}, 45: {8: VENT, 11: CHAPEL},
}

# The enemies' health in the last wave, a map to a row: its three normal levels, then its three hard ones.
HEALTH = (
    (1.00, 1.10, 1.20, 3.15, 2.70, 3.60),
    (1.25, 1.20, 1.25, 2.95, 2.40, 3.30),
    (1.45, 1.65, 1.40, 4.25, 3.25, 3.85),
    (1.80, 1.90, 1.80, 2.85, 2.90, 2.25),
    (1.95, 1.90, 1.35, 4.55, 3.20, 5.30),
    (2.25, 1.95, 1.65, 2.90, 2.95, 3.55),
    (2.60, 2.65, 2.55, 4.30, 4.65, 4.05),
    (2.90, 2.85, 1.30, 2.90, 4.45, 2.00),
    (2.15, 2.55, 2.60, 3.60, 3.85, 4.15),
    (2.60, 2.05, 2.40, 2.90, 2.90, 3.20),
    (3.50, 2.95, 3.45, 5.30, 4.10, 4.35),
    (2.90, 2.65, 2.90, 3.60, 3.95, 3.80),
    (3.70, 3.40, 3.55, 4.10, 4.20, 5.65),
    (3.05, 2.70, 2.40, 4.65, 3.50, 3.25),
    (3.65, 3.50, 3.05, 5.75, 6.05, 4.60),
)

# The level from which each thing may be used. The handbook's cards introduce them in the same order.
TOWER_LEVELS = {"cannon": 2, "barracks": 3, "magicTower": 4, "alchemist_lab": 5, "flying_fortress": 5,
                "super_cannons": 6,
                "artillery": 6, "steel_works": 7, "steam_works": 7, "power_tower": 8, "black_arts_tower": 8}
SKILL_LEVELS = {"alchemist_lab": 9, "flying_fortress": 10, "super_cannons": 11, "artillery": 12, "steel_works": 13,
                "steam_works": 14, "power_tower": 15, "black_arts_tower": 16}
SWITCH_LEVELS = {"freeze": 2, "fire_rain": 3, "prop": 4}

# Kinds that a hard level adds to its cast, so that the first maps have something to try a full set of towers.
HARD_RECRUITS = ((IRONBACK, OGRE, SHRIKE), (ADDER, TROLL, QUACK), (STALKER, GOLEM, MOTH), (SHAMAN, KING, RAY),
                 (SIREN, PYRE, CART))


def make_level(number, hard):
    chapter, stage = divmod(number - 1, 3)
    battlefield = MAPS[chapter + 1]
    routes, count, *cast = PLANS[number]
    name = f"{'Hard' if hard else 'Normal'} {chapter + 1}-{stage + 1}"
    path = f"data/levels{'_hard' * hard}/level{chapter + 1}_{stage + 1}.xml"
    level = Level(name, path, battlefield, stage, 0, health=HEALTH[chapter][stage + 3 * hard],
                  towers=BUILDINGS.get(number, {}), hard=hard)
    if hard:
        recruits = [kind for kind in HARD_RECRUITS[number % len(HARD_RECRUITS)] if kind not in cast]
        cast += recruits[:max(1, 6 - len(cast))]
        count = max(count, 10)
        bounty, wood = curve(number, {1: 2800, 45: 5600}), curve(number, {1: 700, 45: 1100})
        level.damage, level.opening = curve(number, {1: 1.5, 45: 2}), 0.55
    else:
        bounty, wood = curve(number, {1: 400, 10: 1500, 25: 3000,
                                      45: 5000}), curve(number, {1: 260, 4: 340, 10: 480, 45: 950})
        level.damage, level.opening = curve(number, {15: 1, 45: 1.3}), curve(number, {1: 1, 15: 0.7})
        level.limits = {kind: {"skillEnabled": "false"} for kind, first in SKILL_LEVELS.items() if number < first}
        level.limits |= {kind: {"maxLevel": "0"} for kind, first in TOWER_LEVELS.items() if number < first}
        level.forbidden = tuple(switch for switch, first in SWITCH_LEVELS.items() if number < first)
        if number == 1:
            # A second hero's portrait would hide the flag.
            level.battlefield, level.heroes = FIRST_BATTLE, hero_posts(battlefield)[:1]
        elif number == 2:
            # The tutorial moves him before the player has a line-up.
            level.heroes = [{"name": "Warrior", "pos": "{518,330}"}]
    level.wood = 10 * round(wood / 10)
    raids = OTHER_RAIDS.get(number + 45 * hard) or (RAIDS if hard or number >= FIRST_LEVEL_WITH_RAIDS else None)
    if flock_health := FLOCK_HEALTH.get(number + 45 * hard):
        raids = {wave: replace(raid, health=flock_health) if raid == FLOCK else raid for wave, raid in raids.items()}
    level.waves = compose_waves(name, battlefield, routes, cast, count, bounty, GUESTS.get(number, ()), raids)
    if battlefield.land.name == "volcano":
        level.extras.append(eruptions(number, damage=140 if hard else 70, fury_wave=count - 4))
    return level


# By the game's level index.
LEVELS = {number + hard * len(PLANS): make_level(number, hard).register() for hard in (False, True) for number in PLANS}
