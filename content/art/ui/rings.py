"""The rings that open on a build site or a tower, and the flags that call a wave."""
from kit import *
from kit.widgets import *

SHEET = "mapElements"
BUTTON = (68, 68)
FACE = 26


@sprite(SHEET, "ui_tower_menu_bg", (174, 174))
def ring(c):
    c.oval(0, -2, 80).stroke(INK, 11, 0.25)
    c.oval(0, 0, 80).rod(BRONZE, 7, 1.6)
    c.oval(0, 0, 81.5).stroke(light(GOLD, 0.4), 1.6, 0.8)
    for x, y in around(12, 80, start=15):
        rivet(c, x, y, 2.2)


@picture("images/ui_tower_range.png", (334, 334))
def reach(c):
    """The game counts on a margin of 7 around the circle."""
    c.oval(0, 0, 160).fill(radial(0, 0, 160, (SKY, 0.06), (SKY, 0.1), (SKY, 0.16), (SKY, 0.4)))
    c.oval(0, 0, 160).stroke(light(BLUE, -0.4), 6, 0.45)
    c.oval(0, 0, 160).stroke(light(SKY, 0.6), 3)


sprite(SHEET, "ui_tower_bg", BUTTON, bind(medallion, DARK_WOOD, radius=31))
sprite(SHEET, "ui_tower_skill_bg", BUTTON, bind(medallion, NIGHT, radius=31, rim=STEEL))
sprite(SHEET, "ui_tower_flag", (54, 54), bind(medallion, TEAL, "flying-flag"))


@sprite(SHEET, "ui_tower_price", (50, 22))
def price_tag(c):
    plaque(c, rim=BRONZE, radius=7)


def face(c, colour, icon=None, icon_colour=CREAM):
    """The enamel of a ring's button. The rim is a picture of its own, so that it keeps its colour when this turns grey."""
    c.oval(0, 0, FACE).fill(radial(-5, 7, 1.25 * FACE, light(colour, 0.32), colour, light(colour, -0.45)), line=1.2)
    c.arc(0, 0, 0.9 * FACE, 0.9 * FACE, 15, 165).close().fill(linear(0, 23, 0, 3, (WHITE, 0.3), (WHITE, 0)))
    if icon:
        c.icon(icon, 0, 4, 37, icon_colour)


@sprite(SHEET, "ui_icon_upgrade", BUTTON)
def upgrade(c):
    face(c, BLUE)
    c.polygon((0, 23), (16, 5), (7, 5), (7, -12), (-7, -12), (-7, 5), (-16, 5)).paint(GOLD, 1.9, 3)


@sprite(SHEET, "ui_icon_sell", BUTTON)
def sell(c):
    face(c, PINE)
    logs(c, 0, 7, 36)


@sprite(SHEET, "ui_icon_selected", BUTTON)
def confirm(c):
    face(c, GREEN)
    tick(c, 0, 3, 38, CREAM)


SHOOTERS, WORKSHOPS, CANNONS, MAGIC = LEAF, BRONZE, RED, VIOLET

for name, colour, icon in (
        ("arrow_a", SHOOTERS, "bow-arrow"), ("arrow_c", SHOOTERS, "round-bottom-flask"), ("arrow_d", SHOOTERS, "zeppelin"),
        ("workshop_a", WORKSHOPS, "swords-emblem"), ("workshop_c", WORKSHOPS, "anvil-impact"),
        ("workshop_d", WORKSHOPS, "blunderbuss"),
        ("cannon_a", CANNONS, "cannon"), ("cannon_c", CANNONS, "mortar"), ("cannon_d", CANNONS, "missile-pod"),
        ("magic_a", MAGIC, "crystal-ball"), ("magic_c", SHADOW, "evil-tower"), ("magic_d", MAGIC, "lighthouse"),
        ("Tribe_a", MARSH, "spiked-mace"), ("Tribe_b", MARSH, "harpoon-trident"),
        ("Order_a", BLUE, "templar-shield"), ("Order_b", BLUE, "visored-helm"),
        ("hammer", WOOD, "claw-hammer"), ("shovel", WOOD, "spade")):
    sprite(SHEET, f"ui_bulid_{name}", BUTTON, bind(face, colour, icon))

