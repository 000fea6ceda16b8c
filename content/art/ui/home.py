"""The splash and the home screen: Fenbrook at sunrise, with the Furnace King's mountain smoking far away."""
from kit import *
from kit.scenery import *
from kit.widgets import button, medallion, metal, rays, rivet, sparkle

SCREEN = (960, 576)
SUN = (395, 272)
HAZE = "ffd9a8"
VOLCANO_TOP = (128, 352)
TOWN_FLAGS = ((735, 461), (668, 385), (812, 392))
LANTERN = (226, 176)
# The home screen plays an animation for each language, named as the game names them, with its own word on the button.
PROMPTS = {{"us": "en", "cht": "tw"}.get(locale, locale): word for locale, word in words("poster_play").items()}
# The ribbon of the motto, from the middle of the logo.
MOTTO = (0, -64)
BROOK = ("M452 238 C400 228 470 212 430 196 C380 176 300 168 350 122 C390 86 330 40 250 -5 L640 -5 "
         "C660 60 560 96 470 130 C420 152 540 172 505 200 C480 220 440 226 470 238Z")


def sky(c):
    c.flood(linear(0, 576, 0, 230, "2f68b4", "5ba3dc", "a9d6e6", "ffe3b0", "ffb877"))
    with c.at(*SUN), c.blurred(7, 0.4):
        rays(c, 560, CREAM, 22, 0.7)
    c.glow(*SUN, 260, HOLY, 0.8, 0.6)
    c.glow(*SUN, 80, WHITE)
    c.oval(*SUN, 33).fill("fffdf0")
    c.glow(90, 370, 260, SHADOW, 0.55, 0.6)
    with c.layer(0.75):
        for place in ((250, 318, 20), (560, 312, 26), (900, 350, 34), (470, 296, 12)):
            cloud(c, *place, CREAM, "f7b99a")


def distance(c):
    with c.layer():
        for x, size in ((900, 135), (20, 100), (610, 92), (250, 76), (520, 58), (310, 46)):
            mountain(c, x, 232, size, "8f95c4", line=0)
        with c.layer(0.4, "atop"):
            c.flood(linear(0, 340, 0, 230, SKY, HAZE))
    c.glow(*VOLCANO_TOP, 70, FIRE, 0.8)
    c.path("M10 225 Q85 280 110 352 L122 346 L134 350 L146 350 Q170 280 260 225Z").paint("5d4a72", 0, 14)
    for flow in (((124, 347), (118, 322), (126, 300), (112, 272)), ((138, 348), (146, 324), (162, 298))):
        c.curve(*flow).stroke(linear(0, 350, 0, 268, HOLY, FIRE, (RED, 0)), 3.5)
    c.rect(0, 220, 960, 300).fill(linear(0, 228, 0, 300, (HAZE, 0.8), (HAZE, 0)))


def hill(c, colour, *crest):
    c.curve(*crest).context.line_to(crest[-1][0], -10)
    c.context.line_to(crest[0][0], -10)
    top = max(y for _, y in crest)
    c.close().fill(linear(0, top, 0, top - 150, mix(colour, HOLY, 0.4), colour, light(colour, -0.2)))
    c.curve(*crest).stroke(light(colour, -0.45), 1.2, 0.6)


def valley(c):
    hill(c, "a5bd7c", (-10, 246), (120, 236), (300, 244), (460, 238), (640, 250), (970, 240))
    with c.layer(0.6):
        for x, y in scatter(c, 0, 228, 960, 240, 13, lambda x, y: not 380 < x < 500):
            pine(c, x, y, c.random.uniform(13, 21), "5f9478")
    hill(c, "8fbb58", (-10, 214), (110, 224), (280, 204), (440, 190), (600, 216), (970, 200))
    mottle(c, GRASS, 0, 0, 960, 175, 90, 60)
    c.path(BROOK).stroke(SAND, 7, 0.7)
    with c.path(BROOK).inside():
        c.flood(linear(0, 240, 0, 0, "fff0c0", "9fd8e0", WATER, "2478b0"))
        c.glow(425, 150, 70, CREAM, 0.6, 1.6)
        c.path(BROOK).stroke(WHITE, 5, 0.3)
        for x, y in scatter(c, 280, 8, 640, 190, 46):
            ripple(c, x, y, 26 - y / 11, 0.45)
    for x, y in scatter(c, 0, 186, 330, 212, 21, lambda x, y: c.random.random() < 0.75):
        c.random.choice((tree, pine))(c, x, y, c.random.uniform(26, 38))


