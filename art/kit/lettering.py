"""Words as outlines. A line feed starts a new line, and `max_width` shrinks whatever would not fit."""
from . import font
from .palette import BONE, INK
from .shapes import at, clipped, flat, line

CAP_HEIGHT = .72
LINE_HEIGHT = 1.2
_OUTLINE = .2
# The fallback font is thin, so it is thickened to sit beside the display font; any more closes up dense characters.
_FALLBACK_WEIGHT = .026
_ANCHORS = {"start": 0, "middle": .5, "end": 1}


def text_width(text, size):
    """Of the widest line, without its outline."""
    return max(sum(font.glyph(character).advance for character in row) for row in text.split("\n")) * size / font.EM


def fitted_size(text, size, max_width):
    """`size`, or less so that the text and its outline are at most `max_width` wide."""
    return size if max_width is None else min(size, max_width / (text_width(text, 1) + _OUTLINE))


def _each_glyph(x, y, text, size, anchor, paint):
    parts = []
    for number, row in enumerate(text.split("\n")):
        pen = -text_width(row, font.EM) * _ANCHORS[anchor]
        for glyph in map(font.glyph, row):
            if glyph.outline:
                parts.append(f'<g transform="translate({pen:.0f} {number * LINE_HEIGHT * font.EM:.0f})">'
                             f'{paint(glyph)}</g>')
            pen += glyph.advance
    return at(x, y, "".join(parts), scale=size / font.EM)


def _face(glyph, fill):
    return flat(glyph.outline, fill) + (line(glyph.outline, _FALLBACK_WEIGHT * font.EM, fill) * glyph.is_fallback)


def _backing(x, y, text, size, anchor, colour):
    def paint(glyph):
        return flat(glyph.outline, colour) + line(glyph.outline, (_OUTLINE + .02 * glyph.is_fallback) * font.EM, colour)

    backing = _each_glyph(x, y, text, size, anchor, paint)
    return at(0, size * .07, backing) + backing


def _first_baseline(middle, text, size):
    return middle + size * (CAP_HEIGHT - LINE_HEIGHT * text.count("\n")) / 2 - size * .035


def plain_words(x, y, text, size, fill=BONE, anchor="middle", max_width=None):
    """Without an outline; `y` is the first baseline."""
    return _each_glyph(x, y, text, fitted_size(text, size, max_width), anchor, lambda glyph: _face(glyph, fill))


def words(x, y, text, size, fill=BONE, anchor="middle", max_width=None, ink=INK):
    """With the ink outline and its drop; `y` is the first baseline."""
    size = fitted_size(text, size, max_width)
    return _backing(x, y, text, size, anchor, ink) + plain_words(x, y, text, size, fill, anchor)


def label(x, y, text, size, fill=BONE, anchor="middle", max_width=None):
    """`words` with `y` at their middle, which stays put when they shrink."""
    size = fitted_size(text, size, max_width)
    return words(x, _first_baseline(y, text, size), text, size, fill, anchor)


def headline(x, y, text, size, hue, anchor="middle", max_width=None):
    """A `label` in two tones of a hue, for titles and shouts."""
    size = fitted_size(text, size, max_width)
    baseline = _first_baseline(y, text, size)
    tops = "".join(f"M-4000 {baseline + size * (row * LINE_HEIGHT - .95):.1f}h8000v{size * .6:.1f}h-8000Z"
                   for row in range(text.count("\n") + 1))
    return (words(x, baseline, text, size, hue[1], anchor)
            + clipped(tops, plain_words(x, baseline, text, size, hue[0], anchor)))
