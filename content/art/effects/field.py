"""The player's spells, what is dropped, and what the maps themselves do."""
from art.effects.effect import *
from kit.widgets import logs, rays

# From the middle of the field.
CRATER = (80, 247)
SWORD_STAGES = 9


def frosted_edges(c):
    with c.at(scale=(1, 0.6)):
        c.flood(radial(0, 0, 640, (ICE, 0.2), (ICE, 0.45), (WHITE, 0.95), inner=200))


def great_sword(c):
    """By its point."""
    c.polygon((0, 0), (8, 16), (7, 72), (-7, 72), (-8, 16)).paint(STEEL, 1.4)
    c.line((0, 14), (0, 68)).stroke(DAWN, 2)
    c.box(0, 85, 6, 20, 2).paint(DARK_WOOD, 1.2)
    c.path("M-20 68 Q0 84 20 68 Q0 74 -20 68Z").oval(0, 97, 4.6).paint(GOLD, 1.2)


Effect("skill_button", 0.5).pop(glow, HOLY, (1.2, 2.2), alpha=0.7).pop(ring, HOLY, (0.65, 1.1)) \
    .spray(spark, CREAM, 8, 56, (1.4, 0.6))
Effect("callSoliders", 0.7).wave(GOLD, 30, on=FLOOR).shaft(CREAM, 40, 130).dust(24, (0.4, 1), size=0.7).key_frame(0.4)
Effect("freeze_effect", 1.1).wave(ICE, 80, draw=pool, alpha=0.6).wave(WHITE, 84, (0, 0.5)) \
    .rise(shard, WHITE, 14, 70, 2, (0.2, 1.1), linger=0.7).spray(snowflake, WHITE, 10, 78, (1.4, 1), squash=0.7, lift=18)
Effect("burn_ground_down", 0.9, "loop", size=(45, 32)).circle(pool, "3a2420", 48, alpha=0.5) \
    .circle(cracks, FIRE, 44, dim=0.5).stream(fire, WHITE, 12, 44, 9, 0.55, 0.5, squash=0.7).opening()

blizzard = Effect("snow", 1.8).pop(frosted_edges, grow=(1, 1), linger=0.7, size=(960, 576), density=0.25).key_frame(0.3)
for _ in range(70):
    begin, flake = blizzard.random.uniform(0, 0.45), blizzard.random.uniform(0.8, 2.2)
    blizzard.pop(snowflake, grow=(flake, flake), span=(begin, begin + 0.55), by=(-130 * flake, -90 * flake), turn=200,
                 at=(blizzard.random.uniform(-400, 600), blizzard.random.uniform(-180, 380)), linger=0.7, ease=LINEAR)

timber = Effect("ui_wood", 0.5).hold(bind(logs, 0, 0, 22)).spray(spark, GOLD, 5, 20)
timber.clip.move("all", {0: (0, 0), 0.25: (0, 18), 0.5: (0, 10)}).scale("all", {0: 0.3, 0.25: 1}, OVERSHOOT)
timber.then("animation2", 0.8).clip.move("all", {0: (0, 0), 0.8: (0, 22)}, EASE_OUT).fade_all({0.5: 1, 0.8: 0})

find = Effect("equip_fragment_effect_down", 3.2, "yellow")
find.bone("bone", parent="all")
for clip, colour in (("yellow", GOLD), ("green", LIFE), ("blue", MAGIC), ("purple", DUSK), ("egg", PINK)):
    find.then(clip, 3.2).pop(bind(rays, 34, WHITE), colour, (0.8, 1), at=(0, 24), turn=200, linger=0.9)
    find.wave(colour, 30, (0, 0.25), FLOOR).rise(spark, colour, 6, 18, 50)
    find.clip.move("bone", {0: (0, 6), 0.25: (0, 52), 0.55: (0, 22), 1.4: (0, 27), 2.3: (0, 22), 3.2: (0, 27)})
    find.clip.scale("bone", {0: 0.2, 0.3: 0.65}, OVERSHOOT)

eruption = Effect("volcano", 2).pop(lambda c: c.flood(FIRE), grow=(1, 1), alpha=0.14, size=(960, 576), density=0.125)
eruption.pop(glow, FIRE, (2, 4.5), at=CRATER).spray(smoke, SOOT, 10, 70, (1.2, 3), squash=0.4, lift=24, at=CRATER)
Effect("volcano_exp", 0.7).spray(fireball, WHITE, 7, 36, (0.7, 1.4), squash=0.5, lift=18, at=CRATER) \
    .toss(fire, WHITE, 8, 90, 40, at=CRATER)

relic = Effect("map4_new", 5, "1")
lamps = [relic.add(glow, point, tint=DAWN, alpha=0, scale=0.4) for point in around(SWORD_STAGES, 40, 22, 90)]
blade = relic.add(great_sword, (0, 10))
for stage in range(1, SWORD_STAGES + 1):
    # The fall begins together with the last stage, which therefore only lights its lamp.
    last = stage == SWORD_STAGES
    relic.then(str(stage), 0.1 if last else 5)
    for lamp in lamps[:stage]:
        relic.clip.fade(lamp, {0: 1})
    relic.clip.move(blade, {0: (0, 6 * stage - 6)} if last else {0: (0, 6 * stage - 6), 5: (0, 6 * stage)})
relic.then("attack", 1.6).wave(DAWN, 520, (0.25, 0.9)).wave(WHITE, 300, (0.3, 1)).dust(70, (0.25, 0.8), size=1.5)
relic.clip.move(blade, {0: (0, 48), 0.28: (0, 76), 0.4: (0, -12), 1.1: (0, -12), 1.6: (0, 0)}, EASE_IN)
relic.clip.move("root", {0.4 + 0.05 * step: (0, (8 - step) * (-1) ** step * (step > 0)) for step in range(9)}, LINEAR)
# The stun comes at half the key frame's time.
relic.clip.event(0.8)
