"""Finds every module with an `assets()` function and gathers what they yield."""
import importlib
import traceback
from dataclasses import dataclass, field

from kit.assets import ART

from . import strings

PACKAGES = ("pictures", "sounds", "fighters")
BUILT_IN_MODULES = ("pipeline.packaged", "pipeline.strings")


@dataclass
class Catalog:
    assets: dict = field(default_factory=dict)  # by path
    owners: dict = field(default_factory=dict)  # the module behind each path
    warnings: list = field(default_factory=list)
    errors: list = field(default_factory=list)

    def add(self, asset, module_name):
        """The first definition of a path stays."""
        if asset.path in self.assets:
            self.warnings.append(f"{asset.path} is defined by {self.owners[asset.path]} and by {module_name}")
            return
        self.assets[asset.path] = asset
        self.owners[asset.path] = module_name


def module_names():
    files = sorted(file for package in PACKAGES for file in (ART / package).rglob("*.py"))
    parts = (file.relative_to(ART).with_suffix("").parts for file in files)
    return [".".join(name).removesuffix(".__init__") for name in parts] + list(BUILT_IN_MODULES)


def collect(only=()):
    """Gathers the modules or packages named in `only`, or all. A broken module does not stop the others."""
    catalog = Catalog()
    for name in module_names():
        if only and not any(f"{name}.".startswith(f"{wanted}.") for wanted in only):
            continue
        try:
            module = importlib.import_module(name)
            define = getattr(module, "assets", None)
            if callable(define):
                for asset in define():
                    catalog.add(asset, name)
            if module is strings:
                catalog.warnings += strings.load().problems
        except Exception:
            catalog.errors.append(f"{name}:\n{traceback.format_exc()}")
    return catalog
