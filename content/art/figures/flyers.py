"""All that flies: four enemies, the dragon and its boy, and the airships."""
from art.figures.creatures import *
from art.figures.figure import OUTLINE, Figure
from art.figures.portraits import enemy, hero, troop
from art.figures.raiders import SNEAK, sneak_hood
from art.figures.wardrobe import *

BAT, MOTH, SHRIKE, RAY, DRAGON = "c2382e", "c9a878", "a4abb6", "6482ac", "dc4630"


def bat(p):
    for _ in p.c.mirrored():
        p.shape("M1 4 L5 10.6 L5.6 2Z", BAT)
        p.mark("M2 -5 L2.6 -8", INK, 1)
    p.ball(0, 0, 6, 6, BAT)
    p.eyes(-0.8, 1, 1.4, colour=HOLY, frown=1)
    p.mark("M-3.2 -2.4 L1.6 -2.4")
    for x in (-2.4, 0.8):
        p.tooth(x, -2.4, -2.2)


def moth_wing(p):
    p.ball(7, 0, 6.4, 3.8, light(MOTH, -0.15))
    p.shape("M0 0 C0 12 10 16 15 12 C17 5 8 1 0 0Z", PAPER)
    p.dots(RUST, (9.4, 8.6, 2.8))
    p.dots(INK, (9.4, 8.6, 1.3))


def moth_body(p):
    placed(keg, 0, -10, 1.15, 90)(p)
    p.mark("M-3 -3 L-4 -8 L-2.6 -10 M3 -3 L4 -8 L2.6 -10", INK, 1.2)
    p.cloud(MOTH, (0, 0, 6), (5.6, -1, 4.8), (9.6, -2, 3))
    p.mark("M4 3.6 Q6 -1 4 -5 M8 2 Q9.6 -1.6 8 -4.6", WOOD, 1)


def moth_head(p):
    p.rod("M-1.6 4 Q-3 9 -7 9.6 M1.6 4 Q2 10 -1.4 12", RUST, 0.9)
    p.cloud(CREAM, (0, 0, 5), (3.6, 2.4, 2.4), (4, -2, 2.4), (1, -4.4, 2.2))
    p.eyes(-1.6, 0.2, 1.7, 4, frown=0.4)


def feathered_wing(p):
    p.shape("M-2 0 Q2 10 10 12 L21 11 L16 8 L19 5.6 L13.6 4.6 L15 1 L9.6 1 L9 -2 Q3 -3.6 -2 0Z", IRON)
    p.shape("M-2 0 Q2 10 10 11.6 Q11 2 -2 0Z", SHRIKE)


def shrike_body(p):
    p.rod("M0 -5 L1.6 -9.6 L-1 -11 M4 -5 L5.6 -9 L3.4 -10.6", GOLD, 0.9)
    p.ball(0, 0, 11, 6.4, SHRIKE)
    p.c.oval(-3, -2.6, 6.4, 2.8).fill(SNOW)


def shrike_head(p):
    p.shape("M-3 2 C-10 3 -11.6 -2 -10 -4.6 Q-8 -1.6 -3 -2.6Z", GOLD)
    p.ball(0, 0, 5.2, 4.8, SHRIKE)
    p.mark("M-3.6 .6 L3.8 .6", NIGHT, 2.6)
    p.eyes(-1, 0.8, 1.3, 0, HOLY, 1)


def shrike_rider():
    figure = Flyer("Wing_rider", (48, 58), 1.25, body=(shrike_body, 0, 23), wing=(feathered_wing, 3, 1), beat=0.6,
                   head=(shrike_head, -11, 3), tail=(lambda p: p.shape("M0 2 L13 1 L10 -1 L12 -4 L0 -2Z", IRON), 8, -1))
    figure.piece("rider", placed(bind(tunic, LEATHER), scale=0.6), -1, 5, "body")
    figure.piece("goblin", layers(bind(orc, SNEAK, 1.3, -1.8), sneak_hood), 0, 11, "rider", eyes=True, scale=0.68)
    figure.piece("javelin", layers(placed(spear, scale=0.75), lambda p: p.ball(0, 0, 1.6, 1.6, SNEAK)), -4, 4, "rider",
                 rotation=60)
    figure.bites(reach=2).plummets().portrayed("body", -5, 9, 17)
    throw = figure.animations["attack"].move("javelin", {0: (0, 0), 0.2: (8, 5), 0.3: (-4, 1), 0.6: (0, 0)})
    throw.fade("javelin", {0.29: 1, 0.31: 0, 0.5: 0, 0.6: 1})
    return figure


