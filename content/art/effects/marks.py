"""What units wear and leave behind: life bars, wounds, and the signs of what ails or helps them."""
from art.effects.effect import *
from kit.scenery import pennant, tuft
from kit.widgets import cross, gold_star, sparkle


def life_bar(c, colour):
    c.box(0, 0, c.width - 1.4, c.height - 1.4, 1).fill(linear(0, 2, 0, -2, light(colour, 0.4), colour))


def life_bar_back(c):
    c.box(0, 0, c.width, c.height, 1.6).fill(INK)
    life_bar(c, "4a2420")


for name, size, fillings in (("lifebar_bg", (24, 4), {"lifebar_hero": GREEN, "lifebar_enemy": "f0503c"}),
                             ("lifebar_bg_boss", (56, 6), {"lifebar_boss": ORANGE}),
                             ("lifebar_tower_bg", (48, 7), {"lifebar_tower": GOLD})):
    sprite("effects", name, size, life_bar_back)
    for filling, colour in fillings.items():
        sprite("effects", filling, size, bind(life_bar, colour))


def stain(c, colour, alpha):
    with c.at(scale=(c.width / 130, c.height / 130)), c.layer(alpha):
        c.blob(*(polar(angle, c.random.uniform(30, 50)) for angle in range(0, 360, 30))).fill(colour)
        for x, y in around(7, 55, start=10):
            c.oval(x, y, c.random.uniform(3, 7)).fill(colour)


sprite("effects", "blood_decal", (30, 16), bind(stain, "7a2420", 0.55))


@sprite("effects", "bomb_decal", (64, 40))
def scorch_mark(c):
    c.glow(0, 0, 31, INK, 0.5, 0.6)
    stain(c, INK, 0.25)


@sprite("effects", "tombstone", (34, 51))
def tombstone(c):
    c.shadow(0, -8, 12)
    c.path("M-9 -8 L-9 9 C-9 20 9 20 9 9 L9 -8Z").paint(STONE, 1.2)
    c.line((0, 11), (0, -1)).line((-4, 7), (4, 7)).stroke(SLATE, 1.8)
    tuft(c, -8, -10), tuft(c, 8, -10)


@sprite("effects", "flag", (37, 38), origin=CORNER)
def rally_flag(c):
    c.oval(14, 6, 10, 4.4).stroke(CREAM, 1.6)
    c.line((14, 6), (14, 35)).rod(WOOD, 1.8, 0.9)
    with c.at(15, 29.5):
        pennant(c, 0.2, BLUE, 20)


sprite("effects", "x", (31, 31), bind(cross, 0, 0, 28, RED))


@frames("effects", "fxhit", (36, 36), 4, interval=0.045)
def blow(c, t):
    with c.layer(1 - t * t):
        c.star(0, 0, lerp(9, 17, t), lerp(0.45, 0.2, t), 6, 10).fill(WHITE, line=0.9, ink=GOLD)


@frames("effects", "fxblood", (36, 36), 5, interval=0.05)
def wound(c, t):
    for angle in range(10, 200, 36):
        x, y = polar(angle, lerp(3, c.random.uniform(10, 16), t ** 0.6))
        c.oval(x, y - 9 * t * t, 2.2 - 1.4 * t).fill(BLOOD)


@frames("effects", "death_body_explosion", (72, 72), 8, interval=0.055)
def blown_apart(c, t):
    flight = t * 8 / 7
    with c.at(0, -9):
        c.glow(0, 0, 17, INK, 0.45 * flight, 0.5)
        for index, (x, y) in enumerate(around(7, 24, 10, 15)):
            far, height = c.random.uniform(0.4, 1), c.random.uniform(16, 34)
            with c.at(far * x * flight, far * y * flight + 4 * height * flight * (1 - flight), 1,
                      70 * index + 300 * flight):
                if index % 2:
                    c.polygon((-3, -2), (0, 3), (3.4, -1)).paint(SOOT, 0.6)
                else:
                    c.limb(-3, 0, 0.9, 3, 0, 0.9).oval(-3.4, 0, 1.6).oval(3.4, 0, 1.6).paint(BONE, 0.6)


