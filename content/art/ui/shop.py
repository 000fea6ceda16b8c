"""The shops for crystals and props, and the two faces of the login bonus."""
from art.ui.tokens import BLUE_CRYSTAL, PURPLE_CRYSTAL, crystal_heap
from kit import *
from kit.scenery import bush, reeds
from kit.widgets import *

CRYSTALS = {"blue": BLUE_CRYSTAL, "purple": PURPLE_CRYSTAL}
PROPS = ((BLUE, "frozen-orb"), (RED, "burning-meteor"), (LEAF, "rally-the-troops"), (PINK, "heart-bottle"))


def fitted(c, draw, x, y, width, height):
    """Gives a drawing that fills its canvas a part of this one."""
    whole = c.width, c.height
    c.width, c.height = width, height
    with c.at(x, y):
        draw(c)
    c.width, c.height = whole


def heap(c, colour, x=0, y=0, scale=1, count=6):
    with c.at(x, y, scale):
        crystal_heap(c, colour, count)


def hoard(c, colour, wealth):
    """From a few crystals, at 0, to a chest that spills over, at 4."""
    if wealth < 2:
        return heap(c, colour, 0, 8, 1 + 0.15 * wealth, 3 + 3 * wealth)
    heap(c, colour, 0, 26, 0.9)
    chest(c, 0, -6, 62 + 6 * wealth, (WOOD, RED, SHADOW)[wealth - 2])
    for _ in c.mirrored():
        heap(c, colour, 40 + 5 * wealth, -12, 0.3 + 0.1 * wealth, 3)


def card(c, paper=PAPER, rim=WOOD, radius=12):
    """Parchment with a thin rim, filling the canvas."""
    width, height = c.width - 6, c.height - 7
    c.box(0, -2, width + 1, height + 1, radius).fill(INK, 0.3)
    c.box(0, 0, width, height, radius).paint(rim, 2, 2.5)
    c.box(0, 0, width - 9, height - 9, radius - 4).fill(
        linear(0, height / 2, 0, -height / 2, light(paper, 0.3), paper, light(paper, -0.1)), line=1)


def showcase(c, colour, width=None, height=None, x=0, y=0):
    """A lit niche in a gilt rim."""
    width, height = width or c.width - 5, height or c.height - 5
    with c.at(x, y):
        c.box(0, 0, width, height, 14).fill(metal(GOLD, -height, height), line=2)
        with c.box(0, 0, width - 9, height - 9, 10).inside():
            c.flood(radial(0, 0, 0.6 * max(width, height), light(colour, 0.25), colour, light(colour, -0.5)))
            rays(c, 0.7 * max(width, height), CREAM, 16, 0.2)
        c.box(0, 0, width - 9, height - 9, 10).stroke(INK, 1.4)


def rosette(c, words, size=15, colour=RED, x=0, y=0, radius=None):
    radius = radius or c.height / 2 - 2
    with c.at(x, y, rotate=10):
        c.star(0, 0, radius, 0.82, 14).paint(colour, 1.8)
        if words:
            c.text(words, 0, 0, size)


sprite("shop", "shop_cell_bg", (276, 316), panel)
sprite("shop", "shop_crystal_icon_bg", (232, 140), bind(showcase, "34508c"))
sprite("shop", "ui_promecode_btn", (112, 52), bind(button, TEAL))
sprite("shop", "ui_free_btn", (112, 52), bind(button, GREEN))
for kind, colour in CRYSTALS.items():
    for wealth in range(5):
        sprite("shop", f"shop_{kind}_crystal_{wealth}", (200, 130), bind(hoard, colour, wealth))


@sprite("shop", "shop_red_close", (200, 84))
def bonus_ribbon(c):
    c.polygon((-94, 40), (94, 40), (94, -38), (0, -33), (-94, -38)).paint(RED, 2)
    c.line((-87, 40), (-87, -31), (0, -27), (87, -31), (87, 40)).stroke(GOLD, 1.6)


def recommendation(c):
    with c.at(0, 9, rotate=-30):
        c.box(0, 0, 92, 24, 8).paint(RED, 1.8)


sprite("shop", "shop_cell_flag_1", (100, 88), recommendation)

