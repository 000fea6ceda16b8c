"""What heroes and their pets cast, and how heroes come and go."""
from art.effects.effect import *
from art.towers.masonry import log_end


def falling_log(c):
    c.box(0, 0, 34, 12, 4).paint(WOOD, 1.1)
    c.line((-8, 2), (5, 2)).line((-1, -2), (12, -2)).stroke(DARK_WOOD, 0.7)
    log_end(c, -14, 0, 5.8)


def open_eye(c):
    c.path("M-9 0 Q0 10 9 0 Q0 -10 -9 0Z").fill(WHITE, line=1)
    c.oval(0, 0, 2.6).fill(INK, line=2, ink=BLUE)


def bramble(c):
    c.path("M-3 0 Q-7 12 2 26 Q-1 12 4 0Z").polygon((-4, 9), (-9, 13), (-3, 14)).paint(LEAF, 0.9)


Effect("hero_birth", 0.8).wave(HOLY, 32, on=FLOOR, draw=runes, turn=90).shaft(HOLY, 40, 100) \
    .rise(spark, CREAM, 6, 18, 50)
Effect("upgrade", 1).wave(GOLD, 36, on=FLOOR).shaft(GOLD, 44, 90, alpha=0.6).rise(arrow_up, GOLD, 5, 20, 54, (1, 1.3))
Effect("rebirth", 1).wave(HOLY, 34, on=FLOOR, draw=runes, turn=120).shaft(CREAM, 50, 150) \
    .toss(feather, WHITE, 6, 36, 50, (0.4, 1)).key_frame(0.45)
for hero, colour, token, tint in (("Warrior", ORANGE, chip, STONE), ("Assassin", TEAL, feather, TEAL),
                                  ("Wizard", LIFE, leaf, WHITE), ("Priest", HOLY, plus, HOLY),
                                  ("DragonWarrior", FIRE, fire, WHITE), ("BombMan", GOLD, smoke, SOOT)):
    Effect(f"hero_show_{hero}", 0.9).wave(colour, 44, on=FLOOR).shaft(colour, 46, 130).toss(token, tint, 8, 42, 44)

Effect("stormhammer_down", 1).pop(cracks, DARK_WOOD, (0.6, 0.9), at=(-14, 0), on=REACH).wave(GOLD, 54, (0, 0.5))
Effect("stormhammer_up", 0.6).dust(44).toss(chip, STONE, 8, 48, 34).hit(GOLD, 26, streak, (-22, 4), (0, 0.6))
whirl = Effect("whirlwind", 1.5)
for level, radius in ((14, 1.1), (44, 0.85)):
    whirl.pop(swirl, CREAM, (0.9 * radius, radius), at=(0, level), turn=1800, alpha=0.6, linger=0.85, on=FLOOR)
whirl.dust(50, (0, 0.5), size=0.7).dust(50, (0.45, 1), size=0.7)
Effect("energybursts_down", 0.5).wave(ORANGE, 90).wave(GOLD, 70, draw=chevrons)
Effect("energybursts_up", 0.7).spray(streak, GOLD, 12, 70, (1.4, 0.6), squash=0.7, at=(0, 16)).shaft(ORANGE, 50, 80)
for name, shape, colour, radius in (("couragehalo", runes, GOLD, 26), ("violenthalo", chevrons, RED, 26),
                                    ("exp_aura", swirl, SKY, 22), ("sympatheticmagic_down", runes, VIOLET, 30)):
    Effect(name, 3).circle(shape, colour, radius, FLOOR, spin=1, alpha=0.85)
Effect("sympatheticmagic_up", 2).orbit(spark, DUSK, 3, 18, 20, 0.7)

Effect("phantom", 0.6).wave(TEAL, 34, on=FLOOR, draw=swirl, turn=300).rise(smoke, SLATE, 6, 16, 34)
Effect("phantom_birth", 0.5).spray(smoke, "7fa5a8", 7, 17, (0.6, 1), at=(0, 15), lift=5) \
    .spray(spark, DAWN, 5, 26, at=(0, 15))
Effect("blink_dis", 0.4).shaft(LIFE, 34, 80).rise(leaf, WHITE, 6, 14, 46)
Effect("blink_app", 0.5).wave(LIFE, 28, on=FLOOR).shaft(LIFE, 34, 80).gather(leaf, WHITE, 7, 32, at=(0, 20)) \
    .key_frame(0.4)
