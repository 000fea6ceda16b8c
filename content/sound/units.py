"""How each unit strikes, dies and answers. Units share sounds by what they wield and what they are."""
from kit import table
from kit.synth import *
from sound.battle import bowshot, rocket, wisp

UNITS = [unit.get("name") for path in ("data/heroes.xml", "data/enemies.xml") for unit in table(path)]


def events(prefix, names):
    """The events of the units named, and of their hard and story twins."""
    return [prefix + unit for unit in UNITS if unit.removesuffix("_hard").removesuffix("_NPC") in names.split()]


def blade(random, pitch):
    return together(0.7 * swish(random, 1900, 0.09), (0.04, 0.6 * steel(pitch * random.uniform(0.85, 1.15), 0.2)),
                    (0.04, 0.5 * thump(170, 0.07)))


def blow(random, pitch, seconds):
    pitch *= random.uniform(0.88, 1.12)
    return together(0.4 * swish(random, 6 * pitch, 0.1), (0.05, thump(pitch, seconds)),
                    (0.05, 0.7 * struck(noise(random, seconds / 2, 150, 11 * pitch))))


def bite(random):
    return run([together(wood(random.uniform(500, 800), 0.05), struck(noise(random, 0.04, 900, 3500)))] * 2, 0.05)


WEAPONS = {
    "sord": (lambda r: blade(r, 1150), -10, "Mechanoid_A Mechanoid_B lv2Warrior lv3Warrior Royal_champion "
                                            "Skeleton_Warrior Blank_knight"),
    "knife": (lambda r: blade(r, 1900), -12, "Assassin Goblin Stalker"),
    "axe": (lambda r: blade(r, 620), -9, "Orc_warrior Shield_orc Orc_chief Boar_rider"),
    "spear": (lambda r: together(swish(r, 1300, 0.12), (0.07, wood(r.uniform(330, 420)))), -11,
              "lv1Warrior Lancer Serpantoid Wing_rider Succubus"),
    "club": (lambda r: blow(r, 150, 0.13), -10, "Orc_minion goblin_doctor Skeleton_King Frost_shaman Savage Villager"),
    "hammer": (lambda r: together(blow(r, 110, 0.2), (0.05, 0.3 * steel(480))), -7,
               "Warrior Priest Paladin Mechanikeg_A Mechanikeg_B"),
    "fist": (lambda r: blow(r, 72, 0.35), -4,
             "Ogre Troll Stone_golem Ent Primal_demon HellDevil Wurm WDBoss WDBossLeg"),
    "jaws": (bite, -13, "Marsh_wolf Hopper Hopper2 Spirist_Imbiber Thornling Mouse Fire_bat Cloud_ray BombCarrier "
                        "WDBossHead WDBossSmallHead"),
    "bow": (lambda r: bowshot(r, 160), -11, "OrcArcher"),
    "sling": (lambda r: together(wood(140, 0.2), swish(r, 500, 0.3)), -7, "BombCar BombMan"),
    "musket": (lambda r: blast(r, 0.2, r.uniform(150, 190)), -9, "Infernobot_A Infernobot_B"),
    "rocket": (lambda r: rocket(r, 0.25), -10, "FlyingFort_lv1 FlyingFort_lv2"),
    "spell": (wisp, -11, "Wizard DemonWitch Royal_wizard StormElement IceBallElement"),
    "flame": (lambda r: fire(r, 0.35), -8, "DragonWarrior Fire_elemental Spark_elemental FireBallElement"),
}

for weapon, (synthesise, level, names) in WEAPONS.items():
    sound(f"atk_{weapon}", synthesise, variants=3, interval=0.18, level=level, also=events("atk_", names))


def groan(pitch, seconds, vowel, size=1.0, rasp=0.0):
    def synthesise(random):
        own = pitch * random.uniform(0.9, 1.1)
        return together(voice((own, 1.15 * own, 0.85 * own, 0.6 * own), seconds, vowel, size, rasp),
                        (0.8 * seconds, 0.5 * thump(130 / size)))

    return synthesise


def wreck(material, count, low, high):
    return lambda random: together(thump(110), 0.6 * sprinkle(random, material, count, 0.4, low, high))


