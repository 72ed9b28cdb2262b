import tempfile
import unittest
from pathlib import Path

import art_path  # noqa: F401
from kit import RED, label, picture, rect, sheet, text_file
from kit.assets import run_tool
from pipeline.cache import Cache
from pipeline.catalog import Catalog
from pipeline.install import install


class PipelineTest(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.cache, self.out = Cache(root / "cache"), root / "assets"

    def build(self, *assets, remove_stale=True):
        self.errors = self.cache.fill(assets, jobs=2)
        return install(assets, self.cache, self.out, remove_stale)

    def describe(self, path, layout):
        return run_tool("identify", "-format", layout, self.out / path).decode()

    def test_only_changed_or_deleted_files_are_written(self):
        self.assertEqual(self.build(text_file("a.txt", "1"), text_file("b.txt", "2"), text_file("c.txt", "3")), 3)
        (self.out / "c.txt").unlink()
        self.assertEqual(self.build(text_file("a.txt", "1"), text_file("b.txt", "new"), text_file("c.txt", "3")), 2)
        self.assertEqual((self.out / "b.txt").read_text(), "new")

    def test_stale_outputs_go_but_other_files_stay(self):
        self.build(text_file("old/a.txt", "1"), text_file("b.txt", "2"))
        (self.out / "notes.txt").write_text("not an asset")
        self.build(text_file("b.txt", "2"), remove_stale=False)
        self.assertTrue((self.out / "old/a.txt").exists())
        self.build(text_file("b.txt", "2"))
        self.assertEqual({file.name for file in self.out.glob("[!.]*")}, {"b.txt", "notes.txt"})

    def test_a_broken_picture_is_reported_and_not_cached(self):
        broken = picture("broken.png", 4, 4, "<g>")
        self.build(broken, text_file("fine.txt", "1"))
        self.assertEqual([error.split(":")[0] for error in self.errors], ["broken.png"])
        self.assertFalse(self.cache.file_of(broken).exists())
        self.assertTrue((self.out / "fine.txt").exists())

    def test_one_drawing_gives_the_format_of_each_extension(self):
        self.build(*(picture(f"a.{extension}", 6, 4, rect(0, 0, 6, 4, RED.base)) for extension in ("png", "jpg")))
        self.assertEqual(self.describe("a.png", "%m %wx%h"), "PNG 6x4")
        self.assertEqual(self.describe("a.jpg", "%m %wx%h"), "JPEG 6x4")

    def test_a_frame_does_not_spill_into_its_neighbours(self):
        self.build(sheet("s.png", 10, 10, 2, ["", "", "", rect(-99, -99, 198, 198, RED.base), ""]))
        self.assertEqual(self.describe("s.png", "%wx%h %@"), "20x30 10x10+10+10")

    def test_lettering_shrinks_to_its_width_in_every_script(self):
        for text in ("Notification", "새로운 도전자", "新的挑戰者", "お知らせです"):
            with self.subTest(text):
                self.build(picture("t.png", 600, 200, label(300, 100, text, 90, max_width=200)))
                self.assertIn(int(self.describe("t.png", "%@").split("x")[0]), range(185, 203))

    def test_a_path_defined_twice_keeps_the_first_and_warns(self):
        catalog, first = Catalog(), text_file("a.txt", "1")
        catalog.add(first, "pictures.one")
        catalog.add(text_file("a.txt", "2"), "pictures.two")
        self.assertIs(catalog.assets["a.txt"], first)
        self.assertEqual(catalog.warnings, ["a.txt is defined by pictures.one and by pictures.two"])
