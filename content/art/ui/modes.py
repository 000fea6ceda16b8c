"""The mode select screen: a valley in which each mode is a building."""
from math import dist

from kit import *
from kit.scenery import *
from kit.widgets import padlock, plank, plaque, rays, sparkle

PLACES = {"Quick_battle": (458, 176), "Daily_tasks": (202, 148), "Endless_tria": (729, 170), "Arena": (276, 360),
          "Boss_rush": (688, 343), "Expedition": (480, 451)}
ROADS = (((458, -10), (470, 70), (458, 160)), ((458, 140), (330, 118), (202, 138)),
         ((458, 140), (600, 124), (729, 156)), ((330, 118), (318, 220), (350, 290), (280, 346)),
         ((600, 124), (590, 230), (620, 290), (688, 326)), ((350, 290), (420, 350), (470, 390), (480, 444)))
RIVER = ((118, 476), (128, 430), (150, 340), (116, 250), (60, 180), (-20, 150))
POND = (868, 232)
WALL = "d6c9b0"


def is_clear(x, y, lanes):
    return (all(dist((x, 1.25 * y), (px, 1.25 * py)) > 112 for px, py in PLACES.values()) and
            all(dist((x, y + 10), point) > 34 for point in lanes) and dist((x, y + 17), POND) > 74)


@picture("images/ui_main_scene.jpg", (960, 576), origin=CORNER)
def valley(c):
    c.flood(linear(0, 576, 0, 480, "4f97d6", "a9d6e6", "ffe9c0"))
    for place in ((180, 540, 26), (650, 548, 22), (860, 530, 30)):
        cloud(c, *place)
    for x in range(-20, 1000, 70):
        mountain(c, x, 484, c.random.uniform(44, 72), "a3acd2", line=0)
    c.rect(0, 0, 960, 490).fill(linear(0, 490, 0, 0, mix(GRASS, HOLY, 0.3), GRASS, light(GRASS, -0.12)))
    mottle(c, GRASS, 0, 0, 960, 460, 220, 56)
    c.glow(700, 360, 190, "4b3f6a", 0.85, 0.55)
    c.glow(480, 452, 130, SAND, 0.9, 0.4)
    for width, colour in ((40, SAND), (32, light(WATER, -0.35)), (29, WATER), (14, light(WATER, 0.2))):
        c.curve(*RIVER).stroke(colour, width)
    for x, y in along(RIVER, 34):
        ripple(c, x + c.random.uniform(-5, 5), y)
    for width, colour in ((27, light(GRASS, -0.22)), (22, light(ROAD, -0.35)), (19.5, ROAD), (8, light(ROAD, 0.2))):
        for road in ROADS:
            c.curve(*road)
        for x, y in PLACES.values():
            c.oval(x, y - 8, 60, 16).oval(x, y - 8, 42, 8)
        c.stroke(colour, width)
    for x, y in PLACES.values():
        c.oval(x, y - 8, 60, 16).fill(ROAD)
    lanes = [point for line in (*ROADS, RIVER) for point in along(line, 14)]
    for x, y in scatter(c, 0, 0, 960, 470, 24, lambda x, y: all(dist((x, y), point) > 22 for point in lanes)):
        if c.random.random() < 0.15:
            flower(c, x, y, 5, c.random.choice((WHITE, HOLY, PINK)))
        elif c.random.random() < 0.5:
            tuft(c, x, y)
    for x, size in ((40, 84), (235, 76), (320, 62), (905, 92), (640, 66), (790, 104), (715, 74), (120, 66)):
        mountain(c, x, 474 - size / 7, size, "8d8798" if x < 600 else "75688a")
    pond(c, *POND, 62, 25)
    for x, y in scatter(c, -10, -10, 970, 448, 29, lambda x, y: is_clear(x, y, lanes)):
        wooded = abs(x - 480) > 330 or y > 400 or y < 14
        if dist((x, y), (700, 370)) < 165 and y > 260:
            c.random.choice((dead_tree, dead_tree, rock))(c, x, y, c.random.uniform(14, 36))
        elif wooded and c.random.random() < 0.85:
            (pine if y > 300 else tree)(c, x, y, c.random.uniform(38, 54))
        elif c.random.random() < 0.3:
            bush(c, x, y, c.random.uniform(11, 17)) if y < 110 else tree(c, x, y, c.random.uniform(30, 42))
    c.flood(radial(480, 310, 620, (NIGHT, 0), (NIGHT, 0.1), (NIGHT, 0.5), inner=280))
    c.rect(0, 0, 960, 110).fill(linear(0, 0, 0, 110, (INK, 0.7), (INK, 0.3), (INK, 0)))


