"""Reads glyph outlines and widths from the game's TrueType fonts, so lettering is measured and drawn exactly."""
import bisect
import struct
from functools import cache
from pathlib import Path
from typing import NamedTuple

DISPLAY_FILE = Path("/usr/share/fonts/truetype/woowa-bm/BMEULJIROTTF.ttf")
FALLBACK_FILE = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
EM = 1000  # glyphs are given at this size, with y growing downwards from the baseline

_ON_CURVE, _X_SHORT, _Y_SHORT, _REPEAT, _X_SAME, _Y_SAME = 1, 2, 4, 8, 16, 32
_WORD_OFFSETS, _ONE_SCALE, _MORE_PARTS, _TWO_SCALES, _MATRIX = 1, 8, 32, 64, 128


class Glyph(NamedTuple):
    outline: str
    advance: float
    is_fallback: bool


class Font:
    def __init__(self, file):
        self._data = file.read_bytes()
        start = self._read("I", 12)[0] if self._data.startswith(b"ttcf") else 0
        records = (self._read("4s4xI", start + 12 + 16 * index) for index in range(self._read("H", start + 4)[0]))
        self._tables = {tag.decode(): offset for tag, offset in records}
        self._scale = EM / self._read("H", self._tables["head"] + 18)[0]
        self._long_offsets = self._read("h", self._tables["head"] + 50)[0]
        self._metric_count = self._read("H", self._tables["hhea"] + 34)[0]
        self._segments = self._find_basic_plane_map()
        self._segment_ends = self._read(f"{self._read('H', self._segments + 6)[0] // 2}H", self._segments + 14)

    def _read(self, layout, offset):
        return struct.unpack_from(">" + layout, self._data, offset)

    def _find_basic_plane_map(self):
        cmap = self._tables["cmap"]
        maps = (cmap + self._read("I", cmap + 8 + 8 * index)[0] for index in range(self._read("H", cmap + 2)[0]))
        return next(offset for offset in maps if self._read("H", offset)[0] == 4)

    def index_of(self, character):
        """The character's glyph number, or 0."""
        code, column = ord(character), 2 * len(self._segment_ends)
        segment = bisect.bisect_left(self._segment_ends, code)
        if segment == len(self._segment_ends):
            return 0
        row = self._segments + 16 + 2 * segment
        first, delta, jump = (self._read("H", row + column * index)[0] for index in (1, 2, 3))
        if code < first:
            return 0
        if not jump:
            return (code + delta) & 0xFFFF
        index = self._read("H", row + 3 * column + jump + 2 * (code - first))[0]
        return (index + delta) & 0xFFFF if index else 0

    def advance(self, index):
        return self._read("H", self._tables["hmtx"] + 4 * min(index, self._metric_count - 1))[0] * self._scale

    def outline(self, index):
        return "".join(self._trace(contour) for contour in self._contours(index) if len(contour) > 2)

    def _contours(self, index):
        """Lists of (x, y, on the curve)."""
        if self._long_offsets:
            start, end = self._read("2I", self._tables["loca"] + 4 * index)
        else:
            start, end = (2 * offset for offset in self._read("2H", self._tables["loca"] + 2 * index))
        if start == end:
            return []
        offset = self._tables["glyf"] + start
        count = self._read("h", offset)[0]
        if count < 0:
            return self._composite(offset + 10)
        return self._simple(offset + 10, count) if count else []

    def _simple(self, offset, count):
        ends = self._read(f"{count}H", offset)
        offset += 2 * count + 2 + self._read("H", offset + 2 * count)[0]
        flags = []
        while len(flags) <= ends[-1]:
            flag = self._data[offset]
            flags += [flag] * (1 + self._data[offset + 1] if flag & _REPEAT else 1)
            offset += 2 if flag & _REPEAT else 1
        xs, offset = self._coordinates(offset, flags, _X_SHORT, _X_SAME)
        ys, offset = self._coordinates(offset, flags, _Y_SHORT, _Y_SAME)
        points = [(x, y, flag & _ON_CURVE) for x, y, flag in zip(xs, ys, flags)]
        return [points[before + 1:last + 1] for before, last in zip((-1, *ends), ends)]

    def _coordinates(self, offset, flags, short, same):
        values, value = [], 0
        for flag in flags:
            if flag & short:
                value += self._data[offset] if flag & same else -self._data[offset]
                offset += 1
            elif not flag & same:
                value += self._read("h", offset)[0]
                offset += 2
            values.append(value)
        return values, offset

    def _composite(self, offset):
        contours, flags = [], _MORE_PARTS
        while flags & _MORE_PARTS:
            flags, part = self._read("2H", offset)
            dx, dy = self._read("2h" if flags & _WORD_OFFSETS else "2b", offset + 4)
            offset += 8 if flags & _WORD_OFFSETS else 6
            count = 4 if flags & _MATRIX else 2 if flags & _TWO_SCALES else 1 if flags & _ONE_SCALE else 0
            terms = [term / 0x4000 for term in self._read(f"{count}h", offset)] or [1]
            offset += 2 * count
            xx, xy, yx, yy = terms if count == 4 else (terms[0], 0, 0, terms[-1])
            contours += [[(x * xx + y * yx + dx, x * xy + y * yy + dy, on) for x, y, on in contour]
                         for contour in self._contours(part)]
        return contours

    def _trace(self, contour):
        def place(x, y):
            return f"{round(x * self._scale)} {round(-y * self._scale)}"

        def landing(point, following):
            """Two control points in a row imply a point on the curve halfway between them."""
            if following[2]:
                return place(*following[:2])
            return place((point[0] + following[0]) / 2, (point[1] + following[1]) / 2)

        last = contour[-1]
        steps = ["M" + (place(*last[:2]) if last[2] else landing(last, contour[0]))]
        for point, following in zip(contour, contour[1:] + contour[:1]):
            here = place(*point[:2])
            steps.append(f"L{here}" if point[2] else f"Q{here} {landing(point, following)}")
        return "".join(steps) + "Z"


@cache
def _font(file):
    return Font(file)


@cache
def glyph(character):
    """From the display font, unless it lacks the character or maps it to nothing, as it does Chinese."""
    for file in (DISPLAY_FILE, FALLBACK_FILE):
        font = _font(file)
        index = font.index_of(character)
        outline = font.outline(index) if index else ""
        if outline or (index and character.isspace()):
            return Glyph(outline, font.advance(index), file == FALLBACK_FILE)
    raise ValueError(f"neither font has {character!r}")
