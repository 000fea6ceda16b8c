"""The pictures that effects are made of, each about the origin. The white ones take a tint."""
from kit import *
from kit.scenery import flame, puff
from kit.widgets import crystal, heart

DUST = "d9c49a"
SOOT = "5a5054"
MAGIC = "58b8ff"
DUSK = "b866ff"
DAWN = "5fe6ee"
LIFE = "8cf06a"
BLOOD = "b02a26"


def glow(c):
    c.glow(0, 0, 25, WHITE)


def ring(c):
    """Like all that marks a reach, it has a radius of 50."""
    c.oval(0, 0, 50).fill(radial(0, 0, 50, (WHITE, 0), (WHITE, 0.08), (WHITE, 0.5), inner=20))
    c.oval(0, 0, 49).stroke(WHITE, 2.6)


def runes(c):
    c.oval(0, 0, 49).oval(0, 0, 37).stroke(WHITE, 2)
    for index in range(12):
        with c.at(*polar(30 * index, 43), rotate=30 * index):
            c.path(("M-3 -3 L3 0 L-3 3", "M-3 0 L3 0 M0 -3 L3 3", "M-3 0 L0 3 L3 0 L0 -3Z")[index % 3])
    c.star(0, 0, 37, 0.62, 8).stroke(WHITE, 1.4)


def swirl(c):
    for angle in (0, 120, 240):
        with c.at(rotate=angle):
            c.path("M4 0 C14 30 -18 58 -48 14 C-20 40 2 24 4 0Z").fill(WHITE)


def pool(c):
    c.blob(*(polar(angle, c.random.uniform(44, 52)) for angle in range(0, 360, 24)))
    c.fill(radial(0, 0, 52, (WHITE, 0.9), (WHITE, 0.8), (WHITE, 0.5)))


def cracks(c):
    for angle in range(0, 360, 45):
        bends = [polar(angle + c.random.uniform(-11, 11), reach) for reach in (16, 30, c.random.uniform(40, 50))]
        c.line((0, 0), *bends[:2]).stroke(WHITE, 3)
        c.line(*bends[1:]).stroke(WHITE, 1.5)


def chevrons(c):
    for angle in range(0, 360, 45):
        with c.at(rotate=angle):
            c.polygon((38, -10), (50, 0), (38, 10), (42, 0)).fill(WHITE)
    c.oval(0, 0, 35).stroke(WHITE, 3)


def beam(c):
    """A shaft of light, 30 wide and 100 high."""
    c.rect(-15, 0, 15, 100).oval(0, 0, 15, 6).fill(linear(-15, 0, 15, 0, (WHITE, 0), (WHITE, 0.8), WHITE,
                                                          (WHITE, 0.8), (WHITE, 0)))
    with c.layer(mode="keep"):
        c.flood(linear(0, 100, 0, 0, (WHITE, 0), (WHITE, 0.7), WHITE))


def bubble(c):
    c.oval(0, 0, 25).fill(radial(0, 0, 25, (WHITE, 0.05), (WHITE, 0.15), (WHITE, 0.65), inner=8), line=1, ink=WHITE)
    c.arc(0, 0, 19.5, 19.5, 105, 160).stroke(WHITE, 2.4)


def flash(c):
    c.star(0, 0, 25, 0.42, 9).fill(radial(0, 0, 25, WHITE, WHITE, (WHITE, 0.7)))


def spark(c):
    c.star(0, 0, 6, 0.28, 4).fill(WHITE)


def drop(c):
    c.oval(0, 0, 3).fill(WHITE, line=0.6, ink="999999")


def streak(c):
    c.polygon((0, 12), (1.3, 0), (0, -12), (-1.3, 0)).fill(WHITE)


def smoke(c):
    puff(c, WHITE, 11)


def chip(c):
    c.polygon((-4, -2), (-2, 3.5), (3, 3), (4, -1), (1, -3.5)).paint(WHITE, 0.7)


def splinter(c):
    c.box(0, 0, 11, 3.2, 0.8).paint(BRONZE, 0.7)


def leaf(c):
    c.path("M-5 0 Q0 5 6 0 Q0 -5 -5 0Z").paint(GREEN, 0.6)


def feather(c):
    c.path("M-7 -1 Q0 6 7 1 Q1 -4 -7 -1Z").fill(WHITE, line=0.5, ink=STONE)


def shard(c):
    crystal(c, ICE, 0, 9, 24)


def snowflake(c):
    for angle in range(0, 360, 60):
        with c.at(rotate=angle):
            c.line((0, 0), (7, 0)).line((5.6, 2), (3.6, 0), (5.6, -2))
    c.stroke(WHITE, 1.1)


def fire(c):
    flame(c, 0, -4, 20)


def fireball(c):
    for x, y in around(6, 7, start=20):
        c.oval(x, y, 7)
    c.fill(radial(-1, 1.5, 15, CREAM, "ffdf5a", "ffa62e", "f0561e"))


def plus(c):
    c.box(0, 0, 9, 3.2, 1).box(0, 0, 3.2, 9, 1).paint(WHITE, 0.7, 0.6, "667766")


def arrow_up(c):
    c.polygon((0, 6), (5, 0), (2, 0), (2, -5), (-2, -5), (-2, 0), (-5, 0)).paint(WHITE, 0.7, 0.8)


def small_heart(c):
    heart(c, 0, 0, 12, PINK)


def ghost(c):
    c.path("M-7 2 C-7 13 7 13 7 2 Q7 -6 -1 -13 Q0 -7 -7 2Z").fill(linear(0, 6, 0, -13, WHITE, (WHITE, 0.2)))
    c.oval(-2.8, 4.5, 1.4, 1.9).oval(2.8, 4.5, 1.4, 1.9).oval(0, -0.5, 1.5, 2.4).fill(NIGHT)


def bolt(c):
    """Lightning from 150 above."""
    path = [(0, 0), *((c.random.uniform(3, 11) * (-1) ** step, 19 * step) for step in range(1, 9))]
    for width, colour, alpha in ((9, DUSK, 0.3), (5, DUSK, 0.8), (2.4, WHITE, 1)):
        c.line(*path).line(path[4], (20, 58), (15, 44), (27, 26)).stroke(colour, width, alpha)


def emblem(name, colour=CREAM, size=20):
    return lambda c: c.icon(name, 0, 0, size, colour)


def keg(c, colour=WOOD):
    c.path("M-6 -8 Q-10 0 -6 8 L6 8 Q10 0 6 -8Z").paint(colour, 1)
    c.line((-7.4, -4.4), (7.4, -4.4)).line((-7.4, 4.4), (7.4, 4.4)).stroke(IRON, 1.7)
    c.path("M0 8 Q0 12 3 12").stroke(BONE, 1)
    c.star(3.5, 12.5, 3, 0.4).fill(GOLD)
