"""The seven pets. Each grows through four levels: a star, a moon, a sun and a crown."""
from art.figures.creatures import *
from art.figures.wardrobe import *
from kit.widgets import sparkle

JELLY, CLAY, IMP, ACORN = "7fd858", "c9825a", "5aa8f0", "c89450"
AURAS = (CREAM, ICE, EMBER, PINK)
CARD = (200, 170)


def smile(p, x, y):
    p.eyes(x, y, 1.7, 5)
    p.mark(f"M{x - 1.4} {y - 2.8} Q{x} {y - 4.2} {x + 1.4} {y - 2.8}", width=0.6)
    p.dots(RED, (x - 4.2, y - 2.4, 1), (x + 4.6, y - 2.4, 1.2), alpha=0.35)


def token(p, level, x, y):
    """The mark of a level, worn on top of the head."""
    with p.at(x, y, rotate=-10):
        if level == 2:
            p.shape("M.6 6 C-5 5.6 -4.6 -1 .4 -.6 Q2.6 -.4 3.4 1.8 C-.4 .6 -1.4 4 .6 6Z", ICE)
        elif level == 3:
            p.c.star(0, 3, 4.4, 0.6, 8).paint(ORANGE, 0.6 * p.weight)
            p.dots(HOLY, (0, 3, 1.9))
        elif level == 4:
            placed(crown, scale=0.66)(p)


def puddle(p, level):
    for x, radius in ((10, 2.6), (-10, 2))[:level - 1]:
        p.ball(x, radius, 1.15 * radius, radius, JELLY)
    p.shape("M0 0 C-13 -1 -10 11 -3 14.6 Q1 16 2.6 19 C4 13 14 0 4 0Z", JELLY)
    p.eyes(-2, 8, 3.8, 0)
    p.mark("M-3.6 2.6 Q-2 1.4 -.4 2.6", width=0.6)
    p.dots(WHITE, (4.6, 5, 1), (4.4, 8.4, 0.6), alpha=0.6)
    token(p, level, -1.6, 14.6)


def pot(p, level):
    metal = (SLATE, STEEL, BRONZE, GOLD)[level - 1]
    p.rod("M6 3 L11 4.6 L11 1.6 L7 1", IRON, 1)
    p.shape("M-7.4 -2 C-8.6 11 8.6 11 7.4 -2Z", metal)
    p.block(0, -2, 17, 2.6, light(metal, -0.15))
    token(p, level, 0, 7.4)


def turtle_head(p):
    p.ball(0, 0, 5.8, 5, GRASS)
    smile(p, -0.8, 0.8)


def pebble(p, level):
    p.rod("M3 14 C3 21 9 21 8 17.6", SAND, 1)
    p.c.star(8, 16.6, 1.6 + 0.5 * level, 0.45, 6).fill(EMBER)
    p.shape("M-5 0 Q-10 2 -9 8 Q-8 15 -1 15.6 Q8 16 9 8 Q10 1 5 0Z", STONE)
    for x in (-4.6, 3.6):
        p.ball(x, 0.8, 2.6, 1.7, SLATE)
    p.mark("M8.4 10 L5.6 9.4 L5 6.6", FIRE if level > 2 else SLATE, 0.8)
    smile(p, -2, 8.6)
    token(p, level, -2, 15)


def flicker(p, level):
    placed(bind(horns, CREAM), 0, 1, 0.55 + 0.05 * level)(p)
    p.cloud(IMP, (0, -6, 3.4), (-2, -9, 1.4), (2, -9, 1.4))
    p.ball(0, 0, 6.6, 5.8, IMP)
    smile(p, -1, 0.4)
    token(p, level, 0, 5.4)


def wisp_tail(p):
    p.rod("M0 0 Q7 -3 8 2", IMP, 0.9)
    p.orb(8, 3, 1.8, ICE)


def mudge(p, level):
    for x in (-1, 1):
        p.block(3.2 * x, 1.6, 4.4, 3.6, light(CLAY, -0.15), 1.4)
        p.limb((6 * x, 9, 1.8), (8.4 * x, 4.6, 2 + 0.25 * level), CLAY)
    p.block(0, 6.6, 11.6, 8.6, CLAY, 3.4)
    p.c.glow(-1, 5.6, 4.6, ICE, 0.7)
    p.mark("M-1 7.8 L-2.8 5.6 L-1 3.4 L.8 5.6Z", WHITE, 0.7)
    p.block(-0.6, 14, 13, 9.4, CLAY, 3.6)
    smile(p, -1.4, 14.6)
    token(p, level, 0, 18.4)


