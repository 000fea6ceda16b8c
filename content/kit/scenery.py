"""Things that stand in a landscape. Each is drawn with its foot at (x, y), and `size` is about its height."""
from kit.canvas import linear, radial
from kit.maths import around, lerp, polar, wave
from kit.palette import *


def _line(size, design):
    """An outline for something drawn `design` units tall and scaled to `size`: it grows more slowly than the thing."""
    return 1.35 * (design / size) ** 0.55


def mottle(c, colour, left, bottom, right, top, count, radius=50):
    """Breaks up flat ground with soft patches of light and shade."""
    with c.blurred(radius / 7):
        for _ in range(count):
            reach = c.random.uniform(0.35, 1) * radius
            c.oval(c.random.uniform(left, right), c.random.uniform(bottom, top), reach, 0.45 * reach)
            c.fill(light(colour, c.random.uniform(-0.3, 0.3)), 0.35)


def scatter(c, left, bottom, right, top, spacing, keep=lambda x, y: True):
    """Uneven points about `spacing` apart, the farthest first, which is the order to draw in."""
    points = [(left + (column + row % 2 / 2 + c.random.uniform(-0.35, 0.35)) * spacing,
               bottom + (row + c.random.uniform(-0.35, 0.35)) * 0.7 * spacing)
              for row in range(round((top - bottom) / spacing / 0.7) + 1)
              for column in range(round((right - left) / spacing) + 1)]
    return sorted((point for point in points if keep(*point)), key=lambda point: -point[1])


def tuft(c, x, y, size=7, colour=LEAF):
    with c.at(x, y, size / 7):
        c.path("M-3 0 Q-3 3 -5.5 5 Q-2 4.5 -1 1.5 Q-1 5 0.5 7.5 Q1.6 5 1.4 1.5 Q3 4 5.5 4.5 Q3.4 2.5 3 0Z")
    c.fill(colour, 0.7)


def flower(c, x, y, size=6, colour=WHITE):
    c.line((x, y), (x, y + size)).stroke(LEAF, size / 6)
    for dx, dy in around(5, 0.3 * size, start=90):
        c.oval(x + dx, y + size + dy, 0.22 * size)
    c.fill(colour)
    c.oval(x, y + size, 0.17 * size).fill(ORANGE)


def foliage(c, clumps, colour, line=1.4):
    """Leafy masses (x, y, radius) under one outline, the first at the back."""
    shapes = [[(x, y, 0.8 * radius), *((x + dx, y + dy, radius * c.random.uniform(0.3, 0.42))
                                       for dx, dy in around(9, 0.72 * radius, 0.62 * radius, c.random.uniform(0, 40)))]
              for x, y, radius in clumps]
    for circle in (circle for shape in shapes for circle in shape):
        c.oval(*circle)
    c.stroke(mix(INK, colour, 0.15), 2 * line)
    for (x, y, radius), shape in zip(clumps, shapes):
        for circle in shape:
            c.oval(*circle)
        with c.inside():
            c.flood(light(colour, -0.3))
            for shift, shade in ((0.2, colour), (0.62, mix(light(colour, 0.16), HOLY, 0.16))):
                for cx, cy, reach in shape:
                    c.oval(cx - 0.55 * shift * radius, cy + shift * radius, reach * (1 - 0.2 * shift))
                c.fill(shade)
            for _ in range(3):
                c.oval(x + c.random.uniform(-0.5, 0.3) * radius, y + c.random.uniform(-0.1, 0.6) * radius,
                       0.12 * radius, 0.07 * radius).fill(light(colour, 0.5), 0.6)


def tree(c, x, y, size=48, colour=LEAF):
    line = _line(size, 48)
    with c.at(x, y, size / 48):
        c.shadow(0, 0, 16)
        c.path("M-6 -1 Q-2 4 -3 20 L3 20 Q2 4 6 -1 Q0 -3 -6 -1Z").paint(WOOD, line)
        foliage(c, ((10, 24, 11), (-10, 23, 11), (0, 35, 14), (0, 21, 10)),
                light(colour, c.random.uniform(-0.1, 0.08)), line)


def bush(c, x, y, size=18, colour=LEAF):
    with c.at(x, y, size / 18):
        c.shadow(0, 1, 15)
        foliage(c, ((8, 6, 7), (-1, 9, 9), (-9, 5, 6)), colour, _line(size, 18) * 0.85)


