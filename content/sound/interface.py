"""Sounds that answer the player: buttons, rewards and results. The pitched ones are in D, like the menu's music."""
from kit.synth import *


def cue(name, synthesise, level=0):
    sound(name, synthesise, tag="ui", level=level)


def hammering(random, blows=3):
    return run([together(wood(random.uniform(290, 380)), 0.6 * thump(130, 0.1)) for _ in range(blows)], 0.13)


def fanfare(random):
    tune = call(horn, 0.13, (62, 1), (66, 1), (69, 1), ((66, 74), 3), ((64, 73), 1), ((67, 76), 2),
                ((62, 69, 74, 78), 8))
    return echoed(random, together(tune, (0.39, thump(75, 0.5)), (1.17, thump(75, 0.7)),
                                   (1.17, 0.5 * chimes((86, 90, 93, 98)))), 1.4)


def lament(random):
    tune = call(horn, 0.32, ((53, 69), 1), ((52, 67), 1), ((50, 65), 1), ((49, 64), 1.5), ((38, 50, 62), 4))
    return echoed(random, together(filtered(tune, 0, 1500), (1.44, thump(55, 0.9))), 1.6)


cue("ui_button", lambda r: together(wood(587, 0.1), 0.5 * thump(190, 0.06)), -6)
cue("ui_select", lambda r: chimes((81, 86), 0.04, 0.1, wood), -7)
cue("ui_pop_menu", lambda r: run([bubble(330), bubble(494)], 0.05), -6)
cue("ui_build_tower", hammering, -1)
cue("effect_barracks_build", lambda r: together(0.6 * sprinkle(r, steel, 4, 0.25, 500, 900), thump(120)), -7)
cue("effect_wood", lambda r: sprinkle(r, wood, 7, 0.3, 240, 560), -2)
cue("ui_upgrade", lambda r: echoed(r, chimes((69, 74, 78, 81, 86), 0.055)))
cue("ui_upgrade_equipment", lambda r: echoed(r, together(steel(740), (0.2, steel(740)), (0.4, chimes((81, 86, 90))))))
cue("ui_add_crystal", lambda r: echoed(r, chimes((86, 93, 90, 98), 0.05, 0.35), 0.5), -4)
cue("ui_addmana_bycrystal", lambda r: together(sprinkle(r, bubble, 9, 0.4, 300, 800), (0.3, chimes((81, 88)))), -2)
cue("ui_skill_ready", lambda r: chimes((81, 88), 0.09), -7)
# A spell let go where it cannot land: a dull knock that falls, the ready chime's opposite.
cue("ui_spell_refused", lambda r: together(run([wood(294, 0.08), wood(220, 0.12)], 0.08), 0.5 * thump(95, 0.12)), -6)
cue("ui_achievement", lambda r: echoed(r, together(call(horn, 0.11, (69, 1), (69, 1), ((74, 78), 5)),
                                                   (0.22, 0.6 * chimes((86, 90, 93))))))
cue("ui_new_record", lambda r: echoed(r, together(call(horn, 0.1, (66, 1), (69, 1), (74, 1), ((78, 81), 6)),
                                                  (0.3, 0.5 * chimes((90, 93, 98, 93, 98))))))
cue("ui_next_wave", lambda r: echoed(r, together(call(horn, 0.2, (50, 1), ((50, 57), 4)), thump(70, 0.4)), 1.1), 1)
cue("ui_heartbeart", lambda r: together(run([thump(85, 0.25), 0.8 * thump(72, 0.35)], 0.2),
                                        0.3 * chimes((62, 61), 0.2, 0.4)), 3)
cue("ui_victory", fanfare, 3)
cue("ui_gameover", lament, 2)
cue("BOSS_victory", lambda r: together(rumble(r, 1), (0.5, fanfare(r))), 3)
cue("BOSS_defeat", lambda r: together(run([voice((95, 70), 0.24, "a", 1.6, 0.7)] * 3, 0.26), (0.8, 0.6 * lament(r))), 2)

for star, note in enumerate((81, 86, 90), 1):
    cue(f"ui_star_{star}", lambda r, note=note: echoed(r, together(chimes((note - 12, note), 0.03), 0.6 * thump(140))))

cue("mysterious_gift_recieve", lambda r: echoed(r, together(chimes((62, 66, 69, 73, 76, 81, 85), 0.06, 0.8, pluck),
                                                            (0.3, choir((62, 69, 78), 1.2)))))
cue("eff_buy_egg", lambda r: together(bubble(260), (0.08, chimes((78, 86), 0.08, 0.4))), -2)
cue("effect_egg_drop", lambda r: together(bubble(240), (0.14, bubble(320)), (0.23, bell(hertz(86), 0.4))), -2)
cue("effect_equip_drop", lambda r: together(0.7 * steel(1170), (0.1, chimes((88, 93), 0.06, 0.4))), -3)
cue("ui_hatching_egg", lambda r: together(*((start, crackle(r, 0.12)) for start in (0, 0.3, 0.52)),
                                          (0.7, bubble(400)), (0.76, 0.6 * chimes((81, 86, 90)))))
cue("ui_pet_compose_success", lambda r: echoed(r, together(
    0.6 * swish(r, 1500, 0.5), (0.3, chimes((74, 78, 81, 86, 90))), (0.4, 0.6 * choir((62, 69), 1)))))
cue("ui_pet_mix_fail", lambda r: together(struck(noise(r, 0.3, 200, 1200)),
                                          (0.1, chimes((62, 61, 56), 0.17, 0.5, pluck))))

cue("ui_intro_light", lambda r: echoed(r, together(struck(noise(r, 0.3, 600, 5000)), 1.4 * rumble(r, 1.8)), 1.2))
cue("ui_intro_screame", lambda r: echoed(r, voice((80, 130, 115, 65), 1.3, "a", 1.5, 0.9)))
cue("ui_intro_horse", lambda r: fluttered(voice((600, 950, 700, 380), 0.9, "i"), (14, 8)), -3)
cue("ui_intro_bird", lambda r: echoed(r, voice((1300, 1750, 1500, 1100), 0.7, "i", 0.8, 0.4)), -6)
cue("ui_intro_warrior", lambda r: echoed(r, together(
    voice((130, 175, 150), 0.4), (0.35, blast(r)), (0.35, steel(420)))))
