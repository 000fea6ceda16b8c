"""Builds skeletons: bones, the slots that draw on them, and keyed animations."""
from xml.etree import ElementTree

from kit.catalogue import SKELETON_FOLDERS, Drawing, catalogue
from kit.maths import wave
from kit.palette import WHITE, to_hex

LINEAR = None
STEPPED = "stepped"
SMOOTH = (0.42, 0, 0.58, 1)
EASE_IN = (0.5, 0, 1, 1)
EASE_OUT = (0, 0, 0.4, 1)
OVERSHOOT = (0.3, 1.55, 0.6, 1)

_DEFAULTS = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "color": "ffffffff", "additive": False}


def _colour(tint, alpha):
    return f"{to_hex(tint)}{round(255 * max(0, min(1, alpha))):02x}"


def _pair(value):
    return value if isinstance(value, tuple) else (value, value)


def _record(**fields):
    return {key: value for key, value in fields.items() if value is not None and value != _DEFAULTS.get(key)}


def skeleton(atlas, name, size=(0, 0), path=None):
    """Registers a skeleton, by default in the folder of its atlas. `size` is its content size: a unit's hit box."""
    made = Skeleton(atlas, name, size)
    made.path = path or made.path
    return catalogue.skeletons.add(made.path, made)


class Skeleton:
    """Starts with the bone "root". Slots are drawn in the order they are added, each about its bone's origin."""

    def __init__(self, atlas, name, size):
        self.name = name
        self.size = size
        self.path = f"{SKELETON_FOLDERS[atlas]}/{name}.json"
        self.atlas = f"spine/{atlas}.atlas"
        self.bones = {"root": {"name": "root"}}
        self.slots = {}
        self.skins = {"default": {}}
        self.animations = {}
        self.drawings = {}

    def bone(self, name, x=0, y=0, parent="root", rotation=0, scale=1):
        if name in self.bones:
            raise ValueError(f"{self.name} already has a bone {name!r}")
        self.require(self.bones, parent)
        scale_x, scale_y = _pair(scale)
        self.bones[name] = _record(name=name, parent=parent, x=x, y=y, rotation=rotation, scaleX=scale_x,
                                   scaleY=scale_y)
        return name

    def slot(self, name, bone, draw, *, skins=None, alpha=1, tint=WHITE, additive=False, size=None, density=2):
        """`draw` is a drawing, or several by attachment name, of which the first shows. `skins` gives it per skin.

        Only a drawing that fills its canvas needs a `size`.
        """
        for skin, drawn in {"default": draw, **(skins or {})}.items():
            attachments = drawn if isinstance(drawn, dict) else {name: drawn}
            self.skins.setdefault(skin, {})[name] = {
                attachment: {"path": self._frame(Drawing(function, size, density), f"{skin}/{name}/{attachment}")}
                for attachment, function in attachments.items()}
        self._add_slot(name, bone, color=_colour(tint, alpha), additive=additive)
        return name

    def part(self, name, draw, x=0, y=0, parent="root", rotation=0, scale=1, **look):
        """A bone with a slot of the same name."""
        return self.slot(name, self.bone(name, x, y, parent, rotation, scale), draw, **look)

    def box(self, name, x, y, width, height, attachment=None):
        """A slot holding a rectangle for the game to read, by its first corner and its size."""
        corners = [x, y, x + width, y, x + width, y + height, x, y + height]
        self.skins["default"][name] = {attachment or name: {"type": "boundingbox", "vertices": corners}}
        self._add_slot(name, "root")

    def animation(self, name, duration):
        self.animations[name] = Animation(self, duration)
        return self.animations[name]

    def publish(self, key=None, animation="animation", skin=None, time_scale=None):
        """Enters the skeleton in the animation table, by default under its own name."""
        self.require(self.animations, animation)
        entry = _record(key=key or self.name, isSpine="true", json=self.path, atlas=self.atlas, animation=animation,
                        skin=skin, timeScale=time_scale and str(time_scale))
        catalogue.animations.add(entry["key"], ElementTree.Element("a", entry))

    def document(self):
        return {"width": self.size[0], "height": self.size[1], "bones": list(self.bones.values()),
                "slots": list(self.slots.values()), "skins": self.skins,
                "animations": {name: animation.document for name, animation in self.animations.items()}}

    def require(self, known, name):
        if name not in known:
            raise LookupError(f"{self.name} has no {name!r} among {', '.join(known)}")
        return known[name]

    def _add_slot(self, name, bone, **look):
        if name in self.slots:
            raise ValueError(f"{self.name} already has a slot {name!r}")
        self.require(self.bones, bone)
        self.slots[name] = _record(name=name, bone=bone, attachment=next(iter(self.skins["default"][name])), **look)

    def _frame(self, drawing, name):
        known = next((frame for frame, other in self.drawings.items() if other == drawing), f"{self.name}/{name}")
        self.drawings[known] = drawing
        return known


