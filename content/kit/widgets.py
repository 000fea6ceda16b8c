"""The pieces that every screen is made of. Those that take no place fill their canvas."""
from kit.canvas import linear, radial
from kit.maths import around, polar
from kit.palette import *


def gloss(c, x, y, width, height, alpha=0.5):
    """The shine on the upper part of something polished."""
    shine = linear(0, y + height / 2, 0, y - height / 2, (WHITE, alpha), (WHITE, 0.06))
    c.box(x, y, width, height, height / 2).fill(shine)


def metal(colour, bottom, top):
    """A gradient for upright polished metal."""
    return linear(0, top, 0, bottom, *(light(colour, amount) for amount in (0.7, 0.2, -0.08, -0.34)))


def rivet(c, x, y, radius=2.6, colour=GOLD):
    c.oval(x, y, radius).fill(metal(colour, y - radius, y + radius), line=0.9)


def sparkle(c, x, y, radius, colour=WHITE, alpha=1.0):
    c.star(x, y, radius, 0.22, 4).fill(colour, alpha)


def rays(c, radius, colour=HOLY, count=12, alpha=0.9):
    """A sunburst about the origin."""
    for index in range(count):
        angle, reach = 360 * index / count, radius * (1 if index % 2 else 0.82)
        c.polygon((0, 0), polar(angle - 90 / count, reach), polar(angle + 90 / count, reach))
        c.fill(radial(0, 0, reach, (colour, alpha), (colour, 0.7 * alpha), (colour, 0)))
    c.glow(0, 0, 0.75 * radius, colour, alpha)


def button(c, colour=GOLD, radius=14):
    """A raised key, with room for a caption in the middle."""
    width, height = c.width - 5, c.height - 8
    c.box(0, -3, width + 2, height + 2, radius + 2).fill(INK, 0.3)
    c.box(0, 0, width, height + 1, radius).fill(light(colour, -0.48), line=2.4)
    face = linear(0, height / 2, 0, -height / 2, light(colour, 0.4), colour, light(colour, -0.18))
    c.box(0, 2.2, width - 3, height - 6.5, radius - 2).fill(face)
    c.box(0, 2.2, width - 6, height - 9.5, radius - 3).stroke(light(colour, 0.7), 1.2, 0.7)
    gloss(c, 0, 0.26 * height, width - 18, 0.28 * height, 0.45)


def medallion(c, colour, icon=None, x=0, y=0, radius=None, rim=GOLD, icon_colour=CREAM):
    """A round enamel badge in a metal rim."""
    radius = radius or min(c.width, c.height) / 2 - 3
    with c.at(x, y):
        c.oval(0, -2, radius + 0.5).fill(INK, 0.35)
        c.oval(0, 0, radius).fill(metal(rim, -radius, radius), line=min(2.2, radius / 9))
        c.oval(0, 0, 0.8 * radius).fill(
            radial(-0.2 * radius, 0.25 * radius, radius, light(colour, 0.3), colour, light(colour, -0.45)), line=1.2)
        c.arc(0, 0, 0.72 * radius, 0.72 * radius, 15, 165).close().fill(
            linear(0, 0.7 * radius, 0, 0.1 * radius, (WHITE, 0.3), (WHITE, 0)))
        if icon:
            c.icon(icon, 0, 0, 1.28 * radius, icon_colour)


def tile(c, colour, icon=None, x=0, y=0, side=None, rim=GOLD, icon_colour=CREAM):
    """A medallion's square twin."""
    side = side or min(c.width, c.height) - 5
    with c.at(x, y):
        c.box(0, -2, side + 1, side, side / 5).fill(INK, 0.35)
        c.box(0, 0, side, side, side / 5).fill(metal(rim, -side / 2, side / 2), line=2)
        c.box(0, 0, 0.84 * side, 0.84 * side, side / 7).fill(
            radial(-0.1 * side, 0.12 * side, 0.66 * side, light(colour, 0.3), colour, light(colour, -0.45)), line=1.2)
        if icon:
            c.icon(icon, 0, 0, 0.74 * side, icon_colour)


def plank(c, x=0, y=0, width=None, height=None, colour=WOOD, radius=7):
    """A grained board."""
    width, height = width or c.width - 4, height or c.height - 4
    with c.at(x, y):
        c.box(0, 0, width, height, radius).paint(colour, 1.8, 3)
        with c.box(0, 0, width - 4, height - 4, radius).inside():
            for _ in range(round(width * height / 420)):
                left, level = c.random.uniform(-0.7, 0.5) * width, c.random.uniform(-0.5, 0.5) * height
                c.curve(*((left + 22 * step, level + c.random.uniform(-1, 1)) for step in range(4)))
                c.stroke(light(colour, c.random.choice((-0.5, -0.35, 0.3))), 0.9, 0.35)


