"""data/finish_effect_data: the effects that the battle scene fires in step with each finish and cinematic."""
from kit import text_file

from fighters.motion import cinematics, finishes


def assets():
    scripts = [(f"finish_{name}", duel.script, duel.performer.end) for name, duel in finishes.duels().items()]
    for name, script, frames in scripts + list(cinematics.scripts()):
        yield text_file(f"data/finish_effect_data/{name}.xml", script.xml(name, frames))
