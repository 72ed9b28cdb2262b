"""Brings an assets folder in line with the cache."""
import json
import shutil

MANIFEST = ".manifest.json"


def _read_manifest(folder):
    try:
        return json.loads((folder / MANIFEST).read_text())
    except (OSError, ValueError):
        return {}


def _remove(folder, path):
    file = folder / path
    file.unlink(missing_ok=True)
    for parent in file.parents:
        if parent == folder or not parent.is_dir() or any(parent.iterdir()):
            break
        parent.rmdir()


def install(assets, cache, folder, remove_stale):
    """Copies what changed and gives its count. Only files that an earlier install wrote are ever removed."""
    folder.mkdir(parents=True, exist_ok=True)
    assets = list(assets)
    installed = _read_manifest(folder)
    if remove_stale:
        for path in installed.keys() - {asset.path for asset in assets}:
            _remove(folder, path)
            del installed[path]

    written = 0
    for asset in assets:
        source, target = cache.file_of(asset), folder / asset.path
        if (installed.get(asset.path) == asset.key and target.exists()) or not source.exists():
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, target)
        installed[asset.path] = asset.key
        written += 1
    (folder / MANIFEST).write_text(json.dumps(installed, indent=0, sort_keys=True))
    return written
