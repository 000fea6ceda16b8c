"""The achievements with their badges, and the board of daily tasks."""
from art.ui.shop import card, fitted
from art.ui.tokens import PURPLE_CRYSTAL
from kit import *
from kit.widgets import *

SHEET = "dialog"
BADGES = {
    "first_blood": (RED, "bloody-sword"), "fire_rain": (FIRE, "meteor-impact"), "freeze": (BLUE, "snowflake-1"),
    "call_soldiers": (LEAF, "hunting-horn"), "props": (TEAL, "knapsack"), "rangers": (PINE, "bowman"),
    "library": (WOOD, "bookshelf"), "spend_1": (BLUE, "two-coins"), "spend_2": (BLUE, "coins-pile"),
    "spend_3": (VIOLET, "open-treasure-chest"), "poison": (MARSH, "poison-bottle"), "machines": (IRON, "gears"),
    "lightning": (SHADOW, "lightning-storm"), "bombard": (SLATE, "cannon"), "rockets": (ORANGE, "firework-rocket"),
    "mines": (ASH, "land-mine"), "builder": (WOOD, "hammer-nails"), "chancellor": (SHADOW, "crowned-skull"),
    "pet": (GREEN, "paw-print"), "captive": (PINK, "breaking-chain"), "frenzy_1": (ORANGE, "sword-spin"),
    "frenzy_2": (RED, "tornado"), "eaten": (MARSH, "worm-mouth"), "marathon": (TEAL, "walking-boot"),
    "heroes": (BLUE, "viking-helmet"), "legends": (VIOLET, "laurel-crown"), "grunts": (LEAF, "goblin-head"),
    "you_can_run...": (ORANGE, "sprint"), "cannot_hide": (NIGHT, "semi-closed-eye"), "flyers": (WATER, "bat-wing"),
    "towers_lost": (ASH, "tower-fall"), "nameless": (IRON, "black-knight-helm"), "bosses": (RED, "dragon-head"),
    "kills_1": (SLATE, "skull-crack"), "kills_2": (RED, "skull-crossed-bones"), "kills_3": (SHADOW, "grim-reaper"),
    "stars_normal": (BLUE, "stars-stack"), "stars_hard": (RED, "star-medal"),
}

# A finished achievement is announced in battle too, so these lie on a sheet that is always loaded.
for name, (colour, icon) in BADGES.items():
    sprite("global_ui_3", f"ach_{name}.png", (80, 80), bind(medallion, colour, icon))
sprite("global_ui_3", "achiement_icon_bg", (108, 108), bind(laurel, 35, GREEN))
sprite("global_ui_3", "ui_achievement_popup", (230, 70), bind(plaque, radius=16))

sprite(SHEET, "achiement_bar_0", (352, 24), bind(inset, radius=10))
sprite(SHEET, "achiement_bar_1", (346, 16), bind(bar, GREEN))
sprite(SHEET, "ach_btn_yellow", (176, 88), button)
sprite(SHEET, "ach_btn_grey", (176, 64), bind(button, STONE))
sprite(SHEET, "ui_skill_bg_paper_line", (4, 376), lambda c: c.box(0, 0, 2, 372, 1).fill(BRONZE, 0.6))
sprite(SHEET, "ach_recieved", (72, 72), tick)


@picture("images/daily_task_bg.png", (786, 560), origin=CORNER)
def task_board(c):
    fitted(c, bind(panel, "e9cf9c"), 393, 268, 786, 530)
    fitted(c, bind(banner, BLUE), 393, 522, 420, 76)
    inset(c, WOOD, 393, 76, 700, 80, 14)
    c.glow(495, 90, 34, PURPLE_CRYSTAL, 0.6)
    crystal(c, PURPLE_CRYSTAL, 495, 91, 40, -12)


sprite(SHEET, "daily_task_shadow", (690, 64), lambda c: c.box(0, 30, 686, 3, 1.5).fill(INK, 0.35))
sprite(SHEET, "daily_task_cell_bg", (66, 105), bind(card, light(BRONZE, 0.62)))
sprite(SHEET, "daily_task_bar_bg", (308, 22), bind(inset, PAPER, radius=9))
sprite(SHEET, "daily_task_bar", (308, 20), bind(bar, light(GREEN, 0.3)))
sprite(SHEET, "daily_task_receive_green_btn", (150, 56), bind(button, GREEN))
sprite(SHEET, "daily_task_not_receive_btn", (150, 56), bind(button, STONE))
sprite(SHEET, "daily_task_complete_icon", (64, 64), tick)


def glint(c):
    sparkle(c, 0, 0, 13)


def board_glints():
    rig = skeleton("ui", "daily_mission")
    twinkle = rig.animation("animation", 1.6)
    for number, (x, y) in enumerate(((-366, 226), (96, -178), (366, 226))):
        name, start = rig.part(f"glint{number}", glint, x, y), 0.4 * number
        twinkle.scale(name, {0: 0, start + 0.01: 0, start + 0.3: 1, start + 0.7: 0})
        twinkle.rotate(name, {start: 0, start + 0.7: 90}, LINEAR)


board_glints()
