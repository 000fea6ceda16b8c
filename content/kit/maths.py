"""Small sums that drawings and animations share. Angles are in degrees, counter-clockwise from the right."""
import math


def lerp(start, end, t):
    return start + (end - start) * t


def clamp(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def ramp(t, start, end):
    """0 before `start`, 1 after `end`, and straight between."""
    return clamp((t - start) / (end - start))


def smooth(t):
    return t * t * (3 - 2 * t)


def wave(t, phase=0.0):
    """A sine that goes round once as `t` goes from 0 to 1."""
    return math.sin((t + phase) * math.tau)


def polar(angle, rx, ry=None):
    """The point at an angle on a circle or an ellipse about the origin."""
    radians = math.radians(angle)
    return rx * math.cos(radians), (rx if ry is None else ry) * math.sin(radians)


def around(count, rx, ry=None, start=0):
    """Points spread evenly round a circle or an ellipse."""
    return [polar(start + 360 * i / count, rx, ry) for i in range(count)]


def spline(points, closed=False):
    """The cubic Bézier segments of a smooth line through the points."""
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    for before, a, b, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leave = tuple(a[i] + (b[i] - before[i]) / 6 for i in (0, 1))
        arrive = tuple(b[i] - (after[i] - a[i]) / 6 for i in (0, 1))
        yield a, leave, arrive, b


def bezier(a, b, c, d, t):
    return (1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d


def along(points, spacing, closed=False):
    """Points about `spacing` apart on the smooth line through the points."""
    found = [points[0]]
    for segment in spline(points, closed):
        steps = max(2, round(math.dist(segment[0], segment[3])))
        for step in range(1, steps + 1):
            point = tuple(bezier(*axis, step / steps) for axis in zip(*segment))
            if math.dist(point, found[-1]) >= spacing:
                found.append(point)
    return found


def contains(polygon, x, y):
    inside = False
    for (x0, y0), (x1, y1) in zip(polygon, [*polygon[1:], polygon[0]]):
        if (y0 > y) != (y1 > y) and x < lerp(x0, x1, (y - y0) / (y1 - y0)):
            inside = not inside
    return inside
