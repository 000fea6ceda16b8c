"""The game's colours. A colour is a hex text such as "f2c14e", or what `light` and `mix` return."""

INK = "2b1d16"
WHITE = "ffffff"
CREAM = "fff6dc"
PAPER = "f8ebc8"
GOLD = "f7c33f"
BRONZE = "c58442"
WOOD = "94602f"
DARK_WOOD = "4f3320"
STONE = "b0aa9c"
SLATE = "666a7c"
STEEL = "cbd5de"
IRON = "565b66"
BONE = "ece4cf"
SKIN = "f3bd8e"

GRASS = "86b84a"
LEAF = "4a8f3a"
PINE = "2f6f4d"
MARSH = "5f7f4f"
ROAD = "dcbc7e"
SAND = "ebcb84"
SNOW = "eef5fb"
WATER = "3fa3cf"
SKY = "8fd0f0"
ASH = "54444a"
NIGHT = "1e1a38"

RED = "d2412f"
ORANGE = "f08a2c"
GREEN = "62b93c"
TEAL = "2aa79b"
BLUE = "3f8fd8"
VIOLET = "9459d4"
PINK = "ee7fa8"

FIRE = "ff7a24"
ICE = "9fe3ff"
POISON = "9be038"
HOLY = "ffe98f"
SHADOW = "5b2f8f"


def rgb(colour):
    """The colour as three channels from 0 to 1."""
    if isinstance(colour, str):
        return tuple(channel / 255 for channel in bytes.fromhex(colour))
    return colour


def to_hex(colour):
    return "".join(f"{round(channel * 255):02x}" for channel in rgb(colour))


def mix(first, second, share=0.5):
    """`first` with a share of `second` stirred in."""
    return tuple(a + (b - a) * share for a, b in zip(rgb(first), rgb(second)))


def light(colour, amount):
    """Lighter towards warm white up to 1, or darker down to -1. Shades gain saturation, so they never turn muddy."""
    if amount >= 0:
        return mix(colour, "fffdf0", amount)
    return tuple(channel ** (1 - 1.1 * amount) * (1 + 0.72 * amount) for channel in rgb(colour))