@frames("effects", "death_disappear", (60, 75), 8, interval=0.06)
def vanishing(c, t):
    with c.layer(1 - t * t):
        for x, y in around(6, lerp(4, 16, t ** 0.5)):
            with c.at(x, y - 6 + 6 * t):
                puff(c, "d5c8ee", 8 - 4 * t)
        with c.at(2 * wave(t), -4 + 28 * t):
            ghost(c)


@frames("effects", "heal", (42, 71), 10, interval=0.06)
def healing(c, t):
    with c.at(0, -19.5), c.layer(min(1, 3 * (1 - t))):
        c.oval(0, 0, lerp(9, 19, t), lerp(4, 8, t)).stroke(LIFE, 2, 1 - t)
        for x, y in ((-11, 3), (10, 9), (-1, 17)):
            c.box(x, y + 30 * t, 10, 3.6, 1).box(x, y + 30 * t, 3.6, 10, 1).paint(LIFE, 0.8, 0.8, PINE)


@frames("effects", "burn", (76, 74), 6, interval=0.07)
def burning(c, t):
    with c.layer(0.9):
        for x, size in ((-19, 34), (18, 40), (0, 52)):
            flame(c, x, -28, size, t + x / 50)


@frames("effects", "faint", (56, 28), 8, interval=0.07)
def dizziness(c, t):
    c.oval(0, 0, 20, 6).stroke(CREAM, 1.6, 0.7)
    for x, y in sorted(around(3, 20, 6, 120 * t), key=lambda point: -point[1]):
        gold_star(c, x, y, 6.5 - y / 6)


@frames("effects", "speeddown", (64, 72), 8, interval=0.09)
def slime(c, t):
    for index, x in enumerate((-17, -5, 8, 18)):
        age = (t + 0.37 * index) % 1
        with c.at(x, 18 - 44 * age * age), c.layer(min(1, 4 * age, 4 - 4 * age)):
            c.path("M0 9 C9 -3 4 -6 0 -6 C-4 -6 -9 -3 0 9Z").paint(POISON, 1.2, ink=PINE)


@frames("effects", "twineAndSpeedDown", (64, 72), 8, interval=0.09)
def thorns(c, t):
    for level in (-20, -4, 12):
        with c.at(0, level, (1 + 0.08 * wave(t, level / 48), 1), -12):
            c.arc(0, 0, 23, 8, 160, 380).rod(SHADOW, 3.4, 1.2)
            for x, y in (polar(angle, 23, 8) for angle in range(190, 360, 40)):
                c.polygon((x - 2.4, y), (x + 1, y + 8), (x + 2.4, y)).fill(DUSK, line=0.8)


def ice_shell(c, grown):
    with c.at(0, -9, (lerp(0.7, 1, grown), grown)), c.layer(0.72):
        c.polygon((-19, 0), (-22, 22), (-13, 27), (-6, 43), (5, 36), (14, 39), (22, 16), (18, -1), (0, -6))
        c.paint(ICE, 1.1, 5, BLUE)
        c.line((-13, 27), (-9, -3)).line((5, 36), (9, 14), (0, -6)).line((9, 14), (22, 16)).stroke(WHITE, 1.2)


frames("effects", "freezeBegin", (72, 72), 4, lambda c, t: ice_shell(c, t + 0.25), interval=0.05)


@frames("effects", "freezeEnd", (72, 72), 6, interval=0.05)
def thaw(c, t):
    with c.layer(0.85 * (1 - t)):
        for x, y in around(8, lerp(10, 27, t)):
            crystal(c, ICE, x, y + 8 - 14 * t * t, 15 - 6 * t, 9 * x)


@frames("effects", "magic_jail", (76, 90), 8, interval=0.08)
def jail(c, t):
    c.oval(0, 0, 32, 40).fill(DUSK, 0.18)
    for bar in range(5):
        c.path(f"M0 40 Q{lerp(-62, 62, (bar + t) / 5):.1f} 0 0 -40").stroke(light(DUSK, 0.55), 2.2)
    c.oval(0, 0, 32, 40).arc(0, 0, 32, 9, 180, 360).stroke(DUSK, 3)


def inspired(c, t, colour, points):
    with c.at(scale=(1, 0.45)):
        c.glow(0, 0, 19, colour, 0.5)
        c.star(0, 0, 18, 0.7, points, 360 / points * t).stroke(light(colour, 0.3), 2)


