"""Wood, stone and fire that walk, and the two demons."""
from art.figures.biped import *
from art.figures.portraits import enemy
from art.figures.wardrobe import *

BARK, GRANITE, BASALT, DEMON = "7d6a50", "9a9a94", "4d4450", "8f3f5a"


def willow_crown(p):
    p.rod("M-3 6 L-6 13 L-11 15 M3 6 L5 14 L11 16 M5 14 L2 18", BARK, 2)
    for x, y, drop in ((-13, 14, 13), (-9.6, 15, 8), (9, 16, 12), (13, 15, 17)):
        p.rod(f"M{x * 0.8} {y} Q{x * 1.15} {y} {x * 1.1} {y - drop}", "8fa04c", 1.6)
    p.cloud("8fa04c", (-9, 15.6, 3.2), (-4, 17, 3.4), (2, 18.6, 3.6), (8.4, 17, 3.6))
    p.shape("M-7 -8 L-6.4 7 L-3 9.6 L-1 7 L2 10 L6.4 7.6 L7.4 -8 Q0 -10 -7 -8Z", BARK)
    p.dots(INK, (-4, 2, 2.2), (1.4, 2, 2.5))
    p.eyes(-1.4, 1.8, 1.1, 5.4, POISON, 1, glow=True)
    p.patch("M-5 -6.6 L-4.4 -2.6 L-2.6 -3.8 L-1 -2 L.6 -3.8 L2.4 -2.8 L3 -7 L0 -5.8 L-2 -7.4Z", INK)


def trunk(p):
    p.shape("M-5.4 13 Q-4.6 5 -7.4 -2 L-3 -1 L0 -2.6 L3 -1 L7.4 -2 Q5 5 5.6 13Z", BARK)
    p.mark("M-3 8 Q-2 4 -3.6 1 M1 7 L1.4 1 M3.6 9 Q3 5 4.4 2", DARK_WOOD, 0.5)
    p.shape("M4.6 4 Q9 7 9.6 3.4Z", ORANGE)


def twigs(p):
    p.rod("M0 0 L-4 -4.6 M0 0 L-.6 -6.4 M0 0 L3 -5", BARK, 1.3)


def boulder(p, radius, colour=GRANITE):
    with p.at(scale=radius / 6):
        p.shape("M-6 -2.6 L-5.6 3 L-1.6 6 L4 5 L6.4 0 L4.4 -5 L-2 -5.8Z", colour)
        p.mark("M6 0 L2.6 .8 L1 3.4", light(colour, -0.4), 0.5)


def cairn(p):
    placed(bind(boulder, 4.6, SLATE), 0, 1)(p)
    placed(bind(boulder, 6), 0, 7.4, (1.2, 0.95))(p)
    p.c.glow(-1.6, 7, 5, ICE, 0.6)
    p.mark("M-1.6 10 L-3.6 7 L-1.6 4 L.4 7Z M-1.6 8 L-1.6 6", ICE, 0.7)


def cairn_head(p):
    boulder(p, 7.4)
    p.cloud(LEAF, (0, 7, 2.4), (3.4, 6.4, 2.2), (-3, 6.4, 1.6))
    p.mark("M-6 1 L2.6 1", INK, 3.4)
    p.eyes(-1.8, 1, 1.3, colour=ICE, glow=True)


def pyre_head(p):
    p.flame(0, -8, 22)
    p.ball(-1, -1, 5, 4.2, BASALT)
    p.eyes(-1.6, -0.6, 1.3, 4, EMBER, 1, glow=True)


def coal_core(p):
    p.flame(0, -3, 20)
    placed(bind(boulder, 4.6, BASALT), 0, 5)(p)
    p.mark("M-3 7 L-.6 5 L-1.6 2.4 M-.6 5 L3 5.6", EMBER, 0.7)


def pyre():
    figure = Biped("Fire_elemental", (42, 52), 1.3, Build(10, (1.15, 1), neck=(-1, 17), hand=(-6, -5), girth=2.4),
                   skin=BASALT, sleeve=FIRE, legs=lambda p: p.flame(0, 4, 15, 180), head=pyre_head, torso=coal_core,
                   weapon=lambda p: p.flame(0, -3.4, 12)).thrusts().casts(colour=FIRE, height=3)
    for action in ("stand", "walk"):
        figure.animations[action].pulse("head", (-0.04, 0.08), 3).pulse("torso", (0.06, -0.05), 2)
    figure.dying().scale("all", {0: 1, 0.3: 1.25, 0.4: (1.5, 0.6), 0.7: (1.8, 0.1)}).event(0.35)
    return figure


