"""Bakes the four bitmap fonts for each language."""
import posixpath
from dataclasses import dataclass
from functools import partial

from kit.canvas import BODY_FACE, TITLE_FACE, Canvas, linear
from kit.catalogue import Drawing
from kit.palette import INK, WHITE
from pipeline.jobs import Job
from pipeline.pictures import cut_out, pack_pages

DENSITY = 2
CHINESE_OUTLINE = 0.55

# Every language can show a player's name, a price, and the few words that the code holds itself.
COMMON_LETTERS = set("–—‘’“”…•€№Ёё：，。！？（）￥游客元第关级") | {
    chr(code) for code in (*range(0x20, 0x7f), *range(0xa1, 0x100), *range(0x410, 0x450))}


@dataclass(frozen=True)
class Font:
    """Glyphs are white, or nearly, so that they take a tint. `foot` is the colour they shade to at the baseline."""
    name: str
    face: str
    size: float
    line_height: float
    outline: float = 0
    foot: str = WHITE


FONTS = (
    Font("seravek_24_content", BODY_FACE, 22, 29),
    Font("seravek_24_btn_name", BODY_FACE, 23, 30, outline=1.7, foot="fff3d6"),
    Font("seravek_36_title", TITLE_FACE, 33, 43, outline=2.3, foot="ffe7ad"),
    Font("seravek_36_tab", BODY_FACE, 32, 43, outline=2.3, foot="fff3d6"),
)


def _shape(c, font, letter, y=0):
    # The title face has old-style figures, which dance in a counter.
    face = BODY_FACE if letter.isdigit() else font.face
    return c.letters(letter, 0, y, font.size, face, align=0)


def _outline(font, letter):
    # A Chinese letter packs many strokes into its square: the Latin outline would close the gaps between them
    # where a label is small, as the map's place names are.
    return font.outline * (CHINESE_OUTLINE if ord(letter) >= 0x2e80 else 1)


def _draw_glyph(font, letter, c):
    outline = _outline(font, letter)
    for drop in (0, 0.7 * outline):
        _shape(c, font, letter, -drop).stroke(INK, 2 * outline)
    _shape(c, font, letter).fill(linear(0, 0.15 * font.size, 0, -0.35 * font.size, WHITE, font.foot))


def _advance(font, letter):
    pen = _shape(Canvas(1, 1, DENSITY), font, letter).context
    return pen.get_current_point()[0] + 0.3 * font.outline


def _bake(font, letters, locales):
    side = 4 * round(font.size)
    glyphs = [cut_out(Drawing(partial(_draw_glyph, font, letter), (side, side), DENSITY)) for letter in letters]
    files, places = pack_pages(f"fonts/{font.name}_{locales[0]}", glyphs)
    lines = [f"common lineHeight={round(font.line_height * DENSITY)}"]
    lines += [f'page id={index} file="{posixpath.basename(page)}"' for index, page in enumerate(files)]
    centre = side * DENSITY / 2
    # Labels close up Latin lines by a tenth, so the glyphs sit a little above the middle.
    middle = round(0.46 * font.line_height * DENSITY)
    for letter, glyph, (page, x, y) in zip(letters, glyphs, places):
        lines.append(f"char id={ord(letter)} x={x} y={y} width={glyph.width} height={glyph.height} "
                     f"xoffset={glyph.left - centre:g} yoffset={glyph.top - centre + middle:g} "
                     f"xadvance={_advance(font, letter) * DENSITY:.2f} page={page}")
    return files | {f"fonts/{font.name}_{locale}.fnt": "\n".join([*lines, ""]).encode() for locale in locales}


def font_jobs(letters_by_locale):
    """Languages that use the same letters share their pages."""
    groups = {}
    for locale, letters in letters_by_locale.items():
        printable = sorted(letter for letter in COMMON_LETTERS | letters if letter >= " ")
        groups.setdefault("".join(printable), []).append(locale)
    return [Job(f"the font {font.name}", partial(_bake, font, letters, locales))
            for font in FONTS for letters, locales in groups.items()]
