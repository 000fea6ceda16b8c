"""The wisp lantern, and the beacon and the spire that it becomes."""
from art.towers.masonry import *
from kit.scenery import flame, window
from kit.widgets import crystal, sparkle

WISP = "58b8ff"
DAWN = "5fe6ee"
DUSK = "b866ff"
THORN = "3d3350"
SPIRE_HEART = 44


def flare(shot):
    return 0.6 * wind_up(shot) + recoil(shot)


def wisp(c, y, size, t, shot):
    c.glow(0, y, size * (1.2 + 0.7 * flare(shot)), WISP, 0.75)
    with c.at(0, y + 0.8 * wave(t), size / 14 * (1 + 0.3 * flare(shot))):
        c.path(f"M0 -6 C-8 -6 -6 3 {2 * wave(t, 0.3)} 9 C5 3 8 -6 0 -6Z").fill(radial(0, -2, 9, WHITE, ICE, WISP))
        c.oval(-1.7, -1.5, 0.7, 1.2).oval(1.7, -1.5, 0.7, 1.2).fill(NIGHT)


def lantern(c, t, shot, grand):
    stone = "9aa3c0" if grand else STONE
    footing(c, stone, 27 + 4 * grand, None if grand else MOSS)
    sill, half = 26 + 6 * grand, 10 + grand
    drum(c, -7, 17 + 4 * grand, 6, stone, courses=6)
    drum(c, -1, 11 + 5 * grand, sill - 1, stone, 8 + 2 * grand, courses=6)
    if grand:
        door(c, 0, -7, 9, 13, BLUE, frame=GOLD)
        window(c, 0, 13, 8, ICE)
        for side in (-23, 23):
            drum(c, -10, 3.6, 13, stone, x=side)
            flame(c, side, 3, 10, t + side / 90, WISP)
    else:
        c.blob((-11, -2), (-10, 9), (-6, 5), (-3, 0), (-5, -5)).blob((4, 19), (8, 21), (9, 12), (6, 14)).fill(MOSS)
        c.line((0, 15), (-3, 11), (3, 8), (0, 3)).stroke(mix(WISP, WHITE, 0.4 + 0.4 * wave(t)), 1.4)
    drum(c, sill - 3, half, 3, GOLD if grand else stone, half + 4)
    c.rect(-half, sill, half, sill + 18, 2).fill("27407a", 0.85)
    wisp(c, sill + 8, 13 + 2 * grand, t, shot)
    for across in (-half, half, *((-half + 3.5, half - 3.5) if grand else ())):
        c.line((across, sill - 1), (across, sill + 18)).rod(GOLD if grand else IRON, 1.1, 0.6)
    cone(c, sill + 19, half + 6, 10 - grand, "4a5fc4" if grand else TEAL)
    if not grand:
        c.oval(0, sill + 30, 2).paint(GOLD, 0.8)


def beacon(c, t, shot, grand):
    footing(c, BONE, 31 + 2 * grand)
    top = 27 + 3 * grand
    c.glow(0, top + 15, 15 + 9 * flare(shot), DAWN, 0.7)
    for _ in c.mirrored():
        if grand:
            for level, reach in ((2, 27), (9, 32), (16, 35)):
                c.path(f"M10 {level} Q{reach} {level} {reach} {level + 20} Q22 {level + 11} 10 {level + 9}Z")
                c.paint(CREAM, 1, 1.5)
        c.path(f"M8 {top} Q24 {top + 8} 13 {top + 25} Q17 {top + 10} 5 {top + 5}Z").paint(GOLD, 1)
        c.polygon((12, -8), (25, -9), (22, 1), (11, 16)).paint(BONE, LINE)
    drum(c, -8, 18, top + 5, "f4f0e6", 10.5)
    hoop(c, 8, 14.6, GOLD if grand else TEAL, 4), hoop(c, top - 8, 11.8, GOLD, 1.6)
    drum(c, top - 3, 11, 4, GOLD, 15, mix(TEAL, WHITE, 0.3 + 0.7 * flare(shot)))
    door(c, 0, -15, 10, 13, TEAL, frame=GOLD)
    for x, y in around(3, 20, 6, 120 * t):
        sparkle(c, x, top + 14 + y, 2.4 + 2 * flare(shot))