def ray_fin(p):
    p.shape("M-2 5 Q9 9 19 3 Q10 1 6 -3.6 L-2 -5Z", RAY)
    p.dots(ICE, (7, 3.6, 0.9), (10.6, 4, 0.7), (6.6, 0.6, 0.6))


def ray_body(p):
    p.ball(0, 0, 9, 6.4, RAY)
    p.c.oval(-1.6, -2.8, 6, 2.8).fill(SNOW)
    p.rod("M-7.4 -2 Q-10.6 -5 -8 -7.6 M3.4 -3.6 Q4.6 -7 1.6 -8.6", RAY, 1.8)
    p.eyes(-2, 1.6, 1.3, 7.4, ICE, 0.7, glow=True)
    p.mark("M-5 -3 Q-2 -4.4 1 -3.2")


def fog(p):
    for x, y, radius in ((-12, -8, 8), (0, -10, 10), (12, -7, 9), (19, -2, 6)):
        p.c.glow(x, y, radius, SNOW, 0.7, 0.6)
    p.rod("M2 4 C8 12 12 8 15 14", RAY, 1.2)
    p.tooth(15, 13, 4, 1.4, ICE)


def dragon_body(p):
    p.limb((5, -3, 3.2), (6, -9, 2), light(DRAGON, -0.15))
    p.c.limb(-6, 1, 4.6, -11, 8, 3.2).oval(0, 0, 10.6, 7).paint(DRAGON, p.weight)
    p.mark("M-12 4 Q-9 -6 2 -5.2", GOLD, 2.6)
    p.limb((-4, -3, 2), (-7, -7.6, 1.5), DRAGON)


def dragon_head(p):
    p.shape("M1 4 Q4 9 9.6 8.6 Q6 6.6 4.6 2Z", BONE)
    p.shape("M-10.6 0 Q-10 3 -5 2.6 C-2 8 7 5 5.4 -1 Q4 -5.4 -3 -4.6 Q-11 -4.6 -10.6 0Z", DRAGON)
    p.eyes(-1, 1.6, 1.9, 0, frown=0.5)
    p.mark("M-9.6 -2 Q-4 -3.4 0 -1.8")
    p.dots(INK, (-8.4, 0.8, 0.55))
    p.tooth(-5.6, -2.6, -2.2)


def dragon_tail(p):
    p.shape("M12 6 L16.6 11 L17 3Z", GOLD)
    p.shape("M-1 3 Q8 -1 14 7 Q13 -7 -1 -3.6Z", DRAGON)


def ash_head(p):
    human(p, mouth="M-4.8 -3.6 Q-2.4 -6 .4 -3.4")
    p.shape("M-7.6 2 L-8 7 L-5 6.4 L-4 11 L0 8 L4 11 L5 7.4 L10 7 L7.6 1 L3 4 L0 2.8 L-3 4.6Z", DARK_WOOD)


def ash_torso(p):
    p.shape("M2 12 Q9 17 16 13 L13 11.6 L15 9 Q8 11 2 10Z", GOLD)
    p.limb((0, 0, 2.8), (-3, -7, 2.2), LEATHER)
    tunic(p, BLUE)
    p.limb((1, 8, 2), (-7, 4, 1.8), SKIN)
    p.rod("M-5 11.4 Q0 10 5 11.4", GOLD, 1.8)


def ash():
    figure = Flyer("dragon_knight", (60, 70), 1.45, body=(dragon_body, 1, 22), head=(dragon_head, -12, 9), beat=0.55,
                   wing=(placed(bind(bat_wing, ORANGE), scale=1.15), 3, 3), tail=(dragon_tail, 8, -1), shadow=12,
                   atlas="dragon_knight")
    figure.piece("rider", ash_torso, 0, 6, "body", scale=0.66)
    figure.piece("boy", ash_head, -1, 19, "rider", eyes=True, scale=1.1)
    figure.point("shoot", -10, -2, "head").portrayed("body", -7, 13, 16)
    return figure.bites(reach=3).swells("skill1").plummets()


