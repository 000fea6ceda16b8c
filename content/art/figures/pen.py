"""The few strokes that every figure is drawn with."""
from kit import *

EMBER = "ffb13b"


class Pen:
    """Draws on a canvas with an outline of one weight. A `fallen` figure's eyes are crosses."""

    def __init__(self, canvas, weight, fallen=False):
        self.c = canvas
        self.weight = weight
        self.fallen = fallen
        self.at = canvas.at

    def shape(self, path, colour):
        self.c.path(path).paint(colour, self.weight)

    def ball(self, x, y, rx, ry, colour):
        self.c.oval(x, y, rx, ry).paint(colour, self.weight)

    def block(self, x, y, width, height, colour, radius=1):
        self.c.box(x, y, width, height, radius).paint(colour, self.weight)

    def limb(self, start, end, colour):
        """Each end is (x, y, radius)."""
        self.c.limb(*start, *end).paint(colour, self.weight)

    def cloud(self, colour, *puffs):
        """Circles (x, y, radius) under one outline."""
        for x, y, radius in puffs:
            self.c.oval(x, y, radius)
        self.c.paint(colour, self.weight)

    def rod(self, path, colour, width=1.5):
        self.c.path(path).rod(colour, width, 0.75 * self.weight)

    def patch(self, path, colour, alpha=1.0):
        self.c.path(path).fill(colour, alpha)

    def mark(self, path, colour=INK, width=0.7, alpha=1.0):
        self.c.path(path).stroke(colour, width, alpha)

    def dots(self, colour, *spots, alpha=1.0):
        for x, y, radius in spots:
            self.c.oval(x, y, radius).fill(colour, alpha)

    def tooth(self, x, y, length, lean=0, colour=CREAM):
        """Points up, or down when the length is negative."""
        half = 0.3 * abs(length)
        self.c.polygon((x - half, y), (x + lean, y + length), (x + half, y)).fill(colour, line=0.5 * self.weight)

    def orb(self, x, y, radius, colour):
        self.c.glow(x, y, 2.6 * radius, colour, 0.6)
        self.c.oval(x, y, radius).fill(radial(x - radius / 3, y + radius / 3, 1.3 * radius, WHITE, colour, colour),
                                       line=0.7 * self.weight)

    def flame(self, x, y, height, lean=0, colours=(FIRE, EMBER, HOLY)):
        """Stands on the point."""
        for index, colour in enumerate(colours):
            with self.at(x, y + 0.04 * height * index, height / 10 * (1 - 0.29 * index), lean):
                self.c.path("M0 0 C-5 0 -5 4 -3 7 Q-2.6 5.4 -1.6 5.4 Q-2 8 1 10 Q0.6 7.6 2.4 6 L3.4 7 C5 4 5 0 0 0Z")
                self.c.fill(colour, line=0 if index else 7 * self.weight / height, ink=light(colours[0], -0.6))

    def eyes(self, x, y, radius=1.7, gap=4.6, colour=WHITE, frown=0, glow=False):
        """A pair about the point, looking left, or one if there is no gap. A negative `frown` looks worried."""
        for side in (-1, 1) if gap else (1,):
            with self.at(x + side * gap / 2, y, radius * (1 + 0.07 * side)):
                if self.fallen:
                    self.mark("M-.7 -.7 L.7 .7 M-.7 .7 L.7 -.7", colour if glow else INK, 0.45)
                    continue
                if glow:
                    self.c.glow(0, 0, 2.4, colour, 0.6)
                    with self.at(rotate=18 * side * frown):
                        self.c.oval(0, 0, 1, 1 - 0.3 * frown).fill(radial(0, 0, 1, WHITE, colour))
                    continue
                self.c.oval(0, 0, 0.92, 1.1).fill(colour, line=0.22)
                self.c.oval(-0.24, -0.05, 0.54, 0.7).fill(INK)
                self.dots(WHITE, (-0.42, 0.26, 0.2))
                if frown:
                    height = 0.95 if frown > 0 else 1.6
                    self.c.line((-side, height - 0.4 * frown), (side, height + 0.4 * frown)).stroke(INK, 0.5)


def layers(*drawings):
    """One drawing made of several, back to front. A None is left out."""

    def draw(p):
        for drawing in filter(None, drawings):
            drawing(p)

    return draw


def placed(drawing, x=0, y=0, scale=1, rotate=0):
    def draw(p):
        with p.at(x, y, scale, rotate):
            drawing(p)

    return draw
