"""The text files of the assets: copied tables, merged texts, and the tables made from the catalogue."""
import json
import plistlib
from xml.etree import ElementTree

from kit.catalogue import CONTENT, ContentError
from pipeline.channels import channel_files

# Where a language looks for a text that it lacks.
FALLBACKS = {"us": (), "cn": ("us",), "cn_ios": ("cn", "us"), "cht": ("us",), "ru": ("us",), "de": ("us",),
             "pt": ("us",), "sp": ("us",)}
MIRRORS = {"config": "", "data": "data/"}


def _parse(path):
    try:
        return ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ContentError(f"{path.relative_to(CONTENT.parent)}: {error}") from None


def _document(root, children):
    root = ElementTree.Element(root)
    root.extend(children)
    return ElementTree.tostring(root, "utf-8", xml_declaration=True)


def mirrored_files():
    files = {}
    for folder, prefix in MIRRORS.items():
        for path in sorted((CONTENT / folder).rglob("*.*")):
            if path.suffix == ".xml":
                _parse(path)
            if path.suffix in (".xml", ".txt"):
                files[f"{prefix}{path.relative_to(CONTENT / folder)}"] = path.read_bytes().rstrip(b"\n")
    return files | channel_files(files, _parse(CONTENT / "store.xml"))


def _own_texts(locale):
    texts, sources = {}, {}
    for path in sorted((CONTENT / "texts" / locale).glob("*.xml")):
        for entry in _parse(path).iter("string"):
            key = entry.get("name")
            if key in texts:
                raise ContentError(f"{path.relative_to(CONTENT.parent)}: the text {key} is also in {sources[key]}")
            texts[key], sources[key] = entry, path.name
    return texts


def texts_by_locale():
    """The `string` elements of each language by key."""
    own = {locale: _own_texts(locale) for locale in FALLBACKS}
    return {locale: {key: entry for source in reversed((locale, *fallbacks)) for key, entry in own[source].items()}
            for locale, fallbacks in FALLBACKS.items()}


def letters_by_locale(texts):
    letters = {locale: set("".join(entry.text or "" for entry in entries.values()))
               for locale, entries in texts.items()}
    letters["cn"] |= letters.pop("cn_ios")
    return letters


def sound_files(name, sound):
    return [name] if sound.variants == 1 else [f"{name}_{index + 1}" for index in range(sound.variants)]


def _audio_table(catalogue):
    audios, events = ElementTree.Element("audios"), ElementTree.Element("events")
    for name in catalogue.music:
        ElementTree.SubElement(audios, "a", file=name, bgm="true")
        ElementTree.SubElement(events, "e", name=name, bgm="true", loop="true")
    for name, sound in catalogue.sounds.items():
        for file in sound_files(name, sound):
            ElementTree.SubElement(audios, "a", file=file, tag=sound.tag, duration=f"{sound.interval:g}")
        # The repeat timers run only in a battle, so a menu sound that is not forced would play once and never again.
        rule = {"force": "true"} if sound.tag == "ui" else {"unique": "true"}
        for event_name in sound.events:
            event = ElementTree.SubElement(events, "e", name=event_name, **rule)
            for file in sound_files(name, sound):
                ElementTree.SubElement(event, "effect").text = file
    return _document("audio", (audios, events))


def _animation_table(catalogue):
    for key, entry in catalogue.animations.items():
        for frame in entry:
            if frame.get("key") not in catalogue.pictures:
                raise ContentError(f"{catalogue.animations.origins[key]}: there is no frame {frame.get('key')}")
    return _document("animations", catalogue.animations.values())


def generated_files(catalogue, texts):
    index = "".join(f"{name}\t{picture.sheet}\n" for name, picture in catalogue.pictures.items() if picture.sheet)
    return {
        "sheets.index": index.encode(),
        "data/animations.xml": _animation_table(catalogue),
        "data/audio_config.xml": _audio_table(catalogue),
        **{f"data/strings_{locale}.xml": _document("resources", entries.values()) for locale, entries in texts.items()},
        **{path: plistlib.dumps(values) for path, values in catalogue.particles.items()},
        **{path: json.dumps(skeleton.document(), separators=(",", ":")).encode()
           for path, skeleton in catalogue.skeletons.items()},
        **{path: text.encode() for path, text in catalogue.files.items()},
    }
