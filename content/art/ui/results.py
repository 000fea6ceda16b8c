"""The banners of victory and defeat. The game hangs its texts on their bones, so these are the screens' layouts."""
from art.ui.control_bar import SHEET
from kit import *
from kit.widgets import banner, button, crystal, egg, gold_star, heart, inset, laurel, panel, rays, sparkle, tile

WIDTH = 470
TOP = 125
ROW_HEIGHT = 46
# The strip at the foot of a victory's parchment where the fragments that dropped stand.
LOOT_HEIGHT = 72
# Where a row's icon, its name or figure, its crystal and its amount stand.
ICON, TEXT, GEM, AMOUNT = -168, -138, 62, 88
STARS = ((-92, 196, 14, 0.8), (0, 212, 0, 1), (92, 196, -14, 0.8))
OPEN = 0.35
# A victory's board stands this much higher, so that the foot of the tallest, the campaign's, stays clear of the line
# that asks for a tap below it.
VICTORY_RISE = 12

sprite(SHEET, "sp", (54, 54), bind(tile, DARK_WOOD))


def lives(c):
    heart(c, size=32)


def waves(c):
    c.icon("death-skull", 0, 0, 30, BONE)


def flag(c):
    c.icon("flying-flag", 0, 0, 30, RED)


def points(c):
    gold_star(c, radius=15)


def rank(c):
    c.icon("laurels-trophy", 0, 0, 30, GOLD)


def gem(c):
    crystal(c, BLUE, height=28, rotate=-12)


def arrow(c):
    c.polygon((-12, 4), (1, 4), (1, 10), (13, 0), (1, -10), (1, -4), (-12, -4)).paint(BRONZE, 1.4)


def stripe(c):
    c.box(0, 0, WIDTH - 76, ROW_HEIGHT - 6, 9).fill(BRONZE, 0.13)


def total_field(c):
    inset(c, WOOD, width=WIDTH - 76, height=ROW_HEIGHT)


class Board:
    """A parchment under a ribbon, filled row by row from the top. All of it hangs on the bone "board"."""

    def __init__(self, name, rows, colour, title, backdrop=None, loot=False, rise=0):
        self.rig = rig = skeleton("ui_battle", name)
        height = 112 + ROW_HEIGHT * rows + (LOOT_HEIGHT if loot else 0)
        self.bottom = TOP - height
        self.rows = []
        rig.bone("board", 0, rise)
        if backdrop:
            backdrop(rig)
        rig.part("paper", panel, 0, TOP - height / 2, "board", size=(WIDTH, height))
        rig.part("ribbon", bind(banner, colour), 0, TOP - 2, "board", size=(430, 92))
        rig.bone(title, 0, 4, "ribbon")

    def row(self, pictures, bones, field=stripe, gap=0):
        """`pictures` maps an x to a drawing, and `bones` a name to an x."""
        y = TOP - 74 - ROW_HEIGHT * len(self.rows) - gap
        row = self.rig.part(f"row{len(self.rows)}", field, 0, y, "board")
        for x, draw in pictures.items():
            self.rig.part(f"{row}_{x}", draw, x, 0, row)
        for name, x in bones.items():
            self.rig.bone(name, x, 0, row)
        self.rows.append(row)
        self.last_row_bottom = y - ROW_HEIGHT / 2

    def reward_row(self, icon, name):
        self.row({ICON: icon, GEM: gem}, {name: TEXT, f"diamon_{name}": AMOUNT})

    def goal_row(self):
        self.row({}, {"icon": ICON, "icon_text": TEXT, "icon_number": GEM - 10})

    def total_row(self, amount):
        self.row({GEM: gem}, {"total": TEXT, amount: AMOUNT}, total_field, gap=10)

    def arena_rows(self):
        for icon, name in ((points, "integral"), (rank, "total")):
            self.row({ICON: icon, 76: arrow}, {name: TEXT, f"{name}_2": -10, f"{name}_3": 110})

    def opening(self, name, duration):
        animation = self.rig.animation(name, duration)
        animation.scale("board", {0: 0.2, OPEN: 1}, OVERSHOOT)
        return animation.scale("ribbon", {0: (0.1, 1), 0.12: (0.1, 1), OPEN + 0.1: 1}, OVERSHOOT)