def pine(c, x, y, size=52, colour=PINE, snow=False):
    line = _line(size, 52)
    with c.at(x, y, size / 52):
        c.shadow(0, 0, 13)
        c.box(0, 5, 5, 12, 1).paint(WOOD, line)
        for level, reach in ((8, 16), (19, 13), (30, 9.5)):
            with c.at(0, level, (reach / 16, 1)):
                c.path("M0 23 Q5 10 16 2 Q11 -1 7 1 Q0 -4 -7 1 Q-11 -1 -16 2 Q-5 10 0 23Z")
            c.paint(colour, line, 3.5)
            if snow:
                with c.at(0, level, (reach / 16, 1)):
                    c.path("M0 23 Q4 13 11 6 Q6 4 4 7 Q0 2 -4 6 Q-9 2 -14 4 Q-5 11 0 23Z").fill(SNOW)


def dead_tree(c, x, y, size=44, colour="5e4a3c"):
    with c.at(x, y, size / 44, flip=c.random.random() < 0.5):
        c.shadow(0, 0, 11)
        for limb in ((0, 2, 4.4, -1, 20, 2.8), (-1, 20, 2.8, 4, 33, 1.7), (4, 33, 1.7, 1, 44, 0.6),
                     (-1, 17, 2, -11, 26, 1.4), (-11, 26, 1.4, -12, 35, 0.5), (2, 27, 1.6, 14, 34, 0.6)):
            c.limb(*limb)
        c.paint(colour, _line(size, 44), 1.8)


def willow(c, x, y, size=50, colour="6b9440"):
    line = _line(size, 50)
    with c.at(x, y, size / 50):
        c.shadow(0, 0, 18)
        c.path("M-7 -1 Q0 8 -3 30 L4 30 Q3 8 8 -1Z").paint(DARK_WOOD, line)
        for across, foot in ((-19, 13), (19, 11), (-13, 8), (13, 15), (-7, 19), (7, 21), (0, 25)):
            c.limb(0.72 * across, 38 - abs(across) / 3, 6, across, foot, 2.2).paint(light(colour, 0.1), 0.8 * line, 2)
        foliage(c, ((9, 39, 10), (-9, 39, 10), (0, 43, 10)), light(colour, 0.12), line)


def palm(c, x, y, size=50, colour=LEAF):
    line = _line(size, 50)
    with c.at(x, y, size / 50, flip=c.random.random() < 0.5):
        c.shadow(3, 0, 13)
        c.path("M-3 0 Q-2 22 6 40 L9 39 Q3 20 4 0Z").paint(BRONZE, line)
        for angle in (200, -25, 160, 15, 120, 60):
            with c.at(7, 40, (1, -1 if angle > 90 else 1), angle):
                c.path("M0 0 Q10 10 22 -4 Q11 -1 0 0Z").paint(colour, line, 1.5)


def cactus(c, x, y, size=28, colour="6fa552"):
    with c.at(x, y, size / 28):
        c.shadow(0, 0, 9)
        for limb in ((0, 3, 4, 0, 24, 4), (-9, 13, 2.6, -9, 20, 2.6), (-9, 12, 2.6, 0, 10, 2.6),
                     (9, 9, 2.6, 9, 16, 2.6), (9, 8, 2.6, 0, 7, 2.6)):
            c.limb(*limb)
        c.paint(colour, _line(size, 28), 2)


def reeds(c, x, y, size=22, colour="8fa845"):
    with c.at(x, y, size / 22):
        for lean in (-8, 7, -3, 3):
            height = c.random.uniform(14, 22)
            c.path(f"M{lean / 3 - 1.2} 0 Q{lean / 3} 10 {lean * 1.2} {height} Q{lean / 2 + 1} 9 {lean / 3 + 1.2} 0Z")
            c.fill(light(colour, c.random.uniform(-0.25, 0.15)), line=0.4, ink=light(colour, -0.65))
        for lean, height in ((-3, 22), (4, 18)):
            c.line((0, 0), (lean * 1.1, height + 3)).stroke(light(colour, -0.45), 0.8)
            c.limb(0.75 * lean, height - 6, 1.3, lean, height, 1.3).paint(WOOD, 0.6)


def rock(c, x, y, size=16, colour=STONE):
    with c.at(x, y, size / 16):
        c.shadow(0, 0, 13)
        corners = [(cx + c.random.uniform(-1.5, 1.5), cy + c.random.uniform(-1.5, 1.5))
                   for cx, cy in ((-12, 1), (-9, 11), (-1, 16), (8, 12), (13, 2), (6, -3), (-5, -3))]
        c.polygon(*corners).paint(colour, _line(size, 16) * 0.8, 3)
        c.polygon(*corners[1:4], (0, 8)).fill(light(colour, 0.45), 0.7)