def entry(name, left, right, top):
    """The screen halves the box "bd" and reads its first corner as the top. The area reaches down over the name."""
    rig = skeleton("ui", name, size=(right - left - 30, top))
    rig.box("bd", 2 * left, 2 * top, 2 * (right - left), -2 * (top + 58))
    return rig


def add_flags(rig, colour, *places, parent="root"):
    waves = {str(step): bind(pennant, step / 6, colour, 20) for step in range(6)}
    return [rig.part(f"flag{len(rig.bones)}", waves, *place, parent) for place in places]


def fly(animation, flags):
    for index, flag in enumerate(flags):
        animation.show(flag, {step / 8: str((step + 2 * index) % 6) for step in range(round(8 * animation.duration))})
    return animation


def add_fire(rig, x, y, size, colour=FIRE):
    rig.part(f"light{len(rig.bones)}", soft_dot, x, y + size / 2, scale=size / 9, tint=colour, alpha=0.6, additive=True)
    return rig.part(f"fire{len(rig.bones)}", {str(i): bind(flame, 0, 0, size, i / 6, colour) for i in range(6)}, x, y)


def add_plume(rig, draw, x, y, count=4, **look):
    return [rig.part(f"plume{len(rig.bones)}", draw, x, y, **look) for _ in range(count)]


def rise(animation, parts, dx, dy, grow=2):
    for index, part in enumerate(parts):
        animation.drift(part, dx, dy, grow, phase=index / len(parts), alpha=0.85)


def castle(c, roof, cloth):
    c.shadow(4, -14, 92)
    turret(c, -30, 20, 20, 46, roof, WALL)
    turret(c, 32, 20, 20, 38, roof, WALL)
    turret(c, 0, 14, 36, 62, roof, WALL)
    c.rect(-58, -18, 58, 26).paint(WALL, 1.4, 3)
    bricks(c, -58, -18, 58, 22, WALL, 6)
    battlements(c, 0, 22, 116, WALL)
    for x in (-60, 60):
        turret(c, x, -20, 28, 60, roof, WALL)
    window(c, 0, -19, 38, STONE)
    window(c, 0, -19, 30, WOOD)
    c.line((0, -19), (0, 10)).line((-9, -8), (9, -8)).line((-9, 1), (9, 1)).stroke(DARK_WOOD, 1.2)
    for x in (-29, 29):
        c.polygon((x - 7, 20), (x + 7, 20), (x + 7, -2), (x, -9), (x - 7, -2)).paint(cloth, 1.1, 2)
        c.star(x, 8, 4.5).fill(GOLD)
    for x, y in ((0, 122), (-60, 76), (60, 76)):
        c.line((x, y), (x, y + 17)).rod(WOOD, 1.3, 0.8)


def build_campaign():
    rig = entry("Quick_battle", -88, 88, 135)
    rig.part("glory", bind(rays, 150), 0, 50, alpha=0, density=1)
    rig.part("castle", {"1": bind(castle, BLUE, RED), "2": bind(castle, GOLD, VIOLET)})
    flags = add_flags(rig, RED, (0, 134), (-60, 88), (60, 88), parent="castle")
    fly(rig.animation("1", 3), flags)
    fly(rig.animation("2", 3), flags).show("castle", {0: "2"}).fade("glory", {0: 0.5}).rotate(
        "glory", {0: 0, 3: -60}, LINEAR)
    upgrade = fly(rig.animation("upgrade", 1.5), flags).show("castle", {0.6: "2"})
    upgrade.scale("castle", {0: 1, 0.55: (1.1, 0.84), 0.75: (0.94, 1.16), 1.1: 1})
    upgrade.fade("glory", {0.3: 0, 0.6: 1, 1.5: 0.5}).scale("glory", {0.3: 0.3, 0.7: 1.4, 1.5: 1})


def inn(c):
    cottage(c, -4, -8, 98, RED)
    with c.at(46, -20):
        for x in (-16, 16):
            c.line((x, 0), (x, 40)).rod(DARK_WOOD, 3)
        plank(c, 0, 28, 42, 30, WOOD, 3)
        for x, y, tilt in ((-11, 29, 8), (1, 26, -5), (12, 30, 4)):
            with c.at(x, y, rotate=tilt):
                c.box(0, 0, 11, 15, 1).fill(CREAM, line=0.8)
                c.oval(0, 5, 1.4).fill(RED)
        c.polygon((-26, 42), (0, 53), (26, 42)).paint(SAND, 1.3)
    c.box(-58, -8, 18, 22, 6).paint(BRONZE, 1.4)
    c.line((-66, -3), (-50, -3)).line((-66, -13), (-50, -13)).stroke(IRON, 1.8)


