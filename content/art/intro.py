"""The film before the first battle: its script and camera, its speech box and its flashes. Also the title film."""
from art.figures.heroes import alder, bram
from art.figures.portraits import badge
from art.ui.home import MOTTO, full_logo
from kit import *
from kit.scenery import mountain, pine
from kit.widgets import rays

LENGTH = 32
FIRE_RAIN, QUAKE, BIRTH, SUMMONING, BLOW, RUIN, FADE = 8.8, 13, 14.8, 19, 24.2, 25, 27.4
# When each of the texts first_play_animation_text_1... is spoken, by whom, and for how long.
LINES = ((1.4, "alder", 2.2), (3.8, "bram", 2.2), (6.2, "bram", 2.2), (8.6, "alder", 2.6), (12.8, "alder", 2.4),
         (17, "bram", 2.4), (20.6, "alder", 1.8), (22.6, "bram", 2))
EPILOGUE = 9
SCREEN = (960, 576)


def trembling(start, end, rest, strength):
    steps = round((end - start) / 0.06)
    return {start + (end - start) * step / steps:
            (rest[0] + strength * (-1) ** step * (0 < step < steps), rest[1] + strength * (step % 3 - 1) * (0 < step < steps))
            for step in range(steps + 1)}


def build_director():
    """It draws nothing. The field follows the bone "map", and the cast starts on the other bones."""
    rig = skeleton("intro", "intro_map")
    rig.bone("map")
    rig.bone("worldboss", 0, 104, parent="map", scale=0.8)
    for bone, place in (("warrior", (-80, 44)), ("master", (0, -8)), ("assassinator", (80, 44))):
        rig.bone(bone, *place)

    film = rig.animation("animation", LENGTH)
    close, wide, high = (0, -40), (0, -20), (0, -76)
    film.scale("map", {0: 1.6, 5: 1.35, FIRE_RAIN: 1.35, FIRE_RAIN + 1.2: 1.03})
    film.move("map", {0: close, FIRE_RAIN: close, FIRE_RAIN + 1.2: wide, QUAKE - 1.2: wide,
                      **trembling(QUAKE, BIRTH + 1, high, 2), **trembling(RUIN, RUIN + 1.6, high, 4)})
    for number, (time, _, _) in enumerate(LINES, 1):
        film.event(time, "text", number)
    film.event(FIRE_RAIN, "master").event(RUIN, "towers").event(FADE, "fade", "out").event(FADE + 0.4, "text", EPILOGUE)
    for time, act in ((BIRTH, "intro_birth"), (SUMMONING, "intro_summon"), (BLOW, "intro_attack")):
        film.event(time, "worldboss", act)


def speech_box(c):
    c.box(0, 0, 224, 44, 9).fill(CREAM, line=1.4)


def build_talk():
    rig = skeleton("intro", "intro_talk")
    rig.part("box", speech_box, 16, -162, scale=1.45)
    rig.bone("text", -78, 16, parent="box")
    rig.slot("face", rig.bone("face", -110, 2, parent="box"),
             {"bram": bind(badge, bram(), "d98a4a", GOLD, "default"),
              "alder": bind(badge, alder(), "9a7fd0", GOLD, "default")}, size=(54, 54), density=3)

    talk = rig.animation("animation", LENGTH)
    talk.show("face", {time: speaker for time, speaker, _ in LINES})
    pops = {0: 0}
    for time, _, length in LINES:
        pops |= {time: 0, time + 0.15: 1, time + length - 0.1: 1, time + length: 0}
    talk.scale("box", pops)


def veil(c):
    c.flood(WHITE)


def gloom(c):
    c.flood(radial(0, 0, 58, (NIGHT, 0), NIGHT, inner=20))


def build_effects():
    rig = skeleton("intro", "intro_effects")
    rig.part("gloom", gloom, scale=(10.2, 6.2), size=(100, 100), alpha=0.4)
    rig.part("flash", veil, scale=(130, 80), size=(8, 8), alpha=0, additive=True)
    effects = rig.animation("animation", LENGTH)
    effects.fade("gloom", {0: 0.4, QUAKE: 0.4, BIRTH: 0.85})
    flashes = {0: (WHITE, 0)}
    for time, colour, strength in ((FIRE_RAIN + 1.8, FIRE, 0.3), (BIRTH, POISON, 0.45), (RUIN, WHITE, 0.8)):
        flashes |= {time: (colour, 0), time + 0.08: (colour, strength), time + 0.9: (colour, 0)}
    effects.tint("flash", flashes)


def night_sky(c):
    c.flood(linear(0, -288, 0, 288, "5a4a78", NIGHT))
    for x, size in ((-380, 300), (330, 340), (-60, 380)):
        mountain(c, x, -200, size, "4a4462", "8d8ab0")
    c.oval(0, -330, 700, 150).paint(light(PINE, -0.4), 2)
    for x in (-440, -370, -290, 300, 380, 450):
        pine(c, x, -250, 130 + x % 50, light(PINE, -0.3))


def champion(c):
    bram().draw_large(c, 0, 0, 4.4, None, 0, "default")


def build_title_film():
    rig = skeleton("intro", "intro", path="spine/ui/json/intro.json")
    rig.part("sky", night_sky, size=SCREEN, density=1)
    rig.part("rays", bind(rays, 240), 0, -90, alpha=0, density=1)
    rig.part("champion", champion, 0, -230, alpha=0)
    rig.part("logo", full_logo, 0, 150, alpha=0)
    rig.bone("motto", *MOTTO, "logo")
    rig.part("flash", veil, scale=(130, 80), size=(8, 8), alpha=0)
    for language in ("us", "cn", "ru"):
        film = rig.animation(language, 8).spin("rays")
        film.fade("flash", {0.5: 0, 0.55: 1, 1.1: 0, 4.2: 0, 4.25: 1, 4.9: 0})
        film.fade("champion", {3.7: 0, 3.8: 1}).move("champion", {3.7: (0, 520), 4.2: (0, 0)}, EASE_IN)
        film.fade("rays", {4.2: 0, 5: 0.7}).fade("logo", {5: 0, 5.8: 1})
        for time, cue in ((0.5, "shandian"), (1.5, "houjiao"), (2.5, "majiao"), (3.2, "ying"), (4.2, "chuizi"),
                          (5.2, "yingxiong")):
            film.event(time, cue)


build_director()
build_talk()
build_effects()
build_title_film()
