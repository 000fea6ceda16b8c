"""What enemies cast, and what travels with them."""
from art.effects.effect import *
from art.figures.beasts import WURM


def mound(c):
    for x, y, radius in ((-17, 1, 7), (17, 1, 7), (-9, -3, 8), (9, -3, 8), (0, -5, 7)):
        c.oval(x, y, radius, 0.65 * radius).paint("c9a566", 0.8)


def cage(c):
    c.glow(0, -8, 30, DUSK, 0.25)
    for x in (-17, -7, 7, 17):
        c.path(f"M{x} -26 L{x} 2 Q{x} 16 0 18").rod(GOLD, 0.9, 0.5)
    c.box(0, -27, 39, 4, 2).paint(BRONZE, 1)
    c.oval(0, 21, 3).rod(GOLD, 1.2, 0.6)


def bony_hand(c):
    for x, y in ((-5, 17), (-1.6, 20), (2, 20), (5.4, 16)):
        c.line((0, 0), (0, 10), (x, y))
    c.rod(BONE, 1.6, 0.7)


def gullet(c):
    """The wurm from below, with its open maw on the origin."""
    for step in range(5, -1, -1):
        c.oval(0, -14 - 15 * step, 25 - step, 14).paint(light(WURM, -0.08 * (step % 2)), 1.3)
    c.oval(0, 0, 28, 15).paint("c8605a", 1.3)
    c.oval(0, 1, 22, 10.5).fill(radial(0, 1, 22, NIGHT, "6a1a28"), line=1)
    for x, y in around(12, 21, 10):
        c.polygon((x - 2.4, y + 1), (0.68 * x, 0.68 * y + 6), (x + 2.4, y + 1)).fill(BONE, line=0.6)


Effect("healRange", 2).circle(ring, LIFE, 50, alpha=0.55, dim=0.3).stream(plus, LIFE, 6, 44, 12, 0.5, squash=0.7)
Effect("healRange_up", 0.8).pop(glow, LIFE, (0.5, 1.2), at=(0, 20)).rise(plus, LIFE, 6, 18, 46)
Effect("speedup_self", 0.7).rise(arrow_up, SKY, 5, 22, 56).rise(leaf, WHITE, 4, 24, 50, turn=240)
Effect("speedup_self_down", 0.7).wave(SKY, 90).wave(WHITE, 50, draw=swirl, turn=300, alpha=0.6)
Effect("speedup_serp", 0.5).dust(22, size=0.6).rise(streak, DAWN, 5, 16, 40)
Effect("dark_curtain_down", 1).wave(SLATE, 90, draw=pool, alpha=0.45)
Effect("dark_curtain_up", 1.2).spray(smoke, "aab4cc", 12, 76, (1, 2.4), squash=0.6, lift=10, alpha=0.7)
Effect("darkcurtain_down", 2).circle(pool, SLATE, 60, alpha=0.35, pulse=0.05)
Effect("darkcurtain_up", 2).stream(smoke, "aab4cc", 7, 50, 16, 1, 1.8, alpha=0.5)
Effect("Royal_wizard_skill_effect", 0.9).wave(RED, 44, on=FLOOR, draw=runes, turn=120).wave(MAGIC, 100, (0.3, 1)) \
    .hit(MAGIC, 22, at=(-18, 58), span=(0.2, 0.8))
Effect("skeleton_skill_effect", 0.9).wave(POISON, 40, on=FLOOR, draw=runes, turn=90).rise(ghost, POISON, 4, 26, 44)
Effect("skeletonbirth", 0.8).wave(INK, 17, on=FLOOR, draw=pool, alpha=0.6) \
    .pop(bony_hand, grow=((1, 0.1), 1.1), linger=0.8).toss(chip, WOOD, 5, 18, 18, size=0.7) \
    .spray(smoke, "a9bf98", 5, 11, (0.5, 0.9), (0.65, 1), at=(0, 14))
Effect("Spirist_Imbiber_skill_effect", 0.6).wave(ORANGE, 40, on=FLOOR).toss(drop, GOLD, 9, 40, 30, at=(0, 14))
Effect("warlock_protal", 0.8).wave(DUSK, 30, on=FLOOR, draw=runes, turn=140).hit(DUSK, 20, at=(-18, 34))
Effect("magic_portal_triggle", 0.45).shaft(DUSK, 36, 80).rise(spark, WHITE, 5, 14, 44)
for way, colour, turn in (("in", DUSK, 1), ("out", DAWN, -1)):
    Effect(f"magic_portal_{way}_down", 1.6, "loop").circle(pool, NIGHT, 46, alpha=0.65) \
        .circle(swirl, colour, 46, spin=turn).circle(ring, colour, 50).opening()
    Effect(f"magic_portal_{way}_up", 1.2, "loop").stream(spark, light(colour, 0.4), 7, 42, 34, 0.7, squash=0.7).opening()
Effect("night_gaze", 2, "loop").circle(pool, NIGHT, 70, alpha=0.4).circle(runes, RED, 70, spin=0.25) \
    .hold(emblem("evil-eyes", RED, 44), at=(0, 50), bob=3).stream(ghost, DUSK, 5, 56, 36).opening()
Effect("trample_down", 1.1).wave(INK, 62, draw=cracks, alpha=0.7).wave(CREAM, 90, (0, 0.5))
Effect("trample_up", 0.7).dust(62, size=1.4).toss(chip, STONE, 10, 70, 48, size=1.3)
Effect("primal_demon_attack", 0.6).dust(32, at=(-49, 0)).toss(chip, STONE, 7, 40, 34, at=(-49, 0)) \
    .hit(FIRE, 30, streak, (-49, 6), (0, 0.6))

prison = Effect("girl_imprisoned", 1.6).stream(spark, DUSK, 4, 14, -16, 0.6, at=(0, 66))
prison.slot("cage", prison.bone("bone17", 0, 94), cage)

burrow = Effect("wurm_walk", 0.7).hold(mound, pulse=(0.04, -0.1)).stream(smoke, SAND, 4, 22, 9, 0.35, 1.8, wind=8)
burrow.opening("appear", "disappear")
Effect("wurm_prompt", 0.5).wave(DARK_WOOD, 30, draw=cracks).wave(RED, 42).toss(chip, SAND, 5, 24, 12, size=0.7)
Effect("wurm_birth", 0.8).dust(40, tint=SAND, size=1.2).toss(chip, SAND, 9, 52, 46)
Effect("wurm_skill", 0.7).dust(46, tint=SAND).toss(drop, DUSK, 8, 50, 30, at=(0, 50))
meal = Effect("wurm_eat", 1.3, size=(60, 84)).hold(gullet, at=(0, -24))
meal.bone("fly_point", 0, 120), meal.bone("eat_point", 0, 58)
meal.clip.move(meal.last, {0: (0, 0), 0.2: (0, 66), 0.45: (0, 60), 0.75: (0, 88), 0.95: (0, 78), 1.3: (0, 0)})
meal.clip.scale(meal.last, {0.45: 1, 0.68: (1.15, 1), 0.8: (0.8, 1.05), 0.95: 1})
meal.clip.event(0.4, "fly_time").event(0.75, "eat_time")