def town(c):
    crest = ((490, 150), (560, 196), (630, 252), (740, 276), (860, 260), (970, 226))
    with c.blob(*crest, (1010, 120), (760, 110), (600, 122)).inside():
        c.flood(linear(0, 280, 0, 105, mix(GRASS, HOLY, 0.35), GRASS, (light(GRASS, -0.1), 1), (GRASS, 0)))
        c.glow(900, 210, 190, PINE, 0.4, 0.5)
    c.curve(*crest).stroke(light(GRASS, -0.5), 1.3, 0.6)
    c.path("M728 254 C720 222 640 214 660 178 C672 150 620 136 545 118 L560 96 C660 116 730 146 700 182 "
           "C690 204 760 216 748 254Z").fill(ROAD, line=1.2, ink=light(ROAD, -0.45))
    wall = "d6c9b0"
    c.shadow(750, 254, 130, 0.25)
    turret(c, 772, 300, 26, 72, RED, wall)
    turret(c, 735, 290, 44, 96, BLUE, wall)
    turret(c, 700, 296, 22, 52, RED, wall)
    c.rect(668, 252, 812, 304).paint(wall, 1.4, 3)
    bricks(c, 668, 252, 812, 300, wall)
    battlements(c, 740, 300, 144, wall)
    turret(c, 668, 250, 32, 76, BLUE, wall)
    turret(c, 812, 248, 34, 82, BLUE, wall)
    window(c, 738, 252, 40, STONE)
    window(c, 738, 252, 32, DARK_WOOD)
    for x in (702, 774):
        c.polygon((x - 7, 298), (x + 7, 298), (x + 7, 274), (x, 267), (x - 7, 274)).paint(RED, 1.1, 2)
        c.star(x, 286, 4.5).fill(GOLD)
    for x, y in TOWN_FLAGS:
        c.line((x, y - 19), (x, y + 5)).rod(WOOD, 1.4, 0.8)
    for draw, x, y, size in ((pine, 880, 250, 56), (tree, 624, 232, 42), (pine, 912, 232, 64), (cottage, 846, 218, 40),
                             (tree, 948, 214, 58), (cottage, 790, 204, 44), (cottage, 612, 188, 42),
                             (willow, 560, 168, 52), (tree, 884, 184, 54), (cottage, 760, 152, 52),
                             (bush, 818, 158, 20), (bush, 704, 232, 14)):
        draw(c, x, y, size)


def bridge(c):
    with c.at(478, 92, rotate=3):
        c.path("M-118 0 L-112 22 Q0 62 104 22 L110 -4 L62 -8 C50 38 -54 38 -64 -6Z").paint("c4b79e", 1.8, 5)
        for angle in range(24, 170, 19):
            x, y = polar(angle, 68, 42)
            with c.at(x, y - 9, rotate=(angle - 90) * 0.6):
                c.box(0, 0, 15, 9, 2).fill(light(STONE, 0.35), line=0.9)
        c.path("M-113 23 Q0 63 105 23").rod("ddd2ba", 6)
        for x in (-114, 106):
            c.box(x, 16, 15, 38, 3).paint("c4b79e")
            c.oval(x, 39, 7).paint("ddd2ba")


