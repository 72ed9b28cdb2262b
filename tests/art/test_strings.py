import re
import tempfile
import unittest
from pathlib import Path

import art_path  # noqa: F401
from kit import font
from pipeline import strings

PROJECT = Path(__file__).resolve().parents[2]


def entry(**changes):
    texts = {"en": "a", "ko": "b", "zh": "c", "ja": "d"} | changes
    return "[KEY]\n" + "".join(f"{language} = '''{text}'''\n" for language, text in texts.items() if text is not None)


def load(*files):
    with tempfile.TemporaryDirectory() as folder:
        for number, content in enumerate(files):
            (Path(folder) / f"{number}.toml").write_text(content, encoding="utf-8")
        return strings.load(Path(folder))


class ShippedTextsTest(unittest.TestCase):
    def test_the_tables_agree_in_keys_and_format_specifiers(self):
        self.assertEqual(strings.load().problems, [])

    def test_every_key_that_a_lookup_or_a_dialog_script_names_is_defined(self):
        sources = [*(PROJECT / "Classes").rglob("*.cpp"), *(PROJECT / "data/script").glob("*.xml")]
        text = "".join(file.read_text(encoding="utf-8") for file in sources)
        named = set(re.findall(r'(?:Localized(?:String|Format)\(\s*"|>)(TEXT_\w+)(?:"[,)]|<)', text))
        self.assertTrue(named)
        self.assertEqual(named - set(strings.load().texts), set())

    def test_the_fonts_hold_every_character(self):
        texts = "".join(text for languages in strings.load().texts.values() for text in languages.values())
        for character in sorted(set(texts + "▲￥¥‘’~") - {"\n"}):
            with self.subTest(character):
                self.assertGreater(font.glyph(character).advance, 0)


class StringTableTest(unittest.TestCase):
    def test_a_text_is_one_line_of_its_table(self):
        loaded = load(entry(ko="하나\n둘"))
        self.assertEqual(loaded.problems, [])
        self.assertEqual(strings.table(loaded.texts, "ko"), '"KEY" = "하나\\n둘";\n')

    def test_faults_are_found(self):
        cases = {
            "a language is missing": [entry(ja=None)],
            "a specifier is missing": [entry(en="%d")],
            "specifiers change places": [entry(en="%d %s", ko="%s %d", zh="%d %s", ja="%d %s")],
            "the reader would skip the line": [entry(en="http://example.org")],
            "the reader would trim a quote": [entry(en='say "boo"')],
            "a key is in two files": [entry(), entry()],
        }
        for name, files in cases.items():
            with self.subTest(name):
                self.assertEqual(len(load(*files).problems), 1)
