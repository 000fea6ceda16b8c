"""Enemies that run, crawl, roll or burrow."""
from art.figures.creatures import *
from art.figures.portraits import enemy
from art.figures.raiders import RAIDER, SNEAK, chief_head, chief_torso, sneak_hood
from art.figures.wardrobe import *

HOUND, BOAR, AMBER, GRUB, WURM = "8f97a3", "7a5442", "e8a33a", "8f5fc0", "d8a868"


def paw(p, colour, length, girth, foot=None):
    p.limb((0, 0, 1.5 * girth), (0.6, 1.5 - length, 0.8 * girth), colour)
    p.ball(-0.4, 1.2 - length, 1.35 * girth, 1.3, foot or colour)


def jointed_leg(p, colour, length):
    p.rod(f"M0 0 L-2.4 {-0.4 * length} L-1 {-length}", colour, 1.1)


def hound_body(p):
    p.shape("M-10 3 Q0 6 9 3.6 Q13 0 9.6 -3 Q4 -1.4 0 -3.6 Q-11 -7 -10 3Z", HOUND)
    p.shape("M-11 3 L-8 9 L-6 6.6 L-3 8.6 L-2 5.6 L2 6.4 L-1 2 L-3 -1 L-6 -.6 L-8 -4Z", SLATE)


def hound_head(p):
    p.shape("M-2 3 L-1.4 9.4 L1.6 4 L4.6 8.6 L4.8 1Z", SLATE)
    p.shape("M-8.6 -4.4 L-1 -1 L2 -4 Q-3 -6.4 -8.6 -4.4Z", light(HOUND, 0.4))
    p.shape("M-10 0 L-4.4 2 C-2 6.6 6 5 5 -1 Q4 -4.6 -1 -3 L-9.4 -2.4Z", HOUND)
    p.dots(INK, (-9.6, -0.2, 1.2))
    p.eyes(-1.2, 1.4, 1.4, 0, HOLY, 1)
    for x in (-7.4, -4.6):
        p.tooth(x, -2.6, -2)


def tick_body(p, radius, colour):
    p.ball(0, 0, radius, 0.72 * radius, colour)
    with p.at(scale=radius / 8):
        p.mark("M-2 5 Q0 0 -2 -5 M2.4 5 Q4.6 0 2.4 -5", light(colour, -0.35), 0.7)
        p.dots(CREAM, (-4, 2.6, 0.9), alpha=0.7)


def mandibles(p, colour):
    p.shape("M-3 -1 Q-8 1 -8.6 -3.4 Q-6 -1.6 -3 -3Z M-1 -3 Q-3 -7.4 -6.6 -5.6 Q-4 -5 -3.4 -2.6Z", BONE)
    p.ball(0, 0, 4.6, 4.2, colour)
    p.eyes(-1.2, 0.6, 1.3, 3.4, HOLY, 0.8)


def egg_sac(p):
    p.cloud(CREAM, (3, 4, 4), (7, 1, 4), (6, 7, 3.4), (0, 8, 3.2), (10, 5, 2.8))
    p.dots(ORANGE, (3, 4.6, 1.4), (7.4, 1, 1.4), (6, 7.6, 1.2), (0, 8.6, 1.1), (10.4, 5, 1), alpha=0.8)


def grub_body(p):
    for x, radius in ((10, 3.4), (6, 4.8), (1, 5.8), (-3.6, 5.8)):
        p.tooth(x, 2 * radius - 6.6, 3.6, 1.4, BONE)
        p.ball(x, radius - 5.8, 0.8 * radius, radius, GRUB)


def boar_body(p):
    p.shape("M-12 5 L-10 11 L-7 8 L-4 11 L8 8 L12 9 L12 4Z", DARK_WOOD)
    p.ball(0, 0, 14.6, 8.6, BOAR)
    p.shape("M-4 8.4 L8 7.6 L8.6 -2.6 Q2 -4.6 -4 -2.6Z", RED)
    p.mark("M-3.4 -1.6 Q2 -3.4 8 -1.6", GOLD, 1)


def boar_head(p):
    p.shape("M1 4 L5.6 10 L6 2Z", BOAR)
    p.shape("M-9 0 L-3 5.4 C6 9 9 -6 0 -6.4 L-8.6 -5Z", BOAR)
    p.ball(-9, -2.4, 1.9, 3, "d98f86")
    p.dots(INK, (-9.4, -1.4, 0.5), (-9.2, -3.4, 0.5))
    p.eyes(-1.4, 1.8, 1.4, 0, RED, 1)
    p.shape("M-2.4 -5.4 C-10 -7 -9 1 -6.4 3.4 Q-7 -3 -2.4 -3Z", BONE)