def mountain(c, x, y, size=90, colour="8d8798", cap=SNOW, line=1.4):
    """`cap` is the colour of the summit, or None."""
    with c.at(x, y, size / 90):
        def ridge(end):
            return [(lerp(0, end, t) + c.random.uniform(-6, 6), lerp(90, 0, t) + c.random.uniform(-4, 4))
                    for t in (0.2, 0.4, 0.55, 0.8)]

        left, right, spine = ridge(-62), ridge(62), ridge(8)
        outline = ((-66, 0), *left[::-1], (0, 90), *right, (66, 0))
        with c.polygon(*outline, (34, -8), (0, -11), (-34, -8)).inside():
            c.flood(linear(0, 90, 0, -10, light(colour, 0.25), colour))
            if cap:
                c.polygon((-60, 95), *((-40 + 10 * i, 50 + 11 * (i % 2) + c.random.uniform(-4, 4)) for i in range(9)),
                          (60, 95)).fill(cap)
            shade = mix(light(colour, -0.6), NIGHT, 0.3)
            c.polygon((0, 92), *spine, (-2, -12), (80, -12), (80, 92)).fill(shade, 0.42)
            for px, py in left[1:3]:
                c.polygon((px, py), (px + 3, py - 30), (px + 12, py - 22)).fill(shade, 0.22)
        c.line(*outline).stroke(mix(INK, colour, 0.2), line * 90 / size)


def column(c, x, y, size=40, colour=BONE):
    """A broken pillar."""
    line, top = _line(size, 40), c.random.uniform(26, 40)
    with c.at(x, y, size / 40):
        c.shadow(0, 0, 12)
        c.box(0, 2, 18, 7, 1.5).paint(colour, line)
        c.polygon((-6, 5), (-6, top), (-2, top - 4), (2, top - 1), (6, top - 8), (6, 5)).paint(colour, line, 3)
        c.line((-2, 7), (-2, top - 8)).line((2, 7), (2, top - 8)).stroke(light(colour, -0.4), 0.8)


def cloud(c, x=0, y=0, size=40, colour=WHITE, shade="c5d3ee"):
    """`size` is its height; it is three times as wide."""
    puffs = [(across + c.random.uniform(-4, 4), radius * 0.75, radius * c.random.uniform(0.85, 1.1))
             for across, radius in ((-50, 8), (-33, 14), (-10, 22), (17, 17), (37, 12), (53, 7))]
    with c.at(x, y, size / 40, flip=c.random.random() < 0.5):
        for puff in puffs:
            c.oval(*puff)
        with c.box(0, 3, 122, 10, 5).inside():
            c.flood(shade)
            for px, py, radius in puffs:
                c.oval(px - 2, py + 4.5, radius)
            c.fill(colour)


def pond(c, x, y, rx, ry, colour=WATER, bank=SAND):
    shore = [(px * c.random.uniform(0.84, 1.1), py * c.random.uniform(0.84, 1.1)) for px, py in around(9, rx, ry)]
    with c.at(x, y):
        c.blob(*shore).stroke(bank, 7, 0.8)
        with c.blob(*shore).inside():
            c.flood(linear(0, ry, 0, -ry, light(colour, -0.25), colour, light(colour, 0.15)))
            c.blob(*shore).stroke(WHITE, 6, 0.25)
            for _ in range(round(rx / 9)):
                ripple(c, c.random.uniform(-0.6, 0.6) * rx, c.random.uniform(-0.6, 0.6) * ry)
        c.blob(*shore).stroke(mix(INK, colour, 0.3), 1.2)


def ripple(c, x, y, size=12, alpha=0.6):
    with c.at(x, y, size / 12):
        c.path("M-6 0 Q-3 -2.4 0 0 Q3 -2.4 6 0").stroke(WHITE, 1.1, alpha)


def bricks(c, left, bottom, right, top, colour=STONE, course=7):
    """Picks out some stones of a wall."""
    for row in range(int((top - bottom) / course)):
        x = left + 1 + row % 2 * 0.8 * course
        while x + 1.4 * course < right:
            if c.random.random() < 0.6:
                c.rect(x, bottom + row * course + 1, x + 1.4 * course, bottom + (row + 1) * course - 0.6, 1.5)
                c.fill(light(colour, c.random.choice((-0.35, -0.2, 0.45))), 0.5)
            x += 1.6 * course


def window(c, x, y, height=9, colour=HOLY):
    """An arched opening by the middle of its sill."""
    with c.at(x, y, height / 9):
        c.path("M-2.8 0 L-2.8 5.5 C-2.8 10.2 2.8 10.2 2.8 5.5 L2.8 0Z").fill(colour, line=min(1.1, 14 / height))


