"""The icon set (game-icons.net, CC BY 3.0), as SVG documents in the house style."""
import difflib
import functools
import json

from kit.catalogue import CONTENT
from kit.palette import INK, light, to_hex


@functools.cache
def _icons():
    return json.loads((CONTENT / "node_modules/@iconify-json/game-icons/icons.json").read_bytes())["icons"]


def _document(name, colour, outline):
    if name not in _icons():
        raise LookupError(f"no icon is called {name!r}; close to it: {difflib.get_close_matches(name, _icons(), 6)}")
    body = _icons()[name]["body"].replace('fill="currentColor"', "")
    edge = f'<g stroke="#{INK}" fill="#{INK}" stroke-width="44" stroke-linejoin="round">{body}</g>'
    top, bottom = (light(colour, 0.35), light(colour, -0.16)) if outline else (colour, colour)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-24 -24 560 560">'
            f'<linearGradient id="lit" gradientUnits="userSpaceOnUse" x1="150" y1="40" x2="330" y2="470">'
            f'<stop offset="0" stop-color="#{to_hex(top)}"/><stop offset="1" stop-color="#{to_hex(bottom)}"/>'
            f'</linearGradient>{edge if outline else ""}<g fill="url(#lit)">{body}</g></svg>')


def render_icon(context, name, size, colour, outline):
    """Draws an icon about the origin of a cairo context whose y runs down."""
    import gi  # Slow to load, and most builds draw no icon.

    gi.require_version("Rsvg", "2.0")
    from gi.repository import Rsvg

    area = Rsvg.Rectangle()
    area.x, area.y, area.width, area.height = -size / 2, -size / 2, size, size
    Rsvg.Handle.new_from_data(_document(name, colour, outline).encode()).render_document(context, area)
