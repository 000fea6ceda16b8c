"""Draws pictures, encodes them, and packs them into sheets."""
import math
import plistlib
import posixpath
import struct
import zlib
from dataclasses import dataclass

import cairo
import numpy as np

from kit.canvas import Canvas, pixels_of
from kit.catalogue import Drawing

PAGE_SIDE = 2048
GAP = 2


@dataclass(frozen=True)
class Cutout:
    """The inked rectangle of a picture, as compressed premultiplied BGRA, and its place in the whole. In pixels."""
    data: bytes
    width: int
    height: int
    left: int
    top: int
    full_width: int
    full_height: int
    density: float

    def pixels(self):
        return np.frombuffer(zlib.decompress(self.data), np.uint8).reshape(self.height, self.width, 4)

    def surface(self):
        return cairo.ImageSurface.create_for_data(self.pixels().copy(), cairo.FORMAT_ARGB32, self.width, self.height)


def _draw(drawing, size, density):
    canvas = Canvas(*size, density, drawing.origin, drawing.seed)
    drawing.draw(canvas)
    return pixels_of(canvas.surface).copy()


def _ink(pixels):
    """The edges of what is not transparent: left, top, right, bottom."""
    columns, rows = (np.flatnonzero(pixels[..., 3].any(axis)) for axis in (0, 1))
    if not rows.size:
        y, x = pixels.shape[0] // 2, pixels.shape[1] // 2
        return x, y, x + 1, y + 1
    return int(columns[0]), int(rows[0]), int(columns[-1]) + 1, int(rows[-1]) + 1


def _measure(drawing):
    """A size about the origin that holds all the ink, from a coarse draft."""
    side, step = 2048, 4
    left, top, right, bottom = (abs(edge * step - side // 2) for edge in _ink(_draw(drawing, (side, side), 1 / step)))
    if max(left, top, right, bottom) > 0.45 * side:
        raise ValueError("this drawing fills whatever canvas it gets: give it a size")
    return 2 * (max(left, right) + 2 * step), 2 * (max(top, bottom) + 2 * step)


def cut_out(drawing: Drawing):
    pixels = _draw(drawing, drawing.size or _measure(drawing), drawing.density)
    left, top, right, bottom = _ink(pixels)
    return Cutout(zlib.compress(pixels[top:bottom, left:right].tobytes(), 1), right - left, bottom - top, left, top,
                  pixels.shape[1], pixels.shape[0], drawing.density)


def encode_png(pixels, density):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    height, width, _ = pixels.shape
    straight = np.ascontiguousarray(pixels[..., [2, 1, 0, 3]])
    partial = (straight[..., 3] - np.uint8(1)) < 254
    edge = straight[partial].astype(np.uint16)
    edge[:, :3] = np.minimum(255, (edge[:, :3] * 255 + edge[:, 3:] // 2) // edge[:, 3:])
    straight[partial] = edge
    rows = straight.reshape(height, -1)
    # Filter 2 stores each row as its difference from the one above.
    filtered = np.hstack([np.full((height, 1), 2, np.uint8), np.diff(rows, axis=0, prepend=np.zeros_like(rows[:1]))])
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"tEXt", f"density\0{density:g}".encode()) + chunk(b"IDAT", zlib.compress(filtered.tobytes(), 2)) +
            chunk(b"IEND", b""))


def encode_jpeg(pixels, density):
    import gi  # Slow to load, and seldom needed.

    gi.require_version("GdkPixbuf", "2.0")
    from gi.repository import GdkPixbuf, GLib

    height, width, _ = pixels.shape
    image = GdkPixbuf.Pixbuf.new_from_bytes(GLib.Bytes.new(pixels[..., 2::-1].tobytes()), GdkPixbuf.Colorspace.RGB,
                                            False, 8, width, height, 3 * width)
    jpeg = image.save_to_bufferv("jpeg", ["quality"], ["93"])[1]
    comment = f"density={density:g}".encode()
    after_header = 4 + struct.unpack(">H", jpeg[4:6])[0]
    return jpeg[:after_header] + b"\xff\xfe" + struct.pack(">H", len(comment) + 2) + comment + jpeg[after_header:]


def whole_file(path, cutout):
    """A picture as a file of its own. A large opaque one is a JPEG whatever its name, since that loads faster."""
    pixels = np.zeros((cutout.full_height, cutout.full_width, 4), np.uint8)
    pixels[cutout.top:cutout.top + cutout.height, cutout.left:cutout.left + cutout.width] = cutout.pixels()
    is_backdrop = pixels.size > 1_000_000 and pixels[..., 3].min() == 255
    return {path: (encode_jpeg if is_backdrop else encode_png)(pixels, cutout.density)}


def arrange(sizes):
    """Shelves rectangles on pages, the tallest first. Returns the place (page, x, y) of each and each page's size."""
    area = sum((width + GAP) * (height + GAP) for width, height in sizes)
    widest = max((width for width, _ in sizes), default=0)
    side = max(widest + 2 * GAP, min(PAGE_SIDE, math.ceil(1.15 * math.sqrt(area))))
    places, pages, shelves = [None] * len(sizes), [[2 * GAP, GAP]], []
    for index in sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0])):
        width, height = (length + GAP for length in sizes[index])
        shelf = next((shelf for shelf in shelves if shelf[1] + width <= side), None)
        if shelf is None:
            if pages[-1][1] > GAP and pages[-1][1] + height > PAGE_SIDE:
                pages.append([2 * GAP, GAP])
            shelf = [len(pages) - 1, GAP, pages[-1][1]]
            shelves.append(shelf)
            pages[-1][1] += height
        places[index] = tuple(shelf)
        shelf[1] += width
        pages[shelf[0]][0] = max(pages[shelf[0]][0], shelf[1])
    return places, pages


def _paste(page, x, y, cutout):
    """Edges that touch the picture's own are repeated outwards, so that filtering does not fade them."""
    left, top = int(cutout.left == 0), int(cutout.top == 0)
    right = int(cutout.left + cutout.width == cutout.full_width)
    bottom = int(cutout.top + cutout.height == cutout.full_height)
    page[y - top:y + cutout.height + bottom, x - left:x + cutout.width + right] = np.pad(
        cutout.pixels(), ((top, bottom), (left, right), (0, 0)), "edge")


def pack_pages(stem, cutouts):
    """The files of the pages, and each cutout's place. Equal cutouts share one, and each density has its own pages."""
    files, places = {}, {}
    for density in sorted({cutout.density for cutout in cutouts}, reverse=True) or [1]:
        unique = list(dict.fromkeys(cutout for cutout in cutouts if cutout.density == density))
        spots, sizes = arrange([(cutout.width, cutout.height) for cutout in unique])
        pages = [np.zeros((height, width, 4), np.uint8) for width, height in sizes]
        for cutout, (page, x, y) in zip(unique, spots):
            _paste(pages[page], x, y, cutout)
            places[cutout] = len(files) + page, x, y
        for page in pages:
            files[f"{stem}_{len(files) + 1}.png" if files else f"{stem}.png"] = encode_png(page, density)
    return files, [places[cutout] for cutout in cutouts]


def pack_sheet(path, names, *cutouts):
    """The files of a sprite sheet or a skeleton atlas."""
    files, places = pack_pages(posixpath.splitext(path)[0], cutouts)
    entries = {name: " ".join(map(str, (*place, cut.width, cut.height, cut.left, cut.top, cut.full_width,
                                        cut.full_height))) for name, place, cut in zip(names, places, cutouts)}
    return files | {path: plistlib.dumps({"pages": [posixpath.basename(page) for page in files], "frames": entries})}
