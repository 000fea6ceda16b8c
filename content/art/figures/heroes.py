"""The heroes who go on foot. Each rank brings a grander weapon and finer trim."""
from art.figures.biped import *
from art.figures.portraits import hero
from art.figures.wardrobe import *

TRIM = (BRONZE, STEEL, GOLD)
GINGER, POACHER, MOSS = "d9602a", "237f78", "a9c48a"


def bram_head(p, rank):
    human(p, frown=0.7)
    p.shape("M-7.4 -1.4 Q-3 -3.6 2 -2 L6 0 Q8 -8 1 -10.6 L-2.6 -13.4 L-5 -10.4 Q-9.4 -7 -7.4 -1.4Z", GINGER)
    p.mark("M-4.6 -5.2 Q-2.8 -6.2 -1 -5.2")
    p.ball(-3, -2, 1.6, 1.3, "eb9c78")
    if rank:
        horns(p, (BONE, GOLD)[rank - 1], 0.45 + 0.3 * rank)
    cap(p, (LEATHER, STEEL, STEEL)[rank])
    p.dots(TRIM[rank], (-4.4, 4.3, 0.7), (-0.4, 4.6, 0.7), (3.6, 4.2, 0.7))


def bram_torso(p, rank):
    p.shape(TORSO, "9aa6b4")
    p.shape("M-4.6 10 L2 10 L3.6 -3.4 Q-1 -4.6 -6.4 -3.2Z", LEATHER)
    p.mark("M-6.3 2.4 Q0 .8 6.3 2.4", DARK_WOOD, 1.9)
    p.block(-1.8, 1.6, 2.6, 2.4, TRIM[rank], 0.5)


def hammer(p, rank):
    p.rod("M0 -5 L0 13", WOOD, 1.8)
    with p.at(0, 15, 1 + 0.12 * rank):
        p.block(0, 0, 11, 7, (SLATE, STEEL, STEEL)[rank], 1.2)
        for x in (-5, 5):
            p.block(x, 0, 2.4, 8.2, (STEEL, BRONZE, GOLD)[rank], 0.8)
        if rank == 2:
            p.orb(0, 0, 1.7, FIRE)


def hero_cape(p, rank, colour):
    with p.at(scale=0.7 + 0.17 * rank):
        cape(p, colour)


def bram():
    figure = Biped("Warrior", (36, 44), 1.22, STOUT, skin=SKIN, legs=SLATE, boots=DARK_WOOD, head=bram_head,
                   torso=bram_torso, weapon=hammer, back=bind(hero_cape, RED), shoulder=bind(pauldron, STEEL), tilt=28,
                   ranked=True).swings().swings("skill1", 0.9, leap=13).roars("skill3").falls()
    spin = figure.animation("skill2", 1.5).event(0.2).rotate("arm", {0: 0, 0.15: -45, 1.35: -45, 1.5: 0})
    spin.rotate("weapon", {0: 0, 0.15: 105, 1.35: 105, 1.5: 0}).rotate("near_arm", {0: 0, 0.15: 80, 1.35: 80, 1.5: 0})
    spin.scale("all", {0.15 * turn: (-1 if turn % 2 else 1, 1) for turn in range(11)}).bob("all", 0, 1, 5)
    return figure


def wren_face(p):
    human(p, frown=0.7)
    p.patch("M-8 6 L5 6 L5 0 Q2 3.6 -1 3 L-2.6 4.4 L-4.6 2.8 L-8 2Z", "8c4526")
    p.shape("M-8 -2.2 Q-3 -1.4 5 -2.8 L5 -8 L-8 -8Z", LEATHER)


def wren_head(p, rank):
    with p.at(4, 7, 0.8 + 0.2 * rank):
        p.shape("M0 0 Q0 7 7 9 Q6 2 0 0Z", (CREAM, RED, GOLD)[rank])
    hood(p, POACHER, wren_face)


def knife(p, rank):
    sword(p, 7 + 1.6 * rank, (STEEL, WHITE, ICE)[rank], TRIM[rank], 1.3)


def wren():
    figure = Biped("Assassinator_side", (30, 40), 1.12, Build(8.5, (0.85, 1), 0.95, girth=1.55, stride=0.45), skin=SKIN,
                   sleeve=POACHER, legs=ASH, boots=LEATHER, head=wren_head, weapon=knife, tilt=45, ranked=True,
                   torso=lambda p, rank: (tunic(p, LEATHER, buckle=TRIM[rank]), harness(p)),
                   held=lambda p, rank: placed(bind(knife, rank), rotate=-125)(p), back=bind(hero_cape, POACHER))
    figure.thrusts(duration=0.45).swings("skill1", 0.5).casts("skill2", TEAL, 0.7, 8).falls()
    figure.animations["skill1"].rotate("held", {0: 0, 0.25: 0, 0.36: -200, 0.5: 0})
    return figure


def alder_head(p, rank):
    human(p, "e6b890")
    p.shape("M-7 -1.6 Q-3 -3.6 5.6 -1.4 Q6 -9 1 -12 L-1 -11 L-3 -17 L-5 -11.6 Q-9 -8 -7 -1.6Z", MOSS)
    p.mark("M-5 -6 L-4 -10 M0 -5 L-.6 -9", LEAF, 0.5)
    p.ball(-3.2, -1.8, 1.6, 1.5, "e39c80")
    with p.at(scale=0.85 + 0.12 * rank):
        antlers(p, (WOOD, BONE, GOLD)[rank])
    p.shape("M-10.6 2.6 Q-6 4.6 -5 7 Q-2 15 4 15.6 Q3.6 9 6.4 5.6 L10.6 2 Q0 4.4 -10.6 2.6Z", "4a62a8")
    p.mark("M-5 6 Q0 5 5.6 5.6", TRIM[rank], 1.3)


