"""The heroes' equipment at its three levels, and the fragments that raise it."""
from kit import *
from kit.widgets import *

from art.ui.heroes import HEROES

#: The icon of each level of each piece.
PIECES = {
    "Warrior": {"helmet": "light-helm viking-helmet heavy-helm", "weapon": "flat-hammer warhammer hammer-drop",
                "armor": "leather-vest chain-mail shoulder-armor", "boots": "wooden-clogs boots steeltoe-boots"},
    "Assassin": {"helmet": "hood robin-hood-hat cowled", "weapon": "bowie-knife curvy-knife crescent-blade",
                 "armor": "sleeveless-jacket leather-armor cloak", "boots": "sandal leather-boot walking-boot"},
    "Wizard": {"helmet": "pointy-hat deer-head crown-of-thorns", "weapon": "wood-stick wizard-staff crescent-staff",
               "armor": "robe cape wing-cloak", "boots": "slippers fur-boot tree-roots"},
    "Priest": {"helmet": "nun-face barbute angel-outfit", "weapon": "torch flanged-mace spiked-mace",
               "armor": "travel-dress mail-shirt chest-armor", "boots": "flip-flops chelsea-boot leg-armor"},
    "DragonWarrior": {"helmet": "empty-metal-bucket visored-helm horned-helm", "weapon": "coal-pile burning-meteor sun",
                      "armor": "blanket scale-mail spiked-armor", "boots": "rope-coil claws bird-claw"},
    "BombMan": {"helmet": "steampunk-goggles mining-helmet brutal-helm", "weapon": "match-head dynamite sparky-bomb",
                "armor": "lab-coat armor-vest pirate-coat", "boots": "sonic-shoes spring boot-stomp"},
}
#: The metal of a piece's rim and icon, by level.
METALS = ((BRONZE, SAND), (STEEL, SNOW), (GOLD, HOLY))
FRAGMENTS = {
    "bog_iron": ("ore", "b0764f"), "reed_twine": ("wool", "b5c060"), "tough_hide": ("animal-hide", BRONZE),
    "hound_fang": ("saber-tooth", BONE), "ember_wing": ("bat-wing", FIRE), "black_rivet": ("screw", SLATE),
    "gut_string": ("whiplash", SAND), "adder_scale": ("dorsal-scales", GREEN), "ogre_knuckle": ("fist", "a7b878"),
    "heartwood": ("log", "c8683c"), "grave_candle": ("candle-skull", "c9b8f0"), "shrike_plume": ("feather", SKY),
    "golem_heart": ("mineral-heart", PINK), "fog_pearl": ("oyster-pearl", SNOW), "rime_rune": ("rune-stone", ICE),
    "everflame": ("flame", GOLD),
}


def piece(c, colour, icon, level):
    rim, shine = METALS[level - 1]
    tile(c, mix("6b5a4c", colour, level / 3), rim=rim)
    if level == 3:
        with c.box(0, 0, 58, 58, 10).inside():
            rays(c, 44, alpha=0.7)
    c.icon(icon, 0, 0, 52, shine)


def fragment(c, icon, colour):
    c.icon(icon, 0, 0, 38, colour)


for hero, pieces in PIECES.items():
    for name, icons in pieces.items():
        for level, icon in enumerate(icons.split(), 1):
            sprite("hero", f"{hero}_{name}_{level}", (76, 76), bind(piece, HEROES[hero][0], icon, level))

# Fragments also drop in battle and lie on its results.
for name, look in FRAGMENTS.items():
    sprite("global_ui_3", name, (40, 40), bind(fragment, *look))
