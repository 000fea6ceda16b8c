"""The skills of heroes, towers, enemies and the world boss."""
from kit.synth import *
from sound.battle import explosion, frost


def skill(name, synthesise, level=-3, also=()):
    sound(name, synthesise, interval=0.4, level=level, also=also)


def hum(pitch, seconds, rate=9, partials=HOLLOW):
    """The throb of a spell."""
    return swelled(fluttered(tone(pitch, seconds, partials, 0.01), rate, 0.6))


def spark(random, seconds):
    return together(struck(fluttered(noise(random, seconds, 900, 5500), (70, 35), 1), fall=3.5),
                    0.5 * struck(tone((150, 95), seconds, BRIGHT)))


def roar(random, pitch, seconds):
    growl = voice((0.8 * pitch, 1.25 * pitch, 1.1 * pitch, 0.65 * pitch), seconds, "a", 1.7, 0.9)
    return echoed(random, together(growl, 0.5 * swelled(noise(random, seconds, 150, 1100))), 1.1)


def blessing(random, notes, seconds=0.9):
    return echoed(random, together(choir(notes, seconds), 0.4 * chimes([note + 12 for note in notes], 0.1)))


skill("skill_tg_hammerStrike", lambda r: together(blast(r, 0.6, 62), 0.6 * steel(330, 0.5)), 0)
skill("skill_tg_hammerWhirly", lambda r: run([swish(r, 620 + 45 * turn, 0.28) for turn in range(6)], 0.22))
skill("skill_battleHowl", lambda r: echoed(r, voice((125, 185, 175, 130), 0.7, "a", 1.1, 0.4)),
      also=["skill_battlehowl"])
skill("skill_phantom", lambda r: echoed(r, run([swish(r, 1800, 0.25) * 0.6 ** echo for echo in range(3)], 0.13)), -5)
skill("skill_transfer", lambda r: echoed(r, hum((300, 1500), 0.4, 26, SOFT)), -6)
skill("skill_tg_summonSprite", lambda r: together(0.7 * rumble(r, 0.5), chimes((57, 62, 64, 69), 0.08, 0.3, wood)))
skill("skill_tg_magic_jail", lambda r: together(0.6 * hum((500, 220), 0.4), (0.25, steel(260, 0.6))))
skill("skill_tg_silence", lambda r: together(swelled(noise(r, 0.6, 2200, 4500)), 0.4 * hum((700, 250), 0.6)), -8)
skill("skill_holyLightTreatment", lambda r: blessing(r, (69, 74)), -7)
skill("skill_holyLightGroup", lambda r: blessing(r, (62, 66, 69, 74), 1.2), -4)
skill("skill_holyLightStrike", lambda r: together(blessing(r, (62, 69), 0.6), (0.15, blast(r, 0.4, 95))))
skill("skill_Revival", lambda r: blessing(r, (57, 62, 66, 69, 74), 1.6))
skill("skill_defenseShield", lambda r: echoed(r, together(hum((150, 300, 300), 0.7, 14), (0.2, 0.5 * steel(880, 0.6)))))
skill("skill_fireBall", lambda r: together(fire(r, 0.7), swish(r, 600, 0.4)))
skill("skill_iceBall", lambda r: together(frost(r, 0.5), swish(r, 900, 0.35)), -4)

skill("skill_flamethrower", lambda r: together(fire(r, 1.1), 0.3 * swelled(noise(r, 1.1, 1500, 4000))), -5)
skill("skill_rapidFire", lambda r: run([blast(r, 0.12, 170) for _ in range(6)], 0.085), -6)
skill("skill_poisionArea", lambda r: together(sprinkle(r, bubble, 14, 0.8, 150, 480),
                                              0.25 * swelled(noise(r, 0.9, 2000, 5000))), -6)
