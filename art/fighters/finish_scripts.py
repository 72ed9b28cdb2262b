"""data/finish_effect_data: the effects that the battle scene fires in step with each finish and cinematic."""
from kit import text_file

from fighters.motion import cinematics, finishes

# The scene lingers after a script ends, so the last of the gloating plays under its banner.
_GLOATING_FRAMES = 30


def assets():
    scripts = [
        (f"finish_{name}", duel.script, duel.performer.end - _GLOATING_FRAMES)
        for name, duel in finishes.duels().items()
    ]
    for name, script, frames in scripts + list(cinematics.scripts()):
        yield text_file(f"data/finish_effect_data/{name}.xml", script.xml(name, frames))
