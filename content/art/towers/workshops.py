"""The tinker's shed, and the foundry and the gunworks that it becomes. Their attack is the door opening."""
from art.towers.masonry import *
from kit.scenery import battlements, flame, window


def waterwheel(c, x, y, t):
    with c.at(x, y, (0.62, 1)):
        for spoke in around(8, 16, start=-45 * t):
            post(c, 0, 0, *spoke, WOOD, 2.2)
        c.oval(0, 0, 12).rod(BRONZE, 2.8, 1.1)
        c.oval(0, 0, 3).paint(IRON, 1)


def shed(c, t, shot, grand):
    footing(c, STONE if grand else "a98552", 32)
    eaves = 13 + 7 * grand
    drum(c, eaves + 8, 3.6, 17, BRICK if grand else IRON, lid=CAVE, x=-14)
    smoke(c, -14, eaves + 28, t, rise=7)
    wall(c, -22, -15, 22, eaves, BRICK if grand else "bd8a4c", planks=not grand)
    roof(c, eaves - 1, 27, 18, BLUE if grand else "7f93a3")
    gable(c, eaves - 3, 14, 13, BLUE if grand else "7f93a3", PAPER)
    cog(c, 0, eaves + 1, 6, turn=45 * (t + 2 * shot))
    door(c, 0, -15, 17, 21, WOOD, opening(shot), STONE if grand else DARK_WOOD, BRONZE)
    window(c, -16, -3, 8), window(c, 16, -3, 8)
    if grand:
        waterwheel(c, 28, 1, t)
        flag(c, 15, eaves + 17, 16, GOLD, t)
    else:
        drum(c, -12, 5, 9, WOOD, x=26)
        hoop(c, -7, 5, IRON, 1, 26)


def foundry(c, t, shot, grand):
    footing(c, SLATE, 33)
    top = 17 + 4 * grand
    c.glow(0, top + 20, 20, FIRE, 0.5 + 0.12 * wave(t))
    drum(c, top - 2, 17, 6, SLATE)
    with c.at(0, top + 3):
        for _ in c.mirrored():
            post(c, 17, 0, 15, 14, IRON), c.oval(15, 14, 2.6).paint(GOLD, 0.8)
        c.path("M-13 17 C-17 -4 17 -4 13 17Z").paint(GOLD if grand else IRON, LINE)
        c.oval(0, 17, 13, 5).fill(STEEL, line=LINE)
        c.oval(0, 17, 10.5, 3.4).fill(radial(0, 17, 11, CREAM, GOLD, FIRE))
        flame(c, -3, 16, 11 + 3 * grand, t), flame(c, 5, 16, 7, t + 0.4)
    wall(c, -25, -15, 25, top - 2, "7b8394")
    for x in range(-20, 21, 8):
        c.oval(x, top - 9, 0.9).fill(STEEL)
    if grand:
        battlements(c, 0, top - 6, 44, "8d95a6")
        c.line((-20, top - 6), (20, top - 6)).rod(GOLD, 1.5, 0.6)
        for side in (-25, 25):
            drum(c, -12, 8, 34, "8d95a6", 7, x=side, courses=5.6)
            cone(c, 23, 10, 15, RED, side)
            window(c, side, 4, 7, FIRE)
    else:
        c.box(0, top - 2, 55, 6, 2).paint(IRON, LINE)
        window(c, -17, -5, 9, FIRE), window(c, 17, -5, 9, FIRE)
        with c.at(24, -17):
            c.path("M-5 0 L5 0 L2 4 Q7 5 10 9 L-7 9 L-7 6 L-2 4Z").paint(STEEL, 1)
    door(c, 0, -15, 19, 21, IRON, opening(shot), GOLD if grand else STEEL, FIRE)


def gauge(c, x, y, radius, t):
    c.oval(x, y, radius).fill(GOLD, line=0.9)
    c.oval(x, y, 0.7 * radius).fill(CREAM)
    dx, dy = polar(70 + 45 * wave(t), 0.65 * radius)
    c.line((x, y), (x + dx, y + dy)).stroke(RED, 0.9)


def gunworks(c, t, shot, grand):
    footing(c, STONE, 33)
    for x, height in ((15, 46), (-15, 41))[:1 + grand]:
        drum(c, 5, 6, height - 5, IRON, 4.2, x=x)
        hoop(c, height - 10, 4.8, GOLD, 1.6, x)
        drum(c, height - 2, 4.5, 4, GOLD if grand else IRON, 6.5, CAVE, x)
    half, top = 22 + 3 * grand, 28 + 4 * grand
    c.path(f"M{-half} -15 L{-half} 10 C{-half} {top + 7} {half} {top + 7} {half} 10 L{half} -15Z").paint(RED, LINE, 5)
    for level in (-11, 10):
        c.line((-half, level), (half, level)).rod(GOLD if grand else IRON, 2.2, 0.7)
        for x in range(3 - half, half, 6):
            c.oval(x, level, 0.7).fill(CREAM)
    for _ in c.mirrored():
        c.path(f"M{half} 4 Q{half + 7} 5 {half + 7} -2 L{half + 7} -10").rod(COPPER, 3, 1)
        if grand:
            post(c, 17, 19, 30, 25, IRON, 4)
            c.oval(30.5, 25, 2, 3.2).fill(CAVE, line=1, ink=GOLD)
    gauge(c, 0, 20 + grand, 6.5, t + 2 * shot)
    gauge(c, -16, 0, 3.8, t + 0.3), gauge(c, 16, 0, 3.8, -t)
    door(c, 0, -15, 17, 21, SLATE, opening(shot), GOLD, ORANGE)


two_levels("barracks", ("workshop_a", "workshop_b"), shed, attack=0.72)
two_levels("steel_works", ("workshop_c1", "workshop_c2"), foundry, attack=0.72)
two_levels("steam_works", ("workshop_d1", "workshop_d2"), gunworks, attack=0.72)
sprite("towers", "workshop_a_0_icon", CANVAS, bind(shed, 0, 0, 0))
