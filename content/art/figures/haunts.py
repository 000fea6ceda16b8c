"""The dead, the bewitched and the treacherous: enemies that are built like people."""
from art.figures.biped import *
from art.figures.portraits import enemy
from art.figures.wardrobe import *

MIST, SIREN, HAG, CRIMSON, SALLOW, ADDER = "6f82a0", "cfaee6", "9fb878", "a82438", "e3cfae", "35b0a0"
BONY = Build(hip=8.5, torso=(0.9, 0.95), neck=(-1, 18), girth=1.05)


def candle_staff(p):
    p.rod("M0 -11 L0 13 M-4.4 14.6 Q0 8 4.4 14.6", IRON, 1.2)
    for x, y in ((-4.4, 15), (4.4, 15), (0, 16)):
        p.block(x, y, 1.8, 4, CREAM, 0.4)
        p.flame(x, y + 2, 4.4, colours=(GREEN, POISON, WHITE))


def smoky_hem(p):
    p.shape("M-5.6 2 Q-8 -5 -3 -7.6 L-1 -5 Q2 -9 6 -7.6 L5.4 -5 Q10 -7 13.6 -3 Q7 -3 5.6 2Z", light(MIST, -0.2))
    p.dots(SNOW, (-4, -7, 2.4), (2, -8, 2.8), (8, -6.6, 2.4), (13, -4, 1.8), alpha=0.45)


def siren_head(p):
    p.shape("M-7 3 C-6 12 10 12 9.4 0 Q9 -7 13 -12 Q4 -13 2 -6Z", PINE)
    human(p, SIREN, 0.5)
    p.c.oval(-2.8, -4.4, 1.5, 0.8).fill(CRIMSON)
    p.shape("M-7.8 1 C-8 10 8 11 8 -1 Q3 1.6 0 5.6 Q-4 4.6 -7.8 1Z", PINE)
    p.c.star(4.4, 6, 3, 0.55, 6).fill(PINK, line=0.5)
    p.dots(HOLY, (4.4, 6, 0.9))


def weed_whip(p):
    p.rod("M0 -2 L0 5 C0 15 -9 17 -8 9 Q-7.4 4 -11 3", GREEN, 1)
    p.shape("M-1 10 L3 13 L-.4 13.4Z M-6 14 L-7 18 L-8.4 14Z", GREEN)


def hag_head(p):
    p.shape("M2 4 L9 3 L11 -9 L7.4 -6 L6 -10Z", STEEL)
    human(p, HAG, 1)
    p.shape("M-3 0 Q-9 -1 -11.6 -5 Q-6 -3 -2.4 -3Z", HAG)
    p.tooth(-2, -4.6, -1.8)
    p.shape("M-12 2.4 L-5.6 5.6 L-2 15 L4 20 L11 15 L4.4 15.6 L6 5.6 L12.6 2 Q0 4.6 -12 2.4Z", SHADOW)
    p.mark("M-5 6.4 Q0 5.4 5.4 6.4", ORANGE, 1.6)


def key_ring(p):
    p.c.oval(0, -2.4, 2.6).rod(GOLD, 0.7, 0.6)
    p.rod("M-1.6 -4.4 L-3.4 -9.6 L-4.8 -9 M1.4 -4.6 L2.6 -10 L1 -10.2", GOLD, 0.8)


def key_staff(p):
    p.rod("M0 -9 L0 11 M0 5 L-3 5 M0 2.8 L-2.2 2.8", BRONZE, 1.3)
    p.c.oval(0, 14.6, 3.6).rod(BRONZE, 1.3, 0.7)
    p.orb(0, 14.6, 1.8, VIOLET)


def shaman_head(p):
    antlers(p, SAND)
    p.cloud(SNOW, (0, 1, 7.4), (-6, -2, 3), (6.4, -1.6, 3.4), (-3.4, -6, 3), (2.6, -6.4, 3.2), (0, 7, 2.6))
    p.ball(-2, -0.4, 5, 4.2, "6fa6d8")
    p.eyes(-2.2, 0.6, 1.4, frown=0.8)
    p.mark("M-4.8 -2.6 L.4 -2.6")
    for x in (-4, -0.4):
        p.tooth(x, -2.6, -2)


def shaggy(p):
    p.cloud(SNOW, (0, 6, 6.6), (-4, 0.6, 2.8), (0, -0.4, 2.8), (4, 0.6, 2.8))
    p.dots(TEAL, (-4.6, 8, 0.9), (-2.6, 6.4, 1), (0, 6.2, 1), (2.4, 7.6, 0.9))