def watch_tower(c):
    c.shadow(140, 74, 74)
    turret(c, 138, 74, 82, 104)
    window(c, 130, 66, 40, WOOD)
    for x in (102, 174):
        c.line((x, 186), (x, 226)).rod(WOOD, 5)
    with c.at(146, 196):
        c.box(0, 2, 24, 22, 8).paint(LEAF)
        c.oval(1, 20, 11.5, 11).paint(SKIN, 1.4)
        c.path("M-12 21 Q-12 33 0 33 Q12 33 16 23 Q2 27 -12 21Z").paint(LEAF, 1.3)
        c.oval(-6, 18, 1.4, 2).oval(1, 18, 1.4, 2).fill(INK)
        c.path("M-20 -14 Q-38 8 -20 30").rod(BRONZE, 2.2, 1)
        c.line((-20, -14), (-20, 30)).stroke(CREAM, 0.8)
        c.limb(-6, 6, 3.5, -27, 8, 3.2).paint(LEAF, 1.2)
    c.box(138, 185, 100, 22, 3).paint(WOOD, 1.8, 3)
    for x in range(98, 186, 13):
        c.line((x, 176), (x, 194)).stroke(DARK_WOOD, 1, 0.6)
    c.path("M76 232 Q116 246 138 284 Q160 246 200 232 Q138 220 76 232Z").paint(RED, 1.8, 7)
    for x in (104, 126, 150, 172):
        c.line((138 + (x - 138) * 0.2, 268), (x, 231)).stroke(light(RED, -0.5), 1, 0.6)
    c.line((186, 196), (LANTERN[0], 196), (LANTERN[0], 186)).rod(DARK_WOOD, 2.6, 1)
    c.box(*LANTERN, 13, 18, 4).fill(HOLY, line=2)


def foreground(c):
    hill(c, "5f9c3c", (-10, 112), (110, 96), (230, 78), (310, 30), (330, -10))
    hill(c, "5f9c3c", (590, -10), (640, 36), (760, 70), (870, 92), (970, 124))
    watch_tower(c)
    tree(c, 6, 56, 170)
    willow(c, 950, 84, 150)
    for x, y in scatter(c, 0, 4, 960, 56, 30, lambda x, y: not 270 < x < 680):
        tuft(c, x, y, 13, light(LEAF, -0.3))
        if c.random.random() < 0.45:
            flower(c, x + 12, y, 10, c.random.choice((WHITE, HOLY, PINK)))
    bush(c, 204, 52, 34)
    rock(c, 72, 40, 26)
    for x, y in ((536, 44), (498, 22), (392, 30)):
        c.oval(x, y, 15, 5.5).paint(LEAF, 1, 1.5)
    c.star(536, 50, 8, 0.5, 7).fill(PINK, line=0.9)
    for place in ((322, 70, 40), (296, 22, 62), (262, -6, 84), (320, -10, 70), (612, 30, 56), (648, 4, 78),
                  (600, -10, 66), (690, -10, 60)):
        reeds(c, *place)


def landscape(c):
    for step in (sky, distance, valley, town, bridge, foreground):
        step(c)
    c.flood(radial(480, 300, 640, (NIGHT, 0), (NIGHT, 0.08), (NIGHT, 0.5), inner=300))


def logo(c):
    with c.at(0, -2):
        for _ in c.mirrored():
            with c.at(0, 30, rotate=-58):
                c.polygon((-7, -40), (-7, 86), (0, 104), (7, 86), (7, -40)).paint(STEEL, 2, 4)
        c.path("M-44 84 Q0 98 44 84 C50 30 30 6 0 -10 C-30 6 -50 30 -44 84Z").paint(GOLD, 2.6)
        c.path("M-36 78 Q0 89 36 78 C40 34 24 14 0 0 C-24 14 -40 34 -36 78Z").paint(BLUE, 1.4)
        c.icon("heron", 0, 56, 52)

    def word(drop=0):
        return c.letters("Fenbrook", 0, -drop, 96, TITLE_FACE)

    for drop in (8, 4, 0):
        word(drop).stroke(INK, 17)
    for drop in (7, 5, 3, 1):
        word(drop).fill("8a3f16", line=9, ink="8a3f16")
    word().stroke(linear(0, 36, 0, -34, CREAM, GOLD, BRONZE), 3)
    word().fill(linear(0, 36, 0, -34, "fff7c8", "ffd94e", "f7a92a", "e8761c"))


def subtitle(c):
    """The game writes the motto on the ribbon, in the player's language."""
    with c.at(*MOTTO):
        c.polygon((-136, 14), (136, 14), (124, 0), (136, -14), (-136, -14), (-124, 0)).paint(RED, 2, 3)


def full_logo(c):
    subtitle(c)
    logo(c)


def prompt(c, word):
    c.oval(0, 6, 56).fill(metal(GOLD, -50, 62), line=3)
    c.oval(0, 6, 46).fill(radial(-10, 22, 62, light(RED, 0.3), RED, light(RED, -0.5)), line=1.8)
    for x, y in around(12, 51):
        rivet(c, x, y + 6, 2, BRONZE)
    c.icon("crossed-swords", 0, 16, 66)
    c.box(0, -32, 128, 40, 12).paint(GREEN, 2.4, 4)
    c.text(word, 0, -31, 29, width=112)


