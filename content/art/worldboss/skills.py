"""What the world boss's skills look like."""
from art.effects.effect import *
from art.worldboss.mire_mother import HIDE, WEED


def effect(*arguments, **options):
    return Effect(*arguments, atlas="worldboss", **options)


def net(c):
    dome = "M-33 -4 C-42 84 42 84 33 -4 Q0 -20 -33 -4Z"
    c.path(dome).fill(POISON, 0.16)
    with c.path(dome).inside():
        for x in range(-100, 50, 19):
            for _ in c.mirrored():
                c.curve((x, -20), (x + 26, 30), (x + 70, 70)).rod(WEED, 2.2, 0.8)
    c.path(dome).rod(WEED, 3.4, 1.1)


def strand(c):
    """Drawn at twice its skeleton's width, which is what the game stretches it by."""
    for phase, colour in ((1, WEED), (-1, POISON)):
        c.curve(*((-25 * step, 3 * phase * (-1) ** step) for step in range(9))).rod(colour, 2, 0.7)


def coils(c):
    for y, reach in ((2, 33), (18, 29), (34, 25)):
        c.curve((-reach, y + 9), (-0.4 * reach, y - 5), (0.5 * reach, y - 2), (reach, y + 13)).rod(HIDE, 8, 1.5)
        for x in (-0.5, 0, 0.5):
            c.oval(x * reach, y - 3, 1.8).fill(POISON)


breath = effect("wdboss_fire", 1.7).gather(spark, FIRE, 8, 50, (0, 0.35), (0, 34))
for _index in range(18):
    _start = 0.33 + 0.018 * _index
    breath.pop(fireball, WHITE, (0.4, 1.9), (_start, _start + 0.34), (0, 26),
               polar(270 + (_index * 37 % 90 - 45), 150, 135), linger=0.6)

effect("wdboss_leg_die", 1).hit(POISON, 60, at=(0, 24)).toss(drop, POISON, 9, 70, 60).toss(chip, HIDE, 7, 56, 70, size=1.5)
effect("wdboss_tramp_up", 0.7).dust(58).toss(chip, STONE, 7, 52, 40)
effect("wdboss_tramp_down", 1.2).pop(cracks, INK, (1, 1.1), on=REACH, alpha=0.7).wave(CREAM, 60, (0, 0.4))
effect("wdboss_imprisoned", 1.2, "loop").hold(net, pulse=0.03).stream(bubble, POISON, 4, 26, 50, 0.2).opening()
effect("wdboss_imprisoned_line", 0.6, "loop", size=(100, 10)).hold(strand, at=(100, 0), dim=0.6).opening()
(effect("wdboss_summon_down", 3, "summon_loop").circle(swirl, POISON, 150, on=FLOOR, spin=1, alpha=0.6)
 .circle(runes, VIOLET, 165, on=FLOOR, dim=0.5).opening("summon_start", "summon_end", 0.7))

gaze = effect("violence_gaze", 0.8, "loop").circle(runes, RED, 52, on=FLOOR, dim=0.4).hold(coils, pulse=0.05)
gaze.opening(seconds=0.6).bone("tudui", 42, 0)
gaze.animation("end2", 0.5).scale("all", {0: 1, 0.2: (0.4, 1.1)}).fade_all({0.2: 1, 0.5: 0})

sprite("mapElements", "map_bar_bg", (64, 9), lambda c: c.box(0, 0, 62, 7, 3).fill(GREEN, line=1.2))
sprite("mapElements", "map_bar", (64, 9), lambda c: c.box(0, 0, 62, 7, 3).fill(RED, line=1.2))
sprite("mapElements", "map_boss_bar", (56, 6), lambda c: c.box(0, 0, 54, 4, 1).fill(GOLD))