def balloon(p, cloth, stripe, armoured):
    p.mark("M-13 -6 L-9 -21 M13 -6 L9 -21 M0 -8 L0 -21", INK, 0.7)
    p.shape("M17 2 L27 10 L25 0 L27 -9 L17 -3Z", stripe)
    p.ball(0, 0, 23, 12.4, cloth)
    if armoured:
        p.mark("M-20 5 Q0 10 20 5 M-20 -5 Q0 -10 20 -5 M-22 0 L22 0", stripe, 2.6)
        p.tooth(0, 12, 5, 0, GOLD)
        p.shape("M-16 9 Q-25 5 -28 0 Q-25 -5 -16 -9 Q-13 0 -16 9Z", STEEL)
    else:
        p.mark("M-9 11 Q-14 0 -9 -11 M7 11.6 Q11 0 7 -11.6", WOOD, 0.7)
        p.block(-1, 2, 7, 6, stripe)
        p.block(13, -3, 4.6, 4.4, TEAL)


def gondola(p, trim):
    placed(layers(human, bind(cap, LEATHER), bind(goggles, 5)), -4, 6, 0.5)(p)
    p.shape("M-14 4 L12 3.6 Q11 -5 4 -5 L-5 -5 Q-11 -4 -14 4Z", WOOD)
    p.mark("M-12.4 2.6 L11.2 2.4", trim, 1.3)
    p.block(-2, -1.6, 10, 3, STEEL)
    p.shape("M-7 .4 L-11.6 -1.6 L-7 -3.6Z", RED)


def propeller(p):
    p.ball(0, 0, 1.3, 6, CREAM)
    p.ball(0, 0, 1.4, 1.4, IRON)


def airship(name, size, zoom, cloth, stripe, propellers):
    figure = Figure(name, size, zoom, 15).portrayed("all", 0, 52, 30)
    figure.piece("balloon", bind(balloon, cloth, stripe, len(propellers) > 1), 0, 59)
    figure.piece("gondola", bind(gondola, stripe), 0, -23, "balloon")
    stand = figure.animation("stand", 1.5).bob("balloon", 0, 1.4).sway("gondola", 3, phase=0.25)
    attack = figure.animation("attack", 0.5).event(0.19).rotate("gondola", {0.15: 0, 0.25: -10, 0.5: 0})
    attack.move("balloon", {0.15: (0, 0), 0.25: (2.6, 0.6), 0.5: (0, 0)})
    for index, (x, y) in enumerate(propellers):
        figure.piece(f"screw{index}", propeller, x, y, "gondola")
        stand.pulse(f"screw{index}", (0, 0.6), 4)
        attack.pulse(f"screw{index}", (0, 0.6), 2)
    return figure


enemy(Flyer("Fire_bat", (32, 44), 1.05, body=(bat, 0, 24), spread=True, beat=0.3, shadow=7,
            wing=(placed(bind(bat_wing, "7a2430", EMBER), scale=0.85), 4, -1))
      .plummets().portrayed("body", 0, 1, 13))
enemy(Flyer("BombCarrier", (40, 52), 1.12, body=(moth_body, 0, 29), wing=(moth_wing, 0, 3), head=(moth_head, -7, 1),
            beat=0.29).plummets().portrayed("body", -2, 0, 17), framed=True)
enemy(shrike_rider())
enemy(Flyer("Cloud_ray", (60, 56), 1.3, body=(ray_body, 0, 26), wing=(ray_fin, 5, 0), tail=(fog, 0, 0), spread=True,
            beat=1.1, shadow=16).swells().plummets().portrayed("body", 0, 0, 16))
hero(ash(), "DragonWarrior", "f0c060", in_intro=True)
troop(airship("FlyingFort_lv1", (52, 72), 1, PAPER, RED, [(14, 0)]), 160)
flagship = airship("FlyingFort_lv2", (58, 76), 1.06, CREAM, BLUE, [(14, 0), (18, 1)])
troop(flagship, 160)


@frames("heroes", "bunk_d2_speed_attack", (160, 160), 9, interval=0.08)
def flagship_at_full_steam(c, t):
    for puff in range(4):
        age = (t + puff / 4) % 1
        c.oval(18 + 22 * age, 40 + 9 * age * age, 2 + 5 * age).fill(WHITE, 0.9 * (1 - age))
    flagship.draw(c, "stand", t * flagship.animations["stand"].duration)


@frames("enemies", "Seraphim_side_dead", (112, 112), 8, interval=1 / 16)
def falling_keg(c, t):
    """What the Keg Moth lets go of."""
    pen = Pen(c, OUTLINE)
    c.shadow(0, 0, 4 + 4 * t)
    with c.at(0, lerp(22, 2, t * t), 1.25, 90 + 130 * t):
        keg(pen)
        pen.flame(0, 5, 6 + 5 * t)