def boar_rider():
    figure = Beast("Boar_rider", (68, 66), 1.6, body=(boar_body, 2, 12), head=(boar_head, -13, -0.6), stride=0.7,
                   leg=bind(paw, BOAR, 7, 2.1, IRON), hips=((-6, 7), (11, 7)), shadow=18,
                   tail=(lambda p: p.rod("M0 0 C6 0 5 6 2.6 3.6 Q3 1 6 3", BOAR, 0.9), 14, 2))
    figure.piece("rider", layers(lambda p: p.limb((0, 0, 2.6), (-3, -6, 2.2), LEATHER), chief_torso), 2, 8, "body",
                 scale=0.85)
    figure.piece("chief", chief_head, -1, 17.5, "rider", eyes=True, scale=0.95)
    figure.piece("axe", layers(lambda p: p.limb((0, 0, 2.2), (-6, -2, 2), RAIDER),
                               placed(bind(axe, True), -7, -2, 1, 25),
                               lambda p: p.ball(-7, -2, 2.5, 2.5, RAIDER)), -5, 8, "rider")
    figure.portrayed("chief", 0, 1.5, 13.5)
    figure.bites(duration=0.8).keels_over()
    figure.animations["walk"].sway("rider", 6, phase=0.3).sway("axe", 8)
    figure.animations["attack"].rotate("axe", {0: 0, 0.27: -55, 0.4: 60, 0.8: 0})
    figure.animations["die"].scale("rider", {0: 1, 0.2: 0}).event(0.3)
    return figure


def wheel(p):
    p.ball(0, 0, 5, 5, IRON)
    p.dots(WOOD, (0, 0, 3.9))
    p.mark("M-3.8 0 L3.8 0 M0 -3.8 L0 3.8", DARK_WOOD, 0.8)
    p.dots(STEEL, (0, 0, 1.2))


def cart_frame(p):
    p.rod("M-5 1 L0 12 L6 1", WOOD, 2.2)
    p.tooth(-17, 0, 4, -4, STEEL)
    p.block(0, 0, 35, 4.6, WOOD)
    p.mark("M-15 0 L15 0", DARK_WOOD, 0.5)


def boulder_cart():
    figure = Creature("BombCar", (56, 44), 1.4, 19)
    figure.bone("body", 0, 7, "all")
    figure.piece("arm", layers(lambda p: p.rod("M-2 -1 L15 7", BRONZE, 2), lambda p: p.ball(15, 7, 4.6, 2, IRON)), 0, 8,
                 "body")
    figure.piece("stone", lambda p: p.ball(0, 0, 4, 3.7, STONE), 14.6, 11, "arm")
    figure.piece("driver", placed(bind(tunic, LEATHER), scale=0.6), -11, 2, "body")
    figure.piece("head", placed(layers(bind(orc, SNEAK, 1.3, -1.8), sneak_hood), scale=0.7), 0, 11, "driver", eyes=True)
    figure.cover("body", "body", cart_frame)
    figure.portrayed("head", 5, -1, 15)
    figure.animation("stand", 1.2).sway("head", 5)
    walk = figure.animation("walk", 1.4).bob("body", 0, 0.5, 4).sway("head", 6, 2).sway("arm", 2, 4)
    die = figure.dying().rotate("body", {0: 0, 0.3: 14}).move("body", {0: (0, 0), 0.3: (0, -3)})
    die.move("driver", {0: (0, 0), 0.25: (-5, 12), 0.55: (-10, 0)}).rotate("driver", {0: 0, 0.55: 100})
    for name, x in (("front_wheel", -10), ("back_wheel", 11)):
        figure.piece(name, wheel, x, 5)
        walk.spin(name)
        die.spin(name).move(name, {0: (0, 0), 0.7: (x, 0)}).fade(name, {0.5: 1, 0.7: 0})
    attack = figure.animation("attack", 0.9).event(0.4).rotate("arm", {0: 0, 0.3: -18, 0.4: 52, 0.48: 66, 0.9: 0})
    attack.fade("stone", {0.38: 1, 0.4: 0, 0.8: 0, 0.9: 1}).rotate("body", {0.35: 0, 0.45: 6, 0.7: 0})
    return figure


def wurm_ring(p, radius):
    p.tooth(radius - 1, 3, 5, 5, BONE)
    p.ball(0, 2, radius, 6.4, WURM)
    p.c.oval(-0.45 * radius, 1.6, 0.42 * radius, 4.6).fill(CREAM, 0.7)


def maw(p):
    p.ball(0, 2, 10.4, 9.6, WURM)
    p.ball(-3.6, 1, 7.2, 7.6, "c8605a")
    p.c.oval(-3.8, 1, 5.4, 6).fill(radial(-3.8, 1, 6, INK, "6a1c24"))
    for angle in range(0, 360, 40):
        with p.at(-3.8, 1, (0.9, 1), angle):
            p.tooth(0, 6, -3)
    p.eyes(5, 6.4, 1.1, 3, EMBER, 0.6)