def inn_sign(c):
    c.line((0, 0), (0, -6)).stroke(INK, 1.4)
    c.icon("scroll-unfurled", 0, -17, 27, PAPER)


def build_daily_tasks():
    rig = entry("Daily_tasks", -68, 70, 118)
    smoke = add_plume(rig, puff, 28, 96)
    rig.part("inn", inn)
    rig.part("sign", inn_sign, -62, 38)
    rise(rig.animation("animation", 3).sway("sign", 9), smoke, 14, 38)


def gate(c):
    stone = "8f8ca6"
    c.shadow(2, -6, 66)
    for y, width in ((-6, 108), (1, 90)):
        c.box(0, y, width, 10, 4).paint(stone, 1.5)
    for angle in range(-30, 211, 30):
        x, y = polar(angle, 39, 41)
        with c.at(x, y + 38, rotate=angle):
            c.polygon((-9, -8), (9, -12), (9, 12), (-9, 8)).paint(light(stone, c.random.uniform(-0.1, 0.2)), 1.5, 3)
            c.line((-3, -3), (3, 0), (-3, 3)).stroke(ICE, 1.4)
    c.icon("infinity", 0, 82, 34, GOLD)
    for x in (-56, 56):
        c.polygon((x - 4, -8), (x - 4, 10), (x - 9, 18), (x + 9, 18), (x + 4, 10), (x + 4, -8)).paint(stone, 1.4)


def vortex(c):
    c.oval(0, 0, 36).fill(radial(0, 0, 36, WHITE, ICE, BLUE, "3a2a8f"))
    for start in range(0, 360, 72):
        c.curve(*(polar(start + 42 * step, 4 + 7.6 * step) for step in range(5))).stroke(WHITE, 2.6, 0.55)


def build_endless():
    rig = entry("Endless_tria", -64, 68, 98)
    rig.part("vortex", vortex, 0, 38)
    rig.part("gate", gate)
    rig.part("shine", soft_dot, 0, 38, scale=4, tint=BLUE, additive=True)
    fires = [add_fire(rig, x, 17, 19, BLUE) for x in (-56, 56)]
    fly(rig.animation("animation", 3), fires).spin("vortex", -1).shimmer("shine", 0.15, 0.6, 2)


def arena(c):
    stone = "e6c994"
    c.shadow(4, -6, 88)
    c.path("M-76 58 L-76 4 C-70 -30 70 -30 76 4 L76 58Z").fill(
        linear(-76, 0, 76, 0, stone, light(stone, 0.35), stone, light(stone, -0.42)), line=1.8)
    c.oval(0, 58, 76, 28).fill(light(stone, 0.4), line=1.8)
    with c.oval(0, 58, 66, 22).inside():
        c.flood(light(stone, -0.35))
        for rx, y in ((60, 55), (51, 49)):
            for x, dy in around(round(rx / 2), rx, 19):
                c.oval(x, y + dy, 2.3).fill(c.random.choice((RED, BLUE, CREAM, GREEN, GOLD)))
        c.oval(0, 44, 44, 16).fill(SAND, line=1)
    c.oval(0, 58, 66, 22).stroke(INK, 1.2)
    c.arc(0, 30, 76, 26, 180, 360).stroke(light(stone, -0.45), 2)
    for angle in range(202, 345, 17):
        x, y = polar(angle, 76, 26)
        window(c, x, y + 35, 16, "6b4028")
        window(c, x, y + 7, 18, "6b4028")
    window(c, 0, -21, 27, RED)
    for x in (-68, 68):
        c.line((x, 68), (x, 100)).rod(WOOD, 1.6, 0.9)


def sword(c):
    c.polygon((-4, 10), (-4, 48), (0, 57), (4, 48), (4, 10)).paint(STEEL, 1.4, 2.5)
    c.limb(0, -3, 3, 0, 8, 2).paint(WOOD, 1.2)
    c.box(0, 10, 20, 5, 2.5).paint(GOLD, 1.2)


def build_arena():
    rig = entry("Arena", -72, 72, 116)
    rig.part("arena", arena)
    flags = add_flags(rig, BLUE, (-68, 95)) + add_flags(rig, RED, (68, 95))
    rig.part("left", sword, -20, 70, rotation=-36)
    rig.part("right", sword, 20, 70, rotation=36)
    rig.part("clash", bind(sparkle, 0, 0, 20, HOLY), 0, 98, alpha=0)
    duel = fly(rig.animation("animation", 3), flags).fade("clash", {0.78: 0, 0.8: 1, 1.2: 0})
    for blade, back in (("left", 42), ("right", -42)):
        duel.rotate(blade, {0: 0, 0.65: back, 0.8: -0.1 * back, 1.1: 0})