def bird(c):
    c.path("M-9 3 Q-4 6 0 0 Q4 6 9 3").stroke("3a3350", 1.8)


@picture("images/banner_first_page_word.png", SCREEN, origin=CORNER)
def splash(c):
    landscape(c)
    with c.at(430, 450):
        full_logo(c)


picture("images/ui_home_page.png", SCREEN, landscape, origin=CORNER)
picture("images/qvlogo.png", (500, 220), full_logo)


def build_home():
    rig = skeleton("ui", "home")
    rig.bone("scene", -480, -288)
    clouds = [rig.part(f"cloud{i}", bind(cloud, size=size, colour=CREAM), x, y, "scene")
              for i, (x, y, size) in enumerate(((150, 470, 42), (850, 500, 50), (620, 540, 26)))]
    ash = bind(puff, "6d5f78", 12)
    smoke = [rig.part(f"smoke{i}", ash, *VOLCANO_TOP, "scene") for i in range(6)]
    birds = [rig.part(f"bird{i}", bird, x, y, "scene") for i, (x, y) in enumerate(((500, 330), (478, 318), (520, 314)))]
    waves = {str(step): bind(pennant, step / 6) for step in range(6)}
    flags = [rig.part(f"flag{i}", waves, *place, "scene") for i, place in enumerate(TOWN_FLAGS)]
    glint = bind(sparkle, 0, 0, 9)
    glints = [rig.part(f"glint{i}", glint, *place, "scene")
              for i, place in enumerate(((440, 190), (400, 150), (450, 60), (560, 22), (350, 24), (262, 484)))]
    wisps = [rig.part(f"wisp{i}", soft_dot, x, y, "scene", scale=0.45, tint=HOLY, additive=True)
             for i, (x, y) in enumerate(((290, 60), (640, 70), (60, 110), (730, 50), (250, 110)))]
    rig.part("lantern", soft_dot, *LANTERN, "scene", scale=2.2, tint=ORANGE, additive=True)
    rig.part("logo", full_logo, 430, 450, "scene")
    rig.bone("motto", *MOTTO, "logo")
    rig.part("halo", bind(rays, 100), 875, 82, "scene", density=1)
    rig.part("prompt", {name: bind(prompt, word) for name, word in PROMPTS.items()}, 875, 76, "scene")

    for name in PROMPTS:
        idle = rig.animation(name, 12).show("prompt", {0: name}).pulse("prompt", 0.035, 8).bob("logo", 0, 3, 2)
        idle.rotate("halo", {0: 0, 12: -120}, LINEAR).shimmer("lantern", 0.45, 0.8, 9)
        for parts, play in ((clouds, lambda part, phase: idle.bob(part, 22, 0, 1, phase)),
                            (smoke, lambda part, phase: idle.drift(part, -34, 74, 2.4, 2, phase, 0.75)),
                            (birds, lambda part, phase: idle.drift(part, 130, 34).pulse(part, (0, 0.9), 14, phase)),
                            (glints, lambda part, phase: idle.shimmer(part, -1.5, 1, 4, phase)),
                            (wisps, lambda part, phase: idle.drift(part, 16, 60, 1, 2, phase))):
            for index, part in enumerate(parts):
                play(part, index / len(parts))
        for index, flag in enumerate(flags):
            idle.show(flag, {step / 8: str((step + 2 * index) % 6) for step in range(96)})


build_home()

sprite("global_ui", "home_btn", (116, 52), bind(button, BRONZE))
sprite("global_ui", "ui_setting_btn", (66, 66), bind(medallion, WOOD, "cog"))
picture("images/facebook.png", (62, 62), bind(medallion, BLUE, "share"))
picture("images/ic_guest.png", (60, 60), bind(medallion, SLATE, "cowled"))
picture("images/ic_weixin.png", (28, 28), bind(medallion, GREEN, "chat-bubble"))
picture("images/ic_qq.png", (34, 34), bind(medallion, BLUE, "chat-bubble"))


@sprite("global_ui", "moregame", (116, 56))
def more_games(c):
    button(c, TEAL)
    c.icon("gamepad", -14, 2, 44)
    c.text("+", 26, 3, 34)