def wrecker_head(p):
    horns(p, BONE, 1.7)
    p.cloud(NIGHT, (0, 1, 8), (6, -3, 4), (-6, -3, 3.4), (0, 7.6, 2.6))
    p.ball(-1.6, 1.4, 6, 4, light(DEMON, 0.2))
    p.eyes(-2, 1.8, 1.5, 5, EMBER, 1, glow=True)
    p.ball(-2.4, -4, 6.2, 4, light(DEMON, 0.3))
    p.patch("M-7.4 -3.6 Q-2.6 -2.4 2.6 -3.8 Q-2 -9.4 -7.4 -3.6Z", INK)
    p.dots(INK, (-3.6, -1.4, 0.5), (-1.8, -1.4, 0.5))
    for x in (-6.4, 1.4):
        p.tooth(x, -5.6, 4.4)


def shackle(p):
    for x, y in ((3.6, -1), (5, -3.6), (5.6, -6.4)):
        p.c.oval(x, y + 2, 1.1, 1.5).rod(STEEL, 0.6, 0.4)
    p.block(0, 3.4, 8.4, 3.2, IRON)
    p.dots(STEEL, (-2.4, 3.4, 0.6), (0, 3.4, 0.6), (2.4, 3.4, 0.6))


def spines(p):
    for x, y in ((-3, 7), (2, 6.4), (6, 3)):
        p.tooth(x, y, 6, 2.4, BONE)
    p.cloud(NIGHT, (-6, 3, 6), (1, 2, 6.4), (4.4, -4, 4.6))


def furnace(p):
    p.shape("M-7.4 12 L-6 -1 Q0 -3 6 -1 L7.4 12 Q0 14.6 -7.4 12Z", BASALT)
    p.c.glow(-1, 5.6, 8, FIRE, 0.6)
    p.c.path("M-4.6 2.4 L-4.6 6.6 Q-1 11.6 2.6 6.6 L2.6 2.4Z").fill(linear(0, 2, 0, 9, WHITE, HOLY, FIRE), line=0.6)
    p.mark("M-2.8 2.4 L-2.8 8 M-1 2.4 L-1 9 M.8 2.4 L.8 8", INK, 0.55)
    p.mark("M4 11 L5.2 8.6 L4.2 6.6 L5.2 4", FIRE, 0.5)
    p.rod("M-6 .4 Q0 -1.2 6 .4", BRONZE, 1.2)


def chimney_crown(p):
    for x, height in ((-5, 5), (5, 6), (0, 9)):
        p.flame(x, 5 + height, 6)
        p.block(x, 5 + height / 2, 3.4, height, RUST, 0.4)
        p.block(x, 5 + height, 4.6, 1.6, GOLD, 0.4)
    p.shape("M-7.4 5.6 L-7.6 -4 L-4 -7.6 L4 -7.6 L7.4 -3.6 L7.4 5.6Z", BASALT)
    p.block(0, 5.2, 16, 2.6, GOLD)
    p.eyes(-2, 0.8, 1.7, 5.6, EMBER, 1, glow=True)
    p.patch("M-5.6 -3 L-3.8 -4 L-2.2 -2.8 L-.6 -4 L1.6 -3 L.6 -5.8 L-4.6 -5.8Z", EMBER)


def forge_hammer(p):
    p.rod("M0 -5 L0 15", IRON, 1.8)
    p.shape("M-9 19.6 Q-6 15 -3.6 15.4 L-4.4 12 L4.4 12 L3.6 15.4 L6.4 16 L6.4 19.6Z", BASALT)
    p.mark("M-7.6 19 L5.8 19", FIRE, 1)


enemy(Biped("Ent", (54, 64), 1.5, Build(7, (1.15, 1.1), 1, (-0.5, 17), (-7, -6), 2.3, 1.1), skin=BARK,
            head=willow_crown, torso=trunk, weapon=placed(twigs, rotate=-60), held=twigs)
      .swings(duration=0.8).roars().falls())
enemy(Biped("Stone_golem", (56, 60), 1.8, BRUTE, skin=GRANITE, sleeve=SLATE, legs=SLATE, head=cairn_head, torso=cairn,
            weapon=bind(boulder, 5.4), held=bind(boulder, 5.4), shoulder=bind(boulder, 5))
      .swings(duration=0.8).roars().crumbles())
enemy(pyre())
enemy(Biped("Primal_demon", (104, 110), 3.1, Build(7, (1.65, 1.5), 0.85, (-6, 18), (-5, -13), 3.5, 1.2), skin=DEMON,
            legs=NIGHT, head=wrecker_head, torso=bind(bare, DEMON, NIGHT), back=spines, weapon=shackle, held=shackle,
            tilt=-18).swings(duration=0.9).swings("skill", 1.1, leap=7).falls(), boss=True)
enemy(Biped("HellDevil", (100, 116), 2.85, Build(8, (1.6, 1.5), 0.8, (-3.5, 22), (-4, -8), 3.1, 1.3), skin=BASALT,
            sleeve=IRON, legs=IRON, head=chimney_crown, torso=furnace, weapon=forge_hammer, tilt=25,
            back=placed(bind(cape, RED, True), scale=1.4), shoulder=placed(bind(pauldron, BRONZE, True), scale=1.4))
      .swings(duration=0.9).roars(duration=1.1).crumbles().point("smoke", 0, 12, "head"), boss=True)
