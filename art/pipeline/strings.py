"""Builds the four string tables from data/strings/*.toml, where each key has its languages side by side."""
import re
import tomllib
from dataclasses import dataclass, field

from fighters import catalogue
from kit.assets import DATA, text_file

FOLDER = DATA / "strings"
TABLES = {"en": "Localized_en", "ko": "Localized_kr", "zh": "Localized_zh_hant", "ja": "Localized_jp"}

_KEY = re.compile(r"\w+", re.ASCII)
_SPECIFIER = re.compile(r"%%|%[-+0#]*\d*(?:\.\d+)?l{0,2}[diufsxc]")
# The game's reader skips a line with a comment mark in it, and trims the quotes at a value's ends.
_UNREADABLE = re.compile(r'//|/\*|\*/|\r|\A"|"\Z')


@dataclass
class Strings:
    texts: dict = field(default_factory=dict)  # key -> language -> text
    problems: list = field(default_factory=list)


def specifiers(text):
    return [found for found in _SPECIFIER.findall(text) if found != "%%"]


def _faults(key, texts):
    if not _KEY.fullmatch(key):
        yield "is not a plain name"
    if texts.keys() != TABLES.keys():
        yield f"needs exactly the languages {', '.join(TABLES)}"
    if len({tuple(specifiers(text)) for text in texts.values()}) > 1:
        yield "has different format specifiers from one language to another"
    for language, text in texts.items():
        if not text or _UNREADABLE.search(text):
            yield f"({language}) is empty, holds a comment mark, or starts or ends with a straight quote"


def _sources(folder):
    if folder == FOLDER:
        yield "catalogue.json", dict(catalogue.texts())
    for file in sorted(folder.glob("*.toml")):
        try:
            yield file.name, tomllib.loads(file.read_text(encoding="utf-8"))
        except tomllib.TOMLDecodeError as error:
            raise ValueError(f"{file.name}: {error}") from None


def load(folder=FOLDER):
    """The first definition of a key stays."""
    strings, origins = Strings(), {}
    for source, entries in _sources(folder):
        for key, texts in entries.items():
            if key in origins:
                strings.problems.append(f"{key} is defined in {origins[key]} and in {source}")
                continue
            origins[key] = source
            strings.texts[key] = texts
            strings.problems += [f"{source}: {key} {fault}" for fault in _faults(key, texts)]
    return strings


def table(texts, language):
    lines = (f'"{key}" = "{values[language]}";' for key, values in sorted(texts.items()) if language in values)
    return "".join(line.replace("\n", "\\n") + "\n" for line in lines)


def assets():
    texts = load().texts
    for language, path in TABLES.items():
        yield text_file(path, table(texts, language))
