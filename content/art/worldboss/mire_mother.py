"""The world boss: a body that sits in its pool, four legs that are skeletons of their own, and two kinds of head."""
from kit import *

HIDE, BELLY, GULLET, WEED = "5d4a86", "b9c27a", "3a1024", "4f7a3a"
# Where each leg stands, from the middle of the body. The game puts the leg's unit there.
FEET = {"left_up": (-122, 6), "right_up": (122, 6), "left_down": (-82, -54), "right_down": (82, -54)}


def mire(c):
    c.oval(0, -8, 104, 36).fill("223a34", 0.9)
    for rx, alpha in ((98, 0.55), (110, 0.25)):
        c.oval(0, -8, rx, 0.35 * rx).stroke(POISON, 2, alpha)


def trunk(c):
    for x, y in ((-70, 42), (-52, 66), (52, 66), (70, 42)):
        c.polygon((x - 10, y - 10), (1.3 * x, y + 22), (x + 10, y - 10)).paint(BONE, 1.6)
    outline = "M-84 -10 C-96 50 -56 92 0 92 C56 92 96 50 84 -10 Q0 -46 -84 -10Z"
    c.path(outline).paint(light(HIDE, -0.12), 2.4)
    with c.path(outline).inside():
        c.oval(0, -14, 56, 40).paint(BELLY, 1.6)
        for y in (-18, -7, 4):
            c.arc(0, y + 14, 54, 16, 200, 340).stroke(light(BELLY, -0.35), 1.6)
        for x, y, size in ((-72, 14, 6), (-66, 38, 4), (-76, -2, 3), (70, 20, 7), (62, 44, 4), (76, 0, 3)):
            c.oval(x, y, size).paint(POISON, 1.1)


def gullet(c):
    c.oval(0, -12, 47, 30).fill(radial(0, -14, 44, POISON, GULLET, GULLET), line=2)


def teeth(c, y, length, count, spacing, arch):
    for index in range(count):
        x = (index - (count - 1) / 2) * spacing
        root, reach = y + arch * (x / 40) ** 2, length * (1.35 if index in (0, count - 1) else 1)
        c.polygon((x - 5, root), (x, root + reach), (x + 5, root)).paint(BONE, 1.2, 1.5)


def jaw(c):
    teeth(c, -17, 13, 6, 15, 9)
    c.path("M-56 4 Q0 -34 56 4 C56 -44 -56 -44 -56 4Z").paint(HIDE, 2.2)
    for x, length in ((-30, 16), (-12, 22), (18, 18), (34, 11)):
        c.curve((x, -25), (x + 3, -25 - length / 2), (x - 1, -25 - length)).rod(WEED, 3, 1)


def skull(c):
    for _ in c.mirrored():
        c.path("M36 30 C70 30 86 48 76 78 C70 58 54 52 28 50Z").paint(BONE, 1.8)
        c.path("M50 8 L80 22 L72 8 L82 -2 L54 -6Z").paint(TEAL, 1.5)
    teeth(c, 3, -14, 7, 13, -5)
    c.path("M-60 -4 C-66 40 -34 60 0 60 C34 60 66 40 60 -4 Q0 8 -60 -4Z").paint(HIDE, 2.2)
    c.blob((-26, 54), (-10, 65), (14, 64), (28, 53), (12, 49), (-6, 52)).paint(WEED, 1.4)
    for _ in c.mirrored():
        c.path("M11 20 L45 37 Q48 12 11 20Z").fill(INK, line=3)
        c.oval(7, 11, 2.4, 1.6).fill(INK)
    c.oval(0, 38, 7, 9).fill(INK, line=2)


def eyes(c, colour):
    for _ in c.mirrored():
        c.glow(31, 25, 22, colour, 0.6)
        c.path("M14 20.5 L44 35 Q45 14 14 20.5Z").fill(light(colour, 0.55))
        c.oval(33, 24, 1.8, 5).fill(INK)
    c.oval(0, 38, 5, 7).fill(light(colour, 0.3))


def portrait(c):
    """The whole beast, about the middle of its body."""
    mire(c)
    for corner, foot in FEET.items():
        with c.at(*hip_of(foot)):
            leg(c, foot)
    trunk(c)
    with c.at(0, 44):
        gullet(c)
        with c.at(0, -10):
            jaw(c)
        skull(c)
        eyes(c, FIRE)


def hip_of(foot):
    return 0.52 * foot[0], 0.3 * foot[1] + 18


