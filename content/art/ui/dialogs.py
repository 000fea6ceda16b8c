"""The level dialog, the language list and the rating prompt."""
from kit import *
from kit.widgets import *


@sprite("dialog", "ui_level_btn", (215, 75))
def level_button(c):
    button(c, ORANGE)
    inset(c, light(WOOD, -0.3), 31.5, 1, 126, 44, 20)


def boss_pennant(c, colour, skull):
    c.polygon((-30, 8), (30, 8), (24, 0), (30, -8), (-30, -8), (-24, 0)).paint(colour, 1.5)
    c.icon("crowned-skull", 0, 1, 30, skull)


sprite("dialog", "ui_level_lock_btn", (215, 75), bind(button, "9a9082"))
sprite("dialog", "ui_level_lock", (40, 46), padlock)
sprite("dialog", "ui_level_boss_flag", (66, 34), bind(boss_pennant, RED, BONE))
sprite("dialog", "ui_level_boss_gray_flag", (66, 34), bind(boss_pennant, SLATE, STONE))


@picture("images/ui_parchment.png", (424, 264))
def map_frame(c):
    """A torn mount, through whose window a map's picture shows."""
    corners = ((-206, -126), (206, -126), (206, 126), (-206, 126))
    edge = [(lerp(x0, x1, step / 22) + c.random.uniform(-2, 2), lerp(y0, y1, step / 22) + c.random.uniform(-2, 2))
            for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]) for step in range(22)]
    c.polygon(*edge).paint("dcb877", 1.5, 3)
    c.box(0, 0, 392, 233, 7).erase()
    with c.box(0, 0, 392, 233, 7).inside(), c.blurred(6, 0.55):
        c.box(0, 0, 392, 233, 7).stroke(INK, 8)
    c.box(0, 0, 392, 233, 7).stroke(INK, 2)
    for x, y in corners:
        rivet(c, 0.97 * x, 0.95 * y, 5.5)


@sprite("dialog", "language_bg", (88, 88))
def language_list(c):
    c.box(0, 0, 85, 85, 11).fill(WOOD, line=2.4)
    c.box(0, 0, 76, 76, 7).fill(PAPER, line=1.2)


def radio_button(c, chosen):
    medallion(c, "e2c892", rim=BRONZE)
    if chosen:
        c.oval(0, 0, 8.5).paint(GREEN)


sprite("dialog", "selected", (42, 42), bind(radio_button, True))
sprite("dialog", "unselect", (42, 42), bind(radio_button, False))
sprite("dialog", "list_line", (5, 2), lambda c: c.flood(BRONZE, 0.5))


@picture("images/rate_us_bg.png", (440, 170))
def five_stars(c):
    c.glow(0, 0, 215, GOLD, 0.6, 0.38)
    for step in (-2, 2, -1, 1, 0):
        with c.at(78 * step, 14 - 7 * step * step, rotate=-11 * step):
            gold_star(c, radius=50 - 8 * abs(step))
    for x, y, radius in ((-120, 48, 9), (48, 62, 11), (186, 26, 8), (-46, -50, 7), (112, -48, 9)):
        sparkle(c, x, y, radius)