Effect("return_master", 0.6).wave(MAGIC, 30, on=FLOOR, draw=runes, turn=-160).rise(spark, ICE, 5, 14, 46)
Effect("return_disappear", 0.5).shaft(MAGIC, 38, 80).pop(swirl, ICE, (0.55, 0.05), at=(0, 18), turn=-400)
Effect("return_appear", 0.45).shaft(MAGIC, 38, 80).pop(swirl, ICE, (0.05, 0.55), at=(0, 18), turn=400, linger=0.8)
Effect("imprisoned", 0.5).wave(DUSK, 26, on=FLOOR, draw=runes, turn=90).gather(spark, DUSK, 6, 22, at=(-12, 36))
Effect("master_wood", 0.8).wave(BRONZE, 32, on=FLOOR, draw=runes, turn=90).rise(leaf, WHITE, 7, 20, 60, turn=200)
Effect("master_summon", 0.8).wave(LIFE, 32, on=FLOOR, draw=runes, turn=-90).spray(leaf, WHITE, 7, 34, at=(0, 24))
Effect("summonents", 0.8).wave(DARK_WOOD, 20, on=FLOOR, draw=cracks).rise(bramble, WHITE, 5, 15, 1, ((1, 0.1), 1.1)) \
    .toss(leaf, WHITE, 6, 26, 30, (0.4, 1)).key_frame(0.55)
rain = Effect("wood_rain", 0.9, "wood_rain").pop(glow, INK, (0.3, 0.9), on=FLOOR, alpha=0.4, linger=0.8)
rain.pop(falling_log, grow=(1, 1), linger=0.8).key_frame(0.4)
rain.clip.move(rain.last, {0: (-40, 150), 0.36: (0, 5)}, EASE_IN).move(rain.last, {0.5: (6, 15), 0.66: (11, 5)})
rain.clip.rotate(rain.last, {0: 70, 0.36: 0, 0.5: -14, 0.66: 0})
rain.dust(26, (0.4, 1), size=0.7)

Effect("holylight", 0.8).wave(HOLY, 32, on=FLOOR, draw=runes, turn=60).pop(flash, HOLY, (0.2, 0.8), at=(0, 50), turn=60)
Effect("holylight_heal", 0.8).shaft(HOLY, 36, 80, alpha=0.7).rise(plus, HOLY, 5, 14, 44)
Effect("holylight_heal_pet", 0.7).pop(glow, PINK, (0.5, 1), alpha=0.6).rise(plus, LIFE, 4, 12, 26, y=-6)
Effect("holylight_strike", 0.45).wave(HOLY, 46, (0.3, 1)).shaft(CREAM, 56, 220, alpha=1) \
    .hit(GOLD, 34, streak, (0, 8), (0.45, 1))
Effect("holylight_lifeAura", 2.4).circle(ring, HOLY, 28, FLOOR, dim=0.4, alpha=0.8).stream(plus, HOLY, 3, 22, 24, 0.6)
Effect("holylight_lifeRecover_down", 4, "loop").circle(pool, HOLY, 48, alpha=0.3).circle(runes, HOLY, 50, spin=0.25) \
    .opening()
Effect("holylight_lifeRecover_up", 1.6, "loop").stream(plus, LIFE, 7, 44, 24, 0.6, squash=0.7) \
    .stream(streak, CREAM, 5, 40, 34, 0.7).opening()
Effect("godbless_self", 0.7).wave(GOLD, 28, on=FLOOR, draw=runes, turn=90).rise(spark, HOLY, 6, 14, 36)
Effect("godbless_target", 0.9).pop(glow, HOLY, (0.6, 1.4), alpha=0.7) \
    .pop(emblem("angel-wings", HOLY, 32), grow=(0.6, 1), at=(0, 14), by=(0, 18))
for sight in (Effect("anti_stealth_up", 0.6).then("loop", 1.6).hold(open_eye, at=(0, 44), bob=2),
              Effect("anti_stealth_down", 0.6).then("loop", 1.6).circle(ring, SKY, 50, alpha=0.5, dim=0.2)):
    sight.animations["animation"].scale("all", {0: 0.3, 0.6: 1.3}, EASE_OUT).fade_all({0: 0, 0.15: 1, 0.6: 0})
Effect("dragon_flame", 0.7, "loop").circle(pool, ASH, 20, FLOOR, alpha=0.5).hold(fire, at=(0, 4), pulse=(0.08, -0.14)) \
    .stream(fire, WHITE, 4, 14, 12, 0.7, 0.4).opening("birth", "die")
