"""The battle that the intro plays by itself: a stronghold in full array, and the horde that overruns it."""
from levels.level import Entry, Level, element
from maps.battlefield import Battlefield, point_text
from maps.campaign import marks
from maps.landmarks import arch, brazier
from maps.lands import RUINS, register

# The intro sends its heroes to (208, 400), (480, 395) and (738, 414), and raises the Mire Mother at (480, 444).
_avenue = ((480, 250), (480, 160), (480, 60), (480, -30))
STRONGHOLD = register(Battlefield(
    "_intro", RUINS, [((-30, 410), (60, 410), (208, 400), (310, 380), (420, 320), *_avenue),
                      ((990, 420), (900, 420), (738, 414), (650, 384), (540, 320), *_avenue),
                      ((480, 606), (480, 516), (480, 395), (480, 320), *_avenue)], (8,),
    pins={0: dict(enumerate(((240, 326), (720, 336), (340, 290), (620, 290), (402, 226), (558, 226), (404, 146),
                             (556, 146))))},
    landmarks=marks(arch, 76, 46, (200, 170), (760, 170)) + marks(brazier, 34, 16, (430, 70), (530, 70))))

TOWERS = ("alchemist_lab", "power_tower", "super_cannons", "artillery", "black_arts_tower", "alchemist_lab",
          "power_tower", "super_cannons")
HORDE = ("Orc_warrior", "Skeleton_Warrior", "Orc_minion", "Shield_orc", "Marsh_wolf", "Skeleton_Warrior", "Ogre")

_heroes = [{"name": name, "pos": point_text(place), "flipX": str(place[0] > 480).lower()} for name, place in (
    ("Warrior_NPC", (400, 332)), ("Wizard_NPC", (480, 280)), ("DragonWarrior_NPC", (560, 332)),
    *(("lv3Warrior", place) for place in ((300, 394), (316, 366), (660, 398), (644, 370), (466, 350), (494, 350))))]
_towers = element("preset", element("towers", *(
    element("t", name=kind, level=2, portalIndex=site, skillEnabled="true") for site, kind in enumerate(TOWERS))))
_wave = [Entry(HORDE[index % len(HORDE)], 0.3 * index, index % 2 * 3 + index // 2 % 3) for index in range(150)]

Level("First play", "data/levels_first_play/level1.xml", STRONGHOLD, 0, 0, [_wave], health=2, heroes=_heroes, lives=999,
      extras=[_towers]).register()
