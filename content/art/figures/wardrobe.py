"""Heads, clothes and arms that several figures share."""
from art.figures.pen import *

LEATHER = "8a5630"
RUST = "a8623a"
TORSO = "M-5 12 Q-8 5 -6.6 -1 Q0 -3 6.6 -1 Q8 5 5 12 Q0 14 -5 12Z"


def human(p, skin=SKIN, frown=0, mouth="M-4.4 -4 Q-2.6 -5.2 -.8 -3.8"):
    p.ball(0, 0, 7.3, 6.9, skin)
    p.ball(6.4, -0.8, 1.5, 1.9, skin)
    p.dots(RED, (2, -3, 1.5), alpha=0.25)
    p.eyes(-2.4, 0.2, 1.55, frown=frown)
    p.mark(mouth)
    p.dots(light(skin, -0.2), (-3, -2, 1.05))


def orc(p, skin, ear=1, tusk=3, frown=1, eye=HOLY):
    """A goblin is an orc with long ears and no tusks."""
    with p.at(-5, 1, (-0.7 * ear, ear)):
        p.shape("M0 2 L7 4 Q5 -2 0 -2Z", light(skin, -0.12))
    p.shape("M-6.5 2 C-6 9 6 9 7 2 Q8.4 -6.6 0 -6.8 Q-9.4 -7 -6.5 2Z", skin)
    with p.at(5.6, 0.6, ear):
        p.shape("M0 2 L7 4 Q5 -2.4 0 -2Z", skin)
        p.patch("M1.2 .9 L4.8 2.4 Q3.6 -.6 1.2 -.7Z", mix(skin, RED, 0.4))
    p.eyes(-2.2, 1.2, 1.6, colour=eye, frown=frown)
    p.mark("M-6 -3.8 Q-2 -2.8 2.4 -4.2")
    p.dots(light(skin, -0.5), (-3.5, -1.4, 0.45), (-2, -1.4, 0.45))
    for x in (-5.2, 1.2):
        p.tooth(x, -4.1 if tusk > 0 else -3.6, tusk, -0.2)


def skull(p, eye=RED):
    p.block(-1.6, -5.2, 8, 4.4, BONE, 1.6)
    p.ball(0, 1, 7, 6, BONE)
    p.dots(INK, (-4.2, 0, 1.9), (0.8, 0, 2.2))
    p.eyes(-1.8, 0, 0.85, 5, eye, glow=True)
    p.patch("M-2 -1.8 L-3 -3.6 L-1 -3.6Z", INK)
    p.mark("M-4 -5 L-4 -7 M-2 -5.2 L-2 -7.2 M0 -5.2 L0 -7.2", width=0.5)


def hood(p, colour, face=None):
    p.shape("M-8 -5 C-11 6 -3 11 4 9 L12 8 Q8.6 4 9 -2 Q8 -9 0 -8.6 Q-6 -8.6 -8 -5Z", colour)
    opening = "M-7.6 -3 Q-8.4 4 -3 5.4 Q4 4.6 4.4 -2 Q3 -7 -2 -6.8 Q-6.6 -6.6 -7.6 -3Z"
    with p.c.path(opening).inside():
        p.c.flood(NIGHT)
        if face:
            face(p)
    p.mark(opening)


def cap(p, colour, brim=0):
    """A round helmet; a brim makes a kettle hat of it."""
    p.shape("M-7.6 3.2 C-7.6 12 7.8 12 7.8 2.6 Q0 4.4 -7.6 3.2Z", colour)
    p.shape(f"M{-8 - brim} 2.6 Q0 4 {8 + brim} 2 L7.8 4.6 Q0 6.4 -7.6 5Z", light(colour, -0.12))


def great_helm(p, colour, eye=None):
    p.shape("M-7.4 -6 L-7.6 3 C-7 10.4 7 10.4 7.4 3 L7.4 -5.4 Q-1 -8.6 -7.4 -6Z", colour)
    p.mark("M-3 8 L-3 -6.6", light(colour, 0.5), 1)
    p.mark("M-6.4 .8 L3 .8", INK, 2.3)
    p.dots(INK, (0, -3, 0.5), (2, -3, 0.5), (1, -4.6, 0.5), (-5.4, -3.4, 0.5))
    if eye:
        p.eyes(-2.2, 0.8, 0.9, colour=eye, glow=True)