for tower, skills in {
    "arrow_c2": (("Noxious_Brew", PINE, "poison-gas", POISON), ("Alchemy_Research", WOOD, "fizzing-flask", HOLY)),
    "arrow_d2": (("Range_increase", BLUE, "radar-sweep", CREAM), ("Intensify", ORANGE, "speedometer", CREAM)),
    "workshop_c2": (("Modifications", SLATE, "breastplate", STEEL), ("Grenade", RED, "unlit-bomb", CREAM),
                    ("Accuracy", BRONZE, "hammer-drop", CREAM)),
    "workshop_d2": (("Volley", BRONZE, "bullets", HOLY), ("Fierce_Flamesm", RED, "flamethrower", HOLY),
                    ("Sniper", TEAL, "spyglass", CREAM)),
    "cannon_c2": (("Incendury_Shells", RED, "burning-round-shot", HOLY), ("Shrapnel_Explosion", MARSH, "cluster-bomb", CREAM)),
    "cannon_d2": (("Long_Range_Missile", BLUE, "firework-rocket", CREAM), ("Mine_rats", WOOD, "seated-mouse", CREAM)),
    "magic_d2": (("Burst_of_Energy", ORANGE, "sunbeams", HOLY), ("Energy_Clouds", SLATE, "lightning-storm", ICE),
                 ("Leach_Mana", BLUE, "magic-swirl", ICE)),
    "magic_c2": (("Possession", SHADOW, "crown-of-thorns", POISON), ("Soul_Scream", VIOLET, "screaming", CREAM),
                 ("Power_Surge", NIGHT, "focused-lightning", HOLY)),
    "wujinnengliangta": (("damage", RED, "pointy-sword", CREAM), ("speed", TEAL, "wingfoot", CREAM)),
}.items():
    for name, *look in skills:
        sprite(SHEET, f"ui_{tower}_skill_{name}", BUTTON, bind(face, *look))


def pips(c, count, colour):
    """A skill's levels, along the top of its rim."""
    for angle in (116, 90, 64)[:count]:
        x, y = polar(angle, 28)
        c.oval(x, y, 4.6).fill(metal(colour, y - 5, y + 5), line=1.2)


sprite(SHEET, "ui_tower_skill_lv_bg", BUTTON, bind(pips, 3, NIGHT))
for level in (1, 2, 3):
    sprite(SHEET, f"ui_tower_skill_lv{level}", BUTTON, bind(pips, level, GOLD))

FLAG = (54, 54)
sprite(SHEET, "ui_waveFlag_bg", FLAG, bind(medallion, NIGHT, radius=24))


@sprite(SHEET, "ui_waveFlag_red", FLAG)
def countdown(c):
    c.oval(0, 0, 18.5).fill(radial(-4, 5, 24, light(RED, 0.3), RED, light(RED, -0.25)))


@sprite(SHEET, "ui_waveFlag", FLAG)
def flag_face(c):
    c.icon("horned-skull", 0, 0, 28, BONE)


@sprite(SHEET, "ui_waveFlag_0003", (80, 80))
def flag_pointer(c):
    c.polygon((18, 14), (37, 0), (18, -14)).paint(GOLD, 1.9, 2.5)


@sprite(SHEET, "ui_waveFlag_wing", (92, 54))
def flag_wings(c):
    for _ in c.mirrored():
        c.path("M19 8 Q28 22 43 21 Q42 14 37 12 Q40 8 33 4 Q34 -1 27 -2 Q25 -6 20 -4Z").paint(WHITE, 1.6, 2)
