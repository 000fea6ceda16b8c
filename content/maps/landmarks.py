"""What gives a map its face. As in the kit's scenery, each has its foot at (x, y) and is about `size` tall."""
from kit import *
from kit.scenery import battlements, bricks, flame, mountain, pennant, puff, rock, turret, window

THATCH = "d9a94c"


def drift(c, x, y, size, colour):
    """A ridge of sand, snow or ash."""
    with c.at(x, y, size / 16):
        c.path("M-12 0 Q-3 6 3 2 Q8 0 13 1 Q7 -2 2 0 Q-3 2 -12 0Z").fill(colour, 0.8)


def crack(c, x, y, size):
    points = [(x + size * (step / 4 - 0.5), y + c.random.uniform(-0.16, 0.16) * size) for step in range(5)]
    c.line(*points).stroke(INK, 2.6, 0.6)
    c.line(*points).stroke(FIRE, 1)


def crystal(c, x, y, size, colour=ICE):
    c.glow(x, y + 0.3 * size, size, colour, 0.35)
    for lean, height in ((28, 0.65), (-30, 0.55), (-3, 1)):
        with c.at(x - lean * size / 200, y, height * size / 20, lean):
            c.polygon((-3, 0), (-4.5, 14), (0, 20), (4.5, 14), (3, 0)).paint(colour, 1.2, 2.6)


def toadstool(c, x, y, size, colour=RED):
    line = min(1.6, 40 / size)
    with c.at(x, y, size / 30):
        c.shadow(0, 0, 12)
        c.path("M-5 0 Q-3 9 -4 17 L4 17 Q3 9 5 0 Q0 -2 -5 0Z").paint(CREAM, line)
        c.path("M-17 16 C-14 35 14 35 17 16 Q0 10 -17 16Z").paint(colour, line)
        c.oval(-8, 21, 2.8, 2).oval(1, 26, 3, 2).oval(8, 19, 2.4, 1.8).fill(CREAM)


def rubble(c, x, y, size):
    with c.at(x, y, size / 18, flip=c.random.random() < 0.5):
        c.shadow(0, 0, 17)
        for across, up, turn in ((7, 5, 0), (-8, 4, 4), (-1, 13, -9)):
            with c.at(across, up, rotate=turn):
                c.box(0, 0, 15, 9, 1.5).paint(mix(BONE, STONE, c.random.random()), 1.2)


def windmill(c, x, y, size):
    with c.at(x, y, size / 90):
        c.shadow(3, 0, 28)
        c.path("M-20 0 Q0 -7 20 0 L13 54 L-13 54Z").paint(PAPER, 1.3, 7)
        bricks(c, -15, 2, 15, 30, PAPER, 6)
        c.path("M-17 52 Q0 47 17 52 Q12 70 0 73 Q-12 70 -17 52Z").paint(RED, 1.3)
        window(c, -3, -3, 17, WOOD)
        for angle in range(25, 385, 90):
            with c.at(-2, 56, rotate=angle):
                c.rect(10, 0, 42, 11).fill(CREAM, line=1)
                for rib in (18, 26, 34):
                    c.line((rib, 0), (rib, 11))
                c.stroke(WOOD, 0.8)
                c.line((0, 0), (44, 0)).rod(WOOD, 1.8, 0.9)
        c.oval(-2, 56, 3.4).paint(GOLD, 1)


def wheat(c, x, y, size):
    """A fenced field, `size` deep and twice as wide."""
    with c.at(x, y - 0.3 * size, size / 50):
        c.polygon((-52, 0), (44, 0), (54, 48), (-42, 48)).fill("a9793f", line=1, ink=light(WOOD, -0.3))
        for row in range(42, 0, -8):
            for stalk in range(-46, 42, 5):
                foot = stalk + row / 5 + c.random.uniform(-1, 1)
                c.limb(foot, row, 0.7, foot + 1, row + 8, 1.9).fill(light(GOLD, c.random.uniform(-0.15, 0.3)), line=0.4)
        c.line((-54, 3), (46, 3)).rod(WOOD, 1.4, 0.8)
        for post in range(-54, 47, 20):
            c.box(post, 2, 3, 12, 1).paint(WOOD, 0.8)