sprite("talent", "props_item_bg", (530, 46), bind(plaque, radius=14))
sprite("talent", "props_bg_cell", (438, 190), card)
sprite("talent", "props_price_bg", (130, 34), plaque)
sprite("talent", "props_btn_buy", (140, 54), bind(button, GREEN))


@picture("images/daily_bonus_pad.png", (576, 440), origin=CORNER)
def bonus_pad(c):
    fitted(c, panel, 288, 168, 520, 330)
    fitted(c, bind(banner, LEAF), 288, 300, 392, 80)


@sprite("dialog", "daily_bonus_title_grass", (300, 120))
def bonus_crest(c):
    rays(c, 60)
    for _ in c.mirrored():
        reeds(c, 108, -54, 44)
        bush(c, 84, -54, 26)
    heap(c, BLUE_CRYSTAL, -52, -30, 0.7, 3)
    heap(c, PURPLE_CRYSTAL, 52, -30, 0.7, 3)
    present(c, 0, -20, 78)


def prop_cluster(c, props):
    for (colour, icon), (x, y) in zip(props, ((-15, 16), (15, 16), (-15, -6), (15, -6)) if len(props) > 2 else
                                      ((-15, 12), (15, 2))):
        medallion(c, colour, icon, x, y, 17 if len(props) > 2 else 21)


sprite("dialog", "bonus_unrecieved", (102, 102), bind(tile, WOOD, rim=BRONZE))
sprite("dialog", "bonus_recieved", (102, 102), bind(tile, ORANGE))
sprite("dialog", "daily_bonus_recieved_flag", (34, 34), tick)
sprite("dialog", "daily_bonus_props_0", (90, 90), bind(prop_cluster, PROPS[::2]))
sprite("dialog", "daily_bonus_props_1", (90, 90), bind(prop_cluster, PROPS))
for kind, sizes in (("blue", (3, 5, 6)), ("purple", (1, 5))):
    for number, count in enumerate(sizes):
        sprite("dialog", f"daily_bonus_{kind}_crystal_{number}", (90, 90),
               bind(heap, CRYSTALS[kind], 0, 10, 0.75, count))


def sunburst(c):
    rays(c, 70)


def glints(c):
    for index, (x, y) in enumerate(around(7, 46)):
        sparkle(c, x, y, 9 if index % 2 else 6, HOLY)


def celebration():
    rig = skeleton("ui", "daily_bonus")
    rig.part("burst", sunburst, additive=True, alpha=0)
    rig.part("glints", glints, alpha=0)
    cheer = rig.animation("animation", 1).rotate("burst", {0: 0, 1: 60}, LINEAR).scale("glints", {0: 0.4, 1: 1.5})
    cheer.fade("burst", {0: 0, 0.2: 0.7, 1: 0}).fade("glints", {0: 0, 0.2: 1, 1: 0})


def question_mark(c):
    c.text("?", 0, 0, 76, GOLD)


sprite("dialog", "frame", (126, 131), bind(card, PAPER, GOLD))
sprite("dialog", "frame_r", (106, 110), bind(inset, "e9d3a2"))
sprite("dialog", "frame_p", (106, 110), bind(inset, VIOLET))
sprite("dialog", "question_mark", (60, 84), question_mark)
sprite("dialog", "bonus_picked", (42, 42), tick)


def lottery(turns=12):
    """The game shows only a window of it, and changes the picture on "icon1" at every event."""
    rig = skeleton("ui", "lottery")
    window = rig.part("window", bind(showcase, VIOLET), 330, 250.5, size=(126, 131))
    rig.part("question", question_mark, parent=window)
    rig.bone("icon1", parent=window)
    rig.animation("start", 0.6).scale("question", {0: 0, 0.6: 1}, OVERSHOOT)
    times = [0.1 * turn + 0.007 * turn * turn for turn in range(turns + 1)]
    roll = rig.animation("1", times[-1]).scale("question", {0: 0})
    for start, end in zip(times, times[1:]):
        rest = 0 if end == times[-1] else -100
        roll.event(start, "next").move("icon1", {start: (0, 100), end - 0.002: (0, rest)}, LINEAR)


celebration()
lottery()
