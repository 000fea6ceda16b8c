"""The arena's lobby, its lists, and its ten skills."""
from kit import *
from kit.scenery import bricks, cloud, turret
from kit.widgets import *
from maps.arena import ARENA
from maps.lands import paint

SHEET = "dialog"
FIELD = "efd3a0"
DULL = "8b8680"
SKILLS = {"Shield": (BLUE, "checked-shield"), "Stealth": (SLATE, "hood"), "Accelerate": (GREEN, "sprint"),
          "Startle": (ORANGE, "screaming"), "Fade": (VIOLET, "invisible"), "RainFire": (RED, "burning-meteor"),
          "SoldierArmy": (BRONZE, "swords-emblem"), "Freeze": (TEAL, "snowflake-2"), "RecoverLife": (PINK, "heart-plus"),
          "Invincible": (GOLD, "crown")}

for _name, (_colour, _icon) in SKILLS.items():
    sprite("global_ui_3", f"pvp/pvp_{_name}_icon", (72, 72), bind(medallion, _colour, _icon))
    sprite(SHEET, f"pvp/pvp_{_name}_icon_grey", (72, 72), bind(medallion, DULL, _icon, rim=STEEL, icon_colour=STONE))

for _name, _size, _draw in (
        ("btn_bg", (146, 60), bind(button, GOLD)),
        ("main_btn_bg", (196, 62), bind(button, RED)),
        ("main_challenge_btn", (34, 34), bind(medallion, GREEN, "health-normal")),
        ("main_problem_btn", (58, 58), bind(medallion, BLUE, "help")),
        ("main_problem_hero_bg", (70, 70), inset),
        ("skill_bg_icon", (70, 70), bind(medallion, DARK_WOOD, "magic-swirl", icon_colour=BRONZE)),
        ("main_bar_bg", (150, 22), inset),
        ("main_bar", (150, 22), bind(bar, GREEN)),
        ("icon_pad", (52, 42), bind(inset, FIELD)),
        ("skill_stars", (24, 24), gold_star),
        ("skill_stars2", (24, 24), bind(gold_star, colour=DULL)),
        ("select_circle", (40, 40), bind(inset, radius=18)),
        ("battlefield_bg", (699, 58), bind(inset, FIELD)),
        ("battlefield_attack_icon", (48, 48), bind(medallion, GREEN, "broadsword")),
        ("battlefield_attack_icon_lost", (48, 48), bind(medallion, DULL, "shattered-sword", rim=STEEL)),
        ("battlefield_icon", (48, 48), bind(medallion, GREEN, "checked-shield")),
        ("battlefield_icon_lost", (48, 48), bind(medallion, DULL, "broken-shield", rim=STEEL)),
        ("battlefield_complete", (40, 40), tick)):
    sprite(SHEET, f"pvp_{_name}", _size, _draw)


def emblem(c, icon, size):
    c.icon(icon, 0, 0, size)


for _name, _icon in (("battle", "crossed-swords"), ("ranking", "podium-winner"), ("standings", "scroll-unfurled")):
    sprite(SHEET, f"pvp_main_btn_{_name}", (44, 44), bind(emblem, _icon, 38))


def arrow(c, colour, turn=0):
    with c.at(scale=c.height / 22, rotate=turn):
        c.polygon((0, 9), (8, 0), (3.5, 0), (3.5, -9), (-3.5, -9), (-3.5, 0), (-8, 0)).paint(colour, 1.2)


sprite(SHEET, "pvp_battlefield_icon_rise", (20, 20), bind(arrow, GREEN))
sprite(SHEET, "pvp_battlefield_icon_down", (20, 20), bind(arrow, RED, 180))
sprite(SHEET, "pvp_upgrade_icon", (30, 32), bind(arrow, GOLD))


@sprite(SHEET, "pvp_battlefield_btn", (92, 48))
def revenge(c):
    button(c, RED, 11)
    c.icon("crossed-swords", 0, 2, 30)


