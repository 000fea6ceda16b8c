"""The fowler's hide, and the brewery and the airship mooring that it becomes."""
from art.towers.masonry import *
from kit.scenery import reeds, window


def fowler(c, x, y, shot, hood):
    """From the waist up, shooting to the left."""
    pull = wind_up(shot)
    with c.at(x, y, rotate=-6 * pull + 5 * recoil(shot)):
        c.oval(1, -3, 5, 6).paint(hood, 0.9)
        c.path("M-4 4 Q-4 11 2 10.5 Q6 11 9 8 Q6 6 6 3 Q1 -1 -4 4Z").paint(hood, 0.9)
        c.oval(-0.6, 4.8, 3.3, 3).fill(SKIN, line=0.6)
        c.oval(-2.2, 5.2, 0.6).oval(0.3, 5.2, 0.6).fill(INK)
        c.line((-7, 9), (-7 + 6 * pull, 1), (-7, -7)).stroke(CREAM, 0.6)
        c.path("M-7 9 Q-15 1 -7 -7").rod(BRONZE, 1.3, 0.6)
        if shot < BLOW:
            c.line((-17 + 5 * pull, 1), (-7 + 6 * pull, 1)).rod(BONE, 0.7, 0.4)
        c.oval(-10.5, 0.5, 1.6).fill(SKIN, line=0.6)


def hide(c, t, shot, grand):
    deck = 16 + 6 * grand
    if grand:
        footing(c)
        wall(c, -19, -14, 19, deck - 4, "b07a3e", planks=True)
        for side in (-19, 19):
            for level in range(-11, deck - 6, 6):
                log_end(c, side, level, 3)
        door(c, 0, -14, 11, 15, DARK_WOOD, frame=WOOD)
        window(c, -11, -2, 7), window(c, 11, -2, 7)
    else:
        footing(c, "a98552", 28, GRASS)
        for side in (-1, 1):
            post(c, 11 * side, -1, 10 * side, deck, DARK_WOOD)
            post(c, 17 * side, -9, -14 * side, deck - 6, DARK_WOOD, 1.6)
        for side in (-1, 1):
            post(c, 18 * side, -11, 15 * side, deck, WOOD, 3.2)
        for level in range(-12, deck - 8, 5):
            post(c, -4, level, 4, level, BRONZE, 1)
        post(c, -4, -16, -4, deck, BRONZE, 1.2), post(c, 4, -16, 4, deck, BRONZE, 1.2)
        reeds(c, -25, -10, 19), reeds(c, 25, -9, 16)
    half = 19 + 4 * grand
    c.rect(3 - half, deck, half - 3, deck + 22).fill("5a3d24", line=LINE)
    for side in (-1, 1):
        post(c, side * (half - 2), deck, side * (half - 2), deck + 22, WOOD, 2)
    fowler(c, 2, deck + 8 + 0.5 * wave(t), shot, RED if grand else GREEN)
    wall(c, -half, deck - 7, half, deck + 2, WOOD if grand else THATCH, planks=True)
    post(c, -half, deck + 2, half, deck + 2, BRONZE, 1.8)
    if grand:
        flag(c, 13, deck + 26, 10, GOLD, t)
        roof(c, deck + 20, 28, 11, "3f8a55", ridge=0.45)
    else:
        cone(c, deck + 24, 25, 16, THATCH)


def flask(c, x, y, size=5, colour=POISON):
    with c.at(x, y, size / 5):
        c.oval(0, 0, 5).box(0, 6, 3.6, 5).paint("d9f3ee", 4.5 / size)
        c.arc(0, 0, 4.2, 4.2, 160, 380).fill(colour)
        c.box(0, 9, 4.2, 2.4, 1).fill(WOOD, line=0.6)
        c.oval(-2, 1.6, 0.9, 1.4).fill(WHITE, 0.9)


def bubbles(c, x, y, spread, rise, t):
    for index in range(5):
        age = (t + index * 0.37) % 1
        c.oval(x + spread * (index / 2 - 1), y + rise * age, 0.8 + 1.2 * age).fill("e6ffb0", 1 - age ** 2)


