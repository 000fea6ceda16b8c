"""The rig of all that walks upright, from a runt to a giant, and its ways of fighting."""
from dataclasses import dataclass

from art.figures.figure import Figure
from art.figures.pen import layers, placed
from kit import *

RANKS = ("lv1", "lv2", "lv3")


@dataclass(frozen=True)
class Build:
    """Proportions. A torso is drawn 13 wide and 12 high and a head 15 across; `torso` and `head` scale them."""
    hip: float = 7.5
    torso: tuple = (1, 1)
    head: float = 1
    neck: tuple = (-1, 17.5)
    hand: tuple = (-4.5, -4)
    girth: float = 1.9
    stride: float = 0.6


PLAIN = Build()
RUNT = Build(hip=6, torso=(1.05, 0.9), head=1.05, neck=(-1, 16.5), girth=1.7, stride=0.5)
LANKY = Build(hip=9.5, torso=(0.85, 1.05), head=0.88, neck=(-1.5, 17.5), hand=(-5.5, -4), girth=1.45)
STOUT = Build(torso=(1.25, 1.08), head=0.95, neck=(-1.5, 18), girth=2.4, stride=0.7)
BRUTE = Build(hip=7, torso=(1.6, 1.55), head=0.7, neck=(-4, 20), hand=(-4, -9), girth=3, stride=1)


def _leg(p, build, colour, boot):
    p.limb((0, 0, 1.1 * build.girth), (0, 2 - build.hip, 0.9 * build.girth), colour)
    with p.at(0, -build.hip, build.girth / 1.9):
        p.shape("M2.2 -.3 L-3.8 -.3 Q-4.4 2.4 -1.8 2.6 L-1.8 3.4 L2 3.4Z", boot)


def _arm(p, hand, girth, colour):
    p.limb((0, 0, 1.1 * girth), (*hand, 0.9 * girth), colour)


def _fist(p, girth, colour):
    p.ball(0, 0, 1.12 * girth, 1.12 * girth, colour)


def _swish(p):
    p.c.path("M-2 33 C-22 33 -31 18 -25 3 C-25 18 -17 29 -2 33Z").fill(linear(0, 33, -25, 8, (WHITE, 0), (WHITE, 0.9)))