def sunburst(c):
    rays(c, 190, count=16, alpha=0.75)


def wreath(c):
    laurel(c, 128, LEAF, leaves=7)


def glory(rig):
    rig.part("sun", sunburst, 0, 170, "board", additive=True, density=1)
    rig.part("wreath", wreath, 0, 160, "board", scale=(1.05, 0.62))


def star(c):
    gold_star(c, radius=54)


def star_socket(c):
    gold_star(c, radius=50, colour=light(SLATE, -0.2))


def twinkle(c):
    c.glow(0, 0, 60, HOLY, 0.8)
    for index, (x, y) in enumerate(around(8, 58)):
        sparkle(c, x, y, 11 if index % 2 else 7)


def nest(c):
    rays(c, 74)
    egg(c, size=78)


def nest_board(c):
    panel(c)


def victory(name, rows, fill, star_counts=range(4), with_egg=False, loot=True):
    board = Board(name, rows, RED, "victory_title", glory, loot, VICTORY_RISE)
    rig = board.rig
    fill(board)
    for number, (x, y, lean, size) in enumerate(STARS, 1):
        socket = rig.part(f"socket{number}", star_socket, x, y, "board", lean, size)
        rig.part(f"star{number}", star, parent=socket, alpha=0)
        rig.part(f"twinkle{number}", twinkle, parent=socket, alpha=0, additive=True)
    # The purple crystals won stand on the parchment, between the last row and the fragments.
    bonus_y = (board.last_row_bottom + board.bottom + LOOT_HEIGHT) / 2 if loot else 10
    rig.bone("diamond_p", -18 if loot else WIDTH / 2 + 40, bonus_y, "board", scale=1.3 if loot else 1.7)
    rig.bone("text", 14 if loot else WIDTH / 2 + 72, bonus_y - 2, "board", scale=1.3)
    for slot in range(1, 9):
        y = board.bottom + (LOOT_HEIGHT / 2 + 6 if loot else -30)
        frame = rig.bone(f"fragment{slot}", 52 * (slot - 4.5), y, "board", scale=0.9)
        rig.bone(f"fragment{slot}_1", 11, -16, frame)
    if with_egg:
        # The egg and its count stand on a board of their own beside the parchment.
        rig.bone("nest", -WIDTH / 2 - 90, 20)
        rig.slot("nest_board", "nest", nest_board, size=(164, 196))
        rig.slot("nest_egg", "nest", nest)
        rig.bone("egg", -20, -58, "nest", scale=1.3)
        hatch = rig.animation("egg", 1.6).scale("board", {0: 0})
        hatch.scale("nest", {0: 0, 0.6: 0, 1: 1}, OVERSHOOT).rotate("nest", {1: 0, 1.15: 9, 1.3: -7, 1.45: 4, 1.6: 0})
    for count in star_counts:
        animation = board.opening(f"star{count}", 2.2)
        if with_egg:
            animation.scale("nest", {0: 0})
        land_stars(animation, count)
        reveal_loot(animation)


def land_stars(animation, count):
    animation.rotate("sun", {0: 0, animation.duration: -60}, EASE_OUT).event(3 * OPEN, "keyframe")
    for number in range(1, count + 1):
        landing, name = 0.2 + 0.32 * number, f"star{number}"
        animation.fade(name, {landing - 0.2: 0, landing - 0.1: 1})
        animation.scale(name, {landing - 0.2: 2.6, landing: 1}, EASE_IN).rotate(name, {landing - 0.2: 50, landing: 0})
        animation.scale(f"socket{number}", {landing: 1, landing + 0.06: 0.86, landing + 0.2: 1})
        animation.fade(f"twinkle{number}", {landing - 0.01: 0, landing: 1, landing + 0.4: 0})
        animation.scale(f"twinkle{number}", {landing: 0.6, landing + 0.4: 1.5}, EASE_OUT)
        animation.event(landing, name if count == 1 else f"star{count}_{number}")