def ice_staff(p):
    p.rod("M0 -11 L0 13", SAND, 1.3)
    p.c.glow(0, 17, 9, ICE, 0.6)
    p.shape("M0 11 L-4.6 17 L-2 16.6 L0 24 L2 16.6 L4.6 17Z", ICE)


def vane_head(p):
    p.shape("M-8 -7 L-11.6 3 L0 -2 L12 5 L8 -8Z", GOLD)
    with p.at(scale=(0.85, 1.05)):
        human(p, SALLOW, 1.2, "M-4.4 -4.6 L-.6 -4")
    p.shape("M-4 -6 L-4 -11.6 L-.6 -6.4Z", NIGHT)
    p.mark("M-8.4 -2 Q-7 -4.4 -2.6 -3 Q1.6 -4.4 3 -2", NIGHT, 1)
    p.shape("M-6 4 L-8 12 L0 16 L8 12 L6 3.6Z", CRIMSON)
    p.mark("M-5.6 5 L5.8 4.6 M-1 5 L-.4 15", GOLD, 1.4)


def chain_of_office(p):
    p.mark("M-5 11 Q-2 3 4.6 11", GOLD, 1.1)
    p.orb(-1.2, 6.4, 1.4, GREEN)


def orb_staff(p):
    p.rod("M0 -13 L0 13 M-4 18 Q0 9 4 18", GOLD, 1.2)
    p.orb(0, 17.6, 3.2, PINK)


def coil(p):
    p.shape("M-5 2 C-8 -6 -3 -9.6 4 -9.6 C14 -10 19 -5 17 4 C14 -3 10 -4.6 6 -3.6 Q4 -2 5 2Z", ADDER)
    p.mark("M-3.6 0 Q-5 -6 1 -8", SAND, 2.2)
    p.mark("M5 -5.6 L7 -7.6 L9 -5.6 L11.4 -7 L12.6 -4.4 L15 -4.4", PINE, 0.9)


def adder_head(p):
    p.shape("M-4 7 C8 13 15 0 5 -10 L-3 -9Z", PINE)
    p.dots(ORANGE, (7.4, 2, 1.4), (6, -3, 1.1))
    p.mark("M-10 -2.6 L-14 -3.4 L-15.4 -2.2 M-14 -3.4 L-15 -5", RED, 0.7)
    p.shape("M-11 -1 C-9 8 6 9 5.6 0 Q5 -6 -2 -5.4 Q-11 -5 -11 -1Z", ADDER)
    p.eyes(-2.6, 2.4, 1.7, colour=HOLY, frown=1)
    p.mark("M-10.4 -2.2 Q-4 -3.4 1 -1.8")
    p.tooth(-7, -2.8, -3)


def adder_belly(p):
    p.shape(TORSO, ADDER)
    p.c.box(-2.4, 5, 6, 12, 3).fill(SAND)
    p.mark("M-5 8 L0 8 M-5.2 5 L.4 5 M-5 2 L0 2", BRONZE, 0.5)


enemy(Biped("Skeleton_Warrior", (24, 32), 0.88, BONY, skin=BONE, torso=ribs, weapon=bind(sword, 11, RUST, IRON),
            head=layers(skull, placed(bind(cap, RUST), 0.6, 0.4, 0.95, -12))).swings().crumbles())
enemy(Biped("Skeleton_King", (40, 52), 1.3, BONY, skin=BONE, legs=bind(robe, SHADOW, GOLD, 8.5), sleeve=SHADOW,
            head=layers(bind(skull, POISON), placed(crown, 0, 5)), torso=layers(bind(tunic, SHADOW, None), ribs),
            weapon=candle_staff, back=placed(bind(cape, VIOLET, True), scale=1.15), shoulder=bind(pauldron, GOLD, True))
      .swings().casts(colour=POISON).crumbles())
enemy(Biped("Blank_knight", (34, 46), 1.3, skin=WHITE, sleeve=STEEL, legs=STEEL, boots=WHITE,
            head=lambda p: p.shape("M-7 -6 L-7.4 3 Q-6 9 0 11 Q6 9 7.2 3 L7 -5.4 Q-1 -8.6 -7 -6Z", WHITE),
            torso=bind(plate, WHITE, STEEL), held=bind(shield, WHITE, STEEL), back=bind(cape, STEEL),
            weapon=bind(sword, 16, hilt=WHITE), shoulder=bind(pauldron, WHITE)).swings().crumbles())