def button_stalk(p):
    p.shape("M-4.6 12 C-10 0 -5 -.4 0 -.4 C6 -.4 10 0 4.6 12Z", CREAM)
    smile(p, -1, 6.2)


def button_cap(p, level):
    p.shape("M-11 0 C-10 12 10 12 11 0 Q0 -2 -11 0Z", PINK)
    p.dots(WHITE, *((-5.4, 3.6, 1.8), (1, 5.8, 1.6), (6.6, 2.6, 1.5), (0, 1.4, 0.9), (3.4, 2.4, 0.6))[:level + 2])
    token(p, level, 0, 8.4)


def acorn(p, level):
    p.shape("M-7.4 11 C-9 2 -4 0 0 -.4 C4 0 9 2 7.4 11Z", ACORN)
    smile(p, -1, 6.6)
    p.shape("M-8.6 10 C-8 18 8 18 8.6 10 Q0 8.8 -8.6 10Z", WOOD)
    p.mark("M-5 11 L-2 15 M-1 10.6 L2 15 M3 10.6 L5 13.6", DARK_WOOD, 0.5)
    token(p, level, 0, 16)


def leaf_ears(p, level):
    for _ in p.c.mirrored():
        with p.at(4, 0, 0.8 + 0.1 * level):
            p.shape("M0 0 Q0 8 8.6 8 Q8 0 0 0Z", GREEN)
            p.mark("M1 1 L6.4 6", PINE, 0.5)


def raised(kind, level):
    """The pet at a level."""
    zoom = 0.84 + 0.08 * level
    basics = kind, (20 * zoom, 20 * zoom), zoom
    if kind == "turtle":
        return Beast(*basics, body=(bind(pot, level), 2, 6), head=(turtle_head, -9, 2), hips=((-2, 4), (7, 4)),
                     leg=lambda p: p.limb((0, 0, 1.7), (0, -2.4, 1.8), GRASS), stride=0.7, shadow=10)
    if kind == "imp":
        return Flyer(*basics, body=(bind(flicker, level), 0, 15), tail=(wisp_tail, 2, -7), spread=True, shadow=6,
                     wing=(placed(bind(bat_wing, VIOLET), scale=0.45 + 0.05 * level), 4, -3), beat=0.43)
    if kind == "mogo":
        return Blob(*basics, body=button_stalk, head=(bind(button_cap, level), 0, 10.4))
    if kind == "sapling":
        return Blob(*basics, body=bind(acorn, level), tail=(bind(leaf_ears, level), 0, 14))
    return Blob(*basics, body=bind({"slime": puddle, "stonebaby": pebble, "gollum": mudge}[kind], level))


def card(c, figure, level):
    c.glow(0, -8, 76, AURAS[level - 1], 0.35 + 0.1 * level)
    figure.draw_large(c, 0, -62, (4.3 + 0.2 * level) / figure.zoom)
    for x, y in ((-66, 30), (70, 12), (-74, -22), (56, 54), (-44, 60), (72, -34))[:2 * level - 2]:
        sparkle(c, x, y, 8, HOLY)


def thumbnail(c, figure, level):
    """High on its canvas, which the handbook lowers by a fifth."""
    figure.draw_large(c, 0, -8, (1.95 + 0.07 * level) / figure.zoom)


for kind in ("slime", "turtle", "stonebaby", "imp", "gollum", "mogo", "sapling"):
    for level in range(1, 5):
        pet = raised(kind, level).swells()
        pet.animations["idle"] = pet.animations.pop("stand")
        actions = ("idle", "walk", "skill") if kind in ("slime", "gollum", "mogo") else ("idle", "walk")
        pet.as_frames("pets", 72, actions, f"{kind}_{level}_{{action}}")
        sprite("global_ui_3", f"{kind}_card_{level}", CARD, bind(card, pet, level))
        sprite("handbook", f"{kind}_{level - 1}", (76, 108), bind(thumbnail, pet, level))
