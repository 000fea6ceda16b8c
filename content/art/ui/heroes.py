"""The heroes screen: the strip of heads, the card's tabs, the skills and the flourish of a hero taken into battle."""
from kit import *
from kit.widgets import *

SHEET = "hero"
#: Each hero's colour and emblem, and the icons of its skills.
HEROES = {
    "Warrior": (RED, "anvil", {"hammerWhirly": "thor-hammer", "necromastery": "anvil-impact",
                               "battleHowl": "shouting", "aura_of_courage": "rally-the-troops"}),
    "Assassin": (TEAL, "daggers", {"batter": "dagger-rose", "shadow_attack": "shadow-follower",
                                   "loot": "pay-money", "aura_of_rage": "sprint"}),
    "Wizard": (LEAF, "oak-leaf", {"razor_thorns": "falling-rocks", "cannibalplants": "carnivorous-plant",
                                  "send_back": "direction-signs", "arcane_wisdom": "fairy-wand"}),
    "Priest": ("d9a02c", "old-lantern", {"HolyLightGroup": "healing", "HolyLightStrike": "sunbeams",
                                         "Revival": "angel-wings", "LifeAura": "shining-heart"}),
    "DragonWarrior": (VIOLET, "dragon-head", {"StormSummoner": "tornado", "FireBallSummoner": "fireball",
                                              "IceBallSummoner": "frozen-orb", "dragon_flame": "dragon-breath"}),
    "BombMan": (ORANGE, "firework-rocket", {"land_mines": "barrel", "stun_bomb": "bright-explosion",
                                            "self_destruct": "fire-bomb", "bomber_maniac": "cannon-shot"}),
}


def highlight(c, radius=10):
    """A bright frame round whatever is chosen."""
    with c.blurred(2.5, 0.9):
        c.box(0, 0, c.width - 12, c.height - 12, radius).stroke(GOLD, 7)
    c.box(0, 0, c.width - 12, c.height - 12, radius).rod(FIRE, 4, 1.1)


def emblem(c, icon, colour):
    c.icon(icon, 0, 4, 0.92 * c.width, colour)


for colour, _, skills in HEROES.values():
    for skill, icon in skills.items():
        sprite(SHEET, skill, (72, 72), bind(tile, colour, icon))
        sprite(SHEET, f"{skill}_d", (72, 72), bind(tile, "7a6f64", icon, rim=STONE, icon_colour=STONE))

sprite(SHEET, "hero_head_bg", (462, 82), bind(inset, DARK_WOOD, radius=14, alpha=0.9))
sprite(SHEET, "hero_select_border", (78, 78), bind(highlight, 13))
sprite(SHEET, "hero_card_bg", (276, 70), plank)
sprite(SHEET, "hero_skill_bg", (76, 76), bind(medallion, "7a5c40", rim=BRONZE))
sprite(SHEET, "hero_btn_selected", (76, 76), bind(medallion, ORANGE, rim=HOLY))
sprite(SHEET, "hero_skill_btn", (68, 68), bind(emblem, "spell-book", SKY))
sprite(SHEET, "hero_equ_btn", (68, 68), bind(emblem, "breastplate", STEEL))
sprite(SHEET, "hero_bag_btn", (68, 68), bind(emblem, "swap-bag", SAND))
sprite(SHEET, "hero_pet_icon_lock", (48, 48), bind(emblem, "paw-print", "c9a877"))
sprite(SHEET, "hero_skill_icon_bg", (80, 80), bind(inset, "dcc08a", radius=17))
sprite(SHEET, "ui_skill_select", (88, 88), bind(highlight, 16))
sprite(SHEET, "hero_equ_selected", (94, 94), bind(highlight, 16))
sprite(SHEET, "fragement_select_border", (58, 58), bind(highlight, 7))
sprite(SHEET, "ui_amount_hero", (46, 22), plaque)
sprite(SHEET, "ui_skill_bar_bg", (80, 25), bind(inset, "8a6238", radius=8))
sprite(SHEET, "fragent_switch", (34, 34), lambda c: c.icon("cycle", 0, 0, 32, CREAM))


@sprite(SHEET, "upgrade_icon", (28, 30))
def upgrade_arrow(c):
    c.polygon((0, 13), (12, -1), (5.5, -1), (5.5, -12), (-5.5, -12), (-5.5, -1), (-12, -1)).paint(GREEN, 1.6, 2)


def burst(c, colour):
    rays(c, c.width / 2, light(colour, 0.6), 14)


def add_flourish():
    """The hero's emblem is stamped on its picture."""
    rig = skeleton("ui", "hero_select")
    for hero, (colour, icon, _) in HEROES.items():
        rig.part(f"{hero}_rays", bind(burst, colour), size=(320, 320), density=1, alpha=0, additive=True)
        rig.part(hero, bind(medallion, colour, icon), size=(130, 130), alpha=0)
    for hero in HEROES:
        stamp = rig.animation(hero, 1.1)
        stamp.scale(hero, {0: 2.2, 0.22: 1}, EASE_IN).fade(hero, {0: 0, 0.15: 1, 0.8: 1, 1.1: 0})
        stamp.scale(f"{hero}_rays", {0.2: 0.3, 0.6: 1}, EASE_OUT).rotate(f"{hero}_rays", {0: 0, 1.1: 50}, LINEAR)
        stamp.fade(f"{hero}_rays", {0: 0, 0.2: 0, 0.3: 1, 1.1: 0})


def add_upgrade_flash():
    rig = skeleton("ui", "equipment_upgrade")
    rig.part("rays", bind(burst, GOLD), size=(150, 150), additive=True)
    sparks = [rig.part(f"spark{x}", lambda c: sparkle(c, 0, 0, 9, HOLY), x, -24) for x in (-28, -10, 12, 28)]
    flash = rig.animation("animation", 0.7)
    flash.scale("rays", {0: 0.3, 0.3: 1}, EASE_OUT).rotate("rays", {0: 0, 0.7: 40}, LINEAR)
    flash.fade_all({0.3: 1, 0.7: 0})
    for index, spark in enumerate(sparks):
        flash.move(spark, {0: (0, 0), 0.7: (0, 55 + 25 * (index % 2))}, EASE_OUT)


add_flourish()
add_upgrade_flash()
