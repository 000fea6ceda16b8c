"""Puts a figure into the game together with its portraits."""
from kit import *
from kit.widgets import metal, rays

FOE, BOSS, FRIEND = "8a6aa0", "b8402f", "5fa3d0"
BIG = (300, 150)


def badge(c, figure, colour, rim=GOLD, skin="default"):
    radius = c.width / 2 - 2
    c.oval(0, 0, radius).fill(metal(rim, -radius, radius), line=2)
    with c.oval(0, 0, 0.86 * radius).inside():
        c.flood(radial(-0.2 * radius, 0.3 * radius, 1.2 * radius, light(colour, 0.55), colour, light(colour, -0.5)))
        figure.draw_face(c, 0.86 * radius, skin)
    c.oval(0, 0, 0.86 * radius).stroke(INK, 1.4)


def full_length(c, figure, colour, skin="default"):
    """Small folk stay smaller than giants."""
    width, height = figure.size
    scale = min(lerp(96, 110, ramp(height, 25, 70)) / height, 140 / width)
    c.glow(0, 0, 74, colour, 0.3)
    figure.draw_large(c, 0, -min(58, height * scale / 2 + 6), scale, None, 0, skin)


def poster(c, figure, colour, skin):
    """A hero on a knoll, in a gilt frame."""
    c.rect(-146, -146, 146, 146, 26).fill(metal(GOLD, -146, 146), line=2.4)
    with c.rect(-138, -138, 138, 138, 19).inside():
        c.flood(radial(0, 10, 200, light(colour, 0.7), colour, light(colour, -0.4)))
        rays(c, 220, CREAM, 14, 0.45)
        for x, y, shade in ((-110, -128, -0.3), (120, -134, -0.2), (0, -150, 0)):
            c.oval(x, y, 150, 66).paint(light(GRASS, shade), 2)
        figure.draw_large(c, 10, -104, min(190 / figure.size[1], 210 / figure.size[0]), None, 0, skin)
    c.rect(-138, -138, 138, 138, 19).stroke(INK, 2)


def _big_picture(figure, name, colour, skin="default"):
    picture(f"images/ui/enemy_big/{name}_big.png", BIG, bind(full_length, figure, colour, skin))


def enemy(figure, boss=False, framed=False):
    figure.as_frames("enemies") if framed else figure.as_skeleton()
    colour = BOSS if boss else FOE
    sprite("global_ui_3", f"icons/icon_{figure.name}", (76, 76), bind(badge, figure, colour, GOLD if boss else STEEL))
    sprite("handbook", figure.name, (70, 70), bind(badge, figure, colour, GOLD if boss else STEEL))
    _big_picture(figure, figure.name, colour)


def troop(figure, canvas=112, alias=None):
    """The portrait also goes by the name `alias`."""
    figure.as_frames("heroes", canvas)
    for name in filter(None, (figure.name, alias)):
        sprite("global_ui_3", f"icons_hero/icon_ui_pic_{name}", (76, 76), bind(badge, figure, FRIEND, BRONZE))


def hero(figure, name, colour, in_intro=False):
    figure.as_skeleton()
    skin = "lv2" if "lv2" in figure.skins else "default"
    pictures = {f"icons_hero/icon_ui_pic_{name}": 76, f"{name}_head": 64, f"ui_icon_herohead_{name}": 66}
    if in_intro:
        pictures[f"icons_hero/icon_ui_pic_{name}_NPC"] = 76
    for frame, side in pictures.items():
        sprite("global_ui_3", frame, (side, side), bind(badge, figure, colour, GOLD, skin))
    sprite("hero_card", f"{name}_image", (300, 300), bind(poster, figure, colour, skin))
    _big_picture(figure, name, colour, skin)
