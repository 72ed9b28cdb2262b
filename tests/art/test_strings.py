import re
import tempfile
import unittest
from pathlib import Path

import art_path  # noqa: F401
from kit import font
from pipeline import strings

PROJECT = Path(__file__).resolve().parents[2]

_LITERAL = r'"(?:[^"\\\n]|\\.)*"'
# A key and its English default side by side, in a lookup or in a table of them; adjacent literals join.
_KEY_AND_DEFAULT = re.compile(r'"(TEXT_\w+)"\s*,\s*((?:' + _LITERAL + r'\s*)+)')
_COMMENT_LINE = re.compile(r"^\s*//.*$", re.MULTILINE)

# Keys whose English table text is not the default that the code gives, and why.
DEFAULTS_THAT_ARE_NO_ENGLISH_TEXT = {
    "TEXT_COMMON_ATTACK": "the default is the key's own name",
    "TEXT_COMMON_HEALTH": "the default is the key's own name",
    "TEXT_GAME_RESULT": "the default is the key's own name",
    "TEXT_LIMIT_SKIN_DESCRIPTION": "the default is a placeholder",
    "TEXT_LIMIT_SKIN_END_TIME": "the default is Korean",
    "TEXT_ALREADY_APPLE_ACCOUNT_LINKED": "the default is Korean",
    "TEXT_ERROR_APPLE_ACCOUNT_VERIFY": "the default is Korean",
    "TEXT_NAME_WRONG_WORD": "the default is Korean",
    "TEXT_ARCADE_CHAPTER": "the default is a format with no place for the chapter that it is filled with",
    "TEXT_INTRO_UPDATE_SELECTION": "the default names another platform's store, where the other languages ask to get it now",
}
KEYS_WITH_TWO_DEFAULTS = {"TEXT_BUY", "TEXT_SHOP_PRICE", "TEXT_PUSH_FREEBOX_BUBBLE", "TEXT_CONTEST_TITLE",
                          "TEXT_ERROR_IN_APP_VERIFY"}


def _unquote(literals):
    joined = "".join(literal[1:-1] for literal in re.findall(_LITERAL, literals))
    return joined.encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def english_defaults():
    """Each key that the code names with a default, and the defaults that it gives."""
    defaults = {}
    for file in sorted((PROJECT / "Classes").rglob("*.[ch]*")):
        code = _COMMENT_LINE.sub("", file.read_text(encoding="utf-8"))
        for key, literals in _KEY_AND_DEFAULT.findall(code):
            defaults.setdefault(key, set()).add(_unquote(literals))
    return defaults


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

    def test_the_english_table_holds_the_default_that_the_code_gives(self):
        texts, defaults = strings.load().texts, english_defaults()
        self.assertGreater(len(defaults), 100)
        differing = {key for key, given in defaults.items() if given != {texts.get(key, {}).get("en")}}
        for key in sorted(differing - DEFAULTS_THAT_ARE_NO_ENGLISH_TEXT.keys()):
            with self.subTest(key):
                english = texts.get(key, {}).get("en")
                if key in KEYS_WITH_TWO_DEFAULTS:
                    self.assertIn(english, defaults[key])
                else:
                    self.assertEqual(english, " or ".join(sorted(defaults[key])))
        # An exception that no longer applies goes from the list.
        self.assertEqual(DEFAULTS_THAT_ARE_NO_ENGLISH_TEXT.keys() - differing, set())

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
