"""Panels, buttons, tabs and marks that any screen may use, in a menu or in a battle."""
from kit import *
from kit.widgets import *


def shared(name, size, draw=None):
    return sprite("global_ui", name, size, draw)


shared("ui_paper_9", (441, 198), panel)
shared("gift_bg_9", (441, 198), bind(panel, "fbe3b8", "a5382b"))
shared("newer_gift_item_bg", (77, 60), bind(inset, "efd3a0", radius=12))
shared("popup_props_title_bg", (392, 80), banner)
shared("green_title", (392, 80), bind(banner, LEAF))
shared("newer_gift_dialog_title", (392, 80), bind(banner, VIOLET))

shared("btn_yellow_normal", (187, 60), button)
shared("ui_btn_grey", (187, 60), bind(button, STONE))
shared("hero_batttle_btn", (187, 60), bind(button, ORANGE))
shared("gift_buy_btn", (187, 60), bind(button, GREEN))
shared("endless_battle_btn", (150, 56), bind(button, ORANGE))
shared("blank", (4, 4), lambda c: None)
shared("setting_ok", (42, 42), tick)


def close_button(c):
    medallion(c, RED)
    cross(c, size=25)


shared("close", (54, 54), close_button)
shared("newer_gift_close", (54, 54), close_button)


@shared("ui_back", (74, 74))
def back_button(c):
    medallion(c, WOOD)
    c.path("M-20 2 L-3 18 L-3 9 C16 10 22 -4 15 -17 C13 -7 6 -5 -3 -5 L-3 -14Z").paint(CREAM, 1.8, 2)


@shared("question_icon", (46, 46))
def question_button(c):
    medallion(c, BLUE)
    c.text("?", 0, 0, 28)


@shared("setting_no", (46, 46))
def tick_box(c):
    tile(c, "e2c892", side=38, rim=BRONZE)


@shared("red_dot", (24, 24))
def red_dot(c):
    c.oval(0, 0, 10).fill(CREAM, line=1.6)
    c.oval(0, 0, 7.6).fill(radial(-2, 3, 10, "ff8a70", "f0301e", "b01810"))


@shared("toast_bg", (45, 45))
def toast(c):
    c.box(0, 0, 43, 43, 12).fill(INK, 0.9)
    c.box(0, 0, 39, 39, 10).stroke(GOLD, 1.2, 0.8)


@shared("spinner", (72, 72))
def spinner(c):
    for index, (x, y) in enumerate(around(10, 25)):
        c.oval(x, y, 7.4 - 0.5 * index).paint(mix(GOLD, BRONZE, index / 9), 1.3)


def tab(c, colour):
    """Hangs from the top of the screen on two straps, and slides down a little when chosen. The whole board shows
    either way: only the straps run off the top."""
    for side in (-50, 50):
        c.box(side, 42, 12, 26, 3).paint(DARK_WOOD, 1.8, 3)
        rivet(c, side, 34)
    plank(c, 0, -10, 158, 84, colour, 14)
    c.box(0, -10, 146, 72, 9).stroke(GOLD, 1.4, 0.8)
    for side in (-64, 64):
        rivet(c, side, -40)


shared("ui_nav_unselect", (166, 106), bind(tab, light(WOOD, -0.3)))
shared("ui_nav_selected", (166, 106), bind(tab, mix(RED, WOOD, 0.2)))


def speech_bubble(c, margins, tail):
    """`margins` keep room for the tail: left, bottom, right, top. The tail lies in a corner that is not stretched."""
    left, bottom, right, top = margins
    right, top = c.width - right, c.height - top
    with c.at(-c.width / 2, -c.height / 2), c.outlined(2):
        c.rect(left + 2.5, bottom + 2.5, right - 2.5, top - 2.5, 11).fill(CREAM)
        c.polygon(*tail).fill(CREAM)


# A hint stretches these at x 15..31, to leave the tail near the right end, or at x 80..101, to leave it near the left.
shared("frame_down", (120, 104), bind(speech_bubble, (0, 19, 0, 0), ((47, 24), (59, 3), (71, 24))))
shared("frame_up", (120, 104), bind(speech_bubble, (0, 0, 0, 19), ((47, 80), (59, 101), (71, 80))))
shared("frame_left", (120, 112), bind(speech_bubble, (21, 0, 0, 0), ((26, 50), (3, 59), (26, 68))))
shared("frame_right", (120, 112), bind(speech_bubble, (0, 0, 21, 0), ((94, 50), (117, 59), (94, 68))))


@shared("war_fog_field", (240, 240))
def hole_in_the_dark(c):
    """A hint's darkness is multiplied by this, edge to edge."""
    c.flood(radial(0, 0, 116, (INK, 0), (INK, 0.6), (INK, 1), inner=62))


@shared("hand", (104, 104))
def pointing_hand(c):
    """The fingertip is in the middle, since that is what points."""
    with c.at(rotate=32), c.outlined(1.2):
        c.box(7, -47, 24, 9, 3).paint(RED)
        c.limb(-3, -36, 5, -12, -26, 4).paint(CREAM)
        c.box(7, -32, 28, 24, 10).paint(CREAM)
        for x, y in ((18, -24), (12.5, -21), (6.5, -19.5)):
            c.limb(x, y, 3.8, x, y - 5, 3.8).paint(CREAM, 1.2)
        c.limb(0, -4, 4.4, -1, -24, 5).paint(CREAM, 1.2)


@shared("ui_cloth_right", (100, 420))
def curtain(c):
    c.path("M-46 204 L44 204 L44 -204 L8 -204 Q30 -140 28 -60 C10 20 -40 80 -46 204Z").paint(RED, 2, 7)
    for start in (-22, 2, 24):
        c.path(f"M{start} 198 Q{start + 4} 60 {35 + start / 8} -54 Q{38 + start / 8} -140 {28 + start / 3} -200")
        c.stroke(light(RED, -0.5), 2.4, 0.6)
    c.box(35, -60, 24, 12, 5).paint(GOLD)


@picture("default_release.png", (32, 32))
def missing_picture(c):
    c.oval(0, 0, 12).fill(INK, 0.25)


@picture("images/ui_bg.png", (960, 576), origin=CORNER)
def hall_wall(c):
    """The torch-lit stone behind the heroes, the handbook, the shop and their like."""
    wall = "6d5a55"
    c.flood(light(wall, -0.6))
    for row in range(13):
        x = -c.random.uniform(0, 60)
        while x < 960:
            width = c.random.uniform(70, 124)
            stone = light(mix(wall, SLATE, c.random.uniform(0, 0.4)), c.random.uniform(-0.12, 0.06))
            c.rect(x + 2, row * 46 + 2, x + width - 2, row * 46 + 44, 8).paint(stone, 0, 4)
            for _ in range(3):
                c.oval(x + c.random.uniform(10, width - 10), row * 46 + c.random.uniform(10, 36), 3, 1.6)
            c.fill(INK, 0.12)
            x += width
    c.glow(480, 320, 520, ORANGE, 0.24, 0.7)
    c.flood(radial(480, 300, 620, (INK, 0), (INK, 0.15), (INK, 0.75), inner=160))


shared("sliderTrack", (300, 16), inset)
shared("sliderProgress", (294, 10), bind(bar, GOLD))
shared("sliderThumb", (28, 28), bind(medallion, RED))