def spire(c, t, shot, grand):
    footing(c, THORN, 31 + 2 * grand, SHADOW)
    c.glow(0, SPIRE_HEART, 16 + 8 * flare(shot), DUSK, 0.7)
    for _ in c.mirrored():
        with c.at(4, 20, rotate=7 * wind_up(shot) - 9 * recoil(shot)):
            if grand:
                c.path("M2 -14 Q38 -8 29 26 L27 13 L22 14 L24 6 Q18 -2 0 -2Z").paint(THORN, LINE, 2)
            c.path("M0 -4 Q16 0 18 12 L24 14 L19 18 Q18 30 8 37 Q15 22 10 13 Q6 7 -3 7Z").paint("52446c", LINE, 2)
        c.path("M6 6 Q17 -2 22 -1 L29 8 L28 -8 Q20 -15 4 -10Z").paint(THORN, LINE, 2)
    c.path("M-17 -12 Q-3 6 -10 27 Q0 32 10 27 Q3 6 17 -12 Q0 -20 -17 -12Z").paint("52446c", LINE, 4)
    for level in (-10, 2, 14):
        c.path(f"M-9 {level} Q2 {level + 1} 7 {level + 10}")
        c.stroke(mix(DUSK, WHITE, 0.25 + 0.25 * wave(t, level / 36)), 1.4)
    if grand:
        hoop(c, 26, 10, STEEL, 2, studs=DUSK)
        for side in (-21, 21):
            flame(c, side, -15, 11, t + side / 90, DUSK)


def floating_crystal(c, colour, y, height):
    crystal(c, colour, 0, y, height)


def with_crystal(c, t, shot, body, stone):
    body(c, t, shot), stone(c)


def charge_mark(c, t, x, y):
    with c.at(x, SPIRE_HEART + y + 1.5 * wave(t)):
        c.glow(0, 0, 8, DUSK)
        c.oval(0, 0, 2.8).fill(WHITE, line=1, ink=DUSK)


def crackle(c, t):
    with c.at(0, SPIRE_HEART, rotate=90 * t):
        for angle in range(0, 360, 90):
            c.line(*(polar(angle + 14 * step, 11 + 2.5 * wave(step / 2 + 2 * t, 0.2)) for step in range(5)))
        c.stroke(light(DUSK, 0.6), 1)


def discharge(c, t, reach):
    with c.at(0, SPIRE_HEART), c.layer(1 - t * t):
        c.glow(0, 0, 15, DUSK)
        c.star(0, 0, lerp(reach, 8, t), 0.25, 6, 60 * t).fill(WHITE, line=1, ink=DUSK)


two_levels("magicTower", ("magic_a", "magic_b"), lantern)
for grand in (0, 1):
    level = grand + 1
    for kind, stem, body, gem in (
            ("power_tower", f"magic_d{level}", beacon, bind(floating_crystal, DAWN, 42 + 3 * grand, 19 + 3 * grand)),
            ("black_arts_tower", f"magic_c{level}", spire, bind(floating_crystal, DUSK, SPIRE_HEART, 19 + 4 * grand))):
        tower(stem, bind(body, grand))
        sprite("towers", f"{stem}_part_1", CANVAS, gem)
        handbook_card(f"{kind}{level}", bind(with_crystal, bind(body, grand), gem))
    frames("towers", f"ac{level}_b", CANVAS, 6, bind(charge_mark, -14, 6), interval=0.12)
    frames("towers", f"ac{level}_f", CANVAS, 6, bind(charge_mark, -18, -9), interval=0.12)
    frames("towers", f"e_c{level}", CANVAS, 5, bind(discharge, 14 + 2 * grand), interval=0.05)
frames("towers", "magic_tower_c1_attack", CANVAS, 6, crackle)