def brewery(c, t, shot, grand):
    swell, kick = wind_up(shot), recoil(shot)
    footing(c, SLATE, 32)
    for _ in c.mirrored():
        c.path("M8 22 Q19 24 16 36").rod(COPPER, 2.4, 1)
        drum(c, 35 + 2 * kick, 2.5, 5, GOLD, 4.5, CAVE, x=16)
    drum(c, -7, 17, 12, BRICK, courses=4)
    door(c, 0, -13, 10, 9, IRON, 1, IRON, mix(FIRE, HOLY, 0.4 + 0.4 * wave(2 * t)))
    with c.at(0, 3, (1 + 0.08 * swell - 0.05 * kick, 1 - 0.07 * swell + 0.08 * kick)):
        if grand:
            dome = "M-15 19 C-19 50 19 50 15 19Z"
            with c.path(dome).inside():
                c.flood("cdeee8", 0.85)
                c.rect(-20, 15, 20, 32 + wave(t)).fill(linear(0, 32, 0, 18, POISON, LEAF))
                bubbles(c, 0, 22, 9, 17, t)
            c.path(dome).stroke(INK, LINE)
            c.arc(0, 28, 11, 11, 105, 160).stroke(WHITE, 1.8, 0.85)
            c.path("M-15 20 C-26 2 -12 -4 0 -4 C12 -4 26 2 15 20 Q0 13 -15 20Z").paint(COPPER, LINE)
            hoop(c, 21, 15.5, GOLD, 2.4, studs=INK)
            c.oval(0, 44, 3.6, 2.6).oval(0, 49, 2).paint(GOLD, 0.9)
        else:
            c.path("M-3 38 Q-3 27 -11 22 C-26 10 -16 -4 0 -4 C16 -4 26 10 11 22 Q3 27 3 38Z").paint(COPPER, LINE)
            hoop(c, 22, 10.5, GOLD, 1.8)
            drum(c, 37, 3.5, 3, GOLD, 5, POISON)
            smoke(c, 0, 42, t, "c9f07a", 8)
        c.oval(0, 6, 6).paint(GOLD, 0.9)
        c.oval(0, 6, 4.2).fill(radial(-1, 7, 5, "eaffb8", POISON, LEAF), line=0.7)
    for side in (-1, 1):
        if grand:
            drum(c, -11, 8, 17, WOOD, 9, POISON, 25 * side)
            hoop(c, -6, 8.3, GOLD, 1.3, 25 * side), hoop(c, 2, 8.8, GOLD, 1.3, 25 * side)
            bubbles(c, 25 * side, 6, 4, 9, t + side / 4)
        else:
            flask(c, 23 * side, -7, 6 + side, POISON if side > 0 else TEAL)


def airship(c, t, grand):
    """By the keel of its gondola."""
    for across in (-9, 0, 9):
        c.line((across, 6), (1.5 * across, 18)).stroke(INK, 0.8)
    c.path("M-14 8 L13 8 Q12 0 6 0 L-6 0 Q-12 1 -14 8Z").paint(IRON if grand else WOOD, 1)
    c.line((-13, 8), (13, 8)).rod(GOLD, 1.2, 0.6)
    c.box(17, 5, 1.8, 2 + 9 * abs(wave(t)), 1).fill(BONE, line=0.6)
    c.polygon((17, 26), (29, 36), (27, 26), (29, 16)).paint(BLUE if grand else RED, 1)
    c.oval(-1, 26, 24, 12.5).paint(CREAM if grand else "d9b98a", LINE)
    with c.oval(-1, 26, 24, 12.5).inside():
        for reach in (4.5, 10):
            c.oval(-1, 26, 25, reach).stroke(BLUE if grand else WOOD, 2.8 if grand else 0.6, 0.9)
        if grand:
            c.oval(-27, 26, 9, 12).paint(STEEL, 0.8)
        else:
            c.box(7, 28, 7, 6, 1).fill(RED, line=0.5)
            c.box(-11, 23, 6, 5, 1).fill(TEAL, line=0.5)


def landing_deck(c, t, grand):
    footing(c, STONE, 28)
    drum(c, -6, 21, 9, STONE if grand else DARK_WOOD, 25, courses=4.5)
    drum(c, 2, 31, 3, GOLD if grand else WOOD, lid="cf9f5e")
    with c.oval(0, 5, 30, 12.4).inside():
        for across in range(-30, 31, 6):
            c.line((across, -9), (across, 19)).stroke(WOOD, 0.6)
    c.oval(0, 5, 18, 7.4).stroke(CREAM, 1.8, 0.9)
    with c.at(0, 5, (1, 0.45)):
        c.star(0, 0, 13, 0.35, 4).fill(RED)
    for side in (-1, 1) if grand else (-1,):
        post(c, 27 * side, 7, 27 * side, 38, IRON if grand else WOOD)
        c.glow(27 * side, 40, 7, HOLY, 0.6 + 0.3 * wave(t))
        c.oval(27 * side, 40, 3).paint(HOLY, 0.9)
    flag(c, -27, 43, 11, BLUE if grand else RED, t)


def mooring(c, t, shot, grand):
    landing_deck(c, t, grand)
    with c.at(1, 7 + wave(t) + 14 * shot ** 2):
        airship(c, 2 * t + 3 * shot, grand)


two_levels("bunker", ("arrow_a", "arrow_b"), hide)
two_levels("alchemist_lab", ("arrow_c1", "arrow_c2"), brewery)
two_levels("flying_fortress", ("bunk_d1", "bunk_d2"), mooring)
for level in (1, 2):
    frames("towers", f"bunk_d{level}_bottom", CANVAS, 6, bind(landing_deck, level - 1), interval=0.14)
