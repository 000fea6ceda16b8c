"""Names a piece of work by everything that it can depend on, so that it is redone only when that changes."""
import functools
import hashlib
import os
import random
import sys
import types
from pathlib import Path
from xml.etree import ElementTree

import numpy as np

from kit.catalogue import CONTENT, Catalogue

_PLAIN = (type(None), type(...), bool, int, float, complex, str, bytes, range, slice)


@functools.cache
def _is_ours(module_name):
    module = sys.modules.get(module_name)
    place = getattr(module, "__file__", None) or next(iter(getattr(module, "__path__", ())), "")
    return place.startswith(f"{CONTENT}/")


@functools.cache
def _names_in(code):
    nested = (_names_in(constant) for constant in code.co_consts if isinstance(constant, types.CodeType))
    return sorted(set(code.co_names).union(*nested))


def _select(value, names, seen=()):
    """Of one of our modules, only the members that the code names."""
    if not isinstance(value, types.ModuleType) or not _is_ours(value.__name__) or value in seen:
        return value
    return {name: _select(vars(value)[name], names, (*seen, value)) for name in names if name in vars(value)}


def _function_parts(function):
    if hasattr(function, "__wrapped__"):
        return [function.__wrapped__]
    if not _is_ours(function.__module__):
        return [function.__module__, function.__qualname__]
    names = _names_in(function.__code__)
    used = {name: _select(function.__globals__[name], names) for name in names if name in function.__globals__}
    captured = [cell.cell_contents for cell in function.__closure__ or ()]
    return [function.__code__, function.__defaults__, function.__kwdefaults__, used, captured]


def _class_parts(kind):
    if not _is_ours(kind.__module__):
        return [kind.__module__, kind.__qualname__]
    members = {name: member for name, member in vars(kind).items()
               if not name.startswith("_abc") and (not name.startswith("__") or isinstance(member, types.FunctionType))}
    return [kind.__bases__, members]


def _parts(value):
    """What a value is made of. File names, line numbers and addresses are left out."""
    match value:
        case dict():
            return [part for item in value.items() for part in item]
        case list() | tuple():
            return [*value] if type(value) in (list, tuple) else [type(value), *value]
        case set() | frozenset():
            return sorted(value, key=repr)
        case types.FunctionType():
            return _function_parts(value)
        case types.CodeType():
            return [value.co_code, value.co_consts, value.co_names, value.co_varnames, value.co_freevars]
        case type():
            return _class_parts(value)
        case types.MethodType():
            return [value.__func__, value.__self__]
        case functools.partial():
            return [value.func, value.args, value.keywords]
        case functools.cached_property():
            return [value.func]
        case property():
            return [value.fget]
        case ElementTree.Element():
            return [ElementTree.tostring(value)]
        case np.ndarray() | np.generic():
            return [value.shape, str(value.dtype), value.tobytes()]
        case random.Random():
            return [repr(value.getstate())]
        case Path():
            return [os.path.relpath(value, CONTENT)]
        case Catalogue():
            return []
        case _ if hasattr(value, "__wrapped__"):
            return [value.__wrapped__]
        case _ if _is_ours(type(value).__module__):
            return [type(value), vars(value)]
        case types.ModuleType() | types.BuiltinFunctionType() | np.ufunc():
            return [value.__name__]
        case _ if " at 0x" not in repr(value):
            return [repr(value)]
    raise TypeError(f"the cache can't tell when a {type(value).__name__} changes; make it inside the drawing")


class Fingerprinter:
    """Digests a value. For a function that is its code and all the code and data it names or has captured."""

    def __init__(self):
        self._known = {}
        self._open = {}

    def __call__(self, value):
        return self._digest(value)[0]

    def _digest(self, value):
        """The digest, and the depth of the outermost unfinished value that it refers back to."""
        depth = len(self._open)
        if isinstance(value, _PLAIN):
            return repr(value), depth
        if id(value) in self._known:
            return self._known[id(value)][0], depth
        if id(value) in self._open:
            return f"up {depth - self._open[id(value)]}", self._open[id(value)]
        self._open[id(value)] = depth
        try:
            parts = [self._digest(part) for part in _parts(value)]
        finally:
            del self._open[id(value)]
        text = "\0".join([type(value).__name__, *(digest for digest, _ in parts)])
        digest = hashlib.blake2b(text.encode(), digest_size=16).hexdigest()
        outermost = min((reach for _, reach in parts), default=depth)
        if outermost >= depth:
            # Holding the value keeps its id from being used again.
            self._known[id(value)] = digest, value
        return digest, min(outermost, depth)
