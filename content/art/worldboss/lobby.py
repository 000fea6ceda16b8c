"""The world boss's screen and her manual."""
from art.effects.shapes import bubble, glow
from art.worldboss.mire_mother import portrait
from kit import *
from kit.canvas import CHINESE_FACE
from kit.scenery import dead_tree, reeds
from kit.widgets import bar, button, inset, medallion, panel, plaque

PLUM, DEEP, TRIM = "3d2548", "24152e", "a56fb8"
TABS = {"us": ("War", "Ranking"), "cn": ("战况", "排名"), "cht": ("戰況", "排名"), "ru": ("Война", "Рейтинг"),
        "de": ("Krieg", "Rangliste"), "pt": ("Guerra", "Ranking"), "sp": ("Guerra", "Ranking")}


def part(name, size, draw):
    sprite("root_ui_choose_level", f"world_boss_{name}", size, draw)


def frame(c, width, height, colour=PLUM, x=0, y=0):
    c.box(x, y, width - 6, height - 6, 14).fill(colour, line=5)
    c.box(x, y, width - 6, height - 6, 14).stroke(TRIM, 2.5)


@picture("images/world_boss_bg.png", (960, 576), origin=CORNER)
def backdrop(c):
    c.flood(linear(0, 576, 0, 0, "1a1430", "2f2a4a", "1d332f"))
    c.glow(480, 470, 330, VIOLET, 0.35, 0.4)
    for x, size in ((30, 190), (170, 130), (300, 90), (680, 100), (800, 140), (930, 190)):
        dead_tree(c, x, 380, size, "241c36")
    c.rect(0, 0, 960, 392).fill("16201f", 0.75)
    for x in range(10, 960, 46):
        reeds(c, x, 4, c.random.uniform(30, 54), "2f4a3a")
    frame(c, 400, 376, x=723, y=236)


@picture("images/world_boss_boss_bg.png", (450, 424))
def den(c):
    frame(c, 450, 376, DEEP, y=22)
    with c.box(0, 22, 436, 362, 11).inside():
        c.glow(0, 70, 230, VIOLET, 0.55)
        c.oval(0, -110, 340, 140).fill("1f352f")


def tab(c, words, face, selected):
    button(c, VIOLET if selected else "4a3a5c")
    c.text(words, 0, 0, 22, CREAM if selected else "c9b6d6", face)


def table_rows(c, count, top):
    for row in range(count):
        c.box(87, top - 38 * row, 166, 34, 6).fill("5b3a6c")
        c.box(261, top - 38 * row, 166, 34, 6).fill("d9b8a0")


def own_box(c):
    frame(c, 400, 376)
    for y in (142, -28, -85):
        c.line((-176, y), (176, y)).stroke(TRIM, 1.5, 0.6)


picture("images/world_boss_me_bg.png", (400, 380), own_box)
picture("images/world_boss_score_rule_bg.png", (348, 230), bind(table_rows, 6, 210), origin=CORNER)
picture("images/world_boss_reward_rule_bg.png", (348, 268), bind(table_rows, 7, 248), origin=CORNER)
def boss_manual(c):
    panel(c)
    c.box(6, 166, 320, 42, 12).paint(PLUM)
    # The field that the list of powers scrolls in: 478 by 236 around (4, 0), so that a line that the list cuts is
    # cut where the field ends.
    inset(c, PAPER, 4, 2, 478 + 16, 236 + 12, radius=8, alpha=0.8)


picture("images/world_boss_boss_manual_bg.png", (620, 410), boss_manual)

for _locale, _words in TABS.items():
    for _name, _word in zip(("info", "rank"), _words):
        for _state in ("normal", "selected"):
            part(f"{_name}_{_state}_{_locale}", (206, 50),
                 bind(tab, _word, CHINESE_FACE if _locale in ("cn", "cht") else BODY_FACE, _state == "selected"))

part("boss_manual_btn", (50, 50), bind(medallion, VIOLET, "spell-book"))
part("info_select", (50, 50), bind(medallion, VIOLET, "scroll-unfurled"))
part("info_normal", (50, 50), bind(medallion, RED, "crossed-swords"))
part("fight_btn", (190, 54), button)
part("fight_btn_2", (190, 54), bind(button, SLATE))
part("receive_btn", (120, 44), bind(button, GREEN))
part("hero_bg", (300, 96), bind(frame, 300, 92))
part("bar_bg", (284, 26), bind(inset, INK))
part("bar", (276, 18), bind(bar, RED))
part("status_bg", (280, 50), bind(plaque, PLUM))
part("word_rank_bg", (63, 57), bind(inset, DEEP))

show = skeleton("ui", "worldboss_show")
show.part("beast", portrait, 0, 6, scale=1.35)
show.animation("animation", 3).pulse("beast", 0.015)

fumes = skeleton("ui", "worldboss_ui")
rising = fumes.animation("animation", 5)
for _index in range(9):
    _part = fumes.part(f"fume{_index}", glow if _index % 2 else bubble, _index * 173 % 380 - 190, -50, tint=POISON, alpha=0,
                       scale=0.3)
    rising.drift(_part, 12, 190, 1.4, phase=_index / 9, alpha=0.6)
