"""The story mode: its stage list and the table of its opponents."""
from fighters import catalogue, figure
from kit import (BLUE, GREEN, PURPLE, RED, SLATE, STEEL, STONE, WOOD, YELLOW, at, box, button, centred, clipped, cord,
                 glow, gradient, icons, localized, oval, panel, picture, ribbon, rivet, scenery, text_file, well)

FOLDER = "ui_stage_scene"
CHAPTER_HUES = (GREEN, BLUE, PURPLE, RED, YELLOW)
SUB_STAGES = 5
COVER = 260


def cover(hue, inside, caption=""):
    window = box(20, 20, COVER - 40, COVER - 40, 16)
    return (panel(0, 0, COVER, COVER, hue) + well(16, 16, COVER - 32, COVER - 32)
            + clipped(window, gradient(window, SLATE.shade, hue[2]) + glow(130, 120, 120, hue[0], .5) + inside)
            + (ribbon(14, 198, COVER - 28, 52, text=caption, size=30) if caption else ""))


def chain(width):
    return "".join(cord(oval(x, 0, 17, 9) if i % 2 else f"M{x - 12} 0h24", 5, STEEL.base, 3)
                   for i, x in enumerate(range(-width // 2 + 24, width // 2 - 10, 26)))


def star(lit):
    return icons.star(YELLOW if lit else SLATE)


def opponents():
    """Each chapter's five fighters wear more and more of its boss's set, and get quicker."""
    for chapter in range(1, len(CHAPTER_HUES) + 1):
        boss = catalogue.CHAPTERS[chapter - 1]["set"]
        weapon = catalogue.weapon_of(boss)
        yield f"<stage0{chapter}>"
        for stage in range(1, SUB_STAGES + 1):
            worn = {slot: boss if stage > first else "default" for slot, first in (("head", 3), ("body", 2), ("leg", 1))}
            ease = 1 - ((chapter - 1) * SUB_STAGES + stage) / 40
            level = {"specialattack": 8 - chapter, "randomattacktime": 3 * ease, "basicattacktime": 7 * ease,
                     "randomitemtime": 10 * ease, "basicitemtime": 30 * ease}
            yield (f"  <substage0{stage}><avatar>" + "".join(f"<{k}>{v}</{k}>" for k, v in {**worn, "weapon": weapon}.items())
                   + "</avatar><ailevel>" + "".join(f"<{k}>{v:.3g}</{k}>" for k, v in level.items())
                   + f"</ailevel></substage0{stage}>")
        yield f"</stage0{chapter}>"


def assets():
    yield picture(f"{FOLDER}/stage_box.png", 640, 920, panel(0, 0, 640, 920) + well(22, 22, 596, 876)
                  + at(24, 24, scenery.cobweb(120)))
    yield picture(f"{FOLDER}/stage_lock.png", COVER, COVER, cover(STONE, at(130, 130, at(0, 0, chain(340), 40)
                  + at(0, 0, chain(340), -40) + at(0, 0, icons.lock(), scale=1.6))))
    for number, hue in enumerate(CHAPTER_HUES, 1):
        boss = at(130, 122, figure.portrait(catalogue.CHAPTERS[number - 1]["set"], 180))
        yield from localized(f"{FOLDER}/stage_ch_{number}.png", COVER, COVER,
                             lambda text, hue=hue, boss=boss: cover(hue, boss, text),
                             en=f"Chapter {number}", ko=f"챕터 {number}", cn=f"第{number}章")
    yield picture(f"{FOLDER}/stage_new.png", 116, 46, ribbon(0, 0, 116, 46, RED, "NEW", 26))
    yield centred(f"{FOLDER}/stage_star.png", 60, 60, star(True), scale=.88)
    yield centred(f"{FOLDER}/stage_dark_star.png", 60, 60, star(False), scale=.88)
    yield from localized(f"{FOLDER}/stage_story.png", 250, 110, lambda text: button(0, 0, 250, 110, YELLOW, text),
                         en="Story", ko="스토리", cn="故事")
    yield from localized(f"{FOLDER}/stage_back.png", 250, 110, lambda text: button(0, 0, 250, 110, RED, text),
                         en="Back", ko="뒤로", cn="返回")

    yield picture(f"{FOLDER}/substage_panel.png", 640, 830, panel(0, 0, 640, 830) + panel(30, 50, 580, 122, WOOD, 18)
                  + well(22, 186, 596, 624))
    for name, hue in (("substage", WOOD), ("substage_locked", STONE)):
        yield picture(f"{FOLDER}/{name}.png", 560, 90, panel(0, 0, 560, 90, hue, 18, 7, 5) + rivet(20, 45) + rivet(540, 45))
    yield centred(f"{FOLDER}/chain.png", 300, 34, chain(300))
    yield centred(f"{FOLDER}/lock.png", 64, 68, icons.lock())
    for lit in (1, 2, 3):
        yield centred(f"{FOLDER}/star_0{lit}.png", 150, 52, "".join(at(48 * (i - 1), 0, star(i < lit), scale=.72) for i in range(3)))
    yield text_file("data/ai.xml", "\n".join(opponents()) + "\n")
