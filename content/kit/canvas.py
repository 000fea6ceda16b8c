"""What every drawing draws on."""
import math
import random
import re
from contextlib import contextmanager

import cairo
import numpy as np

from kit.icons import render_icon
from kit.maths import around, polar, spline
from kit.palette import CREAM, INK, WHITE, light, rgb

BODY_FACE = "PT Sans"
TITLE_FACE = "Vollkorn"
CHINESE_FACE = "WenQuanYi Micro Hei"

_OPERATORS = {"over": cairo.OPERATOR_OVER, "add": cairo.OPERATOR_ADD, "atop": cairo.OPERATOR_ATOP,
              "erase": cairo.OPERATOR_DEST_OUT, "keep": cairo.OPERATOR_DEST_IN, "multiply": cairo.OPERATOR_MULTIPLY}


def pixels_of(surface):
    """The surface's premultiplied BGRA pixels, shared with it."""
    surface.flush()
    return np.ndarray((surface.get_height(), surface.get_width(), 4), np.uint8, surface.get_data())


def _blur(pixels, radius):
    """Three box blurs each way come close to a Gaussian one."""
    reach = max(1, round(radius * 0.6))
    values = pixels.astype(np.float32)
    for _ in range(6):
        sums = np.pad(values, ((reach + 1, reach), (0, 0), (0, 0)), "edge").cumsum(0)
        values = ((sums[2 * reach + 1:] - sums[:-2 * reach - 1]) / (2 * reach + 1)).swapaxes(0, 1)
    pixels[:] = values.round().clip(0, 255)


def _with_stops(gradient, stops):
    for index, stop in enumerate(stops):
        colour, alpha = stop if len(stop) == 2 else (stop, 1)
        gradient.add_color_stop_rgba(index / (len(stops) - 1), *rgb(colour), alpha)
    return gradient


def linear(x0, y0, x1, y1, *stops):
    """A gradient to use in place of a colour. Its stops are evenly spaced, each a colour or (colour, alpha)."""
    return _with_stops(cairo.LinearGradient(x0, y0, x1, y1), stops)


def radial(x, y, radius, *stops, inner=0):
    return _with_stops(cairo.RadialGradient(x, y, inner, x, y, radius), stops)


