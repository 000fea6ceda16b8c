"""The orcs, goblins and ogres of the bog."""
from art.figures.biped import *
from art.figures.portraits import enemy
from art.figures.wardrobe import *

GRUNT, SNEAK, RAIDER, OGRE, TROLL = "7fbf4a", "b9c94a", "4f8f48", "d2a56c", "6f9fc8"
DARK_PLATE, FUR = "5d6474", "8d7660"


def topknot(p):
    p.shape("M-1 6.4 C-2 12 5 14 8 9 Q4 10.4 2.6 6.4Z", "3a2c30")
    p.mark("M-1 7.6 L2.6 7.8", RED, 1.2)


def sneak_hood(p):
    p.shape("M-7.4 2.6 C-7 10 2 11 11 12.6 Q7 8 7 2.6 Q0 6.6 -7.4 2.6Z", "7a5a3a")


def bandana(p):
    p.shape("M6 5 L12 8.6 L10.6 5.6 L13 3.4Z", RED)
    p.shape("M-6.8 3.4 C-5 10 6 10 7.2 3 Q0 5 -6.8 3.4Z", RED)
    p.dots(CREAM, (-2, 6.2, 0.6), (2.4, 6, 0.6))


def tower_shield(p):
    p.block(-8, 2, 12, 18, STEEL, 2.4)
    p.c.box(-8, 2, 9, 15, 1.4).paint(DARK_PLATE, 0.3)
    p.mark("M-10.6 6.6 L-9.4 -2 M-8 7.4 L-7.4 -3.4 M-5.4 6.6 L-5.4 -2", RED, 1.1)


def toadstool_hat(p):
    p.shape("M-12.6 3.6 C-11 17 11 17 12.6 3 Q0 6.4 -12.6 3.6Z", RED)
    p.dots(CREAM, (-6, 8.4, 2), (1, 10.6, 1.8), (7, 7, 1.7), (-1, 6.6, 0.9))


def gourd_staff(p):
    p.rod("M0 -10 L0 13", WOOD, 1.3)
    p.c.glow(0, 17, 8, POISON, 0.5)
    p.cloud(ORANGE, (0, 14.6, 3.4), (0, 19, 2.1))
    p.mark("M-1.8 17.6 L1.8 17.6", LEAF, 1)


def chief_head(p):
    orc(p, RAIDER, 0.8, 4.6, eye=EMBER)
    p.mark("M2.4 0 L4 -3 M4 .4 L5.4 -2.4", RED, 0.8)
    horns(p, size=1.25)
    cap(p, IRON)
    p.dots(GOLD, (-4.6, 4.3, 0.7), (-0.6, 4.6, 0.7), (3.6, 4.2, 0.7))


def chief_torso(p):
    bare(p, RAIDER, RED)
    harness(p)
    p.cloud(FUR, (-4.6, 11.6, 2.4), (-1, 11.4, 2), (2.4, 12, 2.6), (5.4, 12, 2.6))


def log(p):
    p.rod("M0 9 L4.6 12", DARK_WOOD, 1.6)
    p.shape("M-1.4 -4 L-3.8 18 L3.8 18 L1.4 -4Z", WOOD)
    p.ball(0, 18, 3.8, 1.5, SAND)
    p.mark("M-1.6 15 L-1 8 M1.4 13 L.8 5", DARK_WOOD, 0.5)


def troll_hump(p):
    for x, y, length in ((-4, 6, 6), (1, 6, 8), (5.4, 3, 6)):
        p.tooth(x, y, length, 2, ICE)
    p.cloud(LEAF, (-7, 4, 4), (-1, 4, 5), (4, 0, 4.6), (6, -4.6, 3))


def troll_head(p):
    p.shape("M-4 6 L-3 12 L0 8.6 L3 13 L4.6 8 L9 10 L7 3Z", LEAF)
    orc(p, TROLL, 1.2, 5, frown=0.5)
    p.limb((-3, 0, 1.5), (-7.6, -2, 2.3), light(TROLL, 0.15))


enemy(Biped("Orc_minion", (26, 30), 0.96, RUNT, skin=GRUNT, head=bind(orc, GRUNT, 0.85, 2.2, 0.6),
            torso=bind(bare, GRUNT), weapon=club).swings().falls())
enemy(Biped("Goblin", (24, 28), 0.84, Build(hip=6.5, torso=(0.75, 0.8), neck=(-2.5, 15), girth=1.3, stride=0.42),
            skin=SNEAK, head=layers(bind(orc, SNEAK, 1.55, -1.8), sneak_hood), torso=bind(tunic, "7a5a3a"),
            weapon=bind(sword, 7, hilt=WOOD), tilt=55).thrusts().falls())
enemy(Biped("Orc_warrior", (32, 38), 1.08, STOUT, skin=RAIDER, head=layers(topknot, bind(orc, RAIDER, 0.75, 3.8)),
            torso=layers(bind(bare, RAIDER), harness), weapon=axe, legs=LEATHER, boots=DARK_WOOD,
            shoulder=bind(pauldron, LEATHER, True)).swings().falls())
enemy(Biped("Shield_orc", (36, 40), 1.14, STOUT, skin=RAIDER, sleeve=DARK_PLATE, legs=DARK_PLATE, boots=IRON,
            head=layers(bind(horns, STEEL, 0.6), bind(great_helm, DARK_PLATE, EMBER)),
            torso=bind(plate, DARK_PLATE, RUST), weapon=bind(sword, 11, hilt=IRON, width=2.2), held=tower_shield,
            shoulder=bind(pauldron, DARK_PLATE, True)).swings().falls())
enemy(Biped("OrcArcher", (28, 36), 1.04, LANKY, skin="6aa85a", head=layers(bind(orc, "6aa85a", 1.1, 2.4), bandana),
            torso=layers(bind(tunic, "b08a50"), harness), weapon=bow, back=quiver, boots=DARK_WOOD,
            tilt=5).shoots().falls())
enemy(Biped("goblin_doctor", (28, 38), 1.02, RUNT, skin=SNEAK, sleeve=PAPER, legs=bind(robe, PAPER, LEAF, 6),
            head=layers(bind(orc, SNEAK, 1.2, -1.8, 0), toadstool_hat), torso=bind(tunic, PAPER, LEAF, RED),
            weapon=gourd_staff).swings().casts(colour=POISON).falls())
enemy(Biped("Ogre", (50, 56), 1.68, BRUTE, skin=OGRE, head=layers(topknot, bind(orc, OGRE, 0.5, 2.6, 0, WHITE)),
            torso=bind(bare, OGRE, "6b5a3c"), weapon=log).swings(duration=0.8).falls())
enemy(Biped("Troll", (46, 52), 1.6, Build(7, (1.35, 1.3), 0.8, (-7, 15.5), (-5, -12), 2.7, 0.85), skin=TROLL,
            head=troll_head, torso=bind(bare, TROLL, MARSH), back=troll_hump).swings().falls())
enemy(Biped("Orc_chief", (48, 56), 1.52, STOUT, skin=RAIDER, head=chief_head, torso=chief_torso, legs=LEATHER,
            boots=FUR, weapon=placed(bind(axe, True), scale=1.15), back=bind(cape, FUR, True),
            tilt=28).swings(leap=2).falls(), boss=True)