DEATHS = {
    "goblin": (groan(340, 0.24, "e", 0.8, 0.3), -9, "Orc_minion Goblin goblin_doctor Wing_rider"),
    "orc": (groan(135, 0.36, "o", 1.15, 0.7), -7, "Orc_warrior Shield_orc OrcArcher Stalker Frost_shaman"),
    "brute": (groan(82, 0.65, "o", 1.45, 0.8), -4, "Ogre Troll Orc_chief Boar_rider WDBossHead WDBossSmallHead"),
    "titan": (lambda r: echoed(r, together(groan(66, 1.5, "a", 1.7, 0.9)(r), (0.9, rumble(r, 1.3)))), 2,
              "Wurm Primal_demon HellDevil WDBoss WDBossLeg"),
    "man": (groan(165, 0.32, "a"), -8, "Warrior Wizard lv1Warrior lv2Warrior lv3Warrior Savage Lancer Paladin "
                                       "Royal_champion Villager Royal_wizard Blank_knight"),
    "woman": (groan(330, 0.38, "a", 0.85), -8, "Assassin Priest Succubus DemonWitch BombMan"),
    "beast": (groan(520, 0.3, "u", 0.9, 0.2), -9, "Marsh_wolf DragonWarrior Cloud_ray"),
    "squeaker": (lambda r: struck(fluttered(tone((r.uniform(1700, 2100), 2400, 1100), 0.18), 45), 0.01, 2), -14,
                 "Fire_bat BombCarrier Mouse"),
    "grub": (lambda r: sprinkle(r, bubble, 4, 0.12, 160, 420), -10, "Hopper Hopper2 Spirist_Imbiber"),
    "serpent": (lambda r: struck(noise(r, 0.5, 2500, 6000), 0.04, 3), -13, "Serpantoid"),
    "bones": (wreck(wood, 10, 600, 1500), -9, "Skeleton_Warrior Skeleton_King"),
    "timber": (wreck(wood, 9, 160, 480), -6, "Ent BombCar Thornling"),
    "machine": (wreck(steel, 6, 400, 1300), -10, "Mechanoid_A Mechanoid_B Mechanikeg_A Mechanikeg_B Infernobot_A "
                                                 "Infernobot_B FlyingFort_lv1 FlyingFort_lv2"),
    "stones": (lambda r: rumble(r, 0.8), -4, "Stone_golem"),
    "element": (lambda r: struck(wind(r, (2400, 500), 0.5, 700), 0.02, 3), -10,
                "Fire_elemental Spark_elemental StormElement FireBallElement IceBallElement"),
}

for kind, (synthesise, level, names) in DEATHS.items():
    sound(f"die_{kind}", synthesise, variants=2, interval=0.25, level=level, also=events("die_", names))

# Each hero has an instrument, a few notes, and a noise of their trade.
SIGNATURES = {
    "Warrior": (horn, (50, 57, 62), lambda r: steel(420, 0.5)),
    "Assassin": (lambda pitch, seconds: pluck(pitch, seconds + 0.3), (69, 72, 76), lambda r: blade(r, 1900)),
    "Wizard": (lambda pitch, seconds: wood(pitch, seconds + 0.3), (62, 69, 71), wisp),
    "Priest": (lambda pitch, seconds: bell(pitch, seconds + 0.6), (74, 78, 81), lambda r: choir((62, 69), 0.9)),
    "DragonWarrior": (horn, (62, 65, 69), lambda r: voice((120, 190, 110), 0.6, "a", 1.3, 0.9)),
    "BombMan": (lambda pitch, seconds: held(tone(pitch, seconds, HOLLOW), 0.01, 0.05), (67, 66, 74),
                lambda r: blast(r, 0.4, 120)),
}


def add_hero(name, instrument, notes, trade):
    first, second, third = notes

    def entrance(random):
        return echoed(random, together(call(instrument, 0.13, (first, 1), (second, 1), (third, 4)),
                                       (0.26, 0.7 * trade(random))))

    sound(f"hero_show_{name}", entrance, tag="ui", interval=1, also=events("reborn_", name))
    sound(f"select_{name}", lambda r: call(instrument, 0.08, (first, 1), (third, 2)), tag="ui", level=-6,
          also=events("select_", name)[1:])
    sound(f"hero_upgrade_{name}", lambda r: together((0.3, trade(r))), level=-5, also=events("hero_upgrade_", name)[1:])


for hero, signature in SIGNATURES.items():
    add_hero(hero, *signature)

TROOPS = " ".join(unit.get("name") for unit in table("data/heroes.xml") if unit.get("name") not in SIGNATURES)

sound("troop_answer", lambda r: together(voice((150, 200, 170), 0.17, "o"), 0.3 * steel(950, 0.15)), tag="ui", level=-6,
      also=events("select_", TROOPS))
sound("troop_muster", lambda r: call(horn, 0.09, (57, 1), (62, 3)), level=-4,
      also=[event for prefix in ("hire_", "reborn_", "hero_upgrade_") for event in events(prefix, TROOPS)])
