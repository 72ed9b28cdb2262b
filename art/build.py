#!/usr/bin/env python3
"""Builds every asset of the game into a folder, rendering only what has changed."""
import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline import catalog
from pipeline.cache import Cache
from pipeline.install import install


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the assets folder")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="assets rendered at once")
    parser.add_argument("modules", nargs="*", help="build only these, such as pictures.shop or sounds")
    options = parser.parse_args()

    found = catalog.collect(options.modules)
    for warning in found.warnings:
        print(f"art: warning: {warning}", file=sys.stderr)

    cache = Cache.beside(options.out)
    errors = found.errors + cache.fill(found.assets.values(), options.jobs)
    complete = not errors and not options.modules
    written = install(found.assets.values(), cache, options.out, remove_stale=complete)
    for error in errors:
        print(f"art: error: {error}", file=sys.stderr)
    print(f"art: {len(found.assets)} assets, {written} updated")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
