"""Building, and what towers cast."""
from art.effects.effect import *
from art.towers.masonry import post
from kit.widgets import logs


def scaffold(c):
    for x in (-22, 22):
        post(c, x, -10, x, 26)
    for y0, y1 in ((-4, 18), (18, -4), (20, 20)):
        post(c, -25, y0, 25, y1, BRONZE, 2.2)


def mallet(c):
    post(c, 0, 0, 0, 17, BRONZE, 2)
    c.box(0, 18, 13, 7, 1.5).paint(STEEL, 1)


def gold_hoard(c):
    logs(c, 0, 12, 30)
    with c.layer(0.6, "atop"):
        c.flood(GOLD)


site = Effect("buildtower", 0.9).pop(scaffold, grow=((1, 0.5), 1), linger=0.8).dust(36, at=(0, -8))
site.toss(splinter, WHITE, 5, 40, 30).pop(mallet, grow=(1, 1), at=(18, 14), linger=0.8)
site.clip.sway(site.last, 45, 3)
Effect("upgradetower", 0.6).dust(40, at=(0, -10), tint=CREAM).rise(spark, HOLY, 9, 32, 54)
Effect("selltower", 0.7).spray(smoke, DUST, 8, 26, (1, 1.6), at=(0, 8)).toss(splinter, WHITE, 8, 44, 44)
Effect("tower_destroy_explosion", 0.9).wave(DUST, 70, (0, 0.6)).blast(56, y=16).toss(chip, STONE, 9, 66, 60, size=1.5) \
    .toss(splinter, WHITE, 5, 56, 70)
Effect("workshopsomke", 1.8).stream(smoke, "f1ede6", 4, 1, 26, 0.35, 2.6, (15, 48), alpha=0.8, wind=8)

for name, colour, sign in (("attackup", RED, "broadsword"), ("attackspeed", SKY, "sprint")):
    Effect(f"{name}_s_down", 1).wave(colour, 240).wave(colour, 50, draw=runes, turn=90)
    Effect(f"{name}_s_up", 1).shaft(colour, 50, 110).pop(emblem(sign, colour, 28), at=(0, 50), by=(0, 24))
    Effect(f"endless_{name}", 1.2).hold(emblem(sign, colour, 16), at=(-30 if colour == RED else 30, 38), bob=2) \
        .stream(arrow_up, colour, 3, 30, 30, 0.8)
Effect("attackup", 2).circle(chevrons, ORANGE, 48, FLOOR, at=(0, -20), spin=0.25, dim=0.6)
Effect("berserk", 0.8).wave(RED, 120).wave(ORANGE, 120, (0.2, 1))
Effect("berserk_tower", 0.6).stream(streak, RED, 6, 30, 44).stream(fire, WHITE, 4, 32, 20, 0.55, 0.5, (0, -10))

for level in (1, 2):
    Effect(f"charge_lv{level}", 0.5).gather(spark, light(DUSK, 0.5), 5 + 2 * level, 28, at=(0, 44))
Effect("tower_down", 0.7).wave(DUSK, 52, draw=runes, turn=120)
Effect("tower_up", 0.7).gather(spark, DUSK, 8, 36, (0, 0.5), (0, 40)).pop(bolt, grow=((0.6, 0.2), 1), span=(0.45, 1),
                                                                          at=(0, 40))
Effect("lightning", 0.4).pop(glow, DUSK, (1.6, 0.4), (0, 0.5), on=REACH).wave(DUSK, 42, (0.4, 1)) \
    .pop(bolt, grow=(1, 1), span=(0.25, 0.8)).hit(DUSK, 26, streak, span=(0.4, 1))
Effect("soulscream_down", 0.8).wave(DUSK, 50, (0, 0.7)).wave(SHADOW, 50, (0.15, 0.85)).wave(DUSK, 50, (0.3, 1))
Effect("soulscream_up", 0.9).rise(ghost, light(DUSK, 0.6), 7, 52, 50, (0.7, 1.4))
Effect("soulwound_down", 3, "loop").circle(pool, SHADOW, 50, alpha=0.5).circle(cracks, NIGHT, 48, pulse=0.04) \
    .circle(runes, DUSK, 50, spin=0.25).opening()
Effect("robbing_magic", 0.6).gather(spark, MAGIC, 8, 46, (0, 0.6)).pop(glow, MAGIC, (1.2, 0.5), (0.4, 1), by=(0, 70))
Effect("cloud_tower", 0.7).gather(spark, DAWN, 8, 40, (0, 0.6), (0, 40)).pop(ring, DAWN, (0.1, 0.7), (0.4, 1), (0, 40))
Effect("energyShock", 0.5, "loop").circle(ring, DAWN, 34, pulse=0.1).hold(beam, DAWN, (1.5, 0.6), dim=0.6) \
    .hold(swirl, ICE, 0.42, (0, 20), spin=1).stream(spark, WHITE, 6, 26, 44).opening()
Effect("shockwave", 0.55).wave(DARK_WOOD, 40, draw=cracks, alpha=0.6).wave(CREAM, 72).wave(GOLD, 60, (0.2, 1))
Effect("snipe", 0.3).hit(HOLY, 18, streak)

Effect("venom_up", 0.7).spray(smoke, POISON, 8, 38, (0.6, 1.5), squash=0.6, lift=10, alpha=0.8) \
    .toss(drop, POISON, 8, 46, 30)
Effect("venom_down", 1.6, "loop", size=(77, 54)).circle(pool, GREEN, 50, alpha=0.65, pulse=0.03) \
    .stream(smoke, POISON, 6, 40, 14, 0.8, 1.6, squash=0.7, alpha=0.5) \
    .stream(bubble, "e6ffb0", 7, 42, 10, 0.08, 2.2, squash=0.7).opening()
Effect("midas", 0.7, size=(35, 35)).hit(GOLD, 32, at=(0, 14)).hold(gold_hoard).clip.scale("all", {0: 0.5, 0.3: 1},
                                                                                         OVERSHOOT)