def battlements(c, x, y, width, colour=STONE):
    """A parapet whose foot is at y."""
    count = max(3, round(width / 11))
    for index in range(count):
        c.box(x + (index / (count - 1) - 0.5) * (width - 6.5), y + 8, 6.5, 9, 1)
    c.box(x, y + 3, width, 8, 1.5).paint(light(colour, 0.1), 1.3, 2)


def turret(c, x, y, width, height, roof=None, colour=STONE):
    """A round stone tower, under a pointed roof of that colour or else battlements."""
    half = width / 2
    with c.at(x, y):
        c.path(f"M{-half - 1.5} 0 Q0 {-half / 2} {half + 1.5} 0 L{half} {height} L{-half} {height}Z").fill(
            linear(-half, 0, half, 0, light(colour, 0.1), light(colour, 0.35), colour, light(colour, -0.42)), line=1.4)
        bricks(c, -half, 0, half, height - 3, colour, 6)
        window(c, -0.08 * width, 0.58 * height - 4)
        if not roof:
            return battlements(c, 0, height - 3, width + 7, colour)
        reach, peak = half + 5, height + 1.25 * width
        cone = (f"M{-reach} {height} Q0 {height - half / 1.6} {reach} {height} Q{reach / 3} {height + half} 0 {peak} "
                f"Q{-reach / 3} {height + half} {-reach} {height}Z")
        with c.path(cone).inside():
            c.flood(linear(-reach, 0, reach, 0, roof, light(roof, 0.32), light(roof, -0.15), light(roof, -0.5)))
            for level in range(round(height) + 5, round(peak), 6):
                c.path(f"M{-reach} {level} Q0 {level - half / 1.6} {reach} {level}")
            c.stroke(light(roof, -0.55), 0.8, 0.5)
        c.path(cone).stroke(INK, 1.4)
        c.oval(0, peak, 2).paint(GOLD, 1)


def cottage(c, x, y, size=40, roof="d9a94c", wall=PAPER):
    """Half-timbered, under thatch or tiles."""
    line = _line(size, 40)
    with c.at(x, y, size / 40):
        c.shadow(2, 1, 26)
        c.box(13, 36, 6, 12, 1).paint(STONE, line)
        c.rect(-2, 0, 22, 20).fill(light(wall, -0.25), line=line)
        c.polygon((-20, 0), (-20, 19), (-9, 35), (2, 19), (2, -1)).fill(wall, line=line)
        c.line((-20, 18), (2, 18)).line((-9, 18), (-9, 33)).line((12, 0), (12, 18)).stroke(WOOD, 1.5)
        c.path("M-9 39 L16 38 Q20 26 27 17 Q14 14 4 16 Q-3 26 -9 39Z").paint(roof, line, 3)
        for step in range(4):
            c.line((-2 + 5 * step, 34), (6 + 5 * step, 20)).stroke(light(roof, -0.4), 0.7, 0.7)
        c.path("M-23 17 Q-15 26 -9 38").rod(roof, 3, line)
        window(c, -13, 0, 14, WOOD)
        for across in (-4, 7, 17):
            window(c, across, 6, 6.5)


def pennant(c, t=0, colour=RED, length=24):
    """A flag flying right from the origin, at the moment t of its wave."""
    def edge(side):
        return [(length * s, side * 0.22 * length * (1 - 0.9 * s) + 0.12 * length * s * wave(1.1 * s - t))
                for s in (step / 10 for step in range(11))]

    c.polygon(*edge(1), *edge(-1)[::-1]).paint(colour, 1.1, 1.6)


def flame(c, x=0, y=0, size=20, t=0, colour=FIRE):
    """A fire at the moment t of its flicker."""
    lean, lick = 2.5 * wave(t), 1.5 * wave(2 * t, 0.2)
    for scale, shade in ((1, colour), (0.68, mix(colour, HOLY, 0.6)), (0.36, CREAM)):
        with c.at(x, y, scale * size / 20):
            c.path(f"M0 0 C-9 0 -8 8 {lick - 5} 13 Q-3 10 -2 10 Q-3 16 {lean} {21 + lick} Q2 14 5 11 C9 5 7 0 0 0Z")
            c.fill(shade)


def puff(c, colour="e9e4dc", radius=8):
    """A ball of smoke about the origin."""
    for x, y in around(5, 0.5 * radius, start=20):
        c.oval(x, y, 0.6 * radius)
    c.fill(radial(*polar(125, 0.5 * radius), 1.8 * radius, colour, light(colour, -0.25)))
