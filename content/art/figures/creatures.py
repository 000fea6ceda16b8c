"""The rigs of what does not walk upright: beasts, flyers and blobs."""
from art.figures.figure import Figure
from kit import *


class Creature(Figure):
    """Has a "body", and on it a "head" and a "tail" that may be bare bones. A part is given as (drawing, x, y)."""

    def _trunk(self, body, head, tail):
        self.bone("body", *body[1:], "all")
        self.piece("tail", *tail or (None,), parent="body")
        self.cover("body", "body", body[0], eyes=not head)
        self.piece("head", *head or (None,), parent="body", eyes=bool(head))

    def _loop(self, name, duration):
        return self.animation(name, duration).sway("head", 3.5, phase=0.3).sway("tail", 10, phase=0.6)

    def bites(self, name="attack", duration=0.6, reach=6):
        ready, blow = 0.33 * duration, 0.5 * duration
        bite = self._action(name, duration).event(blow)
        bite.move("all", {0: (0, 0), ready: (reach / 2, 1), blow: (-reach, 0), duration: (0, 0)})
        bite.rotate("body", {0: 0, ready: -14, blow: 8, duration: 0})
        bite.rotate("head", {0: 0, ready: -22, blow: 14, duration: 0})
        return self

    def swells(self, name="skill", duration=0.9):
        swell = self._action(name, duration).event(duration / 2)
        swell.scale("body", {0: 1, 0.3 * duration: (1.15, 0.82), duration / 2: (1.02, 1.22), duration: 1})
        swell.rotate("head", {0: 0, 0.3 * duration: 10, duration / 2: -24, duration: 0}).sway("tail", 16, 3)
        return self

    def hatches(self, duration=0.5):
        born = self.animation("born", duration).scale("ground", {0: 0.2, duration: 1}, OVERSHOOT)
        born.move("all", {0: (0, 0), duration / 2: (0, 10), duration: (0, 0)})
        return self

    def bursts(self):
        self.dying(duration=0.6).scale("all", {0: 1, 0.15: (0.85, 1.25), 0.35: (1.35, 0.4), 0.6: (1.5, 0.2)})
        return self

    def _action(self, name, duration):
        return self.animation(name, duration)


class Beast(Creature):
    """Has a pair of legs at each of the `hips`. A leg is drawn downwards from its hip."""

    def __init__(self, name, size, zoom, *, body, head, leg, hips, tail=None, stride=0.5, shadow=13):
        super().__init__(name, size, zoom, shadow)
        self.legs = []
        self._legs(leg, hips, -2.4, 0)
        self._legs(leg, hips, 1, 0.5)
        self._trunk(body, head, tail)
        self._loop("stand", 1.2).bob("body", 0, 0.45)
        walk = self._loop("walk", stride).bob("body", 0, 0.9, 2).sway("body", 3)
        for bone, phase in self.legs:
            walk.sway(bone, 32, phase=phase)

    def _legs(self, leg, hips, shift, phase):
        for index, (x, y) in enumerate(hips):
            self.legs.append((f"leg{len(self.legs)}", phase + 0.4 * index))
            self.piece(self.legs[-1][0], leg, x + shift, y)

    def keels_over(self):
        """Ends on its back, legs twitching."""
        height = 1.6 * self.bones["body"]["y"]
        die = self.dying().scale("all", {0.05: 1, 0.3: (1, -1)})
        die.move("all", {0: (0, 0), 0.2: (2, height), 0.3: (3, height + 4), 0.42: (3, height)})
        for bone, phase in self.legs:
            die.sway(bone, 20, 3, phase)
        return self


class Flyer(Creature):
    """Hovers over its shadow. A wing is drawn up and to the right; a `spread` pair is seen from the front."""

    def __init__(self, name, size, zoom, *, body, wing, head=None, tail=None, beat=0.45, spread=False, shadow=9,
                 atlas="role"):
        super().__init__(name, size, zoom, shadow, atlas)
        self.beat = beat
        drawing, x, y = wing
        self.bone("body", *body[1:], "all")
        self.piece("tail", *tail or (None,), parent="body")
        self.piece("far_wing", drawing, -x if spread else x - 3, y, "body", scale=(-1, 1) if spread else 0.85,
                   rotation=0 if spread else 25)
        self.piece("near_wing", drawing, x, y, "body")
        self.cover("body", "body", body[0], eyes=not head)
        self.piece("head", *head or (None,), parent="body", eyes=bool(head))
        self.far_side = -1 if spread else 1
        for name in ("stand", "walk"):
            self._flap(self._loop(name, 2 * beat), 2).bob("body", 0, 1.6, 2, 0.3)

    def _flap(self, animation, beats):
        animation.sway("near_wing", 30, beats).sway("far_wing", 30 * self.far_side, beats)
        return animation.pulse("near_wing", (0, 0.25), beats).pulse("far_wing", (0, 0.25), beats)

    def _action(self, name, duration):
        return self._flap(self.animation(name, duration), max(1, round(duration / self.beat)))

    def plummets(self):
        die = self._flap(self.dying(), 3).rotate("body", {0: 0, 0.5: -150})
        die.move("body", {0: (0, 0), 0.12: (1, 3), 0.5: (3, 6 - self.bones["body"]["y"])}, EASE_IN)
        return self


class Blob(Creature):
    """One soft body, drawn upwards from the ground, that gets about by hopping."""

    def __init__(self, name, size, zoom, *, body, head=None, tail=None, hop=4, shadow=8):
        super().__init__(name, size, zoom, shadow)
        self._trunk((body, 0, 0), head, tail)
        self._loop("stand", 1.1).pulse("body", (0.04, -0.05))
        walk = self._loop("walk", 0.5).move("all", {0: (0, 0), 0.08: (0, 0), 0.28: (0, hop), 0.5: (0, 0)})
        walk.scale("body", {0: 1, 0.07: (1.14, 0.84), 0.22: (0.92, 1.1), 0.5: 1}).sway("body", 5)
