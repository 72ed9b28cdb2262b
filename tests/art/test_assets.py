import plistlib
import posixpath
import re
import unittest

import art_path  # noqa: F401
from kit.assets import PROJECT
from pipeline import catalog

# The sizes that the game cuts its frames from.
SHEET_SIZES = {
    "gameBlock/block_pop_3.png": (360, 180),
    "gameBlock/block_pop_5.png": (360, 270),
    "gameBlock/block_pop_item_get_particle_2.png": (360, 360),
    "gameBlock/block_pop_item_get_2.png": (256, 192),
    "gameBlock/block_pop_item_use_2.png": (256, 128),
    "hit_effect/hit01.png": (400, 300),
    "hit_effect/blood02.png": (300, 200),
    "item_effect/ice_fx_new.png": (1020, 204),
    "item_effect/shield_hit.png": (768, 768),
    "item_effect/electric_hit_loop.png": (640, 384),
    "ui_common/ko/common_ui_loading.png": (700, 164),
    "ui_common/cn/common_ui_searching.png": (1830, 939),
}


class AssetsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.catalog = catalog.collect()
        cls.assets = cls.catalog.assets

    def assert_defined(self, paths):
        self.assertEqual(sorted(set(paths) - self.assets.keys()), [])

    def test_every_module_runs_and_nothing_is_defined_twice(self):
        self.assertEqual(self.catalog.errors + self.catalog.warnings, [])

    def test_a_second_run_describes_the_same_assets(self):
        again = catalog.collect().assets
        self.assertEqual([path for path, asset in self.assets.items() if again[path].key != asset.key], [])

    def test_pictures_with_words_exist_in_every_language(self):
        for path in filter(re.compile("/(en|ko|cn)/").search, self.assets):
            languages = ("en", "cn") if "/league/" in path else ("en", "ko", "cn")
            self.assert_defined(re.sub("/(en|ko|cn)/", f"/{language}/", path) for language in languages)

    def test_sheets_and_blocks_have_the_sizes_that_the_game_expects(self):
        blocks = filter(re.compile("itemBlock/|gameBlock/(?!block_pop|pop_wave)").match, self.assets)
        expected = SHEET_SIZES | dict.fromkeys(blocks, (102, 102))
        self.assertEqual({path: (self.assets[path].width, self.assets[path].height) for path in expected}, expected)

    def test_particle_systems_find_their_pictures(self):
        self.assert_defined(posixpath.join(posixpath.dirname(path), plistlib.loads(asset.recipe)["textureFileName"])
                            for path, asset in self.assets.items() if path.endswith(".plist"))

    def test_every_picture_sound_and_particle_system_that_the_code_names_exists(self):
        code = "".join(file.read_text(encoding="utf-8") for file in (PROJECT / "Classes").rglob("*.[ch]*"))
        named = re.findall(r'"(\w+/[\w/]+\.(?:png|jpg|mp3|wav|plist))"', code)
        self.assertTrue(named)
        self.assert_defined(named)

    def test_every_country_has_a_flag(self):
        table = (PROJECT / "Classes/core/text/CountryFlag.cpp").read_text(encoding="utf-8")
        countries = re.findall(r'\{"([A-Z][A-Za-z ]+)", "[A-Z]*"\}', table)
        self.assertEqual(len(countries), 242)
        self.assert_defined(f"flag/{country}.png" for country in countries)