def horns(p, colour=BONE, size=1):
    for _ in p.c.mirrored():
        with p.at(5.4, 5, size):
            p.shape("M0 2.4 Q4 2.6 3.6 8 Q9 2 1.4 -1.4Z", colour)


def antlers(p, colour):
    for _ in p.c.mirrored():
        p.rod("M4 7 Q9 9 9.5 15 M7.4 9.6 L12.4 11 M8.8 12 L6 14.6", colour, 1.3)


def plume(p, colour):
    p.shape("M-1 8 C-3 17 9 17 12 7 Q9 9.6 7.6 9 Q5 12 2 8Z", colour)


def crown(p, colour=GOLD):
    p.shape("M-6 0 L-7.4 6.4 L-3.4 3.6 L0 8 L3.4 3.6 L7.4 6.4 L6 0 Q0 -1.2 -6 0Z", colour)
    p.dots(RED, (0, 2, 1.1))


def tunic(p, colour, belt=DARK_WOOD, buckle=GOLD):
    p.shape(TORSO, colour)
    if belt:
        p.mark("M-6.3 2.4 Q0 .8 6.3 2.4", belt, 1.9)
        p.c.box(-2, 1.7, 2.4, 2.4, 0.5).fill(buckle, line=0.4)


def bare(p, skin, cloth=LEATHER):
    p.shape("M-5 12 C-10 5 -8 -1.6 0 -1.6 C8 -1.6 8.6 6 5 12 Q0 14 -5 12Z", skin)
    p.c.oval(-2, 4.4, 4, 3.6).fill(light(skin, 0.35), 0.7)
    p.dots(light(skin, -0.4), (-2.6, 3.4, 0.45))
    p.shape("M-6.8 1.8 Q0 -.2 6.8 1.8 L6.4 -2 L3 -1.6 L0 -4.4 L-4 -4 L-4.6 -1.4 L-6.4 -1.4Z", cloth)


def plate(p, colour, trim):
    p.shape("M-6.6 2 L-7.4 -2.6 Q0 -4.4 7.4 -2.6 L6.6 2Z", light(colour, -0.15))
    tunic(p, colour, trim, light(trim, 0.4))
    p.mark("M-2 11 Q-3.4 7 -2.2 3.6", light(colour, 0.6), 0.8)


def harness(p, colour=DARK_WOOD):
    p.mark("M4.4 11.4 L-5.6 3", colour, 2)
    p.dots(STEEL, (1.6, 9, 0.6), (-0.8, 7, 0.6), (-3.2, 5, 0.6))


def ribs(p):
    p.rod("M0 12 L0 0", BONE, 1.6)
    p.shape("M-4.4 1.6 L4.4 1.6 L3 -1.6 L-3 -1.6Z", BONE)
    p.rod("M-4 4.6 Q0 3.2 4 4.6 M-5.2 7.4 Q0 5.8 5.2 7.4 M-5.4 10.2 Q0 8.6 5.4 10.2", BONE, 1.3)


def robe(p, colour, trim, drop=7.5):
    p.shape(f"M-6 2 L-8.6 {1 - drop} Q0 {-2 - drop} 9.4 {1 - drop} L6 2Z", colour)
    p.mark(f"M-7.6 {1.9 - drop} Q0 {-0.6 - drop} 8.2 {1.9 - drop}", trim, 1.2)


def cape(p, colour, torn=False):
    hem = "L9 -12 L7 -16 L4 -12.6 L1 -16 L-2 -13 L-6 -15" if torn else "Q3 -17.6 -6 -14.6"
    p.shape(f"M-6 2 L2 2.6 Q9 -3 12 -14.6 {hem}Z", colour)


def pauldron(p, colour, spike=False):
    if spike:
        p.tooth(1.4, 2.4, 4.6, 1.6, BONE)
    p.shape("M-3.4 -.6 C-3.6 4.6 4.6 4.6 4.4 -1.4 Q0 -2.4 -3.4 -.6Z", colour)


def club(p, colour=WOOD):
    p.limb((0, -3, 1), (0, 10, 2.9), colour)
    p.dots(light(colour, -0.4), (0.8, 9, 0.7), (-0.8, 6, 0.5))
    p.tooth(-0.4, 12.4, 2.4, -0.6, STEEL)


def sword(p, length=13, blade=STEEL, hilt=GOLD, width=1.5):
    p.shape(f"M{-width} 2 L{-width} {length} L0 {length + 3} L{width} {length} L{width} 2Z", blade)
    p.mark(f"M0 3 L0 {length}", light(blade, -0.25), 0.5)
    p.rod(f"M{-2 * width} 2.6 L{2 * width} 2.6 M0 2 L0 -3", hilt, 1.1)


