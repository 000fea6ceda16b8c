"""Poses a skeleton as the engine does, for contact sheets and for frames made from a rig."""
import math

import cairo

from kit.maths import bezier, lerp


def _eased(curve, t):
    if curve is None:
        return t
    if curve == "stepped":
        return 0
    x1, y1, x2, y2 = curve
    step = min(range(65), key=lambda i: abs(bezier(0, x1, x2, 1, i / 64) - t))
    return bezier(0, y1, y2, 1, step / 64)


def _sample(keys, time, read, setup):
    """The numbers that `read` takes from a key, blended to a time."""
    passed = [key for key in keys or () if key["time"] <= time]
    if not passed:
        return setup
    if len(passed) == len(keys):
        return read(passed[-1])
    last, coming = passed[-1], keys[len(passed)]
    share = _eased(last.get("curve"), (time - last["time"]) / (coming["time"] - last["time"]))
    return [lerp(a, b, share) for a, b in zip(read(last), read(coming))]


def _point(key):
    return key["x"], key["y"]


def _channels(key):
    return [channel / 255 for channel in bytes.fromhex(key.get("color", "ffffffff"))]


def bone_matrices(skeleton, timelines, time):
    matrices = {None: cairo.Matrix()}
    for name, bone in skeleton.bones.items():
        keys = timelines.get(name, {})
        dx, dy = _sample(keys.get("translate"), time, _point, (0, 0))
        sx, sy = _sample(keys.get("scale"), time, _point, (1, 1))
        turn, = _sample(keys.get("rotate"), time, lambda key: [key["angle"]], [0])
        local = cairo.Matrix(x0=bone.get("x", 0) + dx, y0=bone.get("y", 0) + dy)
        local.rotate(math.radians(bone.get("rotation", 0) + turn))
        local.scale(bone.get("scaleX", 1) * sx or 1e-4, bone.get("scaleY", 1) * sy or 1e-4)
        matrices[name] = local.multiply(matrices[bone.get("parent")])
    return matrices


def pose(skeleton, animation, time, skin="default"):
    """What shows, back to front: (frame name, matrix, [r, g, b, a], additive)."""
    timelines = skeleton.animations[animation].document if animation else {"bones": {}, "slots": {}}
    matrices = bone_matrices(skeleton, timelines["bones"], time)
    for name, slot in skeleton.slots.items():
        keys = timelines["slots"].get(name, {})
        shown = [slot["attachment"], *(key["name"] for key in keys.get("attachment", ()) if key["time"] <= time)][-1]
        frame = (skeleton.skins["default"][name] | skeleton.skins[skin].get(name, {})).get(shown, {}).get("path")
        colour = _sample(keys.get("color"), time, _channels, _channels(slot))
        matrix = matrices[slot["bone"]]
        if frame and colour[3] > 0 and abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) > 1e-5:
            yield frame, matrix, colour, slot.get("additive", False)
