"""What towers are built of, and the call that registers one.

A tower is `draw(c, t, shot)` with its build site on the origin: `t` goes round while it idles, and `shot` runs from 0
to 1 through an attack, whose blow falls at `BLOW`.
"""
from kit import *
from kit.scenery import bricks, pennant, puff

CANVAS = (96, 120)
BLOW = 3 / 8
LINE = 1.2
THATCH = "dcb253"
COPPER = "d9803f"
BRICK = "b5553c"
MOSS = "6f9e3f"
CAVE = "241712"


def tower(stem, draw, card=None, attack=0.48, still=False):
    """`card` names its picture in the handbook, and `attack` is that animation's length, if it has one."""
    frames("towers", f"{stem}_idle", CANVAS, 1 if still else 6, lambda c, t: draw(c, t, 0), interval=0.14)
    if attack:
        frames("towers", f"{stem}_attack", CANVAS, 8, lambda c, t: draw(c, 0, t), interval=attack / 8, key_frame=3)
    if card:
        handbook_card(card, draw)


def two_levels(kind, stems, draw, attack=0.48):
    """`draw` takes one more argument: 0 at the first level and 1 at the second."""
    for grand, stem in enumerate(stems):
        tower(stem, bind(draw, grand), f"{kind}{grand + 1}", attack)


def handbook_card(name, draw):
    @sprite("handbook", name, (200, 200))
    def card(c):
        with c.at(0, -34, 2.15):
            draw(c, 0, 0)


def wind_up(shot):
    """Rises to 1 just before the blow, and is 0 from then on."""
    return shot / BLOW * 1.4 if shot < BLOW else 0


def recoil(shot):
    """1 at the blow, dying away after it."""
    return (1 - ramp(shot, BLOW, 1)) ** 2 if shot >= BLOW else 0


def opening(shot):
    """How far a door stands open."""
    return min(ramp(shot, 0, 0.3), 1 - ramp(shot, 0.65, 1))


def round_shade(colour, radius, x=0):
    return linear(x - radius, 0, x + radius, 0, light(colour, 0.1), light(colour, 0.36), colour, light(colour, -0.12),
                  light(colour, -0.42))


def drum(c, y, radius, height, colour, top_radius=None, lid=None, x=0, courses=0):
    """An upright cylinder or cone by the centre of its foot. `courses` is the height of its stones."""
    top_radius = top_radius or radius

    def wall():
        c.arc(x, y, radius, 0.42 * radius, 180, 360)
        c.context.line_to(x + top_radius, y + height)
        c.context.line_to(x - top_radius, y + height)
        return c.close()

    with wall().inside():
        c.flood(round_shade(colour, max(radius, top_radius), x))
        for row in range(round(height / courses) if courses else 0):
            reach, level = lerp(radius, top_radius, row * courses / height), y + row * courses
            c.arc(x, level + courses, reach, 0.42 * reach, 180, 360)
            for angle in range(200 + row % 2 * 16, 350, 32):
                dx, dy = polar(angle, reach, 0.42 * reach)
                c.line((x + dx, level + dy), (x + dx, level + dy + courses))
        c.stroke(light(colour, -0.55), 0.6, 0.6)
    wall().stroke(INK, LINE)
    c.oval(x, y + height, top_radius, 0.42 * top_radius).fill(lid or light(colour, 0.3), line=LINE)


def hoop(c, y, radius, colour=IRON, width=2, x=0, studs=None):
    c.arc(x, y, radius, 0.42 * radius, 182, 358).rod(colour, width, 0.7)
    for angle in range(210, 340, 30) if studs else ():
        dx, dy = polar(angle, radius, 0.42 * radius)
        c.oval(x + dx, y + dy, 0.8).fill(studs)


def footing(c, colour=STONE, radius=31, lid=None):
    c.shadow(1, -10, radius + 5)
    drum(c, -11, radius, 5, colour, radius - 1, lid, courses=5)


def cone(c, y, radius, height, colour, x=0):
    """A round roof by the centre of its eaves."""
    outline = (f"M{-radius} 0 Q0 {-0.6 * radius} {radius} 0 Q{0.45 * radius} {0.45 * height} 0 {height} "
               f"Q{-0.45 * radius} {0.45 * height} {-radius} 0Z")
    with c.at(x, y):
        with c.path(outline).inside():
            c.flood(round_shade(colour, radius))
            for step in range(-3, 4):
                c.line((0, height), (step * radius / 3.2, -0.4 * radius))
            c.stroke(light(colour, -0.45), 0.6, 0.6)
        c.path(outline).stroke(INK, LINE)


