"""The posters of the gifts and sales. Where the game writes the amounts and prices, they leave room for them."""
from art.figures.heroes import fizzwick, maud
from art.ui.shop import CRYSTALS, PROPS, card, fitted, glints, heap, hoard, rosette, showcase, sunburst
from art.ui.tokens import BLUE_CRYSTAL, PURPLE_CRYSTAL
from kit import *
from kit.widgets import *

SHEET = "dialog"
STORE = table("store.xml")
TUNABLES = {entry.get("key"): entry.get("value") for entry in table("data/global_config.xml")}
# In the order of the new-pack poster: fire rain, freeze, soldiers, lives.
GIFT_PROPS = dict(zip(("fireRains", "freeze", "callSoliders", "gainLife"), (PROPS[1], PROPS[0], *PROPS[2:])))


def price(offer, currency, prefix=""):
    return {"usd": "$", "rmb": "¥"}[currency] + offer.get(prefix + currency)


def reduction(offer, currency="usd"):
    return f"-{round(100 - 100 * float(offer.get(currency)) / float(offer.get('ori_' + currency)))}%"


def poster(path, size, centre, draw):
    """Drawn in the coordinates of the dialog's panel, on which its centre lies at `centre`."""
    picture(path, size, bind(_on_panel, centre, draw))


def _on_panel(c, centre, draw):
    with c.at(-centre[0], -centre[1]):
        draw(c)


def newcomer_pack(c, wealth, caption=None):
    """The game names the pack where no price is painted."""
    showcase(c, ("34508c", SHADOW)[wealth])
    with c.at(0, 22, 1.15):
        heap(c, PURPLE_CRYSTAL, 40, 18, 0.8, 1 + 4 * wealth)
        hoard(c, BLUE_CRYSTAL, 1 + 2 * wealth)
    if caption:
        c.text(caption, 0, 100, 24, HOLY)
    crystal(c, BLUE_CRYSTAL, -96, -92, 28, -12)
    crystal(c, PURPLE_CRYSTAL, 38, -92, 28, -12)


for number, offer in enumerate(STORE.find("newer_gift"), 1):
    sprite(SHEET, f"newergift_crystal_icon{number}", (250, 260), bind(newcomer_pack, number - 1, price(offer, "rmb")))
    sprite(SHEET, f"newergift_crystal_icon_us_{number}", (250, 260), bind(newcomer_pack, number - 1))
sprite(SHEET, "newer_gift_or", (56, 56), bind(rosette, None))  # the game writes on it
sprite(SHEET, "newbie_pack_word", (112, 44), bind(plaque, RED))
sprite(SHEET, "mysterious_time_icon", (26, 26), lambda c: c.icon("stopwatch", 0, 0, 24, GOLD))


def newcomer_poster(c, saving):
    showcase(c, "34508c", 490, 266, 321, 187)
    for x, colour, wealth in ((222, BLUE_CRYSTAL, 3), (420, PURPLE_CRYSTAL, 1)):
        with c.at(x, 178, 1.3):
            hoard(c, colour, wealth)
    c.text("+", 328, 180, 54, HOLY)
    c.icon("stopwatch", 274, 301, 22, GOLD)
    crystal(c, BLUE_CRYSTAL, 186, 86, 32, -12)
    crystal(c, PURPLE_CRYSTAL, 381, 86, 32, -12)
    rosette(c, saving, 24, x=512, y=272, radius=40)


poster("images/newbie_pack_bg.png", (500, 284), (321, 191),
       bind(newcomer_poster, reduction(STORE.find("newer_gift")[0])))


def sale_pack(c, colour, amount, now, before, saving, side):
    """`side` is 1 for the rosette's top right corner, -1 for its top left: each card wears it away from the curtain
    that hangs beside it."""
    showcase(c, light(colour, -0.55))
    with c.at(0, 16, 1.2):
        hoard(c, colour, 4)
    c.text(f"x{amount}", 0, -56, 32)
    c.text(before, -48, -96, 21, STONE)
    c.line((-82, -101), (-14, -91)).rod(RED, 2.5, 1)
    c.text(now, 44, -96, 28, HOLY)
    rosette(c, saving, 16, x=82 * side, y=88, radius=35)