skill("skill_midas", lambda r: echoed(r, sprinkle(r, steel, 8, 0.4, 1700, 2900)), -6)
skill("skill_tg_furyAura", lambda r: together(run([thump(95)] * 2, 0.15), 0.5 * hum((110, 220), 0.6, 18, BRIGHT)), -5)
skill("skill_energyShock", lambda r: together(hum((110, 440), 0.6, 30, BRIGHT), (0.3, 0.5 * spark(r, 0.3))), -5)
skill("skill_energyExp", lambda r: together(blast(r, 0.5, 90), 0.7 * struck(tone((1300, 160), 0.45, SOFT))))
skill("skill_ahrimanTwine", lambda r: together(hum((190, 90), 0.8, 7), 0.4 * crackle(r, 0.7)), -5)
skill("skill_tg_lightning", lambda r: together(spark(r, 0.45), (0.08, rumble(r, 0.9))))
sound("skill_hit_lightning", lambda r: spark(r, 0.2), variants=2, level=-9)

skill("skill_groupHealing", lambda r: together(sprinkle(r, bubble, 6, 0.4, 400, 800), 0.5 * chimes((72, 75, 79))), -8)
skill("skill_fascinator", lambda r: echoed(r, voice((520, 700, 620, 780), 0.9, "u", 0.85), 1, 0.5), -7)
skill("skill_kf_darkShadow", lambda r: echoed(r, swelled(wind(r, (700, 180), 1, 110))), -5)
skill("skill_kf_speed_up_ent", lambda r: together(
    voice((55, 80), 0.7, "o", 1.5, 1), (0.3, 0.6 * swish(r, 1400, 0.4))), -5)
skill("skill_kf_speed_up_serpantoid", lambda r: swelled(fluttered(noise(r, 0.55, 2800, 6500), 28)), -11)
skill("skill_kf_summon_skeleton", lambda r: together(choir((45, 51), 1, "o"), (0.3, 0.5 * sprinkle(
    r, wood, 12, 0.6, 600, 1300))), -5)
skill("skill_kf_woodRain", lambda r: sprinkle(r, wood, 20, 0.9, 220, 640))
skill("skill_magic_portal_summon", lambda r: echoed(r, hum((90, 280, 210), 1.1, (5, 22))), -4)
skill("skill_magic_portal_triggle", lambda r: hum((900, 200, 700), 0.3, 30, SOFT), -10)
skill("skill_stun_floor", lambda r: together(blast(r, 0.5, 58), rumble(r, 0.8)), -1)
skill("skill_tower_destroy", lambda r: together(roar(r, 80, 0.8), (0.4, swish(r, 400, 0.5))), 0)
skill("skill_eyeOfDeath", lambda r: echoed(r, together(
    hum((70, 210), 1.1, 24, BRIGHT), 0.4 * hum((990, 1400), 1.1))), -1)
skill("skill_eat", lambda r: together(run([together(thump(110), crackle(r, 0.08))] * 2, 0.2), (0.5, bubble(110))), 0)
skill("burrow", lambda r: rumble(r, 1.1), -1)

skill("wdboss_birth", lambda r: together(rumble(r, 2.2), (0.6, roar(r, 62, 1.7))), 3)
skill("BOSS_fire", lambda r: together(0.7 * roar(r, 85, 0.7), (0.2, 1.3 * fire(r, 1.4))), 1)
skill("BOSS_poision", lambda r: together(
    voice((60, 95, 50), 0.6, "u", 1.5, 1), sprinkle(r, bubble, 20, 1.1, 100, 380)), 0)
skill("BOSS_nightmare", lambda r: echoed(r, together(
    choir((38, 50, 51, 56), 1.8, "o"), 0.2 * hum((1200, 600), 1.8))), 0)
skill("BOSS_forbid", lambda r: echoed(r, together(hum((240, 80), 0.8), 0.5 * sprinkle(r, steel, 9, 0.6, 300, 900))), 0)
skill("BOSS_summon", lambda r: together(roar(r, 100, 1), 0.6 * hum((60, 180), 1.4, 12)), 1)
skill("BOSS_trample", lambda r: together(explosion(r, 0.9, 48), rumble(r, 0.9)), 3)
