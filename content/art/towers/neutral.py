"""The buildings that levels place."""
from art.towers.masonry import *
from kit.scenery import flame, rock, tuft, window


def ballista(c, t, shot, ruined):
    footing(c, STONE, 32, MOSS if ruined else None)
    drum(c, -6, 21, 11, STONE, 19, courses=5.5)
    drum(c, 5, 5, 9, DARK_WOOD)
    nock = 4 + 13 * wind_up(shot)
    with c.at(2 + 4 * recoil(shot), 13 if ruined else 19, rotate=18 if ruined else -12):
        post(c, -18, 0, 20, 0, WOOD, 5)
        if ruined:
            c.path("M-2 17 Q-14 12 -14 0 L-13 -5").rod(DARK_WOOD, 3.2, 1)
            c.path("M-2 17 Q8 10 2 3").stroke(BONE, 0.7)
        else:
            c.line((-2, 18), (nock, 1), (-2, -14)).rod(BONE, 0.7, 0.4)
            c.path("M-2 18 C-18 12 -18 -10 -2 -14").rod(RED, 3.2, 1)
            cog(c, 17, -1, 5, STEEL, 120 * shot)
            if shot < BLOW:
                post(c, nock - 28, 2, nock, 2, BONE, 1.4)
                c.polygon((nock - 35, 2), (nock - 27, 5), (nock - 27, -1)).paint(STEEL, 0.8)
    if ruined:
        post(c, -27, -10, -12, -16, DARK_WOOD, 3), rock(c, 22, -14, 9), tuft(c, -14, 3, 9), tuft(c, 8, -17, 9)


def bell(c, x, y, swing):
    with c.at(x, y, rotate=swing):
        c.path("M-4.5 -8 Q-3 -6 -3 -3 Q0 2 3 -3 Q3 -6 4.5 -8Z").paint(GOLD, 0.8)


def watch_house(c, t, shot):
    footing(c, "a98552", 32, GRASS)
    wall(c, -23, -14, 23, 14, PAPER, planks=True)
    for _ in c.mirrored():
        post(c, 22, -13, 22, 12), post(c, 6, 28, 6, 44, WOOD, 1.6), window(c, 15, -3, 8)
    bell(c, 0, 43, 30 * wave(2 * shot))
    cone(c, 45, 10, 9, RED)
    roof(c, 12, 29, 19, THATCH)
    door(c, 0, -14, 15, 20, WOOD, opening(shot), DARK_WOOD)


def camp(c, t, shot):
    footing(c, "a98552", 33)
    for lean in (-7, 0, 7):
        post(c, -4 - lean / 2, 28, -4 + lean, 46, WOOD, 1.6)
    cone(c, -9, 27, 48, "d2a56d", -4)
    c.line(*((x, 13 + 3 * (index % 2)) for index, x in enumerate(range(-16, 9, 4)))).stroke(BLUE, 1.8)
    c.polygon((-13, -16), (-4, 8), (5, -16)).fill(CAVE, line=1)
    c.polygon((-13, -16), (-4, 8), (lerp(4, -11, opening(shot)), -16)).paint(RED, 0.8)
    for level, colour in ((-6, TEAL), (6, WOOD), (18, RED)):
        c.box(26, level, 11, 12, 3).paint(colour, 1)
        c.oval(23.5, level + 2, 1.4).oval(28.5, level + 2, 1.4).box(26, level - 2.5, 5, 1.6).fill(CREAM)
    c.path("M16 33 Q19 23 26 24 Q33 23 36 33 Q26 25 16 33Z").paint(BONE, 0.9)
    flame(c, -25, -15, 10, t)


def chapel(c, t, shot):
    footing(c, STONE, 32)
    wall(c, -7, 20, 7, 44, BONE)
    c.glow(0, 38, 13, HOLY, 0.7 + 0.2 * wave(t))
    window(c, 0, 33, 9)
    cone(c, 45, 11, 13, BLUE)
    wall(c, -22, -15, 22, 12, BONE)
    gable(c, 8, 26, 17, BLUE, BONE)
    c.oval(0, 14, 4.4).fill(radial(0, 14, 5, CREAM, GOLD, PINK), line=1)
    window(c, -15, -7, 11, SKY), window(c, 15, -7, 11, SKY)
    door(c, 0, -15, 15, 20, WOOD, opening(shot), GOLD, HOLY)


def wood_store(c, t, shot):
    footing(c, "a98552", 32)
    c.rect(-23, -12, 23, 20).fill(DARK_WOOD, line=LINE)
    for row in range(4):
        for column in range(6 - row):
            log_end(c, 7.4 * (column - (5 - row) / 2), -10 + 6.4 * row, 3.7)
    post(c, -24, -13, -24, 20, WOOD, 3.2), post(c, 24, -13, 24, 20, WOOD, 3.2)
    roof(c, 18, 30, 17, "a8683a", ridge=0.8)


def standing_stone(c, t, shot):
    footing(c, SLATE, 30, MOSS)
    c.glow(0, 20, 34, TEAL, 0.3 + 0.12 * wave(t))
    c.polygon((-14, -9), (-16, 18), (-8, 45), (4, 50), (13, 32), (15, -8), (1, -13)).paint("8d95a6", LINE, 6)
    c.line((-1, 39), (-1, 24)).line((-7, 35), (-1, 30), (5, 35)).polygon((-1, 19), (-7, 11), (-1, 3), (5, 11))
    c.rod(mix("5fe6d0", WHITE, 0.4 + 0.4 * wave(t)), 1.6, 0.5)
    rock(c, -22, -11, 10, SLATE), rock(c, 21, -12, 8, SLATE)


def rubble(c, t, shot):
    rock(c, 3, 0, 22), post(c, -24, 10, 2, -4, WOOD, 4), rock(c, -15, -8, 16, SLATE), rock(c, 19, -8, 14)
    post(c, 4, -12, 25, 12, BRONZE, 3.4), rock(c, -1, -15, 11), tuft(c, -24, -13, 9)


def vent(c, t, shot):
    c.shadow(0, -8, 33)
    c.path("M-31 -9 Q-15 0 -11 19 L11 19 Q15 0 31 -9 Q0 -27 -31 -9Z").paint(ASH, LINE, 5)
    c.path("M-4 17 Q-9 6 -5 0 Q-4 -6 -11 -12 M6 17 Q6 8 12 1").stroke(mix(FIRE, GOLD, 0.4 + 0.4 * wave(t)), 2.4)
    c.oval(0, 19, 11, 4.4).fill(radial(0, 19, 11, HOLY, FIRE, RED), line=LINE)
    with c.at(0, 23, 1.7):
        smoke(c, 0, 0, t, "8a7f80")


tower("shooter_base", bind(ballista, True), attack=None, still=True)
tower("shooter", bind(ballista, False), still=True)
tower("neutralBarracks", watch_house, attack=0.72, still=True)
tower("barbarianTriple", camp, "barbarianTriple", attack=0.72)
tower("church", chapel, "church", attack=0.72)
tower("wareHouse", wood_store, "wareHouse", attack=None, still=True)
tower("energy_tower", standing_stone, "energy_tower", attack=None)
tower("trash", rubble, attack=None, still=True)
tower("volcano_vent", vent, attack=None)
