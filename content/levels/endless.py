"""The fifteen endless levels. The game makes their waves, from a curve and a weighted list of enemies."""
from levels.level import Level, element
from levels.roster import *
from maps.campaign import MAPS

# Early waves take only light kinds without skills, so every level has these.
COMMON = {GRUNT: 14, SNEAK: 10, HOUND: 8, RAIDER: 12, BOWMAN: 6, IRONBACK: 6}
SPECIALITIES = (
    {BAT: 5, OGRE: 3}, {BAT: 8, OGRE: 3, QUACK: 2}, {ADDER: 6, WILLOW: 2, QUACK: 2}, {ADDER: 5, WILLOW: 3, BAT: 6},
    {BONES: 14, KING: 2, MOTH: 5}, {BONES: 10, SHRIKE: 4, CART: 2}, {ADDER: 6, SIREN: 4, OGRE: 3},
    {TICK: 14, WURMLING: 8, TICK_MOTHER: 2}, {RAY: 3, OGRE: 4, BAT: 6}, {SHRIKE: 3, CART: 2, GOLEM: 2},
    {HAG: 2, BONES: 12, SIREN: 4}, {KING: 2, GOLEM: 2, RAY: 1}, {PYRE: 3, MOTH: 6, WILLOW: 2},
    {PYRE: 3, GOLEM: 2, BAT: 8, CART: 2}, {PYRE: 3, HAG: 2, SHRIKE: 4, KING: 2, GOLEM: 2},
)
STANDING_STONE_SITE = 2
# Where the towers' own figures leave the bot short of where its runs reached before, the enemies are that much frailer.
EASED = {4: 0.9, 6: 0.82, 10: 0.8, 12: 0.97, 15: 0.95}


def make_endless(number, specialities):
    enemies = (element("e", name=name, weight=weight) for name, weight in (COMMON | specialities).items())
    level_factor = (0.8 + 0.01 * number) * EASED.get(number, 1)
    generator = element("generateWavesInfo", element("enemies", *enemies), initialWaveTotalHp=800 + 30 * number,
                        waveTotalHpDelta=330 + 8 * number, waveTotalHpDeltaPerFiveWave=400, initialHpPerEnemy=60,
                        hpPerEnemyDelta=17, initWaveFactor=1, globalLevelFactor=f"{level_factor:.2f}",
                        seed=7919 * number)
    return Level(f"Endless {number}", f"data/levels_endless/level{number}.xml", MAPS[number], 2, 1100 + 40 * number,
                 towers={STANDING_STONE_SITE: "energy_tower"}, extras=[generator])


for _number, _specialities in enumerate(SPECIALITIES, 1):
    make_endless(_number, _specialities).register()
