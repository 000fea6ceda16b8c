"""What opens over a battle: the pause and revival dialogs, the boards that explain a unit, and the new-unit cards."""
from kit import *
from kit.widgets import *

SHEET = "mapElements"
CHOICE = (104, 104)

sprite(SHEET, "ui_p_menu", CHOICE, bind(medallion, BLUE, "treasure-map"))
sprite(SHEET, "ui_p_replay", CHOICE, bind(medallion, ORANGE, "anticlockwise-rotation"))
sprite(SHEET, "map_pvp_upload_btn", CHOICE, bind(medallion, VIOLET, "cloud-upload"))


@sprite(SHEET, "ui_p_resume", CHOICE)
def resume(c):
    medallion(c, GREEN)
    c.polygon((-14, 24), (27, 0), (-14, -24)).paint(CREAM, 2.4, 3)


sprite("global_ui", "ui_button", (187, 60), button)
sprite("global_ui", "ui_music", (60, 60), bind(medallion, WOOD, "musical-notes"))
sprite("global_ui", "ui_sound", (60, 60), bind(medallion, WOOD, "speaker"))


@sprite("global_ui", "offflag", (60, 60))
def switched_off(c):
    c.line((-16, -16), (16, 16)).rod(RED, 6, 1.6)


def board(c):
    with c.layer(0.94):
        plaque(c, rim=BRONZE, radius=10)


sprite(SHEET, "tower_info_bg", (48, 48), board)
sprite(SHEET, "info_board_bg", (48, 48), board)

sprite("global_ui_2", "handbook_line", (118, 28), bind(inset, "8a6238", radius=12))
sprite("global_ui_2", "hero_unlock_title_bg", (300, 64), banner)


@sprite("global_ui_2", "handbook_tower_info_bg", (250, 144))
def tower_backdrop(c):
    with c.box(0, 0, 244, 138, 14).inside():
        c.flood(linear(0, 70, 0, -20, SKY, light(SKY, 0.7)))
        for x, y in ((-84, 42), (76, 30)):
            c.oval(x, y, 24, 8).oval(x + 6, y + 7, 13, 9).fill(WHITE, 0.85)
        c.oval(-80, -34, 100, 40).oval(96, -38, 96, 36).fill(mix(LEAF, SKY, 0.35))
        c.oval(0, -74, 190, 62).fill(linear(0, -12, 0, -70, light(GRASS, 0.15), light(GRASS, -0.15)))
    c.box(0, 0, 244, 138, 14).rod(BRONZE, 2.6, 1.2)