@sprite(SHEET, "pvp_main_challenge_icon", (124, 44))
def fights_left(c):
    plaque(c)
    c.icon("crossed-swords", -38, 0, 28, GOLD)


@picture("images/pvp_main_bg.png", (960, 576), origin=CORNER)
def lobby(c):
    c.flood(linear(0, 576, 0, 300, "4a5a96", "f0a868"))
    for x, y, size in ((250, 548, 34), (690, 520, 44)):
        cloud(c, x, y, size, "fbd9b4", "d99a86")
    c.rect(-10, 60, 970, 456).paint("a58c74")
    bricks(c, -10, 60, 970, 456, "a58c74", 19)
    for x, colour in ((24, BLUE), (936, RED)):
        turret(c, x, 60, 84, 400, colour="b39a80")
        c.polygon((x - 22, 420), (x + 22, 420), (x + 22, 290), (x, 262), (x - 22, 290)).paint(colour)
    c.rect(-10, -10, 970, 82).paint(SAND)
    c.flood(radial(480, 288, 600, (NIGHT, 0), (NIGHT, 0.5), inner=260))
    with c.at(480, 484):
        plank(c, width=220, height=52, colour=DARK_WOOD)


@picture("images/pvp_main_map_bg.png", (500, 284))
def camps(c):
    plank(c)
    c.box(0, 0, 476, 260, 6)
    with c.inside(), c.at(-282, -130, 260 / 576):
        paint(c, ARENA)
    c.box(0, 0, 476, 260, 6).stroke()
    medallion(c, RED, "crossed-swords", radius=30)


picture("images/pvp_main_paper_bg.png", (330, 350), panel)


@picture("images/pvp_match_opponent_bg.png", (862, 490))
def opponents(c):
    panel(c)
    plank(c, 5, 197, 360, 52, DARK_WOOD)
    for x in (-243, 0, 243):
        inset(c, FIELD, x, -12, 236, 300, 14)


def stripes(c, colours, upright):
    """Equal bands, from the left or from the top."""
    for index, colour in enumerate(colours):
        share = index / len(colours)
        (c.rect(-18 + 36 * share, -12, 18, 12) if upright else c.rect(-18, -12, 18, 12 - 24 * share)).fill(colour)


def stars_on_red(c):
    c.star(-9, 4, 5.5, 0.4).fill(GOLD)


def canton(c):
    c.rect(-18, -1, -2, 12).fill(BLUE)


def crosses(c):
    for side in (-1, 1):
        c.line((-18, 12 * side), (18, -12 * side)).stroke(WHITE, 4)
    for colour, width in ((WHITE, 8), (RED, 4)):
        c.line((-18, 0), (18, 0)).stroke(colour, width)
        c.line((0, -12), (0, 12)).stroke(colour, width)


def globe(c):
    c.polygon((-15, 0), (0, 10), (15, 0), (0, -10)).fill(GOLD)
    c.oval(0, 0, 5).fill(BLUE)


def flag(c, colours, upright=False, device=None):
    c.box(0, 0, 36, 24, 3)
    with c.inside():
        stripes(c, colours, upright)
        if device:
            device(c)
    c.box(0, 0, 36, 24, 3).stroke(INK, 1.4)


for _region, _draw in {"China": bind(flag, (RED,), device=stars_on_red),
                       "USA": bind(flag, (RED, WHITE) * 3 + (RED,), device=canton),
                       "UK": bind(flag, (BLUE,), device=crosses), "Germany": bind(flag, (INK, RED, GOLD)),
                       "France": bind(flag, (BLUE, WHITE, RED), True), "Brazil": bind(flag, (GREEN,), device=globe),
                       "Russia": bind(flag, (WHITE, BLUE, RED)), "Spain": bind(flag, (RED, GOLD, GOLD, RED))}.items():
    sprite("nation_flag", _region, (40, 28), _draw)
