"""Builds an effect's skeleton from a few moves."""
import random

from art.effects.shapes import *
from kit.catalogue import catalogue
from kit.skeleton import Skeleton

# The bones that lie on the ground: one is squashed as ranges are, the other as what lies round a unit's feet.
REACH, FLOOR = "reach", "floor"


class Effect(Skeleton):
    """Enters the animation table under its name. Each move adds parts to the current clip and returns the effect.

    A `span` is the share of the clip in which a move is seen. The game scales some effects to a range by their `size`:
    those are 50 wide and drawn with a radius of 50.
    """

    def __init__(self, name, seconds, clip="animation", size=(50, 50), atlas="effect", published=True):
        super().__init__(atlas, name, size)
        catalogue.skeletons.add(self.path, self)
        self.random = random.Random(name)
        self.bone("all")
        self.bone(REACH, parent="all", scale=(1, 0.7))
        self.bone(FLOOR, parent="all", scale=(1, 0.45))
        self.then(clip, seconds)
        if published:
            self.publish(animation=clip)

    def then(self, clip, seconds):
        self.clip = self.animation(clip, seconds)
        return self

    def key_frame(self, share):
        self.clip.event(share * self.clip.duration)
        return self

    def add(self, draw, at=(0, 0), on="all", **look):
        self.last = self.part(f"part{len(self.slots)}", draw, *at, on, **look)
        return self.last

    def pop(self, draw, tint=WHITE, grow=(0.3, 1), span=(0, 1), at=(0, 0), by=(0, 0), turn=0, alpha=1, linger=0.45,
            ease=EASE_OUT, **look):
        """A part appears, grows and travels, and fades after `linger` of its time."""
        part = self.add(draw, at, tint=tint, alpha=0, **look)
        start, end = (share * self.clip.duration for share in span)
        self.clip.scale(part, {start: grow[0], end: grow[1]}, ease)
        self.clip.fade(part, {start: 0, lerp(start, end, 0.08): alpha, lerp(start, end, linger): alpha, end: 0})
        if by != (0, 0):
            self.clip.move(part, {start: (0, 0), end: by}, ease)
        if turn:
            self.clip.rotate(part, {start: 0, end: turn}, LINEAR)
        return self

    def wave(self, tint, radius, span=(0, 1), on=REACH, draw=ring, **look):
        """A ring runs out over the ground."""
        return self.pop(draw, tint, (radius / 250, radius / 50), span, on=on, **look)

    def spray(self, draw, tint, count, radius, grow=(1, 0.4), span=(0, 1), squash=1, lift=0, **look):
        """Parts fly apart."""
        for index in range(count):
            angle = 360 * (index + self.random.uniform(-0.3, 0.3)) / count
            x, y = polar(angle, radius * self.random.uniform(0.7, 1))
            self.pop(draw, tint, grow, span, by=(x, y * squash + lift), rotation=angle - 90, **look)
        return self

    def gather(self, draw, tint, count, radius, span=(0, 1), at=(0, 0)):
        """Parts are drawn in to a point."""
        for x, y in around(count, radius, start=20):
            self.pop(draw, tint, (1, 0.5), span, (at[0] + x, at[1] + y), (-x, -y), linger=0.85, ease=EASE_IN)
        return self

    def toss(self, draw, tint, count, radius, height, span=(0, 1), size=1, at=(0, 0)):
        """Parts are thrown up, and fall round about."""
        start, end = (share * self.clip.duration for share in span)
        for x, y in around(count, radius, 0.45 * radius, self.random.uniform(0, 90)):
            far, peak = self.random.uniform(0.5, 1), height * self.random.uniform(0.6, 1)
            self.pop(draw, tint, (size, 0.8 * size), span, at, turn=self.random.uniform(-400, 400), linger=0.8)
            self.clip.move(self.last, {lerp(start, end, t): (far * x * t, far * y * t + 4 * peak * t * (1 - t))
                                       for t in (step / 8 for step in range(9))}, LINEAR)
        return self

    def rise(self, draw, tint, count, spread, height, grow=(0.6, 1), span=(0, 1), y=0, **look):
        """Parts float up, one after another."""
        for x, depth in self._scattered(count, spread, 0.4):
            start = lerp(*span, self.random.uniform(0, 0.35))
            self.pop(draw, tint, grow, (start, start + 0.65 * (span[1] - span[0])), (x, y + depth),
                     (0, height * self.random.uniform(0.7, 1)), **look)
        return self

    def shaft(self, tint, width, height, span=(0, 1), alpha=0.85):
        return self.pop(beam, tint, ((width / 30, height / 160), (width / 60, height / 100)), span, alpha=alpha)

    def dust(self, radius, span=(0, 1), tint=DUST, size=1, **look):
        return self.spray(smoke, tint, 9, radius, (0.45 * size, size), span, 0.5, 3, **look)

    def blast(self, radius, span=(0, 1), y=8):
        """An explosion: a flash, fire, and then smoke."""
        size, when = radius / 40, lambda *shares: tuple(lerp(*span, share) for share in shares)
        self.spray(smoke, SOOT, 7, 0.7 * radius, (0.4 * size, 1.1 * size), when(0.2, 1), 0.6, 20 * size, at=(0, y),
                   alpha=0.6)
        self.spray(fireball, WHITE, 6, 0.5 * radius, (0.6 * size, 1.2 * size), when(0, 0.62), 0.7, 7 * size, at=(0, y))
        self.pop(fireball, WHITE, (0.6 * size, 1.7 * size), when(0, 0.55), (0, y), (0, 10 * size))
        self.pop(flash, HOLY, (0.5 * size, 1.5 * size), when(0, 0.25), (0, y))
        return self.spray(streak, GOLD, 7, 1.1 * radius, (size, 0.3), when(0, 0.5), 0.8, 6, at=(0, y))

    def hit(self, tint, radius, bits=spark, at=(0, 0), span=(0, 1)):
        size = radius / 25
        self.pop(glow, tint, (0.6 * size, 1.3 * size), span, at)
        self.pop(flash, light(tint, 0.7), (0.3 * size, 0.75 * size), (span[0], lerp(*span, 0.6)), at, turn=30)
        return self.spray(bits, light(tint, 0.3), 6, 1.1 * radius, (0.9, 0.3), span, at=at)

    def hold(self, draw, tint=WHITE, size=1, at=(0, 0), spin=0, pulse=0, bob=0, alpha=1, dim=None, **look):
        """A part that stays, and loops with the clip. `dim` is the opacity that it shimmers down to."""
        part = self.add(draw, at, tint=tint, alpha=alpha, scale=size, **look)
        if spin:
            self.clip.spin(part, spin)
        if pulse:
            self.clip.pulse(part, pulse)
        if bob:
            self.clip.bob(part, 0, bob)
        if dim is not None:
            self.clip.shimmer(part, dim, alpha)
        return self

    def circle(self, draw, tint, radius, on=REACH, **look):
        return self.hold(draw, tint, radius / 50, on=on, **look)

    def stream(self, draw, tint, count, spread, height, size=1, grow=1, at=(0, 0), squash=0.45, alpha=1, wind=0):
        """Parts float up for as long as the clip loops."""
        for index, (x, y) in enumerate(self._scattered(count, spread, squash)):
            part = self.add(draw, (at[0] + x, at[1] + y), tint=tint, alpha=0, scale=size)
            self.clip.drift(part, wind, height, grow, phase=index / count, alpha=alpha)
        return self

    def orbit(self, draw, tint, count, radius, y=0, size=1):
        for index in range(count):
            part = self.add(draw, (0, y), tint=tint, scale=size)
            self.clip.move(part, self.clip.sampled(lambda t: polar(360 * (t + index / count), radius, 0.35 * radius)),
                           LINEAR)
        return self

    def opening(self, start="start", end="end", seconds=0.3):
        """Adds the clips by which what is held comes and goes."""
        self.animation(start, seconds).scale("all", {0: 0.2, seconds: 1}, OVERSHOOT).fade_all({0: 0, seconds: 1})
        self.animation(end, seconds).scale("all", {0: 1, seconds: 0.6}).fade_all({0: 1, seconds: 0})
        return self

    def _scattered(self, count, spread, squash):
        """Evenly over an ellipse, the farthest first."""
        points = (polar(137.5 * index, spread * ((index + 0.5) / count) ** 0.5) for index in range(count))
        return sorted(((x, y * squash) for x, y in points), key=lambda point: -point[1])
