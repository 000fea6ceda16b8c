"""The handbook: the frames of its entries, its arrows and page dots, and the pet tiers."""
from kit import *
from kit.widgets import *

SHEET = "handbook"
FRAME = (86, 82)
TIERS = {"star": ("round-star", GOLD), "moon": ("moon", SKY), "sun": ("sun", ORANGE), "crown": ("crown", VIOLET)}


def frame(c, paper, rim):
    width, height = c.width - 8, c.height - 8
    c.box(0, -2, width + 3, height + 3, 12).fill(INK, 0.25)
    c.box(0, 0, width, height, 11).fill(radial(0, 6, 0.7 * width, light(paper, 0.5), paper))
    c.box(0, 0, width, height, 11).rod(rim, 3, 1.2)


def arrow(c, flip):
    with c.at(flip=flip):
        c.polygon((-12, 0), (10, 21), (4, 0), (10, -21)).paint(GOLD, 2, 3)


for unit, size in {"enemy": FRAME, "tower": (96, 96)}.items():
    sprite(SHEET, f"handbook_{unit}_normal", size, bind(frame, "e3c88f", WOOD))
    sprite(SHEET, f"handbook_{unit}_select", size, bind(frame, "ffc95e", ORANGE))
for side in ("left", "right"):
    sprite(SHEET, f"handbook_{side}_select", (48, 72), bind(arrow, side == "right"))
for tier, (icon, colour) in TIERS.items():
    sprite(SHEET, f"Pokedex_pet_{tier}_level", (54, 54), bind(medallion, colour, icon))

sprite(SHEET, "Pokedex_pet_frame", FRAME, bind(frame, "cdb488", "a88b5e"))
sprite(SHEET, "handbook_dot_normal", (18, 18), lambda c: c.oval(0, 0, 5.5).fill("cfae76", line=1.2))
sprite(SHEET, "handbook_dot_select", (18, 18), lambda c: c.oval(0, 0, 7).paint(ORANGE, 1.4))


@sprite(SHEET, "ui_handbook_lock_bg", FRAME)
def locked_entry(c):
    frame(c, "cdb488", "a88b5e")
    padlock(c, size=38)


@sprite(SHEET, "Pokedex_pet_bg", (250, 144))
def pet_meadow(c):
    with c.box(0, 0, 242, 136, 12).inside():
        c.box(0, 0, 250, 144).fill(linear(0, 70, 0, -30, SKY, CREAM))
        c.oval(-70, -60, 130, 50).paint(LEAF, 0)
        c.oval(50, -78, 190, 56).paint(GRASS, 0)
    c.box(0, 0, 242, 136, 12).rod(WOOD, 4, 1.4)