for number, (offer, (kind, colour)) in enumerate(zip(STORE.find("time_limit"), CRYSTALS.items()), 1):
    for infix, currency in (("", "rmb"), ("us_", "usd")):
        sprite(SHEET, f"crazydiscount_crystal_{infix}{number}", (250, 260),
               bind(sale_pack, colour, offer.get(f"{kind}_crystal"), price(offer, currency),
                    price(offer, currency, "ori_"), reduction(offer, currency), 1 if number == 1 else -1))


def prop_row(c, y=112):
    for x, (colour, icon) in zip((322, 396, 471, 548), GIFT_PROPS.values()):
        medallion(c, colour, icon, x, y, 28)


def war_chest_blank(c):
    showcase(c, SHADOW, 540, 136, 321, 231)
    fitted(c, bind(inset, WOOD), 321, 108, 540, 92)
    heap(c, PURPLE_CRYSTAL, 112, 240, 0.95)
    egg(c, 205, 238, 76)
    with c.at(524, 232, 0.85):
        hoard(c, BLUE_CRYSTAL, 2)
    prop_row(c)


def war_chest_told(c, amounts, now, before, was):
    showcase(c, SHADOW, 500, 190, 321, 258)
    fitted(c, bind(inset, WOOD), 321, 108, 500, 92)
    heap(c, BLUE_CRYSTAL, 150, 280, 1.1)
    heap(c, PURPLE_CRYSTAL, 270, 280, 1.1)
    egg(c, 380, 276, 86)
    for x, key in ((150, "blue_crystal"), (270, "purple_crystal"), (380, "egg")):
        c.text(f"x{amounts[key]}", x, 204, 28)
    rosette(c, now, 34, x=496, y=272, radius=54)
    c.text(was.format(before), 496, 200, 20, STONE, width=110)
    for x, (key, (colour, icon)) in zip((130, 245, 360, 475), GIFT_PROPS.items()):
        medallion(c, colour, icon, x, 110, 30)
        c.text(f"x{amounts[key]}", x + 50, 100, 24)


def fund_blank(c):
    showcase(c, PINE, 520, 140, 321, 303)
    heap(c, BLUE_CRYSTAL, 132, 258, 0.5)
    heap(c, PURPLE_CRYSTAL, 510, 258, 0.5)


def fund_told(c, blue, purple, cost, told):
    fund_blank(c)
    title, amounts, only = told
    c.text(title, 321, 346, 24, HOLY, width=490)
    c.text(amounts.format(blue=blue, purple=purple), 321, 306, 21, width=490)
    c.text(only.format(cost), 321, 262, 26, HOLY, width=490)


BIG_GIFT = {key.removeprefix("big_gift_"): value for key, value in TUNABLES.items() if key.startswith("big_gift_")}
FUND = STORE.find("grownth_gift")[0]
FUND_AMOUNTS = FUND.get("blue_crystal"), FUND.get("purple_crystal")
poster("images/big_gift_bg_gp.png", (570, 290), (316, 200), war_chest_blank)
poster("images/empire_pack_bg.png", (530, 176), (321, 318), fund_blank)
WAS = words("poster_was_price")
FUND_WORDS = [words(f"poster_fund_{part}") for part in ("title", "amounts", "price")]


def fund_words(locale):
    return tuple(text[locale] for text in FUND_WORDS)


poster("images/grownth_gift_paper_cn_ios.png", (530, 176), (321, 318),
       bind(fund_told, *FUND_AMOUNTS, price(FUND, "rmb"), fund_words("cn")))
for locale in LOCALES:
    poster(f"images/big_gift_bg_{locale}.png", (530, 304), (316, 209),
           bind(war_chest_told, BIG_GIFT, f"¥{BIG_GIFT['now_price']}", f"¥{BIG_GIFT['pre_price']}", WAS[locale]))
    poster(f"images/grownth_gift_paper_{locale}.png", (530, 176), (321, 318),
           bind(fund_told, *FUND_AMOUNTS, price(FUND, "rmb"), fund_words(locale)))
sprite(SHEET, "big_gift_off", (56, 56), bind(rosette, reduction(
    {"usd": TUNABLES["gp_big_gift_now_price"], "ori_usd": TUNABLES["gp_big_gift_pre_price"]}), 17))
