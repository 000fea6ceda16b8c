"""The stage of activities and post, its two attendants, and the activities' posters."""
from art.figures.heroes import alder, fizzwick, maud, wren
from art.figures.pets import raised
from art.ui.shop import card, heap, hoard, prop_cluster, PROPS, rosette, showcase
from art.ui.tokens import BLUE_CRYSTAL, PURPLE_CRYSTAL
from kit import *
from kit.scenery import bricks
from kit.widgets import *

SHEET = "activity"
POSTER = (620, 364)
# What the left half of a poster holds before its words are made smaller; the game writes after the footer.
TEXT_WIDTH, FOOTER_WIDTH = 350, 190


@sprite(SHEET, "activity_floor", (54, 455), origin=CORNER)
def floor(c):
    c.flood(linear(0, 455, 0, 0, light(DARK_WOOD, -0.3), DARK_WOOD, WOOD, WOOD))
    for level in range(30, 455, 53):
        c.line((0, level), (54, level)).stroke(INK, 1.6, 0.4)
        c.line((0, level - 2), (54, level - 2)).stroke(CREAM, 1, 0.12)


@sprite(SHEET, "activity_tab_stone", (960, 44), origin=CORNER)
def lintel(c):
    c.rect(-4, 2, 964, 42).paint(STONE, 2, 4)
    bricks(c, -4, 2, 964, 42, STONE, 20)


def pointer(c, x):
    c.polygon((x - 16, 10), (x + 16, 10), (x, -10)).paint(GOLD, 1.8)


def tab(c, icon, chosen):
    button(c, GOLD if chosen else WOOD)
    c.icon(icon, 0, 3, 46, CREAM)


sprite(SHEET, "activity_tab_right", (160, 26), bind(pointer, -58))
sprite(SHEET, "activity_tab_left", (160, 26), bind(pointer, 58))
for name, icon in (("activity", "party-flags"), ("mail", "envelope")):
    for locale in LOCALES:
        sprite(SHEET, f"{name}_normal_{locale}", (108, 68), bind(tab, icon, False))
        sprite(SHEET, f"{name}_selected_{locale}", (108, 68), bind(tab, icon, True))


def dot(c, colour):
    c.oval(0, 0, c.width / 2 - 2).paint(colour, 1.4)


sprite(SHEET, "activity_red_dot", (24, 24), bind(dot, RED))
sprite(SHEET, "activity_dot_normal", (16, 16), bind(dot, SLATE))
sprite(SHEET, "activity_dot_selected", (20, 20), bind(dot, GOLD))
sprite(SHEET, "ui_message_cell_board", (120, 188), card)
sprite(SHEET, "ui_message_award_bg", (80, 80), bind(inset, "dfc28c"))
sprite(SHEET, "ui_message_btn", (130, 56), bind(button, GREEN))


def standing(c, figure, height, x=0, y=0):
    figure.draw_large(c, x, y, height / figure.size[1])


def cow(c):
    for x in (-24, -8, 26, 42):
        c.limb(x, 34, 8, x, 6, 7).paint(CREAM)
        c.box(x, 4, 15, 9, 3).paint(DARK_WOOD)
    c.oval(10, 52, 48, 32).paint(CREAM, 2)
    with c.oval(10, 52, 46, 30).inside():
        c.oval(34, 66, 20, 16).oval(0, 34, 15, 11).fill(DARK_WOOD)


def cow_head(c):
    for _ in c.mirrored():
        c.path("M10 22 Q26 24 24 40 Q18 30 8 30Z").paint(BONE)
        c.oval(29, 13, 12, 6.5).paint(DARK_WOOD)
    medallion(c, GOLD, y=-34, radius=9)
    c.oval(0, 6, 24, 25).paint(CREAM, 2)
    c.oval(0, -13, 22, 14).paint(PINK, 2)
    for _ in c.mirrored():
        c.oval(10, 11, 3.2, 4.2).oval(8, -12, 2.6, 3.4).fill(INK)