class Canvas:
    """A picture in design units with y up, as in the game, and angles in degrees, counter-clockwise.

    A shape method adds to the current path and returns the canvas. A finishing method uses the path up, so a thing
    is one line: `c.oval(0, 0, 12, 9).paint(GOLD)`.
    """

    def __init__(self, width, height, density, origin=(0.5, 0.5), seed=0):
        self.width, self.height = width, height
        self.random = random.Random(seed)
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, round(width * density), round(height * density))
        self.context = self._context(self.surface, cairo.Matrix(
            density, 0, 0, -density, origin[0] * width * density, (1 - origin[1]) * height * density))

    @staticmethod
    def _context(surface, matrix):
        context = cairo.Context(surface)
        context.set_matrix(matrix)
        context.set_line_join(cairo.LINE_JOIN_ROUND)
        context.set_line_cap(cairo.LINE_CAP_ROUND)
        options = cairo.FontOptions()
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        context.set_font_options(options)
        return context

    def oval(self, x, y, rx, ry=None):
        return self.arc(x, y, rx, rx if ry is None else ry, 0, 360).close()

    def arc(self, x, y, rx, ry, start, end):
        if rx > 1e-3 and ry > 1e-3:
            with self.at(x, y, (rx, ry)):
                self.context.new_sub_path()
                self.context.arc(0, 0, 1, math.radians(start), math.radians(end))
        return self

    def box(self, x, y, width, height, radius=0):
        """A rounded rectangle by its centre."""
        return self.rect(x - width / 2, y - height / 2, x + width / 2, y + height / 2, radius)

    def rect(self, left, bottom, right, top, radius=0):
        """A rounded rectangle by its edges."""
        radius = max(0, min(radius, (right - left) / 2, (top - bottom) / 2))
        left, bottom, right, top = left + radius, bottom + radius, right - radius, top - radius
        self.context.new_sub_path()
        for turn, corner in enumerate(((right, top), (left, top), (left, bottom), (right, bottom))):
            self.context.arc(*corner, radius, turn * math.pi / 2, (turn + 1) * math.pi / 2)
        return self.close()

    def line(self, *points):
        self.context.new_sub_path()
        for point in points:
            self.context.line_to(*point)
        return self

    def polygon(self, *points):
        return self.line(*points).close()

    def curve(self, *points, closed=False):
        """A smooth line through the points."""
        self.context.move_to(*points[0])
        for _, leave, arrive, end in spline(points, closed):
            self.context.curve_to(*leave, *arrive, *end)
        return self

    def blob(self, *points):
        """A smooth closed shape through the points."""
        return self.curve(*points, closed=True).close()

    def star(self, x, y, radius, inner=0.5, points=5, start=90):
        """`inner` is the valleys' share of the radius."""
        with self.at(x, y):
            return self.polygon(*(polar(start + 180 * i / points, radius * (inner if i % 2 else 1))
                                  for i in range(2 * points)))

    def limb(self, x0, y0, r0, x1, y1, r1):
        """A capsule between two circles."""
        angle = math.atan2(y1 - y0, x1 - x0)
        self.context.new_sub_path()
        self.context.arc(x0, y0, r0, angle + math.pi / 2, angle + math.pi * 1.5)
        self.context.arc(x1, y1, r1, angle - math.pi / 2, angle + math.pi / 2)
        return self.close()

    def path(self, commands):
        """SVG's absolute M, L, Q, C and Z commands, with y up: `c.path("M0 0 Q5 9 10 0Z")`."""
        context = self.context
        for command, text in re.findall(r"([MLQCZ])([^MLQCZ]*)", commands):
            numbers = [float(number) for number in re.findall(r"-?[\d.]+(?:e-?\d+)?", text)]
            if command == "Z":
                self.close()
                continue
            size = {"Q": 4, "C": 6}.get(command, 2)
            for start in range(0, len(numbers), size):
                group = numbers[start:start + size]
                if command == "C":
                    context.curve_to(*group)
                elif command == "Q":
                    ends = (*context.get_current_point(), *group[2:])
                    context.curve_to(*((end + 2 * pull) / 3 for end, pull in zip(ends, group[:2] * 2)), *group[2:])
                else:
                    (context.move_to if command == "M" and start == 0 else context.line_to)(*group)
        return self

    def letters(self, words, x, y, size, face=BODY_FACE, align=0.5, width=None):
        """The outline of bold text, centred on the point. Text wider than `width` is made smaller to fit."""
        if any(ord(letter) >= 0x2e80 for letter in words):
            face = CHINESE_FACE
        self.context.select_font_face(face, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        if width:
            self.context.set_font_size(size)
            size *= min(1, width / max(self.context.text_extents(words).x_advance, 1e-3))
        with self.at(x, y - size * 0.34, (1, -1)):
            self.context.set_font_size(size)
            self.context.move_to(-self.context.text_extents(words).x_advance * align, 0)
            self.context.text_path(words)
        return self

    def close(self):
        self.context.close_path()
        return self

    def fill(self, colour, alpha=1.0, line=0, ink=INK):
        """Fills flat, or with a gradient. `line` adds an outline."""
        self._source(colour, alpha)
        self.context.fill_preserve()
        self.stroke(ink, line)

    def stroke(self, colour=INK, width=1.6, alpha=1.0, dash=()):
        if width <= 0:
            return self.context.new_path()
        self._source(colour, alpha)
        self.context.set_line_width(width)
        self.context.set_dash(dash)
        self.context.stroke()

    def rod(self, colour, width, line=1.4):
        """Strokes a thick outlined line: a pole, a rope, a tail."""
        path = self.context.copy_path()
        self.stroke(INK, width + 2 * line)
        self.context.append_path(path)
        self.stroke(colour, width)

    def paint(self, colour, line=1.6, depth=None, ink=INK):
        """The house style: lit from the upper left, a band of shade `depth` wide, and a warm outline.

        Shapes that overlap in one path melt into one, under one outline.
        """
        context = self.context
        path = context.copy_path()
        left, bottom, right, top = context.path_extents()
        if depth is None:
            depth = min(6, 0.16 * min(right - left, top - bottom))
        self.stroke(ink, 1.5 * line)
        context.append_path(path)
        with self.inside():
            self.flood(light(colour, -0.24))
            with self.at(-0.6 * depth, depth):
                context.append_path(path)
            self.fill(linear(left, top, left + 0.35 * (right - left), bottom,
                             light(colour, 0.34), colour, light(colour, -0.07)))

    def erase(self):
        with self._operator("erase"):
            self.fill(WHITE)

    def flood(self, colour, alpha=1.0):
        """Covers everything, or all that `inside` lets through."""
        self._source(colour, alpha)
        self.context.paint()

    def glow(self, x, y, radius, colour, alpha=1.0, squash=1.0):
        """A soft light that fades to nothing at the radius."""
        if radius > 1e-3:
            with self.at(x, y, (1, squash)):
                stops = ((colour, alpha * share) for share in (1, 0.78, 0.42, 0.14, 0))
                self.oval(0, 0, radius).fill(radial(0, 0, radius, *stops))

    def shadow(self, x, y, radius, alpha=0.34):
        """What lies on the ground under anything that stands."""
        with self.at(x + 0.12 * radius, y, (radius, 0.42 * radius)):
            self.oval(0, 0, 1.15).fill(radial(0, 0, 1.15, (INK, alpha), (INK, 0), inner=0.7))

    def icon(self, name, x, y, size, colour=CREAM, outline=True, rotate=0, flip=False):
        with self.at(x, y, (1, -1), rotate, flip):
            render_icon(self.context, name, size, colour, outline)

    def text(self, words, x, y, size, colour=CREAM, face=BODY_FACE, outline=True, align=0.5, width=None):
        if outline:
            self.letters(words, x, y, size, face, align, width).stroke(INK, size / 5.5)
        self.letters(words, x, y, size, face, align, width).fill(colour)

    @contextmanager
    def at(self, x=0, y=0, scale=1, rotate=0, flip=False):
        """Draws the block moved, turned and scaled. `scale` is a number or a pair, and `flip` mirrors left to right."""
        sx, sy = (value or 1e-4 for value in (scale if isinstance(scale, tuple) else (scale, scale)))
        self.context.save()
        self.context.translate(x, y)
        self.context.rotate(math.radians(rotate))
        self.context.scale(-sx if flip else sx, sy)
        yield self
        self.context.restore()

    def mirrored(self, x=0):
        """Runs a loop's body twice, the second time mirrored about `x`: `for _ in c.mirrored():`."""
        for flip in (False, True):
            with self.at(x, flip=flip):
                yield flip

    @contextmanager
    def inside(self):
        """Keeps the block within the current path."""
        self.context.save()
        self.context.clip()
        yield self
        self.context.restore()

    @contextmanager
    def layer(self, alpha=1.0, mode="over"):
        """Draws the block apart, then lays it on: over, add, multiply, atop (only on what is there), erase or keep."""
        self.context.push_group()
        yield self
        self.context.pop_group_to_source()
        with self._operator(mode):
            self.context.paint_with_alpha(alpha)

    @contextmanager
    def outlined(self, width=1.5, colour=INK):
        """Draws one more line round the silhouette of the whole block."""
        self.context.push_group()
        yield self
        block = self.context.pop_group()
        self._source(colour, 1)
        for offset in around(12, width):
            with self.at(*offset):
                self.context.mask(block)
        self.context.set_source(block)
        self.context.paint()

    @contextmanager
    def blurred(self, radius, alpha=1.0, mode="over"):
        """Draws the block out of focus, for shadows, mist and light."""
        sharp = self.context
        reach = radius * math.hypot(*sharp.user_to_device_distance(1, 0))
        shrink = min(1, 4 / reach)
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, math.ceil(self.surface.get_width() * shrink),
                                     math.ceil(self.surface.get_height() * shrink))
        self.context = self._context(surface, sharp.get_matrix().multiply(cairo.Matrix(shrink, 0, 0, shrink)))
        yield self
        self.context = sharp
        _blur(pixels_of(surface), reach * shrink)
        surface.mark_dirty()
        with self._operator(mode):
            sharp.set_matrix(cairo.Matrix(1 / shrink, 0, 0, 1 / shrink))
            sharp.set_source_surface(surface)
            sharp.get_source().set_extend(cairo.EXTEND_PAD)
            sharp.paint_with_alpha(alpha)

    def _source(self, colour, alpha):
        if isinstance(colour, cairo.Pattern):
            self.context.set_source(colour)
        else:
            self.context.set_source_rgba(*rgb(colour), alpha)

    @contextmanager
    def _operator(self, mode):
        self.context.save()
        self.context.set_operator(_OPERATORS[mode])
        yield
        self.context.restore()