sprite(SHEET, "empire_pack_off", (52, 52), bind(rosette, reduction(FUND), 16))
sprite(SHEET, "discount_cell_bg", (54, 51), bind(inset, "efd3a0"))
sprite(SHEET, "grownthgift_recieve_btn", (92, 44), bind(button, GREEN, 10))
# A milestone not yet reached: stone, so that its caption reads as well as on the live button.
sprite(SHEET, "grownthgift_recieve_btn_d", (92, 44), bind(button, STONE, 10))
sprite(SHEET, "grownth_gift_recieved", (42, 42), tick)


def face(c, figure, radius):
    with c.oval(0, 0, radius).inside():
        c.flood(SKY)
        figure.draw_face(c, radius)
    c.oval(0, 0, radius).rod(GOLD, 2.5, 1)


for name, figure in (("Priest", maud()), ("BombMan", fizzwick())):
    picture(f"images/mysterious_gift_pad_{name}.png", (62, 62), bind(face, figure, 27))
    sprite(SHEET, f"mysterious_gift_icon_{name}", (96, 96), bind(face, figure, 43))


sprite(SHEET, "priest_award_icon", (96, 96), bind(face, maud(), 43))


def mystery_chest(c):
    c.glow(0, 0, 76, VIOLET, 0.7)
    chest(c, size=112, colour=VIOLET)
    c.text("?", 0, 24, 30, HOLY)


def plus(c):
    c.text("+", 0, 0, 44, GOLD)


def mystery(name, with_notice=False):
    """A chest over a row of cards: the sure crystals, then the four prizes. The game writes on the cards."""
    rig = skeleton("ui", name)
    rig.part("burst", sunburst, 0, 6, alpha=0, scale=1.3)
    rig.part("chest", mystery_chest, 0, 6)
    rig.part("plus", plus, -128, -120)
    rig.bone("text2", 0, 86)
    if with_notice:
        rig.part("notice", bind(plaque, NIGHT, radius=8), -96, 88, size=(262, 28))
    labels = ("x600", "x100", "x1000", "x5000", "hero_text")
    for place, (label, x) in enumerate(zip(labels, (-199, -58, 34, 126, 218))):
        holder = rig.part(f"card{place}", bind(card, light(VIOLET, 0.3), GOLD), x - 8 * bool(place), -122, size=(90, 96))
        if label != "hero_text":
            rig.part(f"heap{place}", bind(heap, BLUE_CRYSTAL, scale=0.62, count=(6, 1, 3, 6)[place]), 0, 14, holder)
        rig.bone(label, 0, -28, holder, scale=0.9)
    rig.bone("hero_position", 0, 11, "card4")
    prize = rig.bone("prize", 0, 14)
    rig.slot("crystals", prize, {f"tier{tier}": bind(heap, BLUE_CRYSTAL, count=count)
                                 for tier, count in enumerate((1, 3, 6), 1)})
    rig.bone("hero_icon", parent=prize)
    rig.bone("text", 0, -48, prize, scale=1.3)

    idle = rig.animation("normal", 0.8).scale(prize, {0: 0})
    idle.rotate("chest", {0: 0, 0.15: 6, 0.3: -6, 0.45: 4, 0.6: -2, 0.8: 0})
    for number in range(1, 5):
        start, loop = rig.animation(f"start{number}", 1), rig.animation(f"loop{number}", 2)
        start.rotate("chest", {0: 0, 0.1: 9, 0.2: -9, 0.3: 9, 0.4: -9, 0.5: 0}).scale("chest", {0.4: 1, 0.5: 1.2, 0.6: 0})
        start.scale(prize, {0: 0, 0.55: 0, 0.9: 1}, OVERSHOOT).fade("burst", {0.5: 0, 0.6: 1})
        loop.scale("chest", {0: 0}).fade("burst", {0: 1}).rotate("burst", {0: 0, 2: 60}, LINEAR)
        loop.pulse(f"card{number}", 0.06, 2)
        for animation in (start, loop):
            animation.show("crystals", {0: f"tier{number}" if number < 4 else None})


def mystery_glints():
    rig = skeleton("ui", "mysterious_gift_a1")
    rig.part("glints", glints, 0, 8, scale=(1.7, 1))
    rig.animation("animation", 2).shimmer("glints", 0.1).pulse("glints", 0.08)


mystery("mysterious_gift_a2")
mystery("mysterious_gift_a2_gp", with_notice=True)
mystery_glints()