def attendants():
    girl = skeleton("ui", "girl")
    girl.part("body", bind(standing, maud(), 170), 84, 14, scale=(-1, 1))
    girl.animation("animation", 2.4).pulse("body", (0.008, 0.018)).sway("body", 1.2, phase=0.3)
    beast = skeleton("ui", "cow")
    beast.part("body", cow, -72, 10)
    beast.part("head", cow_head, -34, 82, "body")
    beast.animation("animation", 3).pulse("body", (0, 0.015)).sway("head", 6)


attendants()


def poster(c, colour, subject, title, lines):
    """The subject stands on the right. The top and bottom of the left half stay free for what the game writes."""
    showcase(c, colour)
    with c.at(180, -20):
        rays(c, 125, HOLY, alpha=0.6)
        subject(c)
    c.text(title, -280, 96, 40, HOLY, align=0, width=TEXT_WIDTH)
    for number, line in enumerate(lines):
        c.text(line, -280, 40 - 32 * number, 24, align=0, width=TEXT_WIDTH)


def hero_poster(c, colour, figure, name, lines, footer=None):
    poster(c, colour, bind(standing, figure, 210, 0, -115), name, lines)
    if footer:
        c.text(footer, -86, -140, 24, align=1, width=FOOTER_WIDTH)


def pet_gift(c, kind, level):
    pet = raised(kind, level)
    pet.draw_large(c, 0, -80, 6.5 / pet.zoom)


def eggs(c):
    for x, y, size, spots in ((-52, -22, 96, BLUE), (52, -22, 96, PINK), (0, 0, 140, TEAL)):
        egg(c, x, y, size, spots)


def first_gift(c):
    heap(c, PURPLE_CRYSTAL, 0, 70, 1.1)
    present(c, 0, -10, 160)
    with c.at(66, -70, 1.2):
        prop_cluster(c, PROPS)


def sale(c):
    with c.at(0, -10, 1.6):
        hoard(c, BLUE_CRYSTAL, 4)
    rosette(c, "+50%", 28, x=56, y=110, radius=48)


HEROES = {"Assassin": (PINE, wren()), "Wizard": (SHADOW, alder()), "BombMan": (TEAL, fizzwick())}
EVENTS = {
    "levelAward": (LEAF, bind(pet_gift, "mogo", 1)),
    "extDrop": (WATER, eggs),
    "happyMixPetTime": (VIOLET, bind(pet_gift, "slime", 4)),
    "firstPay": (RED, first_gift),
    "petAsGift": (MARSH, bind(pet_gift, "gollum", 3)),
    "happyWeekend": ("34508c", sale),
}
# The stores that get a picture for each language ask for "<name>_<locale>.png"; the others, which sell in China, are
# given the plain name.
PLAIN_LOCALE = "cn"


def lettering(name, footer=False):
    """The title, the two lines and perhaps the footer of each language's poster."""
    title, first, second, *rest = (words(f"poster_{name}_{part}") for part in ("title", 1, 2, "paid")[:3 + footer])
    return {locale: (title[locale], (first[locale], second[locale]), *(text[locale] for text in rest))
            for locale in LOCALES}


def posters(name, draw, look, footer=False):
    for locale, told in lettering(name, footer).items():
        picture(f"served/activity/{name}_{locale}.png", POSTER, bind(draw, *look, *told))
        if locale == PLAIN_LOCALE:
            picture(f"served/activity/{name}.png", POSTER, bind(draw, *look, *told))


for name, look in EVENTS.items():
    posters(name, poster, look)
# The game writes what the player has paid after the bomber's footer.
for name, look in HEROES.items():
    posters(f"buyHero_{name}", hero_poster, look, footer=name == "BombMan")
    packaged = name if name == "BombMan" else name.lower()
    picture(f"images/activity_buy_{packaged}_cn.png", POSTER,
            bind(hero_poster, *look, *lettering(f"buyHero_{name}", name == "BombMan")[PLAIN_LOCALE]), enciphered=True)
