"""Packs drawings into texture pages. The engine decodes a page only when it is drawn, so pages are small."""
import math
from dataclasses import dataclass

from kit import at, picture, text_file

from fighters.geometry import bounds

_WIDEST_PAGE = 640
_MARGIN = 2


@dataclass
class Region:
    name: str
    page: str
    drawing: str
    density: float  # pixels to a drawing unit
    centre: tuple
    width: int
    height: int
    x: int = 0
    y: int = 0

    def drawn(self):
        x = self.x + self.width / 2 - self.centre[0] * self.density
        y = self.y + self.height / 2 - self.centre[1] * self.density
        return at(x, y, self.drawing, scale=self.density)


def _shelve(regions):
    """Lays regions out in rows, tallest first, and gives the size of the page."""
    x = y = shelf = 0
    for region in sorted(regions, key=lambda region: -region.height):
        if x + region.width > _WIDEST_PAGE:
            x, y, shelf = 0, y + shelf, 0
        region.x, region.y = x, y
        x, shelf = x + region.width, max(shelf, region.height)
    return max(region.x + region.width for region in regions), y + shelf


class Atlas:
    def __init__(self):
        self._regions = {}

    def add(self, page, name, drawing, density):
        """Equal drawings share the region of the first."""
        if drawing not in self._regions:
            extent = bounds(drawing)
            width, height = (math.ceil(side * density) + 2 * _MARGIN for side in (extent.width, extent.height))
            self._regions[drawing] = Region(name, page, drawing, density, extent.centre, width, height)
        return self._regions[drawing]

    def files(self, folder, stem):
        index = []
        for page in dict.fromkeys(region.page for region in self._regions.values()):
            regions = [region for region in self._regions.values() if region.page == page]
            width, height = _shelve(regions)
            file = f"{stem}_{page}.png"
            yield picture(f"{folder}/{file}", width, height, "".join(region.drawn() for region in regions))
            index += ["", file]
            for region in regions:
                index += [region.name, f"  xy: {region.x}, {region.y}", f"  size: {region.width}, {region.height}"]
        yield text_file(f"{folder}/{stem}.atlas", "\n".join(index[1:]) + "\n")
