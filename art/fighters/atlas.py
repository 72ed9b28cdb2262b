"""Packs drawings into one texture page."""
import math
from dataclasses import dataclass

from kit import at

from fighters.geometry import bounds

WIDTH = 2048
_MARGIN = 2


@dataclass
class Region:
    name: str
    drawing: str
    density: float  # pixels to a drawing unit
    centre: tuple
    width: int
    height: int
    x: int = 0
    y: int = 0


class Atlas:
    def __init__(self):
        self._regions = {}

    def add(self, name, drawing, density):
        """Equal drawings share the region of the first; an empty one gets a clear speck."""
        if drawing not in self._regions:
            extent = bounds(drawing or '<path d="M0 0"/>')
            width, height = (math.ceil(side * density) + 2 * _MARGIN for side in (extent.width, extent.height))
            self._regions[drawing] = Region(name, drawing, density, extent.centre, width, height)
        return self._regions[drawing]

    def pack(self):
        """Lays the regions out in shelves, tallest first, and gives the page's height."""
        x = y = shelf = 0
        for region in sorted(self._regions.values(), key=lambda region: -region.height):
            if x + region.width > WIDTH:
                x, y, shelf = 0, y + shelf, 0
            region.x, region.y = x, y
            x, shelf = x + region.width, max(shelf, region.height)
        return y + shelf

    def page(self):
        return "".join(at(region.x + region.width / 2 - region.centre[0] * region.density,
                          region.y + region.height / 2 - region.centre[1] * region.density, region.drawing,
                          scale=region.density) for region in self._regions.values())

    def index(self, page_name, height):
        lines = ["", page_name, f"size: {WIDTH},{height}", "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
        for region in self._regions.values():
            size = f"{region.width}, {region.height}"
            lines += [region.name, "  rotate: false", f"  xy: {region.x}, {region.y}", f"  size: {size}",
                      f"  orig: {size}", "  offset: 0, 0", "  index: -1"]
        return "\n".join(lines) + "\n"
