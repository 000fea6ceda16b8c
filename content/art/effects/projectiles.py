"""What flies, pointing right, with its trail and its impact. A picture's width is also the reach of its hit."""
from art.effects.effect import *
from art.towers.archers import flask


def missile(name, size, draw):
    sprite("effects", name, size, draw)


def arrow(c, length, shaft=BONE, vanes=RED, barbed=False):
    half = length / 2
    c.line((-half, 0), (half - 3, 0)).rod(shaft, 1.1, 0.6)
    if vanes:
        c.polygon((5 - half, 0), (2 - half, 2.4), (-half - 1, 2.4), (1 - half, 0), (-half - 1, -2.4), (2 - half, -2.4))
        c.fill(vanes, line=0.5)
    for tip in (half, half - 4)[:1 + barbed]:
        c.polygon((tip + 1, 0), (tip - 5, 2.3), (tip - 4, 0), (tip - 5, -2.3)).fill(STEEL, line=0.6)


def stuck_arrow(c):
    with c.rect(-16, -5, 2, 5).inside():
        arrow(c, 20)


def ball(c, colour, band=None):
    c.oval(0, 0, 6.4).paint(colour, 1)
    if band:
        c.arc(0, 1, 6.2, 3, 190, 350).stroke(band, 1.7)
    c.oval(-2.2, 2.6, 1.7, 1.2).fill(WHITE, 0.7)


def comet(c, colour, radius=5):
    head = c.width / 2 - radius - 4
    c.limb(head, 0, radius + 1, 1 - c.width / 2, 0, 0.4).fill(linear(head, 0, -c.width / 2, 0, colour, (colour, 0.1)))
    c.glow(head, 0, radius + 4, colour)
    c.oval(head, 0, radius).fill(radial(head + 1, 0, radius + 1, WHITE, light(colour, 0.6), colour))


def rocket(c, colour):
    with c.at(scale=c.width / 26):
        c.polygon((-6, 2), (-13, 0), (-6, -2)).fill(GOLD)
        c.polygon((-2, 0), (-8, 5), (-7, 0), (-8, -5)).paint(colour, 0.7)
        c.rect(-6, -2.6, 6, 2.6, 1).paint(CREAM, 0.8)
        c.path("M5 3 Q10 2.6 12 0 Q10 -2.6 5 -3Z").paint(colour, 0.8)


def grenade(c, colour):
    c.line((-8, 0), (2, 0)).rod(WOOD, 1.8, 0.7)
    c.oval(4.5, 0, 4.2).paint(colour, 0.9)


def boulder(c):
    c.polygon(*(polar(angle, c.random.uniform(6.5, 8.5)) for angle in range(0, 360, 45))).paint(STONE, 1)


def chain_link(c):
    c.box(0, 0, 9, 4.6, 2.3).rod(STEEL, 1.2, 0.6)


def hook(c):
    c.path("M-8 0 L2 0 C9 0 9 6 2 6 M2 0 C9 0 9 -6 2 -6").rod(STEEL, 1.6, 0.6)


def ball_of(c, colour):
    c.glow(0, 0, 12, colour)
    c.oval(0, 0, 7).fill(radial(-1, 1, 8, WHITE, light(colour, 0.5), colour), line=0.8, ink=light(colour, -0.4))


missile("arrow_a", (30, 8), bind(arrow, 20))
missile("arrow_decal", (30, 8), stuck_arrow)
missile("spear", (34, 8), bind(arrow, 29, WOOD, None))
missile("Lancer/lancer_weapon", (36, 8), bind(arrow, 31, BRONZE, None, True))
missile("arrow_b", (16, 22), bind(flask, 0, -2, 4.4))
missile("cannon_cannonball", (16, 16), bind(ball, IRON))
missile("cannon_cannonball2", (16, 16), bind(ball, "3d414b", GOLD))
missile("cannon_cannonball3", (16, 16), bind(ball, "7a3028", FIRE))
missile("stone", (20, 20), boulder)
missile("bulletofmagic", (28, 18), bind(comet, MAGIC, 4.4))
missile("bulletofmagic2", (28, 18), bind(comet, DAWN))
missile("bullet_witch", (26, 18), bind(comet, DUSK, 4))
missile("gun_bullet_shot", (22, 12), bind(comet, GOLD, 1.8))
missile("gun_bullet", (22, 10), bind(rocket, RED))
missile("gun_bullet_big", (28, 14), bind(rocket, BLUE))
missile("Artillery_track_missiles", (26, 12), bind(rocket, RED))
missile("grenadier", (20, 12), bind(grenade, IRON))
missile("weapon", (20, 12), bind(grenade, RED))
missile("fireball", (24, 24), bind(ball_of, FIRE))
missile("iceball", (24, 24), bind(ball_of, MAGIC))
missile("chain_1", (18, 16), hook)
missile("chain_2", (12, 8), chain_link)