def inset(c, colour=DARK_WOOD, x=0, y=0, width=None, height=None, radius=9, alpha=1.0):
    """A sunken field, flat in the middle: behind a number, a list or a bar."""
    width, height = width or c.width - 2, height or c.height - 3
    with c.at(x, y), c.layer(alpha):
        c.box(0, -1.2, width, height, radius).fill(WHITE, 0.35)
        c.box(0, 0, width, height, radius).fill(light(colour, -0.36))
        c.box(0.3, -0.9, width - 2.6, height - 4.2, radius - 1).fill(colour)


def plaque(c, colour=DARK_WOOD, rim=GOLD, radius=None):
    """A dark plate in a thin metal rim, for light text."""
    width, height = c.width - 3, c.height - 3
    radius = radius or height / 2
    c.box(0, 0, width, height, radius).fill(metal(rim, -height, height), line=1.6)
    c.box(0, 0, width - 5.5, height - 5.5, radius - 2.5).fill(light(colour, -0.2), line=1)


def bar(c, colour):
    """The filling of a gauge."""
    c.box(0, 0, c.width, c.height, c.height / 2).fill(metal(colour, -c.height / 2, c.height))
    gloss(c, 0, 0.22 * c.height, c.width - 0.6 * c.height, 0.3 * c.height)


def panel(c, paper=PAPER, frame=WOOD, fittings=GOLD):
    """Parchment in a wooden frame. Everything beyond 60 units from a corner stretches cleanly."""
    right, top = c.width / 2 - 5, c.height / 2 - 5
    c.rect(-right - 2, -top - 5, right + 3, top, 20).fill(INK, 0.35)
    c.rect(-right, -top, right, top, 17).paint(frame, 2.4, 3.5)
    for gap, shade in ((3, 0.4), (7, -0.4), (10.5, -0.25)):
        c.rect(gap - right, gap - top, right - gap, top - gap, 15).stroke(light(frame, shade), 1, 0.5)
    with c.rect(15 - right, 15 - top, right - 15, top - 15, 8).inside():
        c.flood(paper)
        for width in range(4, 56, 4):
            c.rect(15 - right, 15 - top, right - 15, top - 15, 8).stroke(mix(paper, BRONZE, 0.8), width, 0.05)
        c.rect(16 - right, 12 - top, right - 13, top - 17, 8).stroke(INK, 4, 0.18)
    c.rect(15 - right, 15 - top, right - 15, top - 15, 8).stroke(INK, 1.8)
    for sx, sy in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        with c.at(sx * right, sy * top, (-sx, -sy)):
            c.path("M-2 14 Q-2 -2 14 -2 L40 -2 Q50 6 40 16 L26 16 Q16 16 16 26 L16 40 Q6 50 -2 40Z")
        c.paint(fittings, 1.8, 2.5)
        for dx, dy, radius in ((9, 9, 3.6), (35, 7, 2.2), (7, 35, 2.2)):
            rivet(c, sx * (right - dx), sy * (top - dy), radius, BRONZE)


def banner(c, colour=RED):
    """A title's ribbon, with folded tails."""
    half, rise = c.width / 2 - 3, 0.31 * c.height
    band = half - 36
    for _ in c.mirrored():
        c.polygon((band - 18, rise - 15), (half, rise - 17), (half - 16, -14), (half - 1, -rise - 11),
                  (band - 18, -rise - 10)).paint(light(colour, -0.28), 2, 3)
        c.polygon((band, -rise), (band - 18, -rise - 10), (band - 18, -rise + 2)).fill(light(colour, -0.7), line=1.6)
    cloth = f"M{-band} {rise - 2} Q0 {rise + 8} {band} {rise - 2} L{band} {-rise} Q0 {8 - rise} {-band} {-rise}Z"
    with c.at(0, -4):
        c.path(cloth).fill(INK, 0.25)
    with c.path(cloth).inside():
        c.flood(linear(0, rise, 0, -rise, light(colour, 0.16), colour, light(colour, -0.26)))
        c.flood(linear(-band, 0, band, 0, (INK, 0.3), *[(INK, 0)] * 6, (INK, 0.3)))
        for level in (rise - 7, 5 - rise):
            c.path(f"M{-band} {level} Q0 {level + 9} {band} {level}").stroke(GOLD, 2)
    c.path(cloth).stroke(INK, 2.2)


def crystal(c, colour, x=0, y=0, height=30, rotate=0):
    """A cut crystal: the game's money."""
    top, bottom = (0, 15), (0, -15)
    upper, lower = ([(across, level + (1.5 if abs(across) > 5 else 0)) for across in (-10, -4.5, 4.5, 10)]
                    for level in (5.5, -7))
    with c.at(x, y, height / 30, rotate):
        c.polygon(top, upper[3], lower[3], bottom, lower[0], upper[0]).stroke(INK, min(3, 110 / height))
        for column, shade in enumerate((0.32, 0.08, -0.3)):
            a, b, d, e = upper[column], upper[column + 1], lower[column + 1], lower[column]
            for facet, turn in (((top, a, b), 0.36), ((a, b, d, e), 0), ((e, d, bottom), -0.26)):
                c.polygon(*facet).fill(light(colour, shade + turn), line=0.4, ink=light(colour, 0.6))
        sparkle(c, -4.5, 5.5, 5)


