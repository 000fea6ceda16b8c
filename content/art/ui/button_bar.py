"""The row of buttons along the foot of the map screens, and the offers at their sides."""
from kit import *
from kit.widgets import *


def badge(name, colour):
    """Registers a button whose emblem stands out of a medallion. The caption lies over its lower edge."""

    def register(emblem):
        @sprite("menu_ui", name, (96, 96))
        def draw(c):
            medallion(c, colour, y=2, radius=37)
            with c.at(0, 8):
                emblem(c)

    return register


@badge("video_button", TEAL)
def magic_lantern(c):
    c.box(0, 0, 54, 42, 7).paint(DARK_WOOD, 2)
    c.box(0, 0, 44, 32, 4).paint(SKY, 1.2)
    c.polygon((-7, 11), (12, 0), (-7, -11)).paint(CREAM, 1.6)


@badge("notification_btn", BLUE)
def letter(c):
    with c.at(rotate=10):
        c.box(0, 0, 58, 40, 4).paint(PAPER, 2)
        c.line((-28, -18), (-6, 0)).line((28, -18), (6, 0)).stroke(BRONZE, 1.4)
        c.polygon((-28, 19), (28, 19), (0, -5)).paint(CREAM, 1.4)
        c.star(0, -4, 9.5, 0.84, 9).paint(RED, 1.3)


@badge("ui_achievement", VIOLET)
def trophy(c):
    for _ in c.mirrored():
        c.path("M16 22 C36 28 32 2 12 2").rod(GOLD, 3.4, 1.6)
    c.box(0, -12, 8, 18).paint(GOLD)
    c.box(0, -22, 32, 10, 3).paint(WOOD, 1.8)
    c.path("M-20 29 L20 29 C22 -18 -22 -18 -20 29Z").paint(GOLD, 2)
    c.box(0, 29, 45, 6, 3).paint(GOLD)
    c.star(0, 12, 9).fill(CREAM, line=1, ink=BRONZE)


@badge("ui_handbook", LEAF)
def book(c):
    with c.at(rotate=8):
        c.box(3, -2, 44, 54, 4).paint(PAPER, 2)
        c.polygon((4, -24), (13, -24), (13, -35), (8.5, -31), (4, -35)).paint(GOLD, 1.2)
        c.box(-1, 3, 44, 53, 4).paint(RED, 2)
        c.box(-19, 3, 8, 53, 3).paint(light(RED, -0.35), 1.2)
        c.box(3, 3, 29, 44, 2).stroke(GOLD, 1.3)
        c.icon("wolf-head", 3, 4, 29, GOLD)


@badge("ui_skills", "39478f")
def potion(c):
    flask = "M-7 26 L-7 12 C-36 -2 -24 -27 0 -27 C24 -27 36 -2 7 12 L7 26Z"
    c.box(0, 29, 12, 10, 2).paint(BRONZE)
    c.path(flask).paint(ICE, 2)
    with c.path(flask).inside():
        c.path("M-30 0 Q-14 8 0 1 Q14 -5 30 2 L30 -30 L-30 -30Z").paint(POISON, 1, 5)
    c.box(0, 24, 21, 6, 3).paint(ICE)
    sparkle(c, 4, -12, 9)
    sparkle(c, 25, 20, 8, HOLY)
    c.arc(0, -7, 18, 15, 140, 200).stroke(WHITE, 3, 0.8)


@badge("ui_pets", ORANGE)
def nest(c):
    egg(c, 0, 4, 62)
    c.path("M-28 -11 Q0 -22 28 -11 C24 -34 -24 -34 -28 -11Z").paint(BRONZE, 1.8)
    for x in range(-20, 16, 7):
        c.line((x, -16), (x + 11, -23)).stroke(SAND, 1.4)


@badge("ui_root_hero_btn", RED)
def helmet(c):
    c.path("M-3 22 C-8 44 26 42 31 14 C22 24 14 24 6 20Z").paint(BLUE, 1.8)
    c.path("M-22 -18 L-22 4 C-22 32 22 32 22 4 L22 -18 L0 -28Z").paint(STEEL, 2)
    c.path("M-17 5 L17 5 L15 -3 L4 -5 L4 -20 L-4 -20 L-4 -5 L-15 -3Z").fill(INK)
    c.box(0, 9, 46, 6, 2).box(0, 13, 7, 26, 3).paint(GOLD, 1.3, 1.5)


badge("ui_props", TEAL)(bind(chest, size=66))
badge("newerGift_button", BLUE)(bind(present, size=62))
badge("ui_big_gift", ORANGE)(bind(chest, size=68, colour=RED))


@badge("grownth_gift_btn", LEAF)
def sprouting_present(c):
    present(c, 0, -4, 56, CREAM, GREEN)
    c.icon("sprout", 20, 20, 34, POISON)


def mystery(c):
    present(c, size=62, colour=SHADOW)
    c.text("?", 0, -9, 34)


badge("mysterious_gift_btn", PINK)(mystery)
badge("mysterious_gift_icon", PINK)(mystery)


@badge("chaozhi_button", RED)
def bargain(c):
    crystal(c, "3db4f2", -12, 2, 50, 16)
    c.star(13, -3, 21, 0.8, 11).paint(GOLD, 1.8)
    c.text("%", 13, -3, 25)