def mound(p):
    p.cloud(light(SAND, -0.15), (-11, 1.6, 3), (-6, 1, 4), (0, 0.6, 4), (6, 1, 4), (11, 1.6, 3))
    p.dots(WOOD, (-6, 1.6, 0.7), (2, 0, 0.6), (8, 2, 0.8))


def wurm(name):
    figure = Figure(name, (76, 84), 2.1, 14)
    parent = "all"
    for index, (x, y, radius) in enumerate(((3, 4, 9.4), (2, 6.4, 9), (-0.6, 6.4, 8.6), (-3, 5.6, 8))):
        figure.piece(f"ring{index}", bind(wurm_ring, radius), x, y, parent)
        parent = f"ring{index}"
    figure.piece("head", maw, -5, 5.6, parent, eyes=True)
    figure.portrayed("head", 0, 1, 13.5)
    return figure


def old_gullet():
    figure = wurm("Wurm")
    figure.piece("mound", mound, 2, 0, "ground")
    rings = [f"ring{index}" for index in range(4)] + ["head"]
    stand, walk = figure.animation("stand", 1.8), figure.animation("walk", 1.2).pulse("mound", (0.06, -0.1), 3)
    attack, skill = figure.animation("attack", 0.8).event(0.4), figure.animation("skill", 1).event(0.5)
    die = figure.dying()
    for index, ring in enumerate(rings):
        stand.sway(ring, 2.5, phase=-0.15 * index)
        walk.sway(ring, 6, phase=-0.18 * index)
        attack.rotate(ring, {0: 0, 0.27: -8, 0.4: 17, 0.8: 0})
        skill.rotate(ring, {0: 0, 0.3: 5, 0.5: -11, 0.75: -9, 1: 0})
        die.rotate(ring, {0: 0, 0.15: -8, 0.5: 21})
    skill.scale("head", {0.3: 1, 0.5: 1.25, 1: 1})
    return figure


def spark(p):
    p.c.glow(0, 8, 14, FIRE, 0.4)
    p.flame(0, 0, 22)
    p.eyes(-1.4, 7.4, 1.8, frown=0.6)


enemy(Beast("Marsh_wolf", (36, 24), 1, body=(hound_body, 2, 11), head=(hound_head, -10, 4), stride=0.38,
            leg=bind(paw, HOUND, 9, 1.5), hips=((-4, 9), (10, 9)),
            tail=(lambda p: p.shape("M0 0 Q5 7 10 5 L7.6 3.4 L9 1.6 Q4 -2.6 0 0Z", SLATE), 10, 2))
      .portrayed("head", -1.5, 1, 11).bites().keels_over())
enemy(Beast("Hopper", (24, 18), 1, body=(bind(tick_body, 8, ORANGE), 3, 9), stride=0.3, shadow=10,
            head=(bind(mandibles, RUST), -8, -1), leg=bind(jointed_leg, DARK_WOOD, 6),
            hips=((-1, 6), (4, 6), (9, 6)))
      .portrayed("body", -3, 0, 14).bites().keels_over().hatches(), framed=True)
enemy(Beast("Hopper2", (28, 20), 1.05, body=(grub_body, 1, 8), head=(bind(mandibles, SHADOW), -8, 0),
            leg=bind(jointed_leg, SHADOW, 4), hips=((-2, 4), (3, 4), (8, 4)), stride=0.4)
      .portrayed("body", -3, 1, 14).bites().keels_over().hatches(), framed=True)
enemy(Beast("Spirist_Imbiber", (58, 44), 1.6, body=(bind(tick_body, 11.6, AMBER), 1, 13), stride=0.8,
            head=(layers(bind(mandibles, RUST), placed(crown, 0.4, 3.4, 0.5)), -12, -2), shadow=16,
            tail=(egg_sac, 5, 2), leg=bind(jointed_leg, DARK_WOOD, 8), hips=((-5, 8), (2, 8), (9, 8)))
      .portrayed("body", -7, 1, 14).bites().swells().keels_over())
enemy(Blob("Spark_elemental", (24, 24), 1.05, body=spark)
      .portrayed("body", 0, 10, 13).bites().bursts().hatches(0.3), framed=True)
enemy(boar_rider(), boss=True)
enemy(boulder_cart())
enemy(old_gullet(), boss=True)

# The game clips this one at the ground, as the wurm dives and surfaces.
burrowing = wurm("wurm_small").as_skeleton()
burrowing.animation("down", 0.6).move("all", {0: (0, 0), 0.15: (0, 2), 0.6: (0, -46)}).fade("shadow", {0: 0})
burrowing.animation("up", 0.6).move("all", {0: (0, -46), 0.6: (0, 0)}, EASE_OUT).fade("shadow", {0: 0})
