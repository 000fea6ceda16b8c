"""The arena's one level. Its waves grow fast, so that within minutes they break the weaker of any two defences."""
from levels.level import Level, element
from levels.roster import *
from maps.arena import ARENA

CAST = {GRUNT: 8, HOUND: 6, RAIDER: 12, BOWMAN: 6, IRONBACK: 10, BAT: 4, ADDER: 5, OGRE: 6, WILLOW: 2, GOLEM: 3}

_enemies = (element("e", name=name, weight=weight) for name, weight in CAST.items())
_generator = element("generateWavesInfo", element("enemies", *_enemies), initialWaveTotalHp=7000, waveTotalHpDelta=16000,
                     waveTotalHpDeltaPerFiveWave=6000, initialHpPerEnemy=300, hpPerEnemyDelta=500, initWaveFactor=6,
                     globalLevelFactor=1.3, seed=1248)
Level("Arena", "data/levels_arena/level1.xml", ARENA, 0, 0, extras=[_generator]).register()