frames("effects", "courage_aura", (42, 22), 6, bind(inspired, GOLD, 6), interval=0.12)
frames("effects", "attack_speed", (42, 22), 6, bind(inspired, RED, 9), interval=0.06)


@frames("effects", "extRange", (100, 56), 10, interval=0.08)
def extra_range(c, t):
    for x, y in around(6, lerp(32, 45, t), lerp(15, 22, t)):
        sparkle(c, x, y, 5, DAWN, 1 - t * 10 / 9)
    c.oval(0, 0, lerp(32, 45, t), lerp(15, 22, t)).stroke(DAWN, 2, 1 - t * 10 / 9)


@frames("effects", "mouse_loop", (32, 32), 5, interval=0.08)
def buried_mine(c, t):
    c.oval(0, -1, 11, 5).paint("8a6a44", 0.8)
    c.path("M-7 0 C-7 8 7 8 7 0 Q0 -3 -7 0Z").paint(IRON, 0.9)
    c.glow(0, 6, 8, RED, t)
    c.oval(0, 6, 2).fill(mix(BLOOD, HOLY, t), line=0.6)


def callout(name, draw):
    Effect(name, 0.7).pop(draw, grow=(0.6, 1), by=(0, 14), linger=0.7)


def critical(c):
    c.star(0, 0, 12, 0.6, 8).fill(RED, line=1)
    c.text("!", 0, 0, 16, HOLY)


def gag(c):
    c.oval(0, 4, 9, 7).polygon((-5, 0), (-6, -6), (1, -2)).paint(CREAM, 1)
    c.line((-3.4, 0.6), (3.4, 7.4)).line((-3.4, 7.4), (3.4, 0.6)).stroke(VIOLET, 2.2)


def crosshair(c):
    for angle in range(0, 360, 90):
        c.line(polar(angle, 4), polar(angle, 11))
    c.oval(0, 0, 7.5).rod(RED, 1.5, 0.6)


callout("miss", emblem("wind-slap", WHITE, 22))
callout("crithit", critical)
Effect("silence", 1).hold(gag, bob=1.5)
Effect("snipe_target", 0.8).hold(crosshair, spin=0.25, pulse=0.2)
Effect("fascinate", 1.2).orbit(small_heart, WHITE, 3, 10, size=0.7)
Effect("charm", 0.7).pop(glow, PINK, (1, 2)).spray(small_heart, WHITE, 6, 44, (1, 2), lift=14)
Effect("stun_attack", 0.45).wave(HOLY, 40, on=FLOOR).hit(GOLD, 30, streak, (0, 34))
Effect("speedup", 0.45).circle(swirl, SKY, 42, FLOOR, spin=1, alpha=0.8).stream(streak, WHITE, 4, 34, 40, 1.4)
Effect("shield", 1.2, size=(30, 30)).hold(bubble, MAGIC, pulse=0.04)
Effect("wudi", 0.8, size=(30, 30)).hold(bubble, GOLD, pulse=0.05).orbit(spark, CREAM, 3, 25, size=0.7)
Effect("shield_small", 1.2, atlas="ui_battle").circle(runes, MAGIC, 24, FLOOR, spin=0.25).stream(spark, ICE, 3, 16, 22)
Effect("hero_shield", 1.8, size=(36, 44)).orbit(emblem("checked-shield", STEEL, 13), WHITE, 3, 21, 17)
Effect("hiding", 0.5).spray(smoke, "9aa6c0", 7, 15, (0.5, 1), at=(0, 14), lift=5)
Effect("body_explosion_air", 0.7).spray(smoke, BONE, 6, 30, (1, 2)).spray(feather, WHITE, 8, 60, (2, 1.6), lift=-16)
Effect("escape_disappear", 0.6).wave(RED, 16, on=FLOOR).rise(smoke, BONE, 5, 8, 20, (0.6, 0.3))
Effect("map8_disappear", 0.7).pop(swirl, BRONZE, (0.4, 0.1), on=FLOOR, turn=400).dust(12, tint=SAND, size=0.6)
Effect("selected", 2, "loop").circle(chevrons, HOLY, 27, FLOOR, spin=0.5).opening()
