"""Small pictures that cards, boards and lists share: properties, grades, item borders and hero slots."""
from kit import *
from kit.widgets import *

PROPERTIES = {"handbook_att_0": ("hearts", "f0605a"), "handbook_att_1": ("broken-heart", VIOLET),
              "handbook_att_2": ("broadsword", STEEL), "handbook_att_3": ("wingfoot", GOLD),
              "handbook_att_4": ("stopwatch", SKY), "handbook_att_5": ("archery-target", ORANGE),
              "handbook_att_6": ("hourglass", SAND), "talent_att_0": ("checked-shield", STEEL)}
QUALITIES = {"yellow": GOLD, "green": GREEN, "blue": BLUE, "purple": VIOLET}


def shared(name, size, draw=None):
    return sprite("global_ui_3", name, size, draw)


def symbol(c, icon, colour):
    c.icon(icon, 0, 0, c.width, colour)


def border(c, colour, radius):
    """Open in the middle, where the item shows."""
    c.box(0, 0, c.width - 6.5, c.height - 6.5, radius).rod(colour, 3, 1.2)


def grade(c, number):
    """The highest is a plain star, which also counts a hatchling's marks."""
    if number == 5:
        return gold_star(c)
    c.star(0, 0, 12.5, 0.85, 8).paint((STONE, GREEN, BLUE, VIOLET)[number - 1], 1.4)
    c.text(str(number), 0, 0.5, 16)


for name, look in PROPERTIES.items():
    shared(name, (34, 34), bind(symbol, *look))
for name, colour in QUALITIES.items():
    shared(f"border_{name}", (48, 48), bind(border, colour, 6))
    shared(f"border_fillet_{name}", (60, 60), bind(border, colour, 12))
for number in range(1, 6):
    shared(f"equ_grade_{number}", (28, 28), bind(grade, number))

shared("border_bg", (48, 48), bind(inset, "cfae76", width=44, height=44, radius=6))
shared("endless_battle_cell_bg", (28, 26), bind(inset, "e9d3a2", radius=7))
shared("endless_hero_unknown", (66, 66), bind(tile, "7a5c40", "health-normal", rim=BRONZE, icon_colour=GREEN))
shared("endless_hero_invisible", (66, 66), bind(tile, "7a6f64", "cancel", rim=STONE, icon_colour=STONE))
shared("hero_battle_flag", (32, 32), bind(medallion, RED, "crossed-swords", radius=14))


@shared("hero_battle_lock", (66, 66))
def locked_slot(c):
    tile(c, "7a6f64", rim=STONE)
    padlock(c, size=40)


@shared("unknow", (40, 28))
def unknown_region(c):
    c.box(0, 0, 36, 24, 3).paint(SLATE, 1.4, 2)
    c.icon("world", 0, 0, 20, CREAM, outline=False)
