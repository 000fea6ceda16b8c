"""The soldiers that towers and spells send out."""
from art.figures.biped import *
from art.figures.portraits import troop
from art.figures.wardrobe import *

TIN, BRASS, STRAW, TAN = "b4c2cc", "dba848", "ecc866", "d99a66"


def tin_head(p, metal, hat):
    p.ball(0, -0.4, 6.8, 6.4, metal)
    p.eyes(-2.2, 0, 1.5)
    p.dots(RED, (2.4, -2.8, 1.4), (-5.6, -2.6, 0.9), alpha=0.7)
    p.mark("M-4 -4 L-.4 -4")
    p.shape("M-5.6 3.4 L-6.4 11 Q0 12.4 6.4 11 L6 3Z", hat)
    p.shape("M-9 2.4 Q-2 5.6 6.4 4.2 L6.4 2.6Z", IRON)
    p.dots(GOLD, (-2, 7.6, 1.5))


def winding_key(p):
    p.rod("M0 -4 L8 -4", GOLD, 1.2)
    p.cloud(GOLD, (9.4, -1.6, 2.4), (9.4, -6.4, 2.4))
    p.dots(INK, (9.4, -1.6, 0.9), (9.4, -6.4, 0.9))


def kettle(p, metal, band):
    p.shape("M-6 4 Q-10 5 -11 12 L-8.6 12.4 Q-8 8.6 -5 8.6Z", metal)
    p.shape("M-4.6 12 C-10 8 -9 -2 -4 -2 L4 -2 C9 -2 10 8 4.6 12Z", metal)
    p.mark("M-7.4 3.6 Q0 1 7.4 3.6", band, 1.8)
    p.dots(light(metal, 0.6), (-4.6, 7, 0.5), (-1.6, 6.4, 0.5), (1.4, 6.4, 0.5))


def lid(p, metal, knob):
    p.block(0, -1.6, 13, 6, NIGHT, 2)
    p.eyes(-2, -1.4, 1.4, colour=ICE, glow=True)
    p.ball(0, 7.6, 2, 1.8, knob)
    p.shape("M-9 .8 C-6 8.4 6 8.4 9 .8 Q0 -.4 -9 .8Z", metal)
    p.mark("M-8 1.4 Q0 .4 8 1.4", knob, 1)


def bomb_belt(p):
    for x in (-4.4, -0.8, 2.8):
        bomb(p, x, 1.4, 1.5)


def stove(p, metal):
    p.shape("M-4.6 12 C-9 7 -8.6 -1.6 -4 -1.6 L4 -1.6 C8.6 -1.6 9 7 4.6 12Z", metal)
    p.c.box(-1.4, 4.6, 7, 5.6, 1.6).fill(linear(0, 2, 0, 7.4, HOLY, FIRE), line=0.8)
    p.mark("M-2.6 2 L-2.6 7.2 M-.2 2 L-.2 7.2")


def stove_head(p, metal):
    p.rod("M2.4 3 L2.4 8 L5.4 10", IRON, 3)
    p.block(0, -1.4, 12.4, 9.6, metal, 3)
    p.block(0, 3.4, 14.6, 2, IRON)
    p.eyes(-2, -1, 1.5, colour=EMBER, glow=True)


def musket(p, barrels=1):
    p.shape("M-4 1.6 L5 1 L6 -2.8 L-4 -.6Z", WOOD)
    for index in range(barrels):
        with p.at(0, 1.6 + 2.6 * index):
            p.shape("M1 1 L-7 1 L-10 2.2 L-10 -2.2 L-7 -1 L1 -1Z", BRASS)


def straw_hat(p):
    p.ball(0, 4.8, 11.6, 2.4, STRAW)
    p.shape("M-5.4 5.4 C-5 12 5 12 5.6 5.4 Q0 4 -5.4 5.4Z", STRAW)
    p.mark("M-5 6 Q0 4.8 5.2 6", RED, 1.2)


