"""Rendered assets, stored under the hash of whatever decides their bytes."""
import multiprocessing
import os
import tempfile
from pathlib import Path

FOLDER_VARIABLE = "QUIBBLECREST_ART_CACHE"

# Assets may hold closures, which do not pickle, so forked workers inherit this list and are sent indexes.
_pending = []


def _render_pending(index):
    cache, asset = _pending[index]
    try:
        cache.store(asset)
    except Exception as error:
        return f"{asset.path}: {type(error).__name__}: {error}"
    return None


class Cache:
    """Entries appear by an atomic rename and never change, so any number of builds may share the folder."""

    def __init__(self, folder):
        self.folder = Path(folder)

    @classmethod
    def beside(cls, assets_folder):
        return cls(os.environ.get(FOLDER_VARIABLE) or Path(assets_folder).resolve().parent / "art-cache")

    def file_of(self, asset):
        return self.folder / asset.key[:2] / (asset.key + asset.suffix)

    def store(self, asset):
        file = self.file_of(asset)
        if file.exists():
            return
        file.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=self.folder) as scratch:
            draft = Path(scratch) / file.name
            asset.render(draft)
            draft.replace(file)

    def fill(self, assets, jobs):
        """Renders the assets that are not here yet, slowest first; gives a message for each failure."""
        missing = {asset.key: asset for asset in assets if not self.file_of(asset).exists()}
        if not missing:
            return []
        _pending[:] = [(self, asset) for asset in sorted(missing.values(), key=lambda asset: not asset.slow)]
        with multiprocessing.get_context("fork").Pool(min(jobs, len(missing))) as pool:
            return [error for error in pool.imap_unordered(_render_pending, range(len(_pending))) if error]