def gold_star(c, x=0, y=0, radius=None, colour=GOLD):
    """A bevelled star."""
    radius = radius or c.width / 2 - 2
    with c.at(x, y - 0.06 * radius):
        c.star(0, 0, radius, 0.54).fill(colour, line=min(4, 1.4 + radius / 9))
        for index in range(10):
            corners = (polar(90 + 36 * i, radius * (0.54 if i % 2 else 1)) for i in (index, index + 1))
            facing = polar(36 * index + (30 if index % 2 else 186) - 125, 1)[0]
            c.polygon((0, 0), *corners).fill(light(colour, 0.1 + 0.36 * facing))


def padlock(c, x=0, y=0, size=None):
    with c.at(x, y, (size or c.height) / 40):
        c.path("M-8 0 L-8 7 C-8 18 8 18 8 7 L8 0").rod(STEEL, 4, 1.7)
        c.box(0, -7, 27, 21, 5).paint(GOLD, 2.2)
        c.oval(0, -5, 3.2).polygon((0, -4), (-2.6, -13), (2.6, -13)).fill(INK)


def tick(c, x=0, y=0, size=None, colour=GREEN):
    with c.at(x, y, (size or c.width) / 40):
        c.polygon((-16, 1), (-10, 7), (-4, 0), (11, 16), (17, 11), (-4, -14)).paint(colour, 2.2, 2.5)


def cross(c, x=0, y=0, size=None, colour=CREAM):
    reach = 0.3 * (size or c.width)
    with c.at(x, y):
        c.line((-reach, -reach), (reach, reach)).line((-reach, reach), (reach, -reach)).rod(colour, 0.62 * reach)


def heart(c, x=0, y=0, size=None, colour=RED):
    with c.at(x, y, (size or c.width) / 40):
        c.path("M0 -16 C-26 2 -16 22 0 9 C16 22 26 2 0 -16Z").paint(colour, 2.2, 3.5)
        with c.at(-9, 7, rotate=40):
            c.oval(0, 0, 4.5, 2.4).fill(WHITE, 0.75)


def logs(c, x=0, y=0, size=None):
    """A stack of wood: the money of a battle."""
    with c.at(x, y, (size or c.width) / 40):
        for dx, dy in ((-11, -9), (2, -11), (-5, 1)):
            c.limb(dx, dy, 6.6, dx + 11, dy + 8, 5.8).paint(WOOD, 1.8, 2.5)
            c.oval(dx, dy, 6.2).fill(SAND, line=1.3)
            c.oval(dx, dy, 3).stroke(BRONZE, 1.1)


def egg(c, x=0, y=0, size=None, spots=TEAL):
    shell = "M0 18 C9 18 14 3 14 -4 C14 -22 -14 -22 -14 -4 C-14 3 -9 18 0 18Z"
    with c.at(x, y, (size or c.height) / 40):
        c.path(shell).paint(CREAM, 1.5, 3)
        with c.path(shell).inside():
            for spot in ((-6, -3, 4.4), (7, 6, 3.6), (8, -10, 4.6), (-4, 11, 2.2), (-6, -14, 2.6)):
                c.oval(*spot).fill(spots, 0.85)


def chest(c, x=0, y=0, size=None, colour=WOOD):
    with c.at(x, y, (size or c.width) / 64):
        c.rect(-26, -22, 26, 2, 3).paint(colour, 2)
        c.path("M-27 1 L-27 8 Q-26 22 -12 22 L12 22 Q26 22 27 8 L27 1Z").paint(light(colour, 0.1), 2)
        for side in (-17, 17):
            c.box(side, 0, 7, 44, 2).paint(GOLD, 1.3)
        c.box(0, 0, 55, 5, 2).paint(GOLD, 1.3)
        c.box(0, -2, 12, 14, 4).paint(GOLD, 1.5)
        c.limb(0, 0, 2, 0, -5, 1.2).fill(INK)


def present(c, x=0, y=0, size=None, colour=RED, ribbon=GOLD):
    with c.at(x, y, (size or c.width) / 64):
        for _ in c.mirrored():
            c.path("M0 14 C6 34 28 28 16 15Z").paint(ribbon, 1.8)
        c.rect(-21, -26, 21, 6, 3).paint(colour, 2)
        c.rect(-25, 3, 25, 15, 3).paint(light(colour, 0.12), 2)
        c.rect(-5, -26, 5, 16, 1).paint(ribbon, 1.4)


def laurel(c, radius, colour=GOLD, leaves=6):
    """Two sprigs that rise round the origin."""
    for _ in c.mirrored():
        for index, (x, y) in reversed(list(enumerate(around(16, radius, start=-76)[:leaves]))):
            for lean in (-8, 42):
                with c.at(x, y, radius / 30, 22.5 * index - lean + 22):
                    c.path("M0 0 Q7 6 14 0 Q7 -6 0 0Z").paint(colour, 1.1)