@frames("effects", "firerain", (88, 44), 4, interval=0.05)
def meteor(c, t):
    c.glow(12, 0, 22, FIRE, 0.7)
    with c.at(26, 0, (2.9, 1.9)), c.at(rotate=90):
        flame(c, 0, 0, 20, t)
    c.oval(13, 0, 8.5).paint("7a3028", 1, ink=RED)
    c.line((8, 3), (13, 0), (12, -5)).line((13, 0), (19, 2)).stroke(GOLD, 1.2)


def ray(c, t, colour, weight):
    half, strength = c.width / 2 - 5, weight * (1 - 0.7 * t * t)
    for phase in (0, 0.45):
        path = [(half * step / 6, (abs(step) < 6) * 5 * wave(step * 0.37 + 2.6 * t, phase)) for step in range(-6, 7)]
        for width, shade, alpha in ((7, colour, 0.3), (3.6, colour, 0.9), (1.4, WHITE, 1)):
            c.line(*path).stroke(shade, width * strength * (1 - phase), alpha)


frames("effects", "ray", (130, 24), 6, bind(ray, DUSK, 1), interval=0.055, key_frame=2)
frames("effects", "ray2", (130, 24), 6, bind(ray, "e060ff", 1.4), interval=0.055, key_frame=2)


@frames("effects", "lightbeam", (93, 20), 6, interval=0.055, key_frame=2)
def light_beam(c, t):
    for width, colour, alpha in ((14, RED, 0.35), (8, FIRE, 0.9), (3.4, CREAM, 1)):
        c.line((-30, 0), (40, 0)).stroke(colour, width * (0.25 + 0.75 * wave(t / 2, 0.04)), alpha)


@frames("effects", "electric_shock", (48, 48), 6, interval=0.05)
def electric_shock(c, t):
    c.glow(0, 0, 20, DUSK, 1 - t)
    for angle in range(0, 360, 72):
        c.line(*(polar(angle + 200 * t + 16 * (-1) ** step, 4 + step * lerp(3, 6, t)) for step in range(4)))
    c.stroke(light(DUSK, 0.75), 1.6, 1 - t * t)


@frames("effects", "flame", (120, 44), 10, interval=0.06, key_frame=3)
def flame_jet(c, t):
    """The game sets a jet that goes left off by half the picture's width only, so it keeps to the near half."""
    for step in range(9):
        share = step / 8
        if 2.2 * t - 1.2 <= share <= 3 * t + 0.1:
            with c.at(-57 + 52 * share, 3 * share * wave(share + 3 * t), lerp(0.25, 1, share), 90 * step + 300 * t):
                fireball(c)


def trail(name, colours, size, draw=soft_dot, life=0.35, count=24, **more):
    particles(name, draw, count=count, life=(life, life / 4), size=(size, size / 4), colours=colours,
              **{"end_size": size / 4, "speed": (8, 5), "area": (2, 2)} | more)


def billow(c):
    puff(c, WHITE, 13)


def twinkle(c):
    c.star(0, 0, 15, 0.3, 4).fill(WHITE)


trail("explosion_trailing", (GOLD, RED), 10)
trail("firebomb", (GOLD, RED), 20, count=40)
trail("firerain_b", (ORANGE, SOOT), 24, billow, 0.4, 30, alphas=(0.7, 0), end_size=-1)
trail("missile_smoke", (CREAM, STONE), 6, billow, 0.5, 40, alphas=(0.8, 0), end_size=14)
trail("venom", (POISON, LEAF), 10, life=0.25, count=16)
trail("venom_2", (CREAM, POISON), 6, twinkle, count=8, gravity=(0, -80))
trail("venom_y", (GOLD, ORANGE), 10, life=0.25, count=16)
trail("venom_y2", (CREAM, GOLD), 8, twinkle, count=10, gravity=(0, -80))
trail("fireball_trailing_y", (HOLY, FIRE), 20, count=36)
trail("fireball_trailing_b", (RED, SOOT), 14, billow, 0.5, alphas=(0.6, 0))
trail("iceball_trailing", (WHITE, MAGIC), 13, twinkle, 0.45)
trail("volcano_y", (HOLY, FIRE), 28, count=44)
trail("volcano_b", (ASH, SOOT), 18, billow, 0.7, 30, alphas=(0.7, 0), end_size=30)
trail("golem_smoke", (ASH, SOOT), 12, billow, 1.4, 16, alphas=(0.75, 0), end_size=30, speed=(30, 8), angle=(90, 14))
trail("golem_smoke_fire", (HOLY, RED), 16, life=0.5, speed=(34, 10), angle=(90, 18))
trail("golem_dead_b", (ASH, SOOT), 30, billow, 1.2, 36, end_size=56, speed=(50, 25), area=(26, 30), duration=0.8)
trail("golem_dead_r", (HOLY, RED), 24, life=0.8, count=60, speed=(90, 40), area=(20, 26), duration=0.8)
trail("wood_trailing", (CREAM, GOLD), 12, twinkle)
trail("wood", (CREAM, GOLD), 14, twinkle, 0.5, 16, speed=(70, 20), duration=0.1, rate=160)
trail("heart", (CREAM, PINK), 14, twinkle, 0.5, 16, speed=(70, 20), duration=0.1, rate=160)