def tent(c, x, y, size, colour=RED):
    with c.at(x, y, size / 40):
        c.shadow(2, 1, 27)
        with c.at(0, 43, 0.55):
            pennant(c, 0.2, colour)
        c.line((0, 30), (0, 46)).rod(WOOD, 1.2, 0.8)
        cloth = "M-25 0 Q0 -6 25 0 Q9 14 0 35 Q-9 14 -25 0Z"
        with c.path(cloth).inside():
            c.flood(PAPER)
            for across in (-22, -5, 12):
                c.polygon((0, 36), (across, -6), (across + 9, -6)).fill(colour)
            c.polygon((0, 36), (10, -6), (30, -6)).fill(INK, 0.22)
        c.path(cloth).stroke(INK, 1.2)
        c.path("M-8 -3 Q-3 6 -2 16 Q0 6 5 -3Z").fill(INK)


def stilt_hut(c, x, y, size):
    with c.at(x, y, size / 56):
        c.shadow(0, 0, 24)
        for across in (-17, -6, 7, 17):
            c.line((across, -abs(across) / -8), (across, 16)).rod(DARK_WOOD, 2.2, 0.9)
        c.rect(-17, 16, 17, 36).paint(mix(WOOD, ROAD, 0.3), 1.2)
        c.box(0, 16, 46, 4, 1).paint(WOOD, 1)
        window(c, -6, 18, 13, INK)
        window(c, 8, 23, 7)
        c.path("M-26 32 Q0 27 26 32 Q12 42 2 57 Q-12 42 -26 32Z").paint(THATCH, 1.2, 4)


def menhir(c, x, y, size, rune=ICE):
    with c.at(x, y, size / 30):
        c.shadow(0, 0, 10)
        c.polygon((-7, 0), (-8, 18), (-3, 30), (5, 27), (8, 12), (7, -1)).paint(STONE, 1.2, 3)
        c.line((-1, 8), (-1, 22), (3, 18), (-1, 15), (3, 10)).stroke(rune, 1.2)


def stone_circle(c, x, y, size):
    c.oval(x, y, size, 0.6 * size).fill(light(STONE, -0.15), 0.55)
    c.oval(x, y, 0.5 * size, 0.3 * size).paint(STONE, 1.2, 3)
    c.oval(x, y, 0.36 * size, 0.21 * size).stroke(ICE, 1.4, dash=(5, 4))
    for dx, dy in sorted(around(8, size, 0.6 * size, 22), key=lambda point: -point[1]):
        menhir(c, x + dx, y + dy, 0.5 * size)


def barrow(c, x, y, size):
    with c.at(x, y, size / 44):
        c.shadow(0, 0, 48)
        c.path("M-46 0 C-36 56 36 56 46 0 Q0 -9 -46 0Z").paint("6d8a55", 1.2, 8)
        c.rect(-9, -4, 9, 18).fill(NIGHT)
        c.glow(0, 6, 13, POISON, 0.6)
        for shape in ((-12, 7, 7, 24), (12, 7, 7, 24), (0, 21, 36, 8)):
            c.box(*shape, 2).paint(STONE, 1.1)
    for dx, dy in ((-1.1, -0.2), (-0.7, -0.42), (0.75, -0.38), (1.15, -0.12)):
        with c.at(x + dx * size, y + dy * size, size / 44, c.random.uniform(-12, 12)):
            c.path("M-5 0 L-5 9 C-5 17 5 17 5 9 L5 0Z").paint(STONE, 1)


def pyramid(c, x, y, size):
    with c.at(x, y, size / 80):
        c.shadow(8, 0, 66)
        for step in range(5):
            reach = 58 - 11 * step
            c.rect(-reach, 15 * step - 4, reach, 15 * step + 12, 1.5).paint("dfb473", 1.2, 4)
            bricks(c, -reach, 15 * step - 3, reach, 15 * step + 12, "dfb473")
        c.polygon((-12, -5), (-7, 56), (7, 56), (12, -5)).fill(light(SAND, 0.25), line=1)
        for level in range(0, 56, 5):
            c.line((-11 + level / 12, level), (11 - level / 12, level))
        c.stroke(BRONZE, 0.8)
        window(c, 0, 57, 12, INK)