def gnarled_staff(p, rank):
    p.rod("M0 -11 Q1.6 -2 0 4 Q-1.4 9 0 13 C-6 15 -4 23 1.6 21.6", WOOD, 1.5)
    p.shape("M0 12 Q4 10 5.6 13.6 Q2 15 0 12Z", GREEN)
    p.orb(0.4, 17.4, 1.8 + 0.5 * rank, (POISON, ICE, HOLY)[rank])


def alder():
    figure = Biped("Wizard", (32, 46), 1.14, skin="e6b890", sleeve="4a62a8", legs=bind(robe, "4a62a8", MOSS),
                   head=alder_head, torso=lambda p, rank: tunic(p, "4a62a8", SAND, TRIM[rank]), weapon=gnarled_staff,
                   back=bind(hero_cape, PINE), ranked=True)
    figure.casts("attack", ICE, 0.6).casts("skill_").swings("attack2_").falls().point("effect", -30, 72)
    thin = (0.05, 1.7)
    vanish, appear = figure.animation("blink1_", 0.3).event(0.25), figure.animation("blink2_", 0.3).event(0.2)
    vanish.scale("all", {0: 1, 0.1: (1.2, 0.85), 0.3: thin}).fade_all({0.1: 1, 0.3: 0})
    appear.scale("all", {0: thin, 0.2: (1.2, 0.85), 0.3: 1}).fade_all({0: 0, 0.2: 1})
    return figure


def maud_head(p, rank):
    if rank == 2:
        p.c.oval(0, 12.4, 6.6, 1.8).stroke(HOLY, 1.4)
    p.shape("M-8 -4 C-11 12 10 13 9.4 -1 L11.6 -10 Q2 -11 -6 -8Z", WHITE)
    with p.c.oval(-1.8, -1, 5.9, 5.7).inside():
        human(p)
    p.c.oval(-1.8, -1, 5.9, 5.7).stroke(INK, 0.6)
    p.rod("M-7.6 4.2 Q0 6.8 8.2 3.6", GOLD, 1 + 0.3 * rank)
    if rank:
        p.orb(-2.4, 5.6, 1.2, SKY)


def lantern_mace(p, rank):
    p.rod("M0 -5 L0 11", TRIM[rank], 1.4)
    with p.at(0, 14, 1.15 + 0.2 * rank):
        lantern(p)


def maud():
    figure = Biped("holyknight", (34, 44), 1.22, skin=SKIN, sleeve=STEEL, legs=bind(robe, WHITE, GOLD), head=maud_head,
                   torso=lambda p, rank: plate(p, CREAM, GOLD), weapon=lantern_mace, back=bind(hero_cape, SKY),
                   shoulder=bind(pauldron, GOLD), ranked=True, atlas="holyknight")
    figure.casts("attack", HOLY, 0.6, 14).swings("attack2").casts("skill1").swings("skill2", 0.9, leap=7).falls()
    return figure.point("shoot", 0, 14, "weapon")


def fizzwick_head(p, rank):
    p.shape("M-6 5 L-7 11 L-3 8.6 L-1 13.6 L2 9 L7 12.6 L6.6 7.6 L12 7 L8 3.4 L11 0 L6 -1Z", CREAM)
    human(p, mouth="M-5 -3.8 Q-2 -6.4 1.4 -3.4")
    p.dots(INK, (3, -2.6, 1.7), (-5.4, -3, 0.9), alpha=0.3)
    p.ball(-3.8, -1.8, 2, 1.6, "eb8c70")
    goggles(p, 5, (ICE, POISON, EMBER)[rank])


def rocket_pack(p, rank):
    for x in (2.4, 6, 9)[:1 + rank][::-1]:
        with p.at(x + 2, -3, rotate=-12):
            p.flame(0, -5, 5, 180)
            p.block(0, 0, 4.6, 11, TRIM[rank])
            p.shape("M-3 5 L0 10.6 L3 5Z", RED)


def fizzwick():
    figure = Biped("bomberman", (32, 38), 1.1, RUNT, skin=SKIN, sleeve=ORANGE, legs=ASH, boots=DARK_WOOD,
                   head=fizzwick_head, torso=lambda p, rank: (tunic(p, ORANGE, buckle=TRIM[rank]), harness(p)),
                   weapon=lambda p, rank: bomb(p, -1, 3, 3.2 + 0.4 * rank), back=rocket_pack, ranked=True,
                   atlas="bomberman")
    figure.piece("keg", keg, 0, 5, "weapon", alpha=0)
    figure.piece("blast", bind(flare, FIRE), 0, 14, alpha=0, scale=2)
    figure.throws().throws("skill1", 0.8).throws("skill2", 0.8).falls().point("shoot", -12, 26)
    for name in ("skill1", "skill2"):
        figure.animations[name].fade("keg", {0: 1, 0.38: 1, 0.4: 0})
    last = figure.animation("skill3", 1.4).event(1.1)
    last.rotate("arm", {0: 0, 0.3: -100}).rotate("near_arm", {0: 0, 0.3: 130})
    last.bob("all", 0.8, 0, 12).scale("keg", {0: 1, 1.1: 1.7}).show("head", {1: "fallen"})
    last.fade("keg", {0: 1, 1.1: 1, 1.15: 0}).fade("blast", {1: 0, 1.1: 1, 1.4: 0}).fade_all({1.1: 1, 1.15: 0})
    return figure


hero(bram(), "Warrior", "d98a4a", in_intro=True)
hero(wren(), "Assassin", "a8c060")
hero(alder(), "Wizard", "9a7fd0", in_intro=True)
hero(maud(), "Priest", "6fb0e0")
hero(fizzwick(), "BombMan", "58b0a0")