def reveal_loot(animation, time=1.35):
    animation.event(time, "sound")
    for bone in ("diamond_p", "text"):
        animation.scale(bone, {time: 0, time + 0.3: 1}, OVERSHOOT)
    for slot in range(1, 9):
        start = 0.5 + 0.06 * slot
        animation.scale(f"fragment{slot}", {0: 0, start: 0, start + 0.25: 1}, OVERSHOOT)


def campaign_rows(board):
    for icon, name in ((lives, "life"), (waves, "skeleton"), (flag, "victory")):
        board.reward_row(icon, name)
    board.total_row("diamon_total")


def score_rows(board):
    board.goal_row()
    board.row({ICON: points}, {"score": TEXT, "score_number": GEM - 10})
    board.total_row("diamond_number")


def broken_shield(c):
    for _ in c.mirrored():
        c.icon("broadsword", 30, 8, 108, STEEL)
    for side, rim in ((-1, "M0 50 Q-20 38 -44 42 Q-48 -26 0 -52"), (1, "M0 50 Q20 38 44 42 Q48 -26 0 -52")):
        with c.at(side * 6, 0, rotate=-side * 7):
            c.path(f"{rim} L5 -22 L-6 -4 L6 14 L-7 30Z").paint(light(BLUE, -0.15), 2.4, 5)
            c.path(rim).rod(STEEL, 5)


def defeat(name, rows, fill):
    board = Board(name, rows, SLATE, "defeat_title", lambda rig: rig.part("crest", broken_shield, 0, 196, "board"))
    rig = board.rig
    fill(board)
    size, y = (200, 62), board.bottom - 36
    buttons = (("button1", "bd", -112, GREEN), ("button2", "bd2", 112, GOLD))
    for bone, slot, x, colour in buttons:
        key = rig.part(f"{bone}_key", bind(button, colour), x, y, size=size)
        rig.bone(bone, 0, 3, key)
        rig.box(slot, x - size[0] / 2, y - size[1] / 2, *size, attachment="button_bd")
        rig.animation(bone, 0.2).scale(key, {0: 1, 0.08: 0.9, 0.2: 1})
    opening = board.opening("animation", 1).event(OPEN)
    opening.move("crest", {0: (0, -70), OPEN: (0, -70), 0.65: (0, 0)}, OVERSHOOT)
    opening.rotate("crest", {0.6: 0, 0.75: 6, 0.88: -4, 1: 0})
    for bone, *_ in buttons:
        opening.scale(f"{bone}_key", {0: 0, 0.25: 0, 0.55: 1}, OVERSHOOT)


def consolation_rows(board):
    board.reward_row(waves, "skeleton")
    board.total_row("diamon_total")


def record_seal(c):
    c.star(0, 0, 66, 0.86, 18).paint(GOLD, 2.2)
    c.oval(0, 0, 50).paint(RED, 1.6)
    c.icon("laurel-crown", 0, 4, 78, GOLD)
    c.box(0, 0, 150, 30, 6).paint(light(RED, -0.3), 2)


def new_record():
    rig = skeleton("ui_battle", "new_record")
    rig.part("seal", record_seal, 262, 118)
    rig.bone("new_record", parent="seal", scale=1.2)
    stamp = rig.animation("animation", 0.6).event(0.17)
    stamp.scale("seal", {0: 3, 0.25: 0.9, 0.4: 1}, EASE_IN).fade("seal", {0: 0, 0.15: 1})


victory("victory", 4, campaign_rows, with_egg=True)
victory("victory_endless", 3, score_rows)
victory("victory_pvp", 2, Board.arena_rows, star_counts=[3], loot=False)
defeat("defeat", 2, consolation_rows)
defeat("defeat_endless", 1, Board.goal_row)
defeat("defeat_pvp", 2, Board.arena_rows)
new_record()
