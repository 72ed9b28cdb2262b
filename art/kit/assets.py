"""What a module's `assets()` yields. Describing an asset is cheap; only a changed one is rendered."""
import hashlib
import json
import math
import shutil
import subprocess
from functools import cached_property
from pathlib import Path, PurePosixPath

from .palette import INK

ART = Path(__file__).resolve().parent.parent
PROJECT = ART.parent
DATA = PROJECT / "data"

LANGUAGES = ("en", "ko", "cn")
JPEG_QUALITY = 92


def run_tool(*command, feed=b""):
    """Runs a command line tool and gives what it wrote."""
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


class Asset:
    """One file of the assets folder. `recipe` must differ whenever the bytes that `render` writes would."""

    slow = False  # slow assets are started first

    def __init__(self, path, recipe, render):
        self.path = path
        self.suffix = PurePosixPath(path).suffix
        self.recipe = recipe
        self.render = render

    @cached_property
    def key(self):
        recipe = self.recipe.encode() if isinstance(self.recipe, str) else self.recipe
        return hashlib.sha256(f"{type(self).__name__}{self.suffix}\n".encode() + recipe).hexdigest()[:32]


class Picture(Asset):
    def __init__(self, path, width, height, body):
        self.width, self.height = width, height
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
               f'width="{width}" height="{height}">{body}</svg>')
        super().__init__(path, svg, self._rasterise)

    def _rasterise(self, file):
        png = run_tool("rsvg-convert", "--unlimited", feed=self.recipe.encode())
        if self.suffix == ".jpg":
            run_tool("convert", "png:-", "-background", INK, "-flatten", "-quality", JPEG_QUALITY, file, feed=png)
        else:
            file.write_bytes(png)


def picture(path, width, height, body):
    """A PNG or JPG, by its extension. The origin of `body` is the top left corner."""
    return Picture(path, width, height, body)


def centred(path, width, height, body, scale=1):
    """A picture whose `body` is drawn about the origin, as icons are."""
    return Picture(path, width, height, f'<g transform="translate({width / 2} {height / 2}) scale({scale})">{body}</g>')


def localized(path, width, height, draw, **texts):
    """`folder/name.png` as `folder/<language>/name.png`, drawn by `draw(text)` for each of en=, ko= and cn=."""
    folder, _, name = path.rpartition("/")
    return [Picture(f"{folder}/{language}/{name}", width, height, draw(text)) for language, text in texts.items()]


def button_pair(stem, width, height, draw, **texts):
    """`stem_n.png` and `stem_p.png` from `draw(pressed)`; given texts, per language from `draw(pressed, text)`."""
    pair = []
    for state, pressed in (("n", False), ("p", True)):
        path = f"{stem}_{state}.png"
        if texts:
            pair += localized(path, width, height, lambda text: draw(pressed, text), **texts)
        else:
            pair.append(Picture(path, width, height, draw(pressed)))
    return pair


def frame_grid(frame_width, frame_height, columns, frames, scale=1):
    """Frames drawn about the origin, laid out row by row and each clipped to its cell."""
    return "".join(
        f'<svg x="{index % columns * frame_width}" y="{index // columns * frame_height}" width="{frame_width}" '
        f'height="{frame_height}"><g transform="translate({frame_width / 2} {frame_height / 2}) scale({scale})">'
        f'{frame}</g></svg>' for index, frame in enumerate(frames))


def sheet(path, frame_width, frame_height, columns, frames, scale=1):
    """A frame sheet just large enough for `frames`; see `frame_grid`."""
    frames = list(frames)
    rows = math.ceil(len(frames) / columns)
    return Picture(path, columns * frame_width, rows * frame_height,
                   frame_grid(frame_width, frame_height, columns, frames, scale))


def binary_file(path, content):
    return Asset(path, content, lambda file: file.write_bytes(content))


def text_file(path, text):
    return binary_file(path, text.encode())


def json_file(path, value):
    return text_file(path, json.dumps(value, separators=(",", ":"), ensure_ascii=False))


def copied_file(path, source):
    return binary_file(path, Path(source).read_bytes())


def fingerprint(file):
    """Tells one version of an installed file from another without reading it."""
    status = Path(file).stat()
    return f"{file} {status.st_size} {status.st_mtime_ns}"


def installed_file(path, source):
    """A copy of a large file that a system package provides."""
    return Asset(path, fingerprint(source), lambda file: shutil.copyfile(source, file))