def quilting(p):
    p.mark("M-4 10 L-4.6 4 M-1 10 L-1.2 3.6 M2 10 L2.2 3.6", INK, 0.4, 0.5)


def mauler_head(p):
    p.shape("M-5 5 L-5 11 L-2 8.6 L0 13 L2.4 9 L6 11.6 L6 7 L10 6 L7 1Z", ORANGE)
    human(p, TAN, 1, "M-4.6 -4.4 L-.6 -4.2")
    p.mark("M1.6 -1.6 L4.6 -1.2 M1.6 -3.4 L4.2 -3 M-2.4 6.4 L-2.4 3.6", BLUE, 1)


def woad(p):
    p.mark("M-5.6 8.4 L-2 6.6 L2.6 8.6 M-6.2 6 L-2 4.2 L3 6.2", BLUE, 1)


def maul(p):
    p.rod("M0 -4 L0 12", WOOD, 1.7)
    p.shape("M-5.6 9.6 L-6 15.4 L0 16.6 L5.4 15 L5.6 10Z", STONE)
    p.mark("M-1.6 9.8 L1.6 16 M1.6 9.8 L-1.6 16", LEATHER, 1)


def reed_hat(p):
    p.shape("M-10.6 2.8 L0 12.6 L10.6 2.4 Q0 4.6 -10.6 2.8Z", "b8b45a")
    p.mark("M0 12 L-5 3.8 M0 12 L0 4 M0 12 L5 3.8", MARSH, 0.5)


def kerchief(p):
    p.shape("M-7.4 2 C-7 11 9 11 8 -1 L11.6 -4 L7 -4 Q4 6 -7.4 2Z", PINK)
    p.dots(WHITE, (-2, 6, 0.6), (3, 6, 0.6), (6, 2.6, 0.6))


def bundle(p):
    p.cloud(PAPER, (6, -1, 5.4), (6, 5, 1.6))
    p.patch("M6 -3 L9 -2.6 L8.6 .4 L5.6 0Z", RED)


def ranger():
    figure = Biped("lv3Warrior", (26, 32), 0.92, skin=SKIN, sleeve=LEAF, legs=LEATHER, boots=DARK_WOOD,
                   head=bind(hood, LEAF, bind(human, frown=0.6)), torso=layers(bind(tunic, LEATHER), harness),
                   weapon=sword, back=layers(bind(cape, PINE), quiver))
    figure.piece("bow", bow, parent="weapon", alpha=0)
    figure.swings().shoots("attack2").falls()
    figure.animations["attack2"].fade("bow", {0: 1}).fade("weapon", {0: 0})
    return figure


def kettle_knight(name, size, zoom, metal, trim, belt=None):
    return Biped(name, size, zoom, Build(6, (1.35, 1.3), 1, (-0.5, 18.5), (-4, -5), 2.9, 0.7), skin=trim, sleeve=IRON,
                 legs=IRON, boots=metal, head=bind(lid, metal, trim),
                 torso=layers(bind(kettle, metal, trim), belt)).thrusts().crumbles()


def kettle_captain():
    figure = kettle_knight("Mechanikeg_B", (32, 36), 1.08, "6d7fa0", GOLD, bomb_belt)
    figure.cover("weapon", "weapon", bind(bomb, 0, 3), alpha=0)
    figure.act("skill", 0.8, 0.4, arm=(-150, -60), body=(-16, 12), near_arm=(-40, 40)).fade(
        "weapon", {0: 1, 0.38: 1, 0.4: 0})
    return figure


def gunner(name, size, zoom, metal, barrels, eyewear=None):
    return Biped(name, size, zoom, Build(6, (1.15, 1.05), hand=(-1.5, -5), girth=1.6), skin=BRASS, sleeve=IRON,
                 legs=IRON, boots=IRON, head=layers(bind(stove_head, metal), eyewear), torso=bind(stove, metal),
                 weapon=bind(musket, barrels), tilt=-12).shoots(kick=10).crumbles()


