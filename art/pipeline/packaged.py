"""What the game ships as it is: the data folder, the fonts and the seed of the local database."""
import sqlite3
from contextlib import closing

from kit import font
from kit.assets import DATA, binary_file, copied_file, installed_file

from . import strings


def empty_database():
    """The game creates its own tables on first start, so the seed holds none."""
    with closing(sqlite3.connect(":memory:")) as database:
        database.execute("PRAGMA user_version = 0")
        return database.serialize()


def assets():
    for file in sorted(DATA.rglob("*")):
        if file.is_file() and strings.FOLDER not in file.parents and file.suffix != ".md":
            yield copied_file(f"data/{file.relative_to(DATA).as_posix()}", file)
    yield installed_file("fonts/Dead Font Walking.ttf", font.DISPLAY_FILE)
    yield installed_file("fonts/fallback.ttc", font.FALLBACK_FILE)
    yield binary_file("dict.db", empty_database())
