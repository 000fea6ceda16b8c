"""Everything that the content modules have registered, and the calls that register it."""
import functools
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable
from xml.etree import ElementTree

CONTENT = Path(__file__).resolve().parent.parent
CENTRE, CORNER = (0.5, 0.5), (0, 0)

SHEETS = {name: f"images/ui/{name}.plist" for name in (
    "global_ui", "global_ui_2", "global_ui_3", "root_ui_choose_level", "loading", "hero", "handbook", "dialog", "shop",
    "talent", "menu_ui", "activity", "hero_card", "nation_flag")} | {name: f"images/{name}.plist" for name in (
        "heroes", "enemies", "mapElements", "mapElements_uncompress", "towers", "effects", "pets")}

# The game gives a skeleton the atlas of the folder that it lies in.
SKELETON_FOLDERS = {name: f"spine/{name}/json" for name in ("ui", "ui_battle", "role", "effect")} | {
    name: f"spine/{name}" for name in ("holyknight", "dragon_knight", "bomberman", "intro", "worldboss")}


class ContentError(Exception):
    """A mistake in the sources. The message names the file."""


@dataclass(frozen=True)
class Drawing:
    """A picture still to be drawn. One without a size is as large as its ink, and centred on its origin."""
    draw: Callable
    size: tuple = None
    density: float = 2
    origin: tuple = CENTRE
    seed: str = ""


@dataclass(frozen=True)
class Picture:
    drawing: Drawing
    sheet: str = None
    enciphered: bool = False


@dataclass(frozen=True)
class Sound:
    synthesise: Callable
    variants: int
    tag: str
    interval: float
    level: float
    events: tuple


class Shelf(dict):
    """Things of one kind by name. It remembers which line registered each, and refuses a name twice."""

    def __init__(self, kind):
        super().__init__()
        self.kind = kind
        self.origins = {}

    def add(self, name, thing):
        if name in self:
            raise ValueError(f"the {self.kind} {name} is already registered at {self.origins[name]}")
        frame = sys._getframe()
        while frame.f_code.co_name != "<module>":
            frame = frame.f_back
        self.origins[name] = f"{frame.f_code.co_filename.removeprefix(f'{CONTENT.parent}/')}:{frame.f_lineno}"
        self[name] = thing
        return thing


class Catalogue:
    def __init__(self):
        self.pictures = Shelf("picture")
        self.animations = Shelf("animation")
        self.skeletons = Shelf("skeleton")
        self.particles = Shelf("particle file")
        self.sounds = Shelf("sound")
        self.music = Shelf("music")
        self.files = Shelf("file")
        self.closed = False


catalogue = Catalogue()


def _decorator(register, draw):
    """Lets one call serve as a decorator, or take its function as an argument."""

    def decorate(function):
        register(function)
        return function

    return decorate(draw) if draw else decorate


def _file_name(name):
    return name if name.endswith((".png", ".jpg")) else f"{name}.png"


def bind(function, *args, **keywords):
    """A drawing with all its arguments but the canvas: `bind(button, GOLD)` calls `button(c, GOLD)`."""
    return lambda *first: function(*first, *args, **keywords)


def sprite(sheet, name, size, draw=None, *, origin=CENTRE, density=2):
    """Registers a frame of a sheet: one of `SHEETS`, or the path of a property list of its own."""
    if sheet not in SHEETS and not sheet.endswith(".plist"):
        raise ValueError(f"no sheet is called {sheet!r}; there are {', '.join(SHEETS)}")
    return _decorator(lambda function: catalogue.pictures.add(
        _file_name(name), Picture(Drawing(function, size, density, origin, name), SHEETS.get(sheet, sheet))), draw)


def picture(path, size, draw=None, *, origin=CENTRE, density=2, enciphered=False):
    """Registers a picture that is a file of its own."""
    return _decorator(lambda function: catalogue.pictures.add(
        _file_name(path), Picture(Drawing(function, size, density, origin, path), None, enciphered)), draw)


def frames(sheet, key, size, count, draw=None, *, interval=1 / 15, key_frame=None, names=None, first=0, origin=CENTRE):
    """Registers a frame animation: `draw(c, t)` for t = 0, 1 / count, 2 / count..., with the same random numbers.

    The frames are called `names` (by default "<key>_%d.png") counted from `first`.
    """

    def register(function):
        frame_names = [(names or f"{key}_%d.png") % (first + index) for index in range(count)]
        for index, name in enumerate(frame_names):
            drawing = Drawing(bind(function, index / count), size, origin=origin, seed=key)
            catalogue.pictures.add(name, Picture(drawing, SHEETS[sheet]))
        sequence(key, frame_names, interval=interval, key_frame=key_frame)

    return _decorator(register, draw)


def sequence(key, frame_names, *, interval=1 / 15, key_frame=None):
    """Registers a frame animation made of frames that exist already."""
    timing = {"interval": f"{interval:.5g}"} | ({} if key_frame is None else {"keyFrame": str(key_frame)})
    entry = catalogue.animations.add(key, ElementTree.Element("a", key=key, **timing))
    entry.extend(ElementTree.Element("frame", key=_file_name(name)) for name in frame_names)


def sound(name, synthesise=None, *, tag="battle", variants=1, interval=0.12, level=0, also=()):
    """Registers a sound event, and under the names `also` more events that play the same files.

    `synthesise(random)` returns samples, and is called once for each variant. A battle sound is not repeated within
    `interval` seconds. All sounds are brought to one loudness, from which `level` departs in decibels.
    """
    return _decorator(lambda function: catalogue.sounds.add(
        name, Sound(function, variants, tag, interval, level, (name, *also))), synthesise)


def music(name, compose=None):
    """Registers looping music. `compose(random)` returns stereo samples."""
    return _decorator(lambda function: catalogue.music.add(name, function), compose)


def data_file(path, text):
    """Registers a generated text file, such as a level. XML is enciphered."""
    catalogue.files.add(path, text)


@functools.cache
def _parse(path):
    return ElementTree.parse(CONTENT / path).getroot()


def table(path):
    """The root element of an XML source, such as "data/enemies.xml"."""
    if catalogue.closed:
        raise RuntimeError(f"read {path} when the module loads and pass on what is needed: the cache can't see it here")
    return _parse(path)


# The languages that get a picture of their own where a picture has words.
LOCALES = ("us", "cn", "cht", "ru", "de", "pt", "sp")


@functools.cache
def _own_words(locale):
    return {entry.get("name"): entry.text or "" for path in sorted((CONTENT / "texts" / locale).glob("*.xml"))
            for entry in ElementTree.parse(path).getroot().iter("string")}


def words(key):
    """A text of `texts/` in each of the `LOCALES`, for a picture that paints it. Unlike the game, a picture falls
    back on no other language: a word that one language lacks stops the build."""
    if catalogue.closed:
        raise RuntimeError(f"read the text {key} when the module loads and pass it on: the cache can't see it here")
    missing = [locale for locale in LOCALES if key not in _own_words(locale)]
    if missing:
        raise ContentError(f"content/texts: a picture paints the text {key}, which {', '.join(missing)} lacks")
    return {locale: _own_words(locale)[key] for locale in LOCALES}
