#!/usr/bin/env python3
"""Lays the pictures of some folders out on one captioned sheet, drawn fresh from their modules."""
import argparse
import base64
import fnmatch
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from kit import BONE, SLATE, picture, plain_words, rect
from kit.assets import PROJECT, Picture
from pipeline import catalog
from pipeline.cache import Cache

GAP = 14
CAPTION_HEIGHT = 20
NARROWEST_TILE = 96


def matches(path, patterns):
    return any(path.startswith(pattern.rstrip("/") + "/") or fnmatch.fnmatch(path, pattern) for pattern in patterns)


def tile(asset, file, x, y, width, height):
    data = base64.b64encode(file.read_bytes()).decode()
    kind = "jpeg" if asset.path.endswith(".jpg") else "png"
    room = max(width, NARROWEST_TILE)
    return (rect(x, y, width, height, "#ffffff", .12)
            + f'<image x="{x}" y="{y}" width="{width}" height="{height}" href="data:image/{kind};base64,{data}"/>'
            + plain_words(x, y + height + 14, Path(asset.path).stem, 13, BONE, anchor="start", max_width=room))


def lay_out(pictures, cache, sheet_width, largest):
    """Fills rows from the left, shrinking whatever exceeds `largest`; gives the drawing and its height."""
    tiles, x, y, row_height = [], GAP, GAP, 0
    for asset in pictures:
        scale = min(1, largest / asset.height, 2 * largest / asset.width)
        width, height = asset.width * scale, asset.height * scale
        room = max(width, NARROWEST_TILE) + GAP
        if x + room > sheet_width:
            x, y, row_height = GAP, y + row_height, 0
        tiles.append(tile(asset, cache.file_of(asset), x, y, width, height))
        x += room
        row_height = max(row_height, height + CAPTION_HEIGHT + GAP)
    return "".join(tiles), round(y + row_height)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folders", nargs="+", help='asset folders or patterns, such as gameBlock or "*/en/*"')
    parser.add_argument("--out", type=Path, default=PROJECT / "build" / "contact_sheet.png")
    parser.add_argument("--width", type=int, default=1600, help="of the sheet")
    parser.add_argument("--largest", type=int, default=300, help="taller pictures are shrunk to this")
    options = parser.parse_args()

    found = catalog.collect()
    pictures = [asset for asset in found.assets.values()
                if isinstance(asset, Picture) and matches(asset.path, options.folders)]
    cache = Cache.beside(PROJECT / "build" / "assets")
    errors = found.errors + cache.fill(pictures, os.cpu_count())
    if errors or not pictures:
        sys.exit("\n".join(errors) or "no picture matches")

    body, height = lay_out(pictures, cache, options.width, options.largest)
    backdrop = rect(0, 0, options.width, height, SLATE.base)
    options.out.parent.mkdir(parents=True, exist_ok=True)
    picture("sheet.png", options.width, height, backdrop + body).render(options.out)
    print(options.out)


if __name__ == "__main__":
    main()
