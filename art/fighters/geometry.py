"""Affine transforms, and the extent of a drawing."""
import math
import re
from functools import cache
from typing import NamedTuple
from xml.etree import ElementTree


class Matrix(NamedTuple):
    a: float = 1
    b: float = 0
    c: float = 0
    d: float = 1
    x: float = 0
    y: float = 0

    @staticmethod
    def of(x=0, y=0, turn=0, scale_x=1, scale_y=1):
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        return Matrix(cos * scale_x, sin * scale_x, -sin * scale_y, cos * scale_y, x, y)

    def __matmul__(self, inner):
        return Matrix(
            self.a * inner.a + self.c * inner.b,
            self.b * inner.a + self.d * inner.b,
            self.a * inner.c + self.c * inner.d,
            self.b * inner.c + self.d * inner.d,
            *self.apply(inner.x, inner.y),
        )

    def apply(self, x, y):
        return self.a * x + self.c * y + self.x, self.b * x + self.d * y + self.y

    def undo(self, x, y):
        determinant = self.a * self.d - self.b * self.c
        x, y = x - self.x, y - self.y
        return (self.d * x - self.c * y) / determinant, (self.a * y - self.b * x) / determinant

    @property
    def turn(self):
        return math.degrees(math.atan2(self.b, self.a))


class Bounds(NamedTuple):
    left: float
    top: float
    width: float
    height: float

    @property
    def centre(self):
        return self.left + self.width / 2, self.top + self.height / 2


_NUMBER = r"-?\d*\.?\d+(?:e-?\d+)?"
_ARGUMENT_COUNTS = {"M": 2, "L": 2, "T": 2, "H": 1, "V": 1, "Q": 4, "C": 6, "A": 7, "Z": 0}
_STEPS = [i / 8 for i in range(1, 9)]


def nearest_angle(angle, reference):
    """The equivalent of `angle` that is the shortest turn away from `reference`."""
    return reference + (angle - reference + 180) % 360 - 180


def _bezier(points, t):
    while len(points) > 1:
        points = [(p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t) for p, q in zip(points, points[1:])]
    return points[0]


def _arc(start, rx, ry, large, sweep, end):
    half_x, half_y = (start[0] - end[0]) / 2 / rx, (start[1] - end[1]) / 2 / ry
    half = math.hypot(half_x, half_y)
    radius = max(1, half)
    offset = math.sqrt(radius**2 - half**2) / half * (1 if large != sweep else -1)
    centre_x, centre_y = offset * half_y, -offset * half_x
    first = math.atan2(half_y - centre_y, half_x - centre_x)
    span = (math.atan2(-half_y - centre_y, -half_x - centre_x) - first) % math.tau - (0 if sweep else math.tau)
    return [
        (
            (start[0] + end[0]) / 2 + rx * (centre_x + radius * math.cos(first + span * t)),
            (start[1] + end[1]) / 2 + ry * (centre_y + radius * math.sin(first + span * t)),
        )
        for t in _STEPS
    ]


def _walk(path):
    pen = start = control = (0, 0)
    for letter, text in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", path):
        command, numbers = letter.upper(), [float(number) for number in re.findall(_NUMBER, text)]
        count = _ARGUMENT_COUNTS[command]
        if not count:
            pen = start
            continue
        for first in range(0, len(numbers), count):
            values = numbers[first : first + count]
            origin_x, origin_y = pen if letter.islower() else (0, 0)
            if command == "H":
                points = [(origin_x + values[0], pen[1])]
            elif command == "V":
                points = [(pen[0], origin_y + values[0])]
            else:
                pairs = values[5:] if command == "A" else values
                points = [(origin_x + x, origin_y + y) for x, y in zip(pairs[::2], pairs[1::2])]
            if command == "T":
                points.insert(0, (2 * pen[0] - control[0], 2 * pen[1] - control[1]))
            if command == "A":
                yield from _arc(pen, values[0], values[1], values[3], values[4], points[0])
            elif len(points) > 1:
                yield from (_bezier([pen, *points], t) for t in _STEPS)
            else:
                yield points[0]
            control, pen = points[0], points[-1]
            start = pen if command == "M" else start


@cache
def _path_points(path):
    return tuple(_walk(path))


@cache
def _path_extent(path, axes):
    a, b, c, d = axes
    xs, ys = zip(*((a * x + c * y, b * x + d * y) for x, y in _path_points(path)))
    return min(xs), min(ys), max(xs), max(ys)


@cache
def _transform(text):
    matrix = Matrix()
    for name, arguments in re.findall(r"(\w+)\(([^)]*)\)", text):
        values = [float(number) for number in re.findall(_NUMBER, arguments)]
        if name == "matrix":
            matrix @= Matrix(*values)
        elif name == "translate":
            matrix @= Matrix.of(*values)
        elif name == "rotate":
            matrix @= Matrix.of(turn=values[0])
        else:
            matrix @= Matrix.of(scale_x=values[0], scale_y=values[-1])
    return matrix


def _inked_corners(element, matrix):
    # What is clipped lies inside an outline that is drawn as well.
    if element.tag == "clipPath" or "clip-path" in element.attrib:
        return
    if transform := element.get("transform"):
        matrix @= _transform(transform)
    if path := element.get("d"):
        reach = float(element.get("stroke-width", 0)) / 2 * math.hypot(matrix.a, matrix.b)
        left, top, right, bottom = _path_extent(path, matrix[:4])
        yield matrix.x + left - reach, matrix.y + top - reach
        yield matrix.x + right + reach, matrix.y + bottom + reach
    for child in element:
        yield from _inked_corners(child, matrix)


@cache
def bounds(drawing):
    """The box round the paths of an SVG fragment."""
    xs, ys = zip(*_inked_corners(ElementTree.fromstring(f"<g>{drawing}</g>"), Matrix()))
    return Bounds(min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))
