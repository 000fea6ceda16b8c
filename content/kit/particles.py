"""Builds particle files."""
from kit.catalogue import catalogue, picture
from kit.palette import WHITE, rgb


def soft_dot(c):
    c.glow(0, 0, 16, WHITE)


def particles(name, draw=soft_dot, *, count, life, size, colours=(WHITE, WHITE), alphas=(1, 0), end_size=-1, speed=0,
              angle=(90, 180), area=(0, 0), gravity=(0, 0), radial=0, tangential=0, rotation=0, end_rotation=0,
              duration=-1, rate=None, additive=False):
    """Registers particle/<name>.plist, whose picture `draw` draws in 32 by 32 units.

    `life`, `size`, `end_size`, `speed`, `angle`, the accelerations and the rotations are a number or (number, spread).
    `colours` and `alphas` are (start, finish), and `area` is how far from the emitter a particle may start.
    """
    values = {"textureFileName": f"{name}.png", "maxParticles": count, "duration": duration, "additive": additive,
              "gravityX": gravity[0], "gravityY": gravity[1],
              "sourcePositionXVariance": area[0], "sourcePositionYVariance": area[1]}
    if rate:
        values["emissionRate"] = rate
    for key, value in (("particleLifespan", life), ("startParticleSize", size), ("finishParticleSize", end_size),
                       ("speed", speed), ("angle", angle), ("radialAcceleration", radial), ("rotationStart", rotation),
                       ("tangentialAcceleration", tangential), ("rotationEnd", end_rotation)):
        values[key], values[f"{key}Variance"] = value if isinstance(value, tuple) else (value, 0)
    for moment, colour, alpha in zip(("start", "finish"), colours, alphas):
        for channel, value in zip(("Red", "Green", "Blue", "Alpha"), (*rgb(colour), alpha)):
            values[f"{moment}Color{channel}"] = round(value, 3)
    catalogue.particles.add(f"particle/{name}.plist", values)
    picture(f"particle/{name}.png", (32, 32), draw)
