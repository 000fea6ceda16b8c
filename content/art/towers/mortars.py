"""The stump mortar, and the bombard and the battery that it becomes."""
from art.towers.masonry import *
from kit.scenery import tuft


def firing(c, y, shot):
    """A barrel that stands at `y` squats, then leaps with the shot."""
    squat = wind_up(shot) - 0.7 * recoil(shot)
    return c.at(0, y, (1 + 0.13 * squat, 1 - 0.16 * squat))


def bore(c, x, y, radius, shot):
    c.oval(x, y, radius, 0.42 * radius).fill(mix(CAVE, GOLD, recoil(shot)), line=0.7)


def mortar(c, t, shot, grand):
    if grand:
        footing(c, STONE, 33)
        drum(c, -6, 26, 8, STONE, lid=SLATE, courses=4)
        for _ in c.mirrored():
            c.polygon((12, -2), (24, -1), (21, 16), (14, 18)).paint(WOOD, LINE)
        with firing(c, 0, shot):
            c.path("M-13 30 C-14 20 -21 16 -18 6 C-14 -6 14 -6 18 6 C21 16 14 20 13 30Z").paint("626a7a", LINE, 5)
            hoop(c, 19, 16, GOLD, 2.2, studs=INK)
            drum(c, 28, 14, 5, "626a7a", 16)
            bore(c, 0, 33, 11.5, shot)
        for side in (-19, 19):
            c.oval(side, 11, 3.4).paint(GOLD, 0.9)
    else:
        footing(c, "a98552", 29, GRASS)
        for root in ((-9, 0, 7, -24, -8, 2), (9, 0, 7, 24, -5, 2), (-3, -3, 7, -8, -15, 2.4), (5, -3, 6, 12, -13, 2)):
            c.limb(*root)
        c.paint(WOOD, LINE, 2)
        with firing(c, -3, shot):
            drum(c, 0, 16, 31, WOOD, 14, "e9c488")
            for across in (-10, -4, 3, 9):
                c.curve((across, -3), (across + 1, 9), (across - 0.5, 23)).stroke(DARK_WOOD, 0.7, 0.7)
            c.limb(12, 13, 3, 21, 20, 2).paint(WOOD, 1)
            c.oval(23, 25, 2.4, 4).paint(GREEN, 0.8)
            hoop(c, 6, 15.8, IRON, 2.6, studs=STEEL), hoop(c, 23, 14.6, IRON, 2.6, studs=STEEL)
            bore(c, 0, 31, 10, shot)
        tuft(c, -18, -14)
    shot_pile(c, 21, -15)
    c.path("M-15 4 Q-23 3 -24 10").rod(BONE, 0.9, 0.5)
    c.star(-24, 11, 3 + wave(2 * t + 0.1), 0.4, 5, 200 * t).fill(GOLD, line=0.5, ink=FIRE)


def bullfrog(c, t, shot, grand):
    hide = "d9a441" if grand else "7fa868"
    footing(c, SLATE, 34)
    drum(c, -6, 28, 4, RED if grand else STONE)
    with firing(c, -6, shot), c.at(scale=1 + 0.09 * grand):
        for _ in c.mirrored():
            c.oval(20, 9, 9, 11).paint(hide, LINE)
            c.oval(15, 43, 6).paint(hide, LINE)
        c.path("M-17 41 C-14 30 -26 22 -21 8 C-17 -5 17 -5 21 8 C26 22 14 30 17 41Z").paint(hide, LINE, 5)
        throat = 1 + 0.06 * wave(t) + 0.25 * wind_up(shot)
        c.oval(0, 15, 13 * throat, 13).paint(light(hide, 0.6), 0.7, 2.5, light(hide, -0.6))
        for level in (14, 20):
            c.arc(0, level, 11, 4, 200, 340).stroke(light(hide, -0.2), 0.7)
        c.oval(0, 40, 18, 8).paint(GOLD if grand else BRONZE, LINE)
        bore(c, 0, 40.5, 13.5, shot)
        for _ in c.mirrored():
            c.oval(18, 45, 4).fill(HOLY, line=0.9)
            c.box(18, 45, 5, 2.2 - 1.4 * wind_up(shot), 1).fill(INK)
            c.limb(17, 18, 4, 14, 1, 3).oval(10, -2, 2.4).oval(14.5, -3.5, 2.4).oval(19, -2, 2.4).paint(hide, 1, 1.6)
            for x, y in ((17, 25), (12, 29), (25, 12)):
                c.oval(x, y, 1.3).fill(CREAM if grand else light(hide, -0.35))
        if grand:
            crown(c, 0, 47, 8)


def cattail(c, x, foot, muzzle, shot, trim):
    with c.at(0, -6 * recoil(shot) + 1.5 * wind_up(shot)):
        post(c, 0.6 * x, foot, x, muzzle - 14, "7d9a55", 4)
        drum(c, muzzle - 16, 4.8, 15, "7a4a2a", x=x)
        hoop(c, muzzle - 15, 4.8, trim, 1.5, x), hoop(c, muzzle - 3, 4.8, trim, 1.5, x)
        bore(c, x, muzzle - 1, 3.2, shot)


def battery(c, t, shot, grand, hatch=0):
    trim = GOLD if grand else STEEL
    footing(c, STONE, 33)
    if grand:
        for across, tip in ((26, 30), (31, 24)):
            for _ in c.mirrored():
                post(c, across - 5, 0, across, tip - 5, CREAM, 3.4)
                c.polygon((across - 3, tip - 5), (across + 1.2, tip + 3), (across + 3, tip - 6)).paint(RED, 0.8)
    cattail(c, 0, 8, 40 + 5 * grand, shot, trim)
    for side in (-1, 1):
        cattail(c, side * (17 + 2 * grand), 6, 32 + 4 * grand, max(0, shot - 0.12), trim)
    drum(c, -8, 24, 9 + 2 * grand, SLATE if grand else STONE, courses=4.5)
    with c.at(0, 2 + 2 * grand):
        c.path("M-20 1 C-19 19 19 19 20 1 Q0 -13 -20 1Z").paint("3f6f9a" if grand else "5f8f5a", LINE, 3)
        hoop(c, 2, 20, trim, 2, studs=INK)
        c.box(0, 5, 15, 4, 2).fill(CAVE)
        c.oval(5 * wave(t), 5, 1.5).fill(HOLY)
    if grand:
        door(c, 0, -18, 9, 10, WOOD, hatch, GOLD)
    else:
        shot_pile(c, -23, -14)


two_levels("cannon", ("cannon_a", "cannon_b"), mortar)
two_levels("super_cannons", ("cannon_c1", "cannon_c2"), bullfrog, attack=0.64)
two_levels("artillery", ("cannon_d1", "cannon_d2"), battery)
frames("towers", "cannon_d2_open_door", CANVAS, 8, lambda c, t: battery(c, 0, 0, 1, opening(t)), interval=0.07,
       key_frame=3)