def leg(c, foot):
    x, y = (end - start for end, start in zip(foot, hip_of(foot)))
    knee = (0.95 * x, y + 56)
    c.shadow(x, y - 3, 28)
    c.limb(0, 0, 20, *knee, 14).paint(light(HIDE, -0.2), 2)
    c.polygon((knee[0] - 8, knee[1] + 8), (knee[0] + 0.25 * x, knee[1] + 34), (knee[0] + 8, knee[1] + 8)).paint(BONE)
    c.limb(*knee, 15, x, y + 10, 18).paint(HIDE, 2)
    for rise, size in ((48, 4), (34, 3)):
        c.oval(x - 3, y + rise, size).paint(POISON, 1)
    for toe in (-15, 15, 0):
        c.polygon((x + toe - 7, y + 6), (x + 1.5 * toe, y - 14 + abs(toe) / 4), (x + toe + 7, y + 6)).paint(BONE, 1.4)


def stump(c, foot):
    x = 0.55 * (foot[0] - hip_of(foot)[0])
    c.limb(0, 0, 20, x, 2, 15).paint(light(HIDE, -0.2), 2)
    c.oval(1.15 * x, 2, 9, 13).paint(POISON, 1.4)
    c.oval(1.15 * x, 2, 3.5, 5).fill(BONE, line=1)


# Seconds, and the key frame's share of them. The legs play each clip of the body by the same name.
CASTS = {"fire": (1.6, 0.4), "poison": (1.3, 0.5), "nightmare": (1.8, 0.5), "intro_attack1": (1.6, 0.4),
         "intro_summon": (1.8, 0.5)}
STOMP, STOMP_KEY = 1.1, 0.62
HOLDS = {"imprisoned": POISON, "violence_gaze": RED}
TURN = 0.8


def build_body():
    rig = skeleton("worldboss", "worldboss", size=(280, 150))
    rig.part("mire", mire)
    rig.part("body", trunk)
    rig.bone("head", 0, 44, parent="body")
    rig.part("gullet", gullet, parent="head")
    rig.part("jaw", jaw, 0, 0, parent="head")
    rig.part("skull", skull, parent="head")
    rig.part("eyes", bind(eyes, FIRE), parent="skull")
    for name, colour in HOLDS.items():
        rig.part(name, bind(eyes, colour), parent="skull", alpha=0, additive=True)
    rig.bone("shoot", 0, 34)
    for corner, foot in FEET.items():
        rig.bone(corner, *foot)

    def gape(clip, keys):
        clip.move("jaw", {time: (0, -22 * wide) for time, wide in keys.items()})
        return clip.move("skull", {time: (0, 9 * wide) for time, wide in keys.items()})

    rig.animation("stand", 2.4).pulse("body", 0.018).bob("head", 0, 2.5, phase=0.15).bob("jaw", 0, 2.5, phase=0.4)
    for name in ("born", "intro_birth"):
        birth = rig.animation(name, 1.8).scale("body", {0: (0.7, 0.05), 0.8: 1}, OVERSHOOT).fade_all({0: 0, 0.3: 1})
        gape(birth, {0.6: 0, 0.9: 1, 1.5: 1, 1.8: 0})
    for name, (seconds, share) in CASTS.items():
        key = share * seconds
        cast = rig.animation(name, seconds).event(key)
        cast.scale("body", {0: 1, 0.8 * key: (0.95, 1.1), key: (1.06, 0.93), seconds: 1})
        gape(cast, {0.6 * key: 0, key: 1, 0.85 * seconds: 0.9, seconds: 0})
    for corner, (x, _) in FEET.items():
        lean = 5 if x > 0 else -5
        stomp = rig.animation(f"trample_{corner}", STOMP).event(STOMP_KEY)
        stomp.rotate("body", {0: 0, 0.5: lean, STOMP_KEY: -lean, STOMP: 0})
    for name in HOLDS:
        gape(rig.animation(f"{name}_start", TURN).event(0.5).fade(name, {0: 0, TURN: 1}), {0: 0, TURN: 0.7})
        gape(rig.animation(f"{name}_loop", 1).shimmer(name, 0.5).sway("head", 2.5), {0: 0.7, 0.5: 0.5, 1: 0.7})
        gape(rig.animation(f"{name}_end", TURN).event(0.4).fade(name, {0: 1, TURN: 0}), {0: 0.7, TURN: 0})
    sunk = (0.9, 0.6)
    gape(rig.animation("summon_start", TURN).scale("body", {0: 1, TURN: sunk}), {0: 0, 0.3: 1, TURN: 0})
    rig.animation("summon_loop", 1.6).scale("body", {0: sunk, 0.8: (0.92, 0.64), 1.6: sunk})
    rig.animation("summon_end", TURN).scale("body", {0: sunk, TURN: 1}, OVERSHOOT).event(0.6)
    death = rig.animation("die", 2.4).scale("body", {0: 1, 0.4: (0.95, 1.12), 1.2: 1, 2.4: (1.1, 0.1)})
    gape(death.sway("head", 7, 5).fade_all({1.7: 1, 2.4: 0}), {0: 0, 0.4: 1})


