"""What the player owns and wins: crystals, wood, lives, props, eggs, stars and medals."""
from kit import *
from kit.widgets import *

BLUE_CRYSTAL, PURPLE_CRYSTAL = "3db4f2", "b85cf0"


def shared(name, size, draw=None):
    return sprite("global_ui_2", name, size, draw)


def crystal_heap(c, colour, count):
    places = ((0, 5, 58, 0), (-19, -8, 42, 26), (19, -9, 38, -28), (-29, -22, 26, 58), (29, -23, 24, -62),
              (2, -20, 28, -8))
    c.glow(0, 0, 44, colour, 0.5)
    for place in places[:count]:
        crystal(c, colour, *place)


for kind, colour in (("blue", BLUE_CRYSTAL), ("purple", PURPLE_CRYSTAL)):
    shared(f"{kind}_crystal", (30, 34), bind(crystal, colour, rotate=-12))
    shared(f"bonus_{kind}_crystal_0", (90, 90), bind(crystal_heap, colour, 3))
    shared(f"bonus_{kind}_crystal_1", (90, 90), bind(crystal_heap, colour, 6))

shared("bonus_egg", (80, 90), egg)
shared("ui_wood", (40, 40), logs)
shared("ui_hp", (40, 40), heart)
shared("ui_skeleton", (40, 40), lambda c: c.icon("death-skull", 0, 0, 38, BONE))
shared("ui_icon_lock", (34, 40), padlock)
shared("ui_rate_star", (17, 17), gold_star)
shared("ui_rate_star_1", (17, 17), bind(gold_star, colour="6b5a4c"))
shared("ui_level_star", (38, 38), gold_star)
shared("ui_level_lock_star", (38, 38), bind(gold_star, colour="6b5a4c"))
shared("ui_icon_light", (150, 150), bind(rays, 75))

for name, colour, icon in (("frozen", BLUE, "frozen-orb"), ("firerain", RED, "burning-meteor"),
                           ("reinforcement", LEAF, "rally-the-troops"), ("lives", PINK, "heart-bottle")):
    shared(f"ui_prop_{name}", (86, 86), bind(medallion, colour, icon, radius=38))


def medal(c, colour, place):
    for _ in c.mirrored():
        c.polygon((1, 0), (10, 2), (15, -15), (9, -13), (6, -19)).paint(RED, 1.2)
    c.star(0, 3, 16, 0.86, 12).paint(colour, 1.4)
    c.text(str(place), 0, 3.5, 19)


for place, (name, colour) in enumerate((("first", GOLD), ("second", STEEL), ("third", BRONZE)), 1):
    shared(f"endless_rank_{name}", (40, 42), bind(medal, colour, place))

shared("ui_crystal_bg", (124, 34), bind(plaque, radius=11))


@shared("ui_shop_btn", (62, 72))
def shop_button(c):
    button(c, GREEN)
    c.line((-12, 2), (12, 2)).line((0, -10), (0, 14)).rod(CREAM, 7.5, 1.8)