class Animation:
    """Keys are `{seconds: value}`, and `ease` shapes the way from each to the next. Every method returns the animation.

    Moves and turns add to the setup pose and scales multiply it. Before a timeline's first key the setup pose shows.
    """

    def __init__(self, owner, duration):
        self.owner = owner
        self.duration = duration
        self.document = {"duration": duration, "bones": {}, "slots": {}, "events": []}

    def move(self, bone, keys, ease=SMOOTH):
        return self._key("bones", bone, "translate", keys, ease, lambda to: {"x": to[0], "y": to[1]})

    def rotate(self, bone, keys, ease=SMOOTH):
        return self._key("bones", bone, "rotate", keys, ease, lambda angle: {"angle": angle})

    def scale(self, bone, keys, ease=SMOOTH):
        """A value is a factor, or a pair of them."""
        return self._key("bones", bone, "scale", keys, ease, lambda to: dict(zip("xy", _pair(to))))

    def fade(self, slot, keys, ease=LINEAR):
        """A value is an opacity."""
        tint = self.owner.require(self.owner.slots, slot).get("color", WHITE)[:6]
        return self.tint(slot, {time: (tint, alpha) for time, alpha in keys.items()}, ease)

    def fade_all(self, keys, ease=LINEAR, under="root"):
        """Fades every slot on or below a bone that has no colour keys yet, from its own opacity."""
        for name, slot in self.owner.slots.items():
            bone = slot["bone"]
            while bone not in (under, None):
                bone = self.owner.bones[bone].get("parent")
            if bone and "color" not in self.document["slots"].get(name, {}):
                own = int(slot.get("color", "ffffffff")[6:], 16) / 255
                self.fade(name, {time: alpha * own for time, alpha in keys.items()}, ease)
        return self

    def tint(self, slot, keys, ease=LINEAR):
        """A value is a colour, or (colour, opacity)."""
        return self._key("slots", slot, "color", keys, ease,
                         lambda to: {"color": _colour(*to) if len(to) == 2 else _colour(to, 1)})

    def show(self, slot, keys):
        """A value is the name of an attachment, or None for nothing."""
        return self._key("slots", slot, "attachment", keys, LINEAR, lambda name: {"name": name})

    def event(self, time, name="keyFrame", value=None):
        payload = {} if value is None else {{int: "int", float: "float", str: "string"}[type(value)]: value}
        self.document["events"].append({"time": time, "name": name, **payload})
        self.document["events"].sort(key=lambda event: event["time"])
        return self

    def sampled(self, function, steps=24):
        """Keys from a function of t, 0 to 1 over the animation. Use them with `ease=LINEAR`."""
        return {self.duration * step / steps: function(step / steps) for step in range(steps + 1)}

    def sway(self, bone, degrees, cycles=1, phase=0):
        """Like `bob`, `pulse`, `shimmer` and `spin`, this goes round `cycles` times and so loops cleanly."""
        return self.rotate(bone, self._waves(lambda s: degrees * s, cycles, phase), LINEAR)

    def bob(self, bone, dx, dy, cycles=1, phase=0):
        return self.move(bone, self._waves(lambda s: (dx * s, dy * s), cycles, phase), LINEAR)

    def pulse(self, bone, amount, cycles=1, phase=0):
        dx, dy = _pair(amount)
        return self.scale(bone, self._waves(lambda s: (1 + dx * s, 1 + dy * s), cycles, phase), LINEAR)

    def shimmer(self, slot, low, high=1, cycles=1, phase=0):
        return self.fade(slot, self._waves(lambda s: low + (high - low) * (s + 1) / 2, cycles, phase))

    def spin(self, bone, cycles=1):
        return self.rotate(bone, {0: 0, self.duration: 360 * cycles}, LINEAR)

    def drift(self, part, dx, dy, grow=1, cycles=1, phase=0, alpha=1):
        """A part travels, growing and fading in and out, then starts again: smoke, embers, clouds."""
        ages = {0: phase % 1, self.duration: phase % 1}
        for cycle in range(cycles + 1):
            for age in (0, 0.15, 0.6, 0.999):
                time = (cycle + age - phase % 1) / cycles * self.duration
                if 0 < time < self.duration:
                    ages[time] = age
        self.move(part, {time: (dx * age, dy * age) for time, age in ages.items()}, LINEAR)
        self.scale(part, {time: 1 + (grow - 1) * age for time, age in ages.items()}, LINEAR)
        return self.fade(part, {time: alpha * min(1, age / 0.15, (0.999 - age) / 0.4) for time, age in ages.items()})

    def _waves(self, value, cycles, phase):
        return self.sampled(lambda t: value(wave(t * cycles, phase)), round(12 * cycles))

    def _key(self, kind, name, timeline, keys, ease, fields):
        self.owner.require(getattr(self.owner, kind), name)
        track = self.document[kind].setdefault(name, {}).setdefault(timeline, [])
        for time, value in keys.items():
            values = {key: round(v, 3) if isinstance(v, float) else v for key, v in fields(value).items()}
            track.append({"time": round(time, 4), **values, **({"curve": ease} if ease else {})})
        track.sort(key=lambda key: key["time"])
        return self
