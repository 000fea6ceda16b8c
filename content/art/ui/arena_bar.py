"""What an arena fight adds to the control bar: the strip of both sides, the versus banner and the editor's arrows."""
from art.ui.control_bar import SHEET, ring
from kit import *
from kit.widgets import bar, inset, medallion, rays

SIDES = (("l", -1, BLUE), ("r", 1, RED))


@sprite(SHEET, "pvp/map_pvp_bar_bg", (640, 60))
def strip(c):
    c.box(0, -2, 630, 48, 20).paint(WOOD, 2)
    for _ in c.mirrored():
        inset(c, NIGHT, x=214, y=7, width=146, height=20, radius=6)
        inset(c, NIGHT, x=224, y=-14, width=166, height=11, radius=4)
        inset(c, DARK_WOOD, x=84, y=0, width=112, height=28)
    medallion(c, VIOLET, "crossed-swords", radius=26)


sprite(SHEET, "pvp/map_pvp_bar_we", (142, 16), bind(bar, BLUE))
sprite(SHEET, "pvp/map_pvp_bar_enemy", (142, 16), bind(bar, RED))
sprite(SHEET, "pvp/map_pvp_enemy_bar", (162, 7), bind(bar, GOLD))
sprite(SHEET, "pvp/map_pvp_bar_icon", (66, 66), bind(ring, 29, SKY, 4))
sprite(SHEET, "pvp/map_pvp_bar_icon2", (66, 66), bind(ring, 29, ORANGE, 4))


def sunburst(c):
    rays(c, 58)


def charged_track(c):
    with c.blurred(4):
        c.box(0, 0, 166, 12, 6).fill(HOLY)


def full_charge():
    rig = skeleton("ui_battle", "vs_hp")
    rig.part("track", charged_track, -224, -14, additive=True)
    rig.part("burst", sunburst, -317, 0, additive=True, alpha=0.6)
    rig.animation("start", 0.4).scale("burst", {0: 0.2, 0.4: 1}, ease=OVERSHOOT).fade("track", {0: 0, 0.4: 1})
    rig.animation("loop", 1.2).rotate("burst", {0: 0, 1.2: 60}, ease=LINEAR).fade("track", {0: 1, 0.6: 0.4, 1.2: 1})
    rig.animation("release", 0.4).scale("burst", {0: 1, 0.4: 2.4}).fade_all({0: 1, 0.4: 0})


def pennant(c, side, colour):
    with c.at(flip=side > 0):
        c.polygon((-200, 46), (190, 46), (190, -46), (-200, -46), (-170, 0)).paint(colour, 2.4)
        c.polygon((-184, 38), (190, 38), (190, -38), (-184, -38), (-159, 0)).stroke(GOLD, 2)
    c.icon("person", -100, 17, 24, GOLD)
    c.icon("broadsword", -100, -17, 24, GOLD)


def clash(c):
    rays(c, 110)
    medallion(c, VIOLET, "crossed-swords", radius=64)


def versus():
    rig = skeleton("ui_battle", "vs")
    for name, side, colour in SIDES:
        rig.part(name, bind(pennant, side, colour), side * 215, 0)
        rig.bone(f"text_{name}", side * 215 - 80, 17)
        rig.bone(f"text_{name}2", side * 215 - 80, -17)
    rig.part("clash", clash)
    show = rig.animation("animation", 3)
    for name, side, _ in SIDES:
        for bone in (name, f"text_{name}", f"text_{name}2"):
            show.move(bone, {0: (side * 520, 0), 0.35: (0, 0), 2.6: (0, 0), 3: (side * 520, 0)})
    show.scale("clash", {0: 0, 0.3: 0, 0.55: 1, 2.6: 1, 2.9: 0})


def chevron(c):
    c.polygon((12, 30), (-16, 0), (12, -30), (26, -30), (-2, 0), (26, 30)).paint(GOLD)


def direction():
    rig = skeleton("ui_battle", "direction")
    for index in range(3):
        rig.part(f"arrow{index}", chevron, -30 - 34 * index, 0)
    march = rig.animation("animation", 1.5)
    for index in range(3):
        march.fade(f"arrow{index}", {0: 0.25, 0.3 + 0.3 * index: 0.9, 1.5: 0.25})


full_charge()
versus()
direction()