def axe(p, double=False):
    p.rod("M0 -5 L0 16", WOOD)
    for side in (1, -1)[:1 + double]:
        with p.at(scale=(side, 1)):
            p.shape("M.8 14 Q-3 14 -5.4 17.4 Q-9.6 12 -5.4 6.6 Q-3 10.4 .8 10.4Z", STEEL)
            p.mark("M-5.6 15.6 Q-8 12 -5.6 8.4", WHITE, 0.7)


def spear(p, colour=STEEL, length=17):
    p.rod(f"M0 -8 L0 {length}", WOOD, 1.1)
    with p.at(0, length):
        p.shape("M0 6.4 L-2.2 -.6 L0 .4 L2.2 -.6Z", colour)


def fork(p, colour=STEEL):
    p.rod("M0 -9 L0 14", WOOD, 1.2)
    p.rod("M-3 20 L-3 16 Q0 12 3 16 L3 20 M0 14 L0 21.6", colour, 1)


def bow(p, colour=WOOD):
    p.mark("M4 12 L4 -12", CREAM, 0.5)
    p.rod("M4 12 C-1.6 7 -1.6 -7 4 -12", colour, 1.4)


def quiver(p):
    for x in (3, 5, 7):
        p.rod(f"M1 -3 L{x + 1} {9 - x / 2}", CREAM, 0.8)
    p.limb((0, -7, 2), (4.4, 2, 2.4), LEATHER)


def buckler(p, colour, rim=STEEL):
    p.ball(-2, 0.6, 4.6, 5, rim)
    p.c.oval(-2.2, 0.6, 3.3, 3.7).fill(colour)
    p.ball(-2.5, 0.6, 1.1, 1.2, rim)


def shield(p, colour, rim):
    outline = "M-8.6 6.6 Q-3 8.4 2.6 6.6 Q3.6 -4 -3 -7.6 Q-9.6 -4 -8.6 6.6Z"
    p.shape(outline, rim)
    with p.at(-0.6, 0.1, 0.8):
        p.c.path(outline).paint(colour, 0.3)


def lantern(p, x=0, y=0, frame=GOLD):
    p.c.glow(x, y, 7, HOLY, 0.6)
    with p.at(x, y):
        p.block(0, 0, 4, 4.8, HOLY)
        p.dots(WHITE, (0, 0, 1.1))
        p.shape("M-3 2.2 L0 4.6 L3 2.2Z M-2.4 -2.2 L2.4 -2.2 L1.6 -3.2 L-1.6 -3.2Z", frame)


def bomb(p, x=0, y=0, radius=3):
    p.mark(f"M{x} {y + radius} Q{x} {y + 1.7 * radius} {x + 0.7 * radius} {y + 1.6 * radius}", CREAM)
    p.ball(x, y, radius, radius, IRON)
    p.dots(EMBER, (x + 0.7 * radius, y + 1.6 * radius, 0.3 * radius))


def keg(p):
    p.shape("M-4 -5 Q-6.4 0 -4 5 L4 5 Q6.4 0 4 -5Z", WOOD)
    p.mark("M-4.9 2.8 L4.9 2.8 M-4.9 -2.8 L4.9 -2.8", IRON, 1.1)
    p.mark("M-1.3 -1.3 L1.3 1.3 M-1.3 1.3 L1.3 -1.3", CREAM, 0.8)


def goggles(p, y, lens=ICE):
    p.mark(f"M-6.6 {y} L7 {y}", DARK_WOOD, 1.8)
    for x in (-4.6, 0.4):
        p.ball(x, y, 2.4, 2.4, BRONZE)
        p.dots(lens, (x, y, 1.5))
        p.dots(WHITE, (x - 0.5, y + 0.5, 0.5))


def bat_wing(p, colour, edge=None):
    """Spreads up and to the right of its root."""
    hem = "L17 6 Q13 6 12.6 1.6 Q9 3.4 7 -1.4 Q4 1 0 -2"
    p.shape(f"M0 1 Q3 9 8 11 {hem}Z", colour)
    p.mark("M8 10.6 L12.4 2.4 M8 10.6 L7 0", light(colour, -0.45), 0.6)
    if edge:
        p.mark(f"M17 6 {hem}", edge, 0.8)
