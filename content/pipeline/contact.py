"""Contact sheets: all that one module draws, on pages to look at."""
import functools
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import cairo

from kit.canvas import Canvas, pixels_of
from kit.catalogue import catalogue
from kit.palette import CREAM, WHITE
from kit.poses import pose
from pipeline.assets import drawing_jobs

PAGE_WIDTH, PAGE_HEIGHT = 1000, 800
MARGIN, CAPTION = 6, 11
POSES = 6


@dataclass
class Cell:
    """`draw` paints about the origin, within `edges`: left, bottom, right, top."""
    caption: str
    edges: tuple
    draw: Callable
    scale: float = 1

    def size(self):
        left, bottom, right, top = self.edges
        return max((right - left) * self.scale, 4.1 * len(self.caption)), (top - bottom) * self.scale + CAPTION


def _ink_edges(cut):
    left, top = cut.left - cut.full_width / 2, cut.full_height / 2 - cut.top
    return tuple(edge / cut.density for edge in (left, top - cut.height, left + cut.width, top))


def stamp(c, cut, colour=(1, 1, 1, 1), additive=False):
    """Paints a picture with its centre on the origin."""
    surface = cut.surface()
    pixels_of(surface)[:] = cut.pixels() * (*colour[2::-1], 1)
    surface.mark_dirty()
    left, _, _, top = _ink_edges(cut)
    with c.at(left, top, (1 / cut.density, -1 / cut.density)):
        c.context.set_operator(cairo.OPERATOR_ADD if additive else cairo.OPERATOR_OVER)
        c.context.set_source_surface(surface)
        c.context.paint_with_alpha(colour[3])


def stamp_pose(c, parts):
    for cut, matrix, colour, additive in parts:
        with c.at():
            c.context.transform(matrix)
            stamp(c, cut, colour, additive)


def _picture_cell(name, cut):
    width, height = cut.full_width / cut.density, cut.full_height / cut.density
    return Cell(name.removesuffix(".png"), (-width / 2, -height / 2, width / 2, height / 2), lambda c: stamp(c, cut),
                min(1, (PAGE_WIDTH - 2 * MARGIN) / width))


def _pose_cells(skeleton, cutout):
    """A strip for each animation, and one pose for each further skin."""
    first = next(iter(skeleton.animations), None)
    strips = [(f"{skeleton.name}: {name}", [(name, animation.duration * i / POSES) for i in range(POSES)])
              for name, animation in skeleton.animations.items()] or [(skeleton.name, [(None, 0)])]
    strips += [(f"skin {skin}", [(first, 0, skin)]) for skin in skeleton.skins if skin != "default"]
    for caption, moments in strips:
        poses = [[(cutout(skeleton.atlas, frame), *rest) for frame, *rest in pose(skeleton, *moment)]
                 for moment in moments]
        xs, ys = zip((0, 0), *(matrix.transform_point(x, y) for parts in poses for cut, matrix, *_ in parts
                               for x in _ink_edges(cut)[::2] for y in _ink_edges(cut)[1::2]))
        step = max(xs) - min(xs) + 2
        if step > PAGE_WIDTH / 3:
            poses = poses[1::2] or poses

        def draw(c, poses=poses, step=step):
            for index, parts in enumerate(poses):
                with c.at(index * step):
                    stamp_pose(c, parts)

        yield Cell(caption, (min(xs), min(ys), min(xs) + step * len(poses), max(ys)), draw,
                   min(1, (PAGE_WIDTH - 2 * MARGIN) / (step * len(poses))))


def _lay_out(cells):
    """Pages of (cell, x, y down from the top), each with its height."""
    placed, x, y, row = [], MARGIN, MARGIN, 0
    for cell in cells:
        width, height = cell.size()
        if x + width > PAGE_WIDTH:
            x, y, row = MARGIN, y + row + MARGIN, 0
            if y + height > PAGE_HEIGHT:
                yield placed, y
                placed, y = [], MARGIN
        placed.append((cell, x, y))
        x, row = x + width + MARGIN, max(row, height)
    yield placed, y + row + MARGIN


def _draw_page(placed, height, path):
    c = Canvas(PAGE_WIDTH, round(height), 1.8, origin=(0, 1))
    c.flood("5d7355")
    for cell, x, y in placed:
        left, bottom, right, top = cell.edges
        c.text(cell.caption, x, -y - 4, 8.5, CREAM, outline=False, align=0)
        with c.at(x - left * cell.scale, -y - CAPTION - top * cell.scale, cell.scale):
            c.rect(left, bottom, right, top).fill(WHITE, 0.08)
            cell.draw(c)
    c.surface.write_to_png(str(path))


def draw_contact_sheets(workshop, folder, patterns):
    """Draws what has one of the patterns in its module's path or its name, a page or more for each module."""
    jobs = {place: job for place, job in drawing_jobs().items() if any(pattern in job.label for pattern in patterns)}
    workshop.run(jobs.values())
    cutout = functools.cache(lambda sheet, name: workshop.result(jobs[sheet, name]))
    modules = {}
    for name, picture in catalogue.pictures.items():
        if (picture.sheet, name) in jobs:
            modules.setdefault(catalogue.pictures.origins[name].partition(":")[0], []).append(
                _picture_cell(name, cutout(picture.sheet, name)))
    for path, skeleton in catalogue.skeletons.items():
        if skeleton.drawings and all((skeleton.atlas, name) in jobs for name in skeleton.drawings):
            modules.setdefault(catalogue.skeletons.origins[path].partition(":")[0], []).extend(
                _pose_cells(skeleton, cutout))
    folder.mkdir(parents=True, exist_ok=True)
    for module, cells in modules.items():
        stem = "-".join(Path(module).with_suffix("").parts[1:])
        for number, (placed, height) in enumerate(_lay_out(cells), 1):
            path = folder / f"{stem}-{number}.png"
            _draw_page(placed, height, path)
            yield path
