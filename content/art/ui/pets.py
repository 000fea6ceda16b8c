"""The pet screens: cards, tier signs, the star board, hatching and composing."""
from art.effects.effect import DUSK, Effect, flash, glow, ring, runes, smoke, spark, swirl
from art.figures.pets import raised
from art.towers.archers import hide
from kit import *
from kit.scenery import flame
from kit.widgets import *

STRAW = "d9a94c"
PAD = "dfc08a"
# The board's slots, and the place where a new pet appears, from the middle of the screen.
SLOTS = ((-233, 89), (-29, 89), (-321, -80), (58, -80), (-133, -158))
HEART = (-131, -39)


def own(name, size, draw=None):
    return sprite("hero", name, size, draw)


def shared(name, size, draw=None):
    return sprite("global_ui_3", name, size, draw)


def tier_sign(c, tier, size):
    with c.at(scale=size / 24):
        if tier == "star":
            gold_star(c, 0, -0.5, 11.5)
        elif tier == "moon":
            c.path("M4 10 C-14 11 -14 -12 3 -10.5 Q8 -9.5 10 -4 C-2 -8 -6 5 4 10Z").paint(ICE, 1.1)
        elif tier == "sun":
            c.star(0, 0, 11, 0.62, 9).paint(FIRE, 1)
            c.oval(0, 0, 5.6).paint(HOLY, 0.7)
        else:
            c.polygon((-8.5, -8), (-10.5, 7), (-5, 1), (0, 10), (5, 1), (10.5, 7), (8.5, -8)).paint(GOLD, 1.1)
            c.oval(0, -3, 2.4).fill(VIOLET, line=0.6)


def tier_button(c, tier, colour):
    tile(c, colour)
    tier_sign(c, tier, 44)


for tier, colour in (("star", TEAL), ("moon", "3a4c9c"), ("sun", SKY), ("crown", VIOLET)):
    shared(f"small_{tier}", (25, 25), bind(tier_sign, tier, 24))
    own(f"pet_{tier}_btn", (66, 66), bind(tier_button, tier, colour))


@shared("pet_cell_bg", (246, 425))
def card_back(c):
    c.box(0, 0, 242, 421, 14).paint(WOOD, 2, 3)
    c.box(0, 0, 230, 409, 9).fill(PAPER, line=1.4)


shared("pet_icon_pad", (52, 42), bind(inset, PAD, radius=8))
own("egg_icon_pad", (217, 184), bind(inset, mix(PAD, TEAL, 0.3), radius=8))
own("pet_compose_pad", (276, 436), panel)
picture("images/pet_symbiosis_bg.png", (276, 436), bind(panel, mix(PAPER, GRASS, 0.18)))
own("pet_all_btn", (100, 60), bind(button, ORANGE))
own("pet_mix_btn", (159, 51), bind(button, GREEN))
own("pet_synthetic_stone_btn2", (187, 60), bind(button, VIOLET))
own("pet_egg_icon_btn", (28, 34), egg)
own("pet_select_circle", (42, 42), bind(medallion, CREAM, rim=BRONZE))


# What a strengthened tower wears in battle.
for gift, colour, icon in (("attack", RED, "broadsword"), ("speed", ORANGE, "sprint"), ("range", BLUE, "bullseye"),
                           ("armor", SLATE, "checked-shield")):
    sprite("pets", f"pet_{gift}", (18, 18), bind(medallion, colour, icon, radius=8))


def corner_flag(c, colour):
    """A ribbon across a card's corner, for words that rise at 30 degrees left of and above the middle."""
    with c.box(0, 0, c.width, c.height).inside(), c.at(-12, 8, rotate=30):
        c.box(0, 0, 200, 25).paint(colour, 1.4, 2.5)


own("pet_new_flag", (124, 80), bind(corner_flag, GOLD))
shared("ui_pet_battle_flag", (124, 80), bind(corner_flag, "ff9a7a"))


def straw(c, y, half):
    c.path(f"M{-half} {y} Q0 {y - 16} {half} {y} C{half} {y - 42} {-half} {y - 42} {-half} {y}Z").paint(STRAW, 2)
    for _ in range(26):
        x, level = c.random.uniform(-0.72, 0.72) * half, y - c.random.uniform(7, 22)
        c.line((x - 11, level + c.random.uniform(-4, 4)), (x + 11, level + c.random.uniform(-4, 4)))
        c.stroke(light(STRAW, c.random.choice((-0.45, 0.5))), 1.5)


