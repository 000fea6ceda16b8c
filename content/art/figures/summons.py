"""What spells and tower skills call up."""
from art.figures.creatures import *
from art.figures.portraits import troop
from art.figures.wardrobe import *

GALE, MOUSE = "a9c4b4", "b8aca4"


def bramble(p):
    p.shape("M0 2 Q-7 1 -10 7 Q-3 8 0 2Z M1 2 Q8 0 11 6 Q4 8 1 2Z", GREEN)
    p.rod("M0 -1 Q4 5 0 10", LEAF, 3.4)


def snapping_bud(p):
    for x, y in ((-1, 6), (3, 5.4), (6, 2.6)):
        p.tooth(x, y, 4, 1.6, SAND)
    p.patch("M-8 2 L2 0 L-7 -4Z", "6a1c24")
    p.shape("M-8.6 -3.6 L2 -1 L6 -1 Q3 -9 -8.6 -3.6Z", LEAF)
    p.shape("M-9.6 2 C-5 9 8 9 6.4 -1.4 Q0 -1 -9.6 2Z", PINK)
    for x, y in ((-7, 1.2), (-4, 0.4), (-1, -0.2)):
        p.tooth(x, y, -2.6)
    p.eyes(0, 3.4, 1.4, 0, frown=1)


def gust(p, radius):
    p.ball(0, 0, radius, 2.4 + radius / 5, GALE)
    p.c.arc(0, 1, 0.75 * radius, 0.6 + radius / 7, 160, 400).stroke(WHITE, 1)


def whirlwind():
    figure = Figure("StormElement", (40, 52)).portrayed("all", 0, 30, 28)
    loops = [figure.animation(name, 0.7) for name in ("stand", "walk")]
    for index in range(7):
        figure.piece(f"gust{index}", bind(gust, 3.6 + 2.4 * index), 0, 3 + 6.8 * index)
        for loop in loops:
            loop.bob(f"gust{index}", 3, 0, phase=index / 6).sway(f"gust{index}", 6, phase=index / 5)
    return figure


def fireball(p):
    p.c.glow(0, 0, 23, FIRE, 0.6)
    for angle in range(0, 360, 60):
        with p.at(rotate=angle):
            p.flame(0, 7, 13, -40)
    p.c.oval(0, 0, 11.6).fill(radial(0, 0, 11.6, WHITE, HOLY, EMBER, FIRE))


def snowball(p):
    p.c.star(0, 0, 19.6, 0.6, 9).paint(ICE, p.weight)
    p.ball(0, 0, 13.4, 13.4, SNOW)
    p.mark("M-7 2 Q-4 7 1 7 M6 -2 Q4 -7 -1 -7.4", SKY, 1.2)


def rolling(name, ball):
    figure = Figure(name, (40, 40), shadow=14).portrayed("ball", 0, 0, 22)
    figure.piece("ball", ball, 0, 18)
    figure.animation("stand", 1.4).spin("ball")
    figure.animation("walk", 0.7).spin("ball").bob("all", 0, 1, 2)
    return figure


def mouse_body(p):
    p.ball(0, 0, 6, 4.2, MOUSE)
    p.ball(1, 4.6, 3.8, 2.2, IRON)
    p.dots(RED, (1, 6.4, 1))


def mouse_head(p):
    p.ball(3, 3.4, 2.6, 2.6, PINK)
    p.shape("M-6 -1.4 C-2 5 4.6 4 3.6 -1 Q1 -4.4 -6 -1.4Z", MOUSE)
    p.dots(PINK, (-5.8, -1.2, 1))
    p.eyes(-1.2, 0, 1.1, 0)
    p.shape("M-4 1.8 C-3 6.4 3 6 2.6 1.6Z", GOLD)
    p.orb(-3.2, 3.4, 0.9, HOLY)


def sapper():
    figure = Beast("Mouse", (18, 16), 1, body=(mouse_body, 1, 6), head=(mouse_head, -5, 2), stride=0.3, shadow=7,
                   leg=lambda p: p.ball(0, -2, 1.4, 1, PINK), hips=((-1, 3), (5, 3)),
                   tail=(lambda p: p.rod("M0 0 Q5 -1 4.6 5", PINK, 0.6), 5, -1)).portrayed("body", -2, 2, 11)
    dig = figure.animation("skill", 0.6).event(0.45).rotate("body", {0: 0, 0.1: 28, 0.5: 28, 0.6: 0})
    dig.sway("head", 14, 3).sway("tail", 30, 3)
    return figure


troop(Beast("Thornling", (26, 30), 1.05, body=(bramble, 1, 7), head=(snapping_bud, -1, 13), shadow=9,
            leg=lambda p: p.rod("M0 0 Q1.6 -3 0 -5.4 L-2 -6", WOOD, 1.6), hips=((-1, 6), (4, 6))).bites().bursts())
troop(whirlwind())
troop(rolling("FireBallElement", fireball))
troop(rolling("IceBallElement", snowball))
troop(sapper())
