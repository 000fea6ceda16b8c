"""Towers, shots and spells. What sounds many times a second is quiet, and comes in variants."""
from kit.synth import *


def often(name, synthesise, level=-7, also=()):
    sound(name, synthesise, variants=3, interval=0.14, level=level, also=also)


def bowshot(random, pitch=190):
    return together(0.7 * pluck(pitch * random.uniform(0.9, 1.1), 0.13), (0.015, 0.7 * swish(random, 2200, 0.14)))


def explosion(random, seconds, pitch):
    return together(blast(random, seconds, pitch * random.uniform(0.9, 1.1)),
                    (0.1, 0.12 * sprinkle(random, wood, 6, 0.6 * seconds, 300, 1200)))


def rocket(random, seconds=0.5):
    return together(0.6 * thump(150, 0.1), shaped(wind(random, (500, 1900), seconds, 600), 0.3, 1, 0.6, 0.25, 0))


def frost(random, seconds):
    return echoed(random, together(0.6 * swelled(wind(random, (3200, 1200), seconds, 700)), 0.4 * sprinkle(
        random, lambda pitch: steel(pitch, 0.2), round(16 * seconds), 0.8 * seconds, 1600, 3400)))


def bugle(random, *notes):
    drum = 0.5 * struck(noise(random, 0.1, 700, 4000))
    return echoed(random, together(call(horn, 0.1, *notes), run([drum] * 3, 0.1)))


def wisp(random):
    pitch = random.uniform(850, 1050)
    whistle = fluttered(tone((pitch, 1.3 * pitch, 0.5 * pitch), 0.26, SOFT), 40, 0.5)
    return echoed(random, struck(whistle, 0.015, 3), 0.3)


often("atk_bunker", bowshot, -9, also=["atk_lv3Warrior_arrow"])
often("atk_shooter", lambda r: together(bowshot(r, 105), wood(240)))
often("atk_cannon", lambda r: together(thump(r.uniform(95, 120), 0.28), 0.7 * struck(noise(r, 0.18, 150, 1100))), -4)
often("atk_magicTower", wisp, -10, also=["atk_Wizard_range"])
often("atk_black_arts_tower", lambda r: struck(fluttered(tone((330, r.uniform(90, 120)), 0.5, BRIGHT), 34), 0.02, 3))
often("atk_alchemistLab", lambda r: together(sprinkle(r, bubble, 3, 0.14, 260, 520), (0.05, 0.25 * steel(2300, 0.15))))
often("atk_Lancer_range", lambda r: swish(r, 900, 0.26), -9)
often("atk_Wizard_close", lambda r: together(0.5 * swish(r, 700, 0.1), (0.06, wood(r.uniform(240, 300)))))
often("effect_arrow_hit", lambda r: together(wood(r.uniform(300, 420), 0.06), struck(noise(r, 0.04, 500, 2500))), -13)
often("effect_flyingfort", lambda r: rocket(r, 0.28), -10)
often("effect_missile_launch", rocket, -6)
often("effect_exp_cannon", lambda r: explosion(r, 0.65, 72), -2)
often("effect_exp_missile", lambda r: explosion(r, 0.55, 88), -2)
often("effect_exp_cannon_mini", lambda r: explosion(r, 0.3, 120), -8, also=["effect_exp_missile_mini"])
often("effect_exp_grenadier", lambda r: together(explosion(r, 0.4, 105), 0.25 * steel(820)), -5)
often("effect_exp_mine", lambda r: together(wood(1500, 0.03), (0.05, explosion(r, 0.6, 80))), -2)
often("effect_exp_fireRain", lambda r: together(explosion(r, 0.8, 62), (0.1, 0.5 * fire(r, 0.7))), -1)
often("effect_deathbycannon", lambda r: together(thump(120), 0.7 * sprinkle(r, bubble, 5, 0.18, 120, 300)))

sound("effect_ready_mine", lambda r: together(run([wood(1300, 0.03)] * 3, 0.05), (0.17, bell(1760, 0.2))), level=-10)
sound("effect_sniper_ready", lambda r: run([steel(900, 0.06), steel(1250, 0.09)], 0.12), level=-8)
sound("effect_sinper", lambda r: echoed(r, together(thump(150, 0.12), struck(noise(r, 0.14, 500, 4500), fall=7))))
sound("effect_drop_wood", lambda r: sprinkle(r, wood, 3, 0.14, 380, 640), level=-8)
sound("effect_level_up", lambda r: echoed(r, chimes((74, 78, 81, 86, 90), 0.06)), interval=0.5)
sound("tower_exp", lambda r: together(explosion(r, 1, 56), (0.1, rumble(r, 1.1))), interval=0.3, level=2)

sound("effect_callSolider", lambda r: bugle(r, (62, 1), (69, 3)), level=-2)
sound("effect_callSoliders", lambda r: bugle(r, (57, 1), (62, 1), (66, 1), ((62, 69), 6)), interval=0.6)
sound("effect_freeze", lambda r: frost(r, 0.7), level=-2)
sound("effect_freezeAll", lambda r: together(frost(r, 1.7), swelled(wind(r, (300, 800, 400), 2, 120))), interval=0.6)
sound("effect_fireRain", lambda r: together(swelled(wind(r, (2200, 400), 1, 260)), fire(r, 1.2)), interval=0.6)
sound("effect_gainLife", lambda r: echoed(r, together(choir((62, 66, 69), 1.1), 0.6 * chimes((81, 86, 90), 0.12))))