def wall(c, left, bottom, right, top, colour, planks=False):
    with c.rect(left, bottom, right, top, 1.5).inside():
        c.flood(linear(left, top, right, bottom, light(colour, 0.25), colour, light(colour, -0.25)))
        if planks:
            for x in range(round(left) + 5, round(right), 5):
                c.line((x, bottom), (x, top))
            c.stroke(light(colour, -0.5), 0.6, 0.7)
        else:
            bricks(c, left, bottom, right, top, colour, 4.5)
        c.rect(left, top - 5, right, top).fill(INK, 0.22)
    c.rect(left, bottom, right, top, 1.5).stroke(INK, LINE)


def roof(c, y, half, height, colour, x=0, ridge=0.62):
    """A hipped roof by the middle of its eaves."""
    outline = ((-half, 0), (half, 0), (ridge * half, height), (-ridge * half, height))
    with c.at(x, y):
        c.polygon(*outline).paint(colour, LINE, 2.2)
        with c.polygon(*outline).inside():
            for row, level in enumerate(range(5, round(height) + 3, 4)):
                for across in range(-round(half) + row % 2 * 3, round(half), 6):
                    c.arc(across, level, 3, 2.2, 180, 360)
            c.stroke(light(colour, -0.45), 0.6, 0.7)
        c.line(*outline[2:]).rod(light(colour, 0.2), 1.8, 0.9)


def gable(c, y, half, height, colour, face, x=0):
    """A roof seen from its end."""
    with c.at(x, y):
        c.polygon((-half, 0), (0, height), (half, 0), (half, 8), (0, height + 9), (-half, 8)).paint(colour, LINE, 2)
        c.polygon((0, height), (half, 0), (half, 8), (0, height + 9)).fill(INK, 0.2)
        c.polygon((3 - half, 0), (0, height - 2), (half - 3, 0)).fill(face)
        c.line((-half, 0), (0, height), (half, 0)).rod(light(colour, -0.2), 2, 0.9)


def door(c, x, y, width, height, colour, ajar=0, frame=STONE, within=CAVE):
    """A double door by the middle of its sill."""
    half = width / 2
    arch = f"M{-half} 0 L{-half} {height - half} C{-half} {height + half / 3} {half} {height + half / 3} " \
           f"{half} {height - half} L{half} 0Z"
    with c.at(x, y):
        c.path(arch).rod(frame, 3, 0.7)
        with c.path(arch).inside():
            c.flood(linear(0, height, 0, 0, CAVE, within))
            for _ in c.mirrored():
                with c.at(0.9 * half * ajar):
                    c.rect(0, -1, half + 1, height + 2).fill(colour, line=0.7)
                    c.line((1, 0.25 * height), (half, 0.25 * height)).line((1, 0.65 * height), (half, 0.65 * height))
                    c.stroke(light(colour, -0.55), 1)
        c.path(arch).stroke(INK, 0.8)


def post(c, x0, y0, x1, y1, colour=WOOD, width=2.6):
    c.line((x0, y0), (x1, y1)).rod(colour, width, 1)


def flag(c, x, y, height, colour, t, length=13):
    post(c, x, y, x, y + height, DARK_WOOD, 0.9)
    with c.at(x, y + height - 3):
        pennant(c, t, colour, length)


def smoke(c, x, y, t, colour="f1ede6", rise=11):
    for phase in (0, 0.5):
        age = (t + phase) % 1
        with c.at(x + 4 * age, y + rise * age), c.layer(0.85 * (1 - age ** 2)):
            puff(c, colour, 2 + 3 * age)


def cog(c, x, y, radius, colour=GOLD, turn=0):
    with c.at(x, y, rotate=turn):
        c.polygon(*(polar(45 * tooth + angle, radius * reach) for tooth in range(8)
                    for angle, reach in ((-14, 0.74), (-9, 1), (9, 1), (14, 0.74)))).fill(colour, line=0.8)
        c.oval(0, 0, 0.3 * radius).fill(INK)


def crown(c, x, y, half):
    with c.at(x, y, half / 6):
        c.polygon((-5, 0), (-6.5, 7), (-3, 4), (0, 8.5), (3, 4), (6.5, 7), (5, 0)).paint(GOLD, 0.8)
        c.oval(0, 2.4, 1.1).fill(RED)


def shot_pile(c, x, y):
    for dx, dy in ((-3, 0), (3, 0), (0, 4.4)):
        c.oval(x + dx, y + dy, 3).paint(IRON, 0.8)


def log_end(c, x, y, radius=3.4):
    c.oval(x, y, radius).fill("e9c488", line=0.9)
    c.oval(x, y, 0.45 * radius).stroke(WOOD, 0.6)