def build_leg(corner, foot):
    rig = skeleton("worldboss", corner)
    rig.part("leg", bind(leg, foot), *hip_of(foot), skins={"1": bind(leg, foot), "2": bind(stump, foot)})
    lift = 1 if foot[0] > 0 else -1
    rig.animation("stand", 2.4).sway("leg", 1.2 * lift)
    rig.animation("born", 1.8).scale("leg", {0: 0, 0.6: 0, 1.2: 1}, OVERSHOOT)
    for name, (seconds, share) in CASTS.items():
        rig.animation(name, seconds).rotate("leg", {0: 0, 0.8 * share * seconds: 7 * lift, share * seconds: 0})
    for other in FEET:
        height = 48 if other == corner else 2
        rig.animation(f"trample_{other}", STOMP).rotate("leg", {0: 0, 0.48: height * lift, STOMP_KEY: -3 * lift, STOMP: 0})
    for name in HOLDS:
        rig.animation(f"{name}_start", TURN).rotate("leg", {0: 0, TURN: 14 * lift})
        rig.animation(f"{name}_loop", 1).rotate("leg", {0: 14 * lift, 0.5: 10 * lift, 1: 14 * lift})
        rig.animation(f"{name}_end", TURN).rotate("leg", {0: 14 * lift, 0.4: 0})
    rig.animation("summon_start", TURN).scale("leg", {0: 1, TURN: 0})
    rig.animation("summon_loop", 1.6).scale("leg", {0: 0, 1.6: 0})
    rig.animation("summon_end", TURN).scale("leg", {0: 0, 0.6: 1}, OVERSHOOT)
    rig.animation("die", 2.4).sway("leg", 12, 4).fade_all({1.2: 1, 2: 0})


def neck(c):
    for y in (40, 28, 16):
        c.polygon((-12, y + 6), (-28, y + 8), (-13, y - 6)).paint(TEAL, 1.2)
    c.path("M-17 0 C-22 24 -16 44 -4 56 L14 48 C6 34 14 18 17 0 Q0 -8 -17 0Z").paint(light(HIDE, -0.12), 1.8)
    c.curve((10, 2), (5, 20), (4, 40)).stroke(BELLY, 7)


def snout(c):
    c.path("M-8 10 Q-26 14 -28 30 Q-14 20 2 16Z").paint(BONE, 1.3)
    for x in (12, 20, 28):
        c.polygon((x - 3, -1), (x, -9), (x + 3, -1)).paint(BONE, 1, 1)
    c.path("M-14 -4 C-18 22 20 22 34 4 Q34 -3 28 -2Z").paint(HIDE, 1.8)
    c.path("M4 12 L17 7 Q6 1 4 12Z").fill(HOLY, line=1.4)


def chin(c):
    for x in (18, 27):
        c.polygon((x - 3, -3), (x, 4), (x + 3, -3)).paint(BONE, 1, 1)
    c.path("M-8 2 L33 -3 Q20 -17 -6 -10Z").paint(light(HIDE, -0.2), 1.6)


def build_head(name, size):
    """Faces right."""
    rig = skeleton("worldboss", name, size=(52 * size, 76 * size))
    rig.part("neck", neck, scale=size)
    rig.bone("head", 2, 54, parent="neck")
    rig.part("chin", chin, -2, -5, parent="head")
    rig.part("snout", snout, parent="head")
    rig.bone("shoot", 32 * size, 50 * size)
    for clip, seconds in (("stand", 1.6), ("walk", 1)):
        rig.animation(clip, seconds).sway("neck", 5).sway("head", 6, phase=0.3).sway("chin", 7, phase=0.5)
    for clip, swing in (("attack", 14), ("skill", 52)):
        strike = rig.animation(clip, 0.9).rotate("neck", {0: 0, 0.35: 20, 0.5: -swing, 0.9: 0}).event(0.5)
        strike.rotate("chin", {0: 0, 0.4: -36, 0.9: 0})
    rig.animation("born", 0.6).scale("neck", {0: (0.6, 0), 0.6: 1}, OVERSHOOT)
    rig.animation("back", 0.7).scale("neck", {0: 1, 0.2: (0.9, 1.15), 0.7: (0.6, 0)})
    rig.animation("die", 0.9).rotate("neck", {0: 0, 0.2: 20, 0.6: -80}).fade_all({0.5: 1, 0.9: 0})


build_body()
for _corner, _foot in FEET.items():
    build_leg(_corner, _foot)
build_head("WDBossHead", 1)
build_head("WDBossSmallHead", 0.55)


@frames("enemies", "WDBossLeg_side_walk", (112, 112), 1, interval=1)
def footing(c, t):
    """A leg's unit shows no more than this: the leg itself is drawn with the body."""
    c.oval(0, 0, 22, 8).fill(INK, 0.06)
