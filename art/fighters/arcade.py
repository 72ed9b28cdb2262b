"""data/arcade_data.xml: the 160 opponents. A chapter's henchmen wear more and more of its boss's set."""
import random

from kit import text_file

from fighters import catalogue

# For each stage, the parts taken from the chapter's set; the others are hand-me-downs from earlier chapters.
_THEMED_PARTS = (
    ("weapon",),
    ("leg",),
    ("body",),
    ("head",),
    ("leg", "weapon"),
    ("body", "leg"),
    ("head", "weapon"),
    ("body", "leg", "weapon"),
    ("head", "body", "leg"),
    ("head", "body", "leg", "weapon"),
)
_CHAPTERS_REMEMBERED = 3


def _stages(index):
    chapter = catalogue.CHAPTERS[index]
    rng = random.Random(chapter["chapter"])
    earlier = (["default"] + [other["set"] for other in catalogue.CHAPTERS[:index]])[-_CHAPTERS_REMEMBERED:]
    armed = [name for name in earlier if name != "default"] or [other["set"] for other in catalogue.CHAPTERS[1:4]]
    for stage, themed in enumerate(_THEMED_PARTS):
        parts = {part: chapter["set"] if part in themed else rng.choice(earlier) for part in ("head", "body", "leg")}
        parts["weapon"] = catalogue.weapon_of(chapter["set"] if "weapon" in themed else rng.choice(armed))
        climb = (chapter["boss_level"] - chapter["first_level"]) * stage / (len(_THEMED_PARTS) - 1)
        yield parts | {"itemLevel": chapter["first_level"] + round(climb)}


def _lines():
    for index, chapter in enumerate(catalogue.CHAPTERS):
        yield f"<chapter{chapter['chapter']:02}>"
        for number, stage in enumerate(_stages(index), 1):
            elements = "".join(f"<{name}>{value}</{name}>" for name, value in stage.items())
            yield f"  <stage{number:02}>{elements}</stage{number:02}>"
        yield f"</chapter{chapter['chapter']:02}>"


def assets():
    yield text_file("data/arcade_data.xml", "\n".join(_lines()) + "\n")
