"""The battle's control bar: counters, spells, mana, the prop bag, hero portraits and the score board."""
from kit import *
from kit.widgets import bar, gloss, inset, medallion, metal, plank, rivet

SHEET = "global_ui_2"
MANA = "4fc3f7"


def counter_plate(c, width, height):
    c.box(0, 0, width - 3, height - 3, height / 2).fill(DARK_WOOD, 0.92, line=1.6)
    c.box(0, 0, width - 7, height - 7, height / 2).stroke(BRONZE, 1, 0.7)


for name, size in (("ui_number_bg_game", (112, 30)), ("ui_crystal_bg_battle", (146, 30)), ("ui_skill_price", (56, 24)),
                   ("ui_price", (66, 26)), ("map_box_2", (170, 30))):
    sprite(SHEET, name, size, bind(counter_plate, *size))

for name, colour, icon in (("ui_pause", WOOD, "pause-button"), ("ui_pause_s", GREEN, "play-button"),
                           ("ui_fast_mode", WOOD, "fast-forward-button"), ("ui_fast_mode_s", ORANGE, "fast-forward-button"),
                           ("pvp/map_pvp_icon_rule", BLUE, "scroll-unfurled")):
    sprite(SHEET, name, (54, 54), bind(medallion, colour, icon))


@sprite(SHEET, "ui_skill_bg", (86, 86))
def socket(c):
    c.oval(0, -1.5, 41).fill(INK, 0.4)
    c.oval(0, 0, 41).fill(metal(GOLD, -41, 41), line=2)
    c.oval(0, 0, 35).fill(DARK_WOOD, line=1.4)


def spell(c, colour, icon):
    c.oval(0, 0, 35).paint(colour, 1.4)
    c.glow(0, 0, 30, light(colour, 0.6), 0.6)
    c.icon(icon, 0, 2, 48)
    gloss(c, -5, 20, 36, 16, 0.25)


for name, colour, icon in (("ui_call_soldier", LEAF, "swordman"), ("ui_frezze", BLUE, "snowflake-2"),
                           ("ui_fire_rain", RED, "burning-meteor")):
    sprite(SHEET, name, (72, 72), bind(spell, colour, icon))


def disc(c, radius, colour):
    c.oval(0, 0, radius).fill(colour)


def ring(c, radius, colour, width):
    c.oval(0, 0, radius).rod(colour, width, 1)


sprite(SHEET, "shade", (86, 86), bind(disc, 42, INK))
sprite(SHEET, "ui_circular", (98, 98), bind(ring, 44, HOLY, 5))


@sprite(SHEET, "ui_glow", (130, 130), density=1)
def ready_glow(c):
    with c.blurred(7):
        c.oval(0, 0, 50).fill(HOLY)


def mana_drop(c, size):
    with c.at(0, -size * 0.12, size / 20):
        c.path("M0 12 C3 6 7.5 3 7.5 -1 C7.5 -10 -7.5 -10 -7.5 -1 C-7.5 3 -3 6 0 12Z").paint(MANA, 22 / size)
        c.oval(-2.8, 0, 1.5, 2.4).fill(WHITE, 0.7)


sprite(SHEET, "ui_skill_price_mana", (14, 18), bind(mana_drop, 14))
sprite(SHEET, "ui_icon_crystal_l", (50, 54), bind(mana_drop, 42))
sprite(SHEET, "ui_manabar", (150, 22), bind(bar, MANA))


@sprite(SHEET, "ui_addmana", (70, 70))
def refill(c):
    c.oval(0, 0, 34).paint(BLUE, 1.4)
    with c.at(-5, 3):
        mana_drop(c, 38)
    with c.outlined(1.5):
        c.box(14, 10, 22, 7, 2).fill(GREEN)
        c.box(14, 10, 7, 22, 2).fill(GREEN)


@sprite(SHEET, "ui_manabar_bg", (180, 40))
def mana_trough(c):
    plank(c, width=177, height=36, radius=12)
    inset(c, NIGHT, x=4, width=154, height=26)


def bag(c, is_open):
    c.shadow(0, -38, 36)
    if is_open:
        c.glow(0, 18, 30, HOLY)
    c.path("M-28 16 C-46 -10 -42 -40 -20 -41 L20 -41 C42 -40 46 -10 28 16Z").paint(BRONZE, 2)
    if is_open:
        c.oval(0, 17, 31, 10).paint(WOOD, 2)
        c.oval(0, 18, 25, 6).fill(radial(0, 18, 26, HOLY, ORANGE))
    else:
        c.path("M-17 22 C-17 42 17 42 17 22").rod(WOOD, 4)
        c.path("M-30 22 L30 22 C38 4 26 -14 0 -16 C-26 -14 -38 4 -30 22Z").paint(WOOD, 2)
        c.path("M-25 17 C-29 4 -20 -9 0 -11 C20 -9 29 4 25 17").stroke(SAND, 1.2, dash=(3, 3))
    c.box(0, -17, 16, 18, 4).paint(GOLD)
    rivet(c, 0, -17, 3, RED)


sprite(SHEET, "ui_prop_bag_0", (108, 92), bind(bag, False))
sprite(SHEET, "ui_prop_bag_1", (108, 92), bind(bag, True))


@sprite(SHEET, "ui_prop_shade", (62, 390))
def prop_strap(c):
    c.box(0, 0, 58, 386, 28).fill(DARK_WOOD, 0.85, line=2)
    c.box(0, 0, 48, 376, 24).stroke(SAND, 1.2, 0.7, dash=(5, 4))


@sprite(SHEET, "ui_hero_range_green", (200, 140))
def target_marker(c):
    c.oval(0, 0, 97, 67).fill(light(GREEN, 0.3), 0.3)
    c.oval(0, 0, 96, 66).stroke(light(GREEN, 0.7), 4)
    c.oval(0, 0, 84, 56).stroke(WHITE, 2, 0.6, dash=(10, 9))


sprite(SHEET, "ui_icon_herohead_shade", (66, 66), bind(disc, 31, INK))
sprite(SHEET, "hero_head_selected", (80, 80), bind(ring, 35, HOLY, 5))
sprite(SHEET, "ui_ingame_hero_info_hp_bar_1", (50, 7), bind(bar, GREEN))
sprite(SHEET, "ui_ingame_hero_info_exp_bar_1", (49, 5), bind(bar, GOLD))


@sprite(SHEET, "ui_ingame_hero_info", (84, 28))
def hero_gauges(c):
    c.rect(-20, -10, 39, 7, 5).fill(DARK_WOOD, line=1.4)
    c.oval(-28.5, 0, 12).paint(GOLD, 1.4)
    c.oval(-28.5, 0, 9.5).fill(DARK_WOOD)


sprite(SHEET, "map_box", (52, 52), bind(medallion, RED))
sprite(SHEET, "map_box_1", (56, 56), bind(ring, 24, HOLY, 4))