@shared("egg_card_0", (200, 170))
def egg_card(c):
    c.glow(0, 0, 82, HOLY, 0.7)
    egg(c, 0, 6, 140)
    straw(c, -40, 66)


@own("pet_egg_icon", (200, 184))
def nest(c):
    c.glow(0, 20, 70, HOLY, 0.8)
    egg(c, -34, 14, 62, PINK), egg(c, 34, 14, 62, VIOLET), egg(c, 0, 28, 92)
    straw(c, 0, 68)


@own("pet_compose_icon", (200, 184))
def cauldron(c):
    c.glow(0, 42, 50, DUSK, 0.7)
    c.path("M-42 24 C-72 -48 72 -48 42 24Z").paint(IRON, 2, 7)
    c.oval(0, 24, 47, 12).paint(SLATE, 2)
    c.oval(0, 25, 38, 7).fill(radial(0, 25, 38, CREAM, DUSK), line=1.2)
    for x, y, tier, size in ((-32, 52, "star", 24), (0, 66, "sun", 32), (32, 52, "moon", 24)):
        with c.at(x, y):
            tier_sign(c, tier, size)
    for x in (-22, 22, 0):
        flame(c, x, -40, 26, x / 50)


@picture("images/big_five_star.png", (526, 400))
def star_board(c):
    points = [(x - HEART[0], y - HEART[1] - 3) for x, y in (SLOTS[index] for index in (0, 3, 2, 1, 4))]
    c.oval(0, 6, 186, 160).fill(BRONZE, 0.12)
    c.oval(0, 6, 186, 160).oval(0, 6, 172, 147).stroke(BRONZE, 2.4, 0.55)
    c.polygon(*points).stroke(BRONZE, 5, 0.55)
    for x, y in points:
        c.oval(x, y, 60).fill(PAD, line=3, ink=BRONZE)


@own("pet_unselect_flag", (104, 104))
def empty_slot(c):
    c.oval(0, 0, 48).stroke(WOOD, 2.4, 0.6, (7, 8))
    c.line((-17, 0), (17, 0)).line((0, -17), (0, 17)).stroke(WOOD, 9, 0.6)


@own("ui_five_star", (200, 190))
def result_halo(c):
    rays(c, 94, GOLD, alpha=0.55)
    c.star(0, 0, 84, 0.5).stroke(BRONZE, 2.4, 0.5)


@own("pet_unsure_icon", (160, 170))
def unsure_pet(c):
    c.blob((-52, -38), (-44, 22), (0, 56), (44, 22), (52, -38), (0, -50)).paint("7a6448", 2)
    c.text("?", 0, 2, 76, CREAM, TITLE_FACE)


@own("compose_arrow", (56, 50))
def arrow(c):
    c.polygon((-24, -10), (2, -10), (2, -21), (25, 0), (2, 21), (2, 10), (-24, 10)).paint(GOLD, 2)


def merge_stone(c, x=0):
    c.glow(x, 0, 20, DUSK, 0.8)
    c.polygon(*((x + dx, dy) for dx, dy in around(6, 15, start=90))).paint(TEAL, 1.5)
    sparkle(c, x, 0, 10, CREAM)


own("pet_synthetic_stone", (40, 40), merge_stone)
own("pet_synthetic_stone_bg", (136, 44), lambda c: (plaque(c), merge_stone(c, -44)))
own("pet_synthetic_stone_btn", (52, 52), lambda c: (button(c, GREEN), c.text("+", 0, 3, 40)))
own("pet_synthetic_stone_icon", (44, 44), tick)


@own("pet_synthetic_stone_bg2", (170, 54))
def stone_panel(c):
    plaque(c)
    c.oval(55, 0, 18).fill(PAPER, line=1.4)


def lesson(c, pet, show):
    """A pet, and what it gives."""
    inset(c, mix(PAD, GRASS, 0.45), radius=14)
    pet.draw_large(c, -118, -52, 4.2 / pet.zoom)
    with c.at(-12, 0):
        arrow(c)
    with c.at(104, 0):
        c.glow(0, 0, 72, HOLY, 0.8)
        show(c)