enemy(Biped("Stalker", (28, 36), 1, Build(8.5, (0.9, 1), neck=(-3, 16.5), girth=1.5, stride=0.5), skin=SLATE,
            legs=smoky_hem, head=bind(hood, MIST, lambda p: p.eyes(-2.2, -0.4, 1.5, colour=ICE, frown=1, glow=True)),
            torso=layers(bind(tunic, MIST, NIGHT, STEEL), harness), weapon=bind(sword, 8, hilt=IRON), tilt=50,
            held=placed(bind(sword, 8, hilt=IRON), rotate=-125), sleeve=MIST).thrusts().falls())
enemy(Biped("Succubus", (32, 42), 1.16, LANKY, skin=SIREN, legs=bind(robe, TEAL, POISON, 9.5), head=siren_head,
            torso=bind(tunic, TEAL, PINK, CREAM), weapon=weed_whip, back=placed(bind(bat_wing, SHADOW), 1, -2, 0.95))
      .swings().casts(colour=PINK, height=6).falls())
enemy(Biped("DemonWitch", (34, 46), 1.12, Build(6.5, (1.15, 0.95), neck=(-4.5, 14.5), girth=1.5, stride=0.8), skin=HAG,
            sleeve=ASH, legs=bind(robe, ASH, VIOLET, 6.5), head=hag_head, torso=bind(tunic, ASH, SAND, SAND),
            back=lambda p: p.ball(0, -1, 6.4, 5.6, SHADOW), weapon=placed(key_staff, -1), held=key_ring, tilt=32)
      .thrusts().casts(colour=VIOLET, height=14).falls())
enemy(Biped("Frost_shaman", (34, 44), 1.1, STOUT, skin="6fa6d8", sleeve=SNOW, legs=SNOW, head=shaman_head, torso=shaggy,
            weapon=ice_staff).swings().casts(colour=ICE).falls())
enemy(Biped("Royal_wizard", (46, 62), 1.5, Build(11, (0.9, 1.1), 0.85, (-1.5, 18.5), (-6, -4), 1.5, 0.9), skin=SALLOW,
            sleeve=CRIMSON, legs=bind(robe, CRIMSON, GOLD, 11), head=vane_head, weapon=orb_staff,
            torso=layers(bind(tunic, CRIMSON, GOLD), chain_of_office), back=placed(bind(cape, NIGHT), scale=1.3),
            shoulder=bind(pauldron, GOLD), tilt=12).swings().casts(colour=PINK).falls(), boss=True)
enemy(Biped("Serpantoid", (36, 40), 1.1, LANKY, skin=ADDER, legs=coil, head=adder_head, torso=adder_belly,
            weapon=bind(fork, GOLD)).thrusts().roars().crumbles())


def maid_head(p):
    p.cloud(GOLD, (7.4, -3, 2.4), (8.4, -6.6, 2), (9, -9.6, 1.6))
    human(p)
    p.shape("M-7.6 1.6 C-7 10 8 10 7.6 -.6 Q2 2 -1 5 Q-4 3 -7.6 1.6Z", GOLD)
    p.shape("M-5.6 6 C-3 13 11 11 8.6 1.6 Q4 7.6 -5.6 6Z", WHITE)


def dairymaid():
    """The Chancellor's captive: she floats in his cage, drops from it, and blows a kiss."""
    figure = Biped("Woman", (22, 30), 0.88, skin=SKIN, sleeve=WHITE, legs=bind(robe, BLUE, WHITE), head=maid_head,
                   torso=bind(tunic, WHITE, RED, RED))
    figure.piece("heart", lambda p: p.shape("M0 -3 C-7 2 -2 5.6 0 2 C2 5.6 7 2 0 -3Z", PINK), -8, 20, alpha=0)
    figure.animation("float", 1).bob("all", 0, 1.5).sway("hem", 9).sway("arm", 35, 2).fade("shadow", {0: 0})
    figure.animation("release", 0.5).scale("all", {0: 1, 0.15: (1.15, 0.8), 0.3: (0.95, 1.08), 0.5: 1})
    kiss = figure.act("kiss", 1, 0.5, arm=(-130, -55), head=(8, -8), body=(-4, 8), near_arm=(0, 40))
    kiss.fade("heart", {0.4: 0, 0.5: 1, 0.8: 1, 0.92: 0}).move("heart", {0.4: (0, 0), 1: (-8, 9)})
    return figure


dairymaid().as_frames("enemies", only=("float", "release", "kiss"))
