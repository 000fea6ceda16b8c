"""The screen before a battle: a lantern that throws a picture into the dark, and a skeleton out for a walk."""
from kit import *
from kit.scenery import flame
from kit.widgets import sparkle

EMBLEMS = ("orc-head", "crossed-swords", "stone-tower", "dragon-head", "wolf-howl", "crowned-skull", "heron")


@sprite("loading", "light_down", (150, 100))
def lantern(c):
    c.glow(0, -36, 74, ORANGE, 0.35, 0.2)
    c.path("M-26 -30 C-40 -4 -30 16 -20 22 L20 22 C30 16 40 -4 26 -30Z").fill(radial(0, -10, 38, CREAM, GOLD, ORANGE))
    flame(c, 0, -26, 34)
    for _ in c.mirrored():
        c.path("M26 -30 C40 -4 30 16 20 22").rod(BRONZE, 3)
        c.path("M11 -30 C17 -4 13 16 8 22").stroke(DARK_WOOD, 1.6)
    c.box(0, -34, 64, 11, 4).paint(BRONZE)
    c.polygon((-21, 20), (-28, 31), (28, 31), (21, 20)).paint(BRONZE)
    c.oval(0, 31, 28, 4).fill(CREAM, line=1.2)


@picture("images/light_up.png", (520, 420))
def beam(c):
    """The screen puts this 20 left of the lantern and 136 above it."""
    with c.at(20, 0):
        with c.blurred(14):
            c.polygon((-24, -104), (24, -104), (190, 170), (-190, 170)).fill(
                linear(0, -104, 0, 170, (GOLD, 0.55), (ORANGE, 0.22), (ORANGE, 0)))
        c.glow(0, 10, 170, ORANGE, 0.3)
        for _ in range(18):
            height = c.random.uniform(-70, 140)
            sparkle(c, c.random.uniform(-0.6, 0.6) * (height + 130), height, c.random.uniform(2, 5), HOLY, 0.7)


def emblem(c, icon):
    c.glow(0, 14, 84, HOLY, 0.3)
    c.icon(icon, 0, 14, 140, GOLD)


for index, icon in enumerate(EMBLEMS):
    sprite("loading", f"loading_icon_{index}", (180, 200), bind(emblem, icon))


def walking_skeleton(c, t):
    def limb(x, y, swing, bend, length):
        knee = polar(swing - 90, length)
        foot = polar(swing + bend - 90, length)
        c.line((x, y), (x + knee[0], y + knee[1]), (x + knee[0] + foot[0], y + knee[1] + foot[1])).rod(BONE, 2.6, 0.9)

    with c.at(0, 8 + 1.2 * wave(2 * t, 0.25)):
        for phase in (0.5, 0):
            limb(0, -6, 32 * wave(t, phase), -30 - 28 * wave(t, phase + 0.25), 9)
            limb(0, 9, -42 * wave(t, phase), 55, 7)
        c.line((0, -6), (0, 12)).rod(BONE, 2.4, 0.9)
        for y, half in ((-5, 4), (1, 4.4), (5, 5.6), (9, 5.2)):
            c.line((-half, y), (half, y)).rod(BONE, 2, 0.8)
        with c.at(1, 21, rotate=4 * wave(2 * t)):
            c.oval(0, 1, 10, 9).box(3, -6, 11, 8, 2).paint(BONE, 1.1, 2)
            c.oval(0.5, 0, 2.5, 3).oval(6.8, 0, 2, 3).fill(INK)
            c.line((1, -7), (1, -9)).line((4.5, -7), (4.5, -9)).stroke(INK, 0.9)


for index in range(12):
    sprite("loading", f"skeleton_walk_{index}", (48, 84), bind(walking_skeleton, index / 12))