Effect("cannon_attack", 0.5).rise(smoke, BONE, 4, 7, 20, (0.4, 0.95), y=2).pop(fire, grow=(0.8, 1.5), span=(0, 0.4))
Effect("explodeofmissile", 0.65).wave(CREAM, 56, (0, 0.55), alpha=0.7).blast(42).toss(chip, WOOD, 5, 48, 30)
Effect("explodeofMine", 0.7).wave(CREAM, 45, (0.15, 0.7)).blast(36, (0.15, 1)).toss(chip, WOOD, 7, 36, 44, (0.15, 1))
Effect("explodeofFireBall", 0.7).wave(FIRE, 50, (0, 0.6)).blast(34).rise(fire, WHITE, 6, 34, 12, (1, 0.4), (0.2, 1))
Effect("burn_ground_up", 0.7).wave(GOLD, 80, (0, 0.6)).blast(54).toss(fire, WHITE, 7, 70, 40, size=0.7)
Effect("catapult_explosion_up", 0.6).dust(28).toss(chip, STONE, 8, 40, 30)
Effect("catapult_explosion_down", 1.2).wave(DARK_WOOD, 30, draw=cracks, alpha=0.7).wave(DUST, 45, (0, 0.4))
Effect("explodeofmagicbolt", 0.35).hit(MAGIC, 18)
Effect("explodeofmagicbolt2", 0.35).hit(DAWN, 23).pop(ring, DAWN, (0.1, 0.42))
Effect("hit_gun", 0.25).hit(GOLD, 20, streak)
Effect("hit_witch", 0.35).hit(DUSK, 17)
Effect("hit_wizard", 0.4).hit(LIFE, 18).spray(leaf, WHITE, 3, 18)
Effect("lightbeam_hit", 0.4).hit(FIRE, 26, streak).rise(smoke, SOOT, 3, 6, 22)
Effect("alchemistBullet_explosion", 0.5).spray(smoke, POISON, 5, 11, (0.3, 0.7), alpha=0.8) \
    .toss(drop, POISON, 7, 22, 14, size=0.7).spray(spark, WHITE, 4, 16, span=(0, 0.5))
Effect("dragon_hit_normal", 0.4).hit(FIRE, 20).rise(fire, WHITE, 3, 8, 14, (0.8, 0.3))
Effect("dragon_hit_up", 0.6).blast(32)
Effect("dragon_hit_down", 0.7).wave(ASH, 30, draw=pool, alpha=0.5).wave(FIRE, 48, (0, 0.6))
Effect("dragon_warrior_bullet", 0.3, size=(24, 24)).hold(glow, FIRE, 0.7, pulse=0.15).hold(fireball, size=0.62, spin=1)
Effect("gunfire", 0.2).pop(flash, GOLD, (0.2, 0.4), at=(-19, 9)).pop(smoke, BONE, (0.2, 0.5), at=(-20, 9), by=(-6, 4))

frost = Effect("ice_ground", 0.9).wave(ICE, 46, draw=pool, alpha=0.7).wave(WHITE, 50, (0, 0.5))
frost.rise(shard, WHITE, 8, 38, 2, (0.2, 1), linger=0.7).spray(snowflake, WHITE, 7, 40, lift=16, squash=0.6)

for name, colour in (("bucketbomb_up", WOOD), ("bucketbomb_up_2", RED)):
    bomb = Effect(name, 0.6, "tub1").hold(bind(keg, colour), spin=1)
    barrel = bomb.last
    bomb.then("tub2", 0.7).clip.spin(barrel, 2)
    for clip, radius in (("skill1", 46), ("skill2", 56)):
        bomb.then(clip, 0.8).blast(radius, (0.12, 1)).toss(splinter, WHITE, 6, radius, 40, (0.12, 1)).key_frame(0.15)
        bomb.clip.scale(barrel, {0: (1.3, 0.7), 0.1: 1.4}).fade(barrel, {0.09: 1, 0.12: 0})
Effect("bucketbomb_down", 0.9).wave(ASH, 36, (0.1, 1), draw=pool, alpha=0.5).wave(GOLD, 58, (0.1, 0.6))
Effect("bucketbomb_down_2", 1).wave(ASH, 56, (0.1, 1), draw=cracks).wave(HOLY, 66, (0.1, 0.6)) \
    .wave(HOLY, 66, (0.25, 0.75))