def ribcage(c, x, y, size):
    with c.at(x, y, size / 40):
        c.shadow(0, 0, 52, 0.2)
        c.path("M-36 12 Q0 48 52 4").rod(BONE, 4, 1.1)
        for across, height in ((-22, 23), (-9, 28), (4, 28), (17, 25), (30, 19)):
            c.path(f"M{across} {height} Q{across - 13} {height / 2} {across - 4} -3").rod(BONE, 3.2, 1.1)
        c.path("M-32 2 Q-28 22 -44 20 Q-58 14 -64 1 Q-48 -4 -32 2Z").paint(BONE, 1.2)
        c.oval(-43, 11, 3.6, 3).fill(INK)


def sinkhole(c, x, y, size):
    for step in range(6):
        share = 1 - step / 6.5
        c.oval(x, y - step, size * share, 0.68 * size * share)
        c.fill(mix("cf9c5e", INK, (step / 5) ** 1.5), line=0.8, ink=light(BRONZE, -0.4))


def arch(c, x, y, size, colour=BONE):
    with c.at(x, y, size / 64):
        c.shadow(0, 0, 38)
        c.path("M-34 0 L-34 46 L-26 50 L-24 62 L4 64 L10 55 L22 54 L26 38 L34 32 L34 0 L15 0 L15 26 "
               "C15 48 -15 48 -15 26 L-15 0Z").paint(colour, 1.3, 4)
        bricks(c, -33, 0, -15, 46, colour, 6)
        bricks(c, 16, 0, 34, 32, colour, 6)
        for dx, dy in ((-30, 46), (-25, 52), (-31, 38), (-19, 59), (28, 6), (31, 13)):
            c.oval(dx, dy, 5, 3.6).paint(LEAF, 0.7)


def keep(c, x, y, size, roof=BLUE, colour=STONE):
    """A gatehouse between two towers."""
    with c.at(x, y, size / 84):
        c.shadow(4, 0, 62)
        c.rect(-38, 0, 38, 42).paint(colour, 1.3, 4)
        bricks(c, -36, 0, 36, 40, colour)
        battlements(c, 0, 40, 62, colour)
        window(c, 0, 0, 30, FIRE if roof == RED else DARK_WOOD)
        for across in (-42, 42):
            turret(c, across, -3, 26, 54, roof, colour)


def brazier(c, x, y, size):
    c.glow(x, y + 0.6 * size, 1.3 * size, FIRE, 0.4)
    with c.at(x, y, size / 30):
        c.shadow(0, 0, 9)
        flame(c, 0, 14, 17, c.random.random())
        c.polygon((-6, 0), (-2, 9), (-9, 16), (9, 16), (2, 9), (6, 0)).paint(IRON, 1.1)


def volcano(c, x, y, size):
    with c.at(x, y, size / 100):
        c.glow(0, 95, 80, FIRE, 0.55)
        c.path("M-110 0 Q-48 34 -26 95 L26 95 Q48 34 110 0 Q0 -22 -110 0Z").paint("4d3a40", 1.5, 16)
        for flow in ("M-10 92 Q-14 60 -30 44 Q-40 30 -38 14", "M8 92 Q8 66 20 50 Q28 34 22 6"):
            for colour, width in ((RED, 7), (FIRE, 4.4), (HOLY, 1.3)):
                c.path(flow).stroke(colour, width)
        c.oval(0, 95, 27, 8).fill(radial(0, 95, 27, HOLY, FIRE, RED), line=1.5)
        for dx, dy, radius in ((6, 112, 10), (18, 126, 13)):
            with c.at(dx, dy):
                puff(c, "8a7a7c", radius)
    for dx in (-0.9, -0.6, 0.7):
        rock(c, x + dx * size, y - 0.08 * size, 0.16 * size, ASH)


def peaks(c, x, y, size, colour="8d98b0", cap=SNOW):
    for dx, dy, share in ((0.55, 0.1, 0.75), (-0.55, 0.06, 0.68), (0, 0, 1)):
        mountain(c, x + dx * size, y + dy * size, share * size, colour, cap)