class Biped(Figure):
    """The weapon is in the leading hand and drawn upright from its grip; `held` is in the nearer hand.

    `legs` may be a colour, or a drawing in place of the legs: a robe, a tail. A `ranked` hero's head, torso, back,
    weapon and held thing take the rank, 0 to 2, as their argument.
    """

    def __init__(self, name, size, zoom, build=PLAIN, *, skin, head, torso, weapon=None, held=None, back=None,
                 sleeve=None, legs=None, boots=None, shoulder=None, tilt=18, ranked=False, atlas="role"):
        super().__init__(name, size, zoom, 4 + 5 * build.torso[0], atlas)
        self.build = build
        self.ranked = ranked
        self.tilt = tilt
        wide, tall = build.torso
        self.bone("body", 0, build.hip, "all")
        self._dress("back", back, 3 * wide, 10 * tall, "body")
        self.bone("arm", -5 * wide, 9 * tall, "body")
        self.cover("arm", "arm", bind(_arm, build.hand, build.girth, light(sleeve or skin, -0.1)))
        if callable(legs):
            self.piece("hem", legs, 0, build.hip)
        else:
            leg = bind(_leg, build, legs or skin, boots or skin)
            self.piece("far_leg", leg, -2.6 * wide, build.hip)
            self.piece("near_leg", leg, 2.8 * wide, build.hip)
        self._dress("torso", torso, 0, 0, "body", build.torso)
        self._dress("head", head, *build.neck, "body", build.head, eyes=True)
        self.portrayed("head", -0.5 * build.head, 1.5 * build.head, 13.5 * build.head)
        self._dress("weapon", weapon, *build.hand, "arm", rotation=tilt)
        self.cover("fist", "weapon", bind(_fist, build.girth, skin))
        hand = (1.2, build.hand[1] - 1.5)
        self.piece("near_arm", layers(bind(_arm, hand, build.girth, sleeve or skin), shoulder), 5.4 * wide, 8.6 * tall,
                   "body")
        self.piece("near_fist", bind(_fist, build.girth, skin), *hand, "near_arm")
        self._dress("held", held, 0, 0, "near_fist")
        self._stand()
        self._walk()

    def _dress(self, name, drawing, x, y, parent, scale=1, **setup):
        skins = None
        if drawing and self.ranked:
            skins = {skin: placed(bind(drawing, rank), scale=scale) for rank, skin in enumerate(RANKS)}
        look = skins["lv1"] if skins else drawing and placed(drawing, scale=scale)
        self.piece(name, look, x, y, parent, skins=skins, **setup)

    def _stand(self):
        stand = self.animation("stand", 1.3).bob("body", 0, 0.45).sway("head", 2.5, phase=0.2)
        stand.sway("arm", 4, phase=0.1).sway("near_arm", 5, phase=0.6).sway("back", 4, phase=0.3)

    def _walk(self):
        walk = self.animation("walk", self.build.stride).bob("body", 0, 0.8, 2, 0.25).sway("body", 3.5)
        walk.sway("head", 3, phase=0.4).sway("arm", 13, phase=0.5).sway("weapon", 8, phase=0.9)
        walk.sway("near_arm", 24).sway("held", 16, phase=0.5).sway("back", 7, 2)
        if "hem" in self.bones:
            walk.sway("hem", 5, phase=0.5).pulse("hem", (0.08, 0), 2)
            return
        for leg, phase in (("far_leg", 0), ("near_leg", 0.5)):
            walk.sway(leg, 32, phase=phase)
            walk.move(leg, walk.sampled(lambda t: (0, 1.6 * max(0, wave(t, phase + 0.75))), 12), LINEAR)

    def act(self, name, duration, blow, **bones):
        """Winds up, delivers at `blow` seconds and recovers. A bone is given two angles, `step` two moves."""
        times = (0.68 * blow, blow, lerp(blow, duration, 0.4))
        animation = self.animation(name, duration).event(blow)
        for bone, (ready, done) in bones.items():
            if bone == "step":
                animation.move("all", {0: (0, 0), **dict(zip(times, (ready, done, done))), duration: (0, 0)})
            else:
                animation.rotate(bone, {0: 0, **dict(zip(times, (ready, done, done))), duration: 0})
        return animation

    def swings(self, name="attack", duration=0.6, leap=0):
        if "swish" not in self.bones:
            self.piece("swish", _swish, alpha=0)
        blow = duration / 2
        self.act(name, duration, blow, arm=(-115, -12), weapon=(55, 92 - self.tilt), body=(-12, 15), head=(-6, -5),
                 near_arm=(-25, 40), back=(-8, 14), step=((1.5, leap), (-3, 0))).fade(
                     "swish", {0.8 * blow: 0, 0.95 * blow: 1, 1.45 * blow: 0})
        return self

    def thrusts(self, name="attack", duration=0.6):
        self.act(name, duration, duration / 2, arm=(45, -50), weapon=(48 - self.tilt, 130 - self.tilt), body=(-10, 12),
                 head=(6, -8), near_arm=(-20, 45), step=((3, 0), (-4, 0)))
        return self

    def throws(self, name="attack", duration=0.6):
        blow = duration / 2
        self.act(name, duration, blow, arm=(-140, -45), weapon=(175, 110), body=(-18, 14), near_arm=(-50, 40),
                 step=((2, 0), (-2, 0))).fade("weapon", {blow - 0.02: 1, blow: 0, 0.85 * duration: 0, duration: 1})
        return self

    def shoots(self, name="attack", duration=0.6, kick=0):
        """Levels a bow, or a gun with a `kick`."""
        self.act(name, duration, duration / 2, arm=(-42, -42 - kick), weapon=(42 - self.tilt,) * 2, body=(-5, 3 - kick),
                 near_arm=(-85, -85 if kick else 30), step=((0, 0), (kick / 4, 0)))
        return self

    def casts(self, name="skill", colour=HOLY, duration=0.9, height=17):
        """Lifts the weapon, and light gathers `height` above the grip."""
        if "spell" not in self.bones:
            self.piece("spell", bind(flare, colour), 0, height, "weapon", alpha=0)
        blow = duration / 2
        cast = self.act(name, duration, blow, arm=(15, -85), weapon=(-10, 88 - self.tilt), near_arm=(-20, 115),
                        head=(8, -14), body=(7, -6), back=(0, 20), step=((0, -0.8), (0, 2)))
        cast.fade("spell", {0.4 * blow: 0, blow: 1, 0.9 * duration: 0}).scale("spell", {0: 0.2, duration: 1.6})
        cast.rotate("spell", {0: 0, duration: 120}, LINEAR)
        return self

    def roars(self, name="skill", duration=0.9):
        self.act(name, duration, duration / 2, arm=(25, -95), weapon=(0, 80), near_arm=(-35, 125), head=(14, -24),
                 body=(12, -10), back=(0, 25)).scale("all", {0: 1, 0.3 * duration: (1.08, 0.9), duration / 2: 1.12,
                                                             duration: 1})
        return self

    def falls(self, name="die"):
        """Knocked flat on its back, while the weapon flies."""
        die = self.dying(name).rotate("all", {0: 0, 0.1: 8, 0.36: -88, 0.44: -80, 0.52: -86})
        die.move("all", {0: (0, 0), 0.22: (-2, 7), 0.36: (-6, 4), 0.44: (-6, 5.5), 0.52: (-6, 4)})
        die.rotate("arm", {0: 0, 0.25: -110, 0.5: -30}).rotate("near_arm", {0: 0, 0.3: -70, 0.55: -10})
        die.rotate("weapon", {0: 0, 0.5: 190}).rotate("head", {0: 0, 0.15: -22, 0.5: -8})
        if "far_leg" in self.bones:
            die.rotate("far_leg", {0: 0, 0.3: -55, 0.55: -10}).rotate("near_leg", {0: 0, 0.36: -35, 0.55: 0})
        return self

    def crumbles(self):
        """Comes apart into a heap: bones, stones, tin."""
        die = self.dying(duration=0.8).move("body", {0: (0, 0), 0.1: (0, 2), 0.35: (0, 1 - self.build.hip)}, EASE_IN)
        die.move("head", {0: (0, 0), 0.2: (-5, 8), 0.45: (-12, -12), 0.55: (-14, -10), 0.65: (-16, -12)})
        die.rotate("head", {0: 0, 0.65: 100}).rotate("torso", {0.1: 0, 0.4: -55}).rotate("weapon", {0: 0, 0.4: 70})
        die.scale("back", {0.1: 1, 0.4: (1.2, 0.2)}).move("back", {0.1: (0, 0), 0.4: (3, -8)})
        for limb, side in (("arm", -1), ("near_arm", 1), ("far_leg", -1), ("near_leg", 1)):
            if limb in self.bones:
                die.move(limb, {0.1: (0, 0), 0.4: (4 * side, -6)}, EASE_IN).rotate(limb, {0.1: 0, 0.4: 60 * side})
        if "hem" in self.bones:
            die.scale("hem", {0.1: 1, 0.35: (1.3, 0.3)}).move("hem", {0.1: (0, 0), 0.35: (0, -5)})
        return self


def flare(p, colour):
    p.c.glow(0, 0, 11, colour, 0.85)
    p.c.star(0, 0, 8, 0.2, 4).fill(WHITE)