def stronger_tower(c):
    with c.at(0, -26, 1.45):
        hide(c, 0, 0, 1)
    with c.at(66, 22, 0.8, 90):
        arrow(c)


def riches(c):
    logs(c, -30, -4, 84), crystal(c, "3db4f2", 42, 0, 76, -14)


for number, (kind, show) in enumerate((("slime", stronger_tower), ("mogo", bind(heart, 0, 0, 104)),
                                       ("sapling", riches)), 1):
    picture(f"images/battle_pet_teach{number}.png", (420, 150), bind(lesson, raised(kind, 2), show))


def shell_half(c, upper):
    crack = [(x, 8 + 11 * (-1) ** index) for index, x in enumerate(range(-90, 91, 20))]
    edge = 140 if upper else -140
    with c.polygon(*crack, (90, edge), (-90, edge)).inside():
        egg(c, 0, 0, 210)


def screen_effect(name, seconds, clip="animation"):
    return Effect(name, seconds, clip, atlas="ui", published=False)


def hatching_halo(c):
    rays(c, 150)


lower = screen_effect("egg_down", 6, "loop").hold(hatching_halo, at=(0, 10), spin=1, size=1.1)
halo = lower.last
lower.then("incubate", 1.9).clip.fade(halo, {0: 0, 1.1: 0, 1.3: 1}).rotate(halo, {1.1: -48, 1.9: 0}, LINEAR)
lower.clip.event(1.15, "setimage").event(1.85, "incubateend")

upper = screen_effect("egg_up", 1.9)
for is_upper, flight in ((False, (-20, -150)), (True, (50, 190))):
    half = upper.add(bind(shell_half, is_upper), (0, 10))
    upper.clip.rotate(half, {0: 0, 0.15: 7, 0.3: -7, 0.45: 0, 0.65: 0, 0.75: 11, 0.85: -11, 0.95: 12, 1.1: 0,
                             1.6: -50 if is_upper else 15})
    upper.clip.move(half, {1.12: (0, 0), 1.6: flight}, EASE_OUT).fade(half, {1.3: 1, 1.6: 0})
upper.pop(flash, CREAM, (1.5, 6), (0.56, 0.78)).spray(spark, HOLY, 12, 150, (3, 1), (0.58, 1))

screen_effect("jiaqiang", 3).hold(runes, DUSK, 1.55, spin=0.5, alpha=0.8).stream(spark, DUSK, 6, 60, 50, 1.4)


def notice(c):
    c.box(0, 0, 330, 56, 16).fill(PAPER, line=2)


rite = screen_effect("compound", 2.4, "success3")
plate = rite.add(notice, (-131, -114), alpha=0)
for outcome in ("success", "fail"):
    for count in (3, 4, 5):
        rite.then(f"{outcome}{count}", 2.4 if outcome == "success" else 1.7)
        meet = 1.0 / rite.clip.duration
        rite.pop(runes, HOLY, (3.6, 1), (0, meet + 0.1), HEART, turn=240, linger=0.9, ease=EASE_IN)
        for x, y in SLOTS[:count]:
            rite.pop(ring, HOLY, (1.4, 0.5), (0, meet / 2), (x, y))
            for draw, size in ((glow, 2.4), (spark, 4)):
                rite.pop(draw, HOLY, (size, 0.6 * size), (0.1, meet), (x, y), (HEART[0] - x, HEART[1] - y), linger=0.95,
                         ease=EASE_IN)
        if outcome == "success":
            rite.pop(hatching_halo, grow=(0.6, 1.3), span=(meet, 0.85), at=HEART, turn=60, linger=0.7)
            rite.pop(flash, WHITE, (2, 8), (meet - 0.03, meet + 0.15), HEART)
            rite.spray(spark, HOLY, 12, 200, (3.4, 1), (meet, 0.8), at=HEART)
            rite.clip.event(1.05, "changeimage").event(1.75, "fly").event(1.8, "blank")
        else:
            rite.pop(swirl, SLATE, (1.6, 0.2), (meet - 0.05, 0.9), HEART, turn=-400)
            rite.spray(smoke, SLATE, 9, 90, (2, 4.5), (meet, 1), at=HEART, lift=30).clip.fade(plate, {1.5: 0, 1.7: 1})