def lair(c):
    crag = "5a5070"
    c.shadow(4, -10, 98, 0.45)
    for x, y, size in ((-56, 0, 62), (58, -2, 70), (0, 4, 120)):
        mountain(c, x, y, size, crag, None)
    c.path("M-50 -14 C-58 64 58 64 50 -14Z").paint(light(crag, 0.1), 1.8)
    mouth = "M-38 -15 C-44 46 44 46 38 -15 Q0 -24 -38 -15Z"
    c.path(mouth).fill(radial(0, -16, 48, POISON, "1f5a34", "10101c"), line=1.6)
    for x, y, length in ((-29, 18, 17), (-15, 28, 12), (0, 31, 10), (15, 28, 12), (29, 18, 17), (-24, -19, -13),
                         (24, -19, -13)):
        c.polygon((x - 5.5, y), (x, y - length), (x + 5.5, y)).paint(BONE, 1.2, 1.5)
    for _ in c.mirrored():
        c.path("M30 58 C56 56 66 76 58 100 C52 82 42 76 24 76Z").paint(BONE, 1.5)
        c.path("M8 50 L32 64 Q34 44 8 50Z").fill(INK, line=3)
    c.icon("animal-skull", -64, -10, 26, BONE, rotate=14)


def glare(c):
    for _ in c.mirrored():
        c.glow(23, 54, 22, FIRE, 0.7)
        c.path("M10 50.5 L31 62 Q32 46 10 50.5Z").fill(HOLY)
        c.oval(23, 54, 1.5, 4).fill(INK)


def build_world_boss():
    rig = entry("Boss_rush", -80, 80, 122)
    rig.part("lair", lair)
    rig.part("eyes", glare)
    fumes = add_plume(rig, bind(puff, POISON, 6), 0, -10, 5)
    rise(rig.animation("animation", 4).fade("eyes", {0: 1, 2.6: 1, 2.9: 0.1, 3.2: 0.1, 3.4: 1}), fumes, 8, 40)


def camp(c):
    c.shadow(-40, -12, 42)
    c.polygon((-62, -14), (-42, 30), (-12, 32), (6, -8)).paint("d9c79a", 1.6)
    c.polygon((-76, -16), (-46, 31), (-22, -18)).paint(CREAM, 1.6)
    c.polygon((-57, -17), (-47, 12), (-39, -18)).fill(DARK_WOOD, line=1)
    c.line((-46, 31), (-46, 48)).rod(WOOD, 1.5, 0.9)
    for x, y, side in ((62, -8, 20), (46, -15, 15)):
        c.box(x, y, side, side, 2).paint(BRONZE, 1.3)
        c.line((x - side / 2.6, y - side / 2.6), (x + side / 2.6, y + side / 2.6)).stroke(DARK_WOOD, 1.2)
    c.line((4, -22), (22, -17)).line((4, -17), (22, -22)).rod(WOOD, 3, 1)
    c.line((62, 2), (62, 40)).stroke(INK, 1.1)


def airship(c):
    for x in (-16, 0, 16):
        c.line((x * 1.5, -6), (x, -28)).stroke(INK, 1)
    c.polygon((32, 0), (58, 20), (54, 0), (58, -18)).paint(GOLD, 1.4)
    c.oval(0, 6, 48, 25).paint(CREAM, 1.8)
    with c.oval(0, 6, 48, 25).inside():
        for ry in (23, 8):
            c.oval(0, 6, 50, ry).stroke(RED, 6.5, 0.95)
        c.flood(linear(-6, 32, 4, -20, (WHITE, 0.3), (WHITE, 0), (INK, 0.3)))
    c.path("M-28 -24 Q0 -30 24 -26 Q22 -42 0 -42 Q-20 -42 -28 -24Z").paint(WOOD, 1.6)
    for x in (-10, 0, 10):
        c.oval(x, -34, 2.2).fill(HOLY, line=0.8)


def build_expedition():
    rig = entry("Expedition", -72, 110, 104)
    rig.part("camp", camp)
    flags = add_flags(rig, GREEN, (-46, 43))
    fire = add_fire(rig, 13, -19, 19)
    rig.part("airship", airship, 62, 74)
    fly(rig.animation("animation", 3), [*flags, fire]).bob("airship", 0, 3).sway("airship", 2, phase=0.25)


for build in (build_campaign, build_daily_tasks, build_endless, build_arena, build_world_boss, build_expedition):
    build()

sprite("menu_ui", "mode_name_bg", (150, 36), plaque)
sprite("menu_ui", "mode_lock", (44, 50), padlock)
sprite("menu_ui", "mode_unopen", (48, 48), lambda c: c.icon("hourglass", 0, 0, 46, SAND))