troop(Biped("Mechanoid_A", (24, 28), 0.78, skin=TIN, sleeve=BLUE, legs=TIN, boots=IRON, head=bind(tin_head, TIN, BLUE),
            torso=bind(tunic, BLUE, CREAM), weapon=bind(sword, 10), back=winding_key).swings().crumbles())
troop(Biped("Mechanoid_B", (26, 30), 0.82, skin=BRASS, sleeve=RED, legs=BRASS, boots=IRON,
            head=layers(placed(bind(plume, CREAM), y=2), bind(tin_head, BRASS, RED)), torso=bind(tunic, RED, CREAM),
            weapon=sword, held=bind(buckler, BLUE, GOLD), back=winding_key).swings().crumbles())
troop(kettle_knight("Mechanikeg_A", (30, 34), 1, "8b949f", BRONZE))
troop(kettle_captain())
troop(gunner("Infernobot_A", (26, 32), 0.95, "6a6f7c", 1))
troop(gunner("Infernobot_B", (28, 34), 1.02, RED, 2, bind(goggles, -1, EMBER)).shoots("skill", 0.8, kick=20))
troop(Biped("lv1Warrior", (24, 30), 0.86, skin=SKIN, sleeve=CREAM, legs=BLUE, boots=DARK_WOOD,
            head=layers(human, straw_hat), torso=bind(tunic, BLUE, SAND, SAND), weapon=fork).thrusts().falls())
troop(Biped("lv2Warrior", (24, 32), 0.9, skin=SKIN, sleeve=BLUE, legs=LEATHER, boots=DARK_WOOD,
            head=layers(bind(human, frown=0.5), bind(cap, STEEL, 3)), torso=layers(bind(tunic, SAND), quilting),
            weapon=sword, held=bind(buckler, BLUE)).swings().falls())
troop(ranger())
troop(Biped("Savage", (30, 36), 1, STOUT, skin=TAN, head=mauler_head, torso=layers(bind(bare, TAN, MARSH), woad),
            weapon=maul, boots=LEATHER).swings(leap=2).falls(), alias="Savage_hard")
troop(Biped("Lancer", (26, 36), 0.98, LANKY, skin=TAN, head=layers(bind(human, TAN, 0.6), reed_hat),
            torso=layers(bind(bare, TAN, TEAL), woad), weapon=bind(spear, BONE),
            back=layers(placed(bind(spear, BONE), 2, -6, 0.8, -25), bind(cape, "b8b45a", True)))
      .thrusts().throws("attack2").falls(), alias="Lancer_hard")
troop(Biped("Paladin", (30, 38), 1.06, STOUT, skin=STEEL, legs=STEEL, boots=SLATE, head=bind(great_helm, STEEL, HOLY),
            torso=bind(tunic, WHITE, GOLD), weapon=bind(club, STEEL),
            held=layers(bind(shield, BLUE, GOLD), bind(lantern, -3, 0.6))).swings().casts(height=11).falls(),
      alias="Paladin_hard")
troop(Biped("Royal_champion", (30, 40), 1.06, skin=GOLD, sleeve=STEEL, legs=STEEL, boots=GOLD,
            head=layers(bind(plume, BLUE), bind(great_helm, GOLD, ICE)), torso=bind(plate, GOLD, BLUE),
            weapon=bind(sword, 20, width=2), back=bind(cape, BLUE), shoulder=bind(pauldron, GOLD))
      .swings(leap=2).falls(), alias="Royal_champion_hard")
troop(Biped("Villager", (22, 30), 0.86, Build(stride=0.42), skin=SKIN, sleeve=CREAM, legs=WOOD, boots=DARK_WOOD,
            head=layers(bind(human, SKIN, -1, "M-4 -4.8 Q-2.6 -3.4 -1.2 -4.8"), kerchief),
            torso=bind(tunic, TEAL, CREAM, CREAM), back=bundle).falls(), alias="survivor")
