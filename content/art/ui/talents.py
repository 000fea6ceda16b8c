"""The talent screen: an icon for every talent, lit and locked, and the parts of the trees."""
from kit import *
from kit.widgets import *

SHEET = "talent"
#: The talents of one branch share a colour.
BRANCHES = (
    (BLUE, {"max_mana": "well", "mana_recovery": "water-fountain", "crystal_magic": "potion-ball"}),
    (FIRE, {"intense_flames": "meteor-impact", "enduring_flames": "burning-embers"}),
    (WATER, {"deep_freeze": "snowflake-2"}),
    (RED, {"max_life": "medieval-gate"}),
    (LEAF, {"combat_training": "sword-clash", "survival_training": "meat", "endurance": "sands-of-time",
            "trumpet_call": "ringing-bell", "ultimate_training": "bowman"}),
    (GREEN, {"power_shot": "high-shot", "crit": "rocket", "bunker_research": "quiver"}),
    (BRONZE, {"advanced_weaponry": "clockwork", "hardened_steel": "layered-armor", "workshop_research": "gears"}),
    (VIOLET, {"potent_magic": "magic-swirl", "concentrator": "lightning-storm", "magic_tower_research": "crystal-ball"}),
    (RED, {"gunpowder_research": "powder", "shockwave": "quake-stomp", "cannon_research": "cannon"}),
    (TEAL, {"scientific_research": "bookshelf"}),
)

for colour, talents in BRANCHES:
    for talent, icon in talents.items():
        sprite(SHEET, f"{talent}_l", (68, 68), bind(medallion, colour, icon))
        sprite(SHEET, f"{talent}_d", (68, 68), bind(medallion, "7a6f64", icon, rim=STONE, icon_colour=STONE))

sprite(SHEET, "ui_icon_paper_bg_0", (76, 76), bind(inset, "dcc08a", width=73, height=73, radius=36))
sprite(SHEET, "ui_amount", (50, 22), plaque)
sprite("global_ui_3", "ui_line", (6, 6), lambda c: c.flood("b98d52"))


@sprite(SHEET, "ui_icon_paper_bg_1", (90, 90))
def selection_ring(c):
    for start in range(0, 360, 60):
        c.arc(0, 0, 39, 39, start, start + 38).rod(ORANGE, 4, 1.2)
