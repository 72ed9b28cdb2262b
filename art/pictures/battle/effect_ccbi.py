"""The item effects that are played from designer files, each about the middle of the screen."""
from kit import BLUE, PURPLE, YELLOW, centred, effects, glow, icons, polar
from kit.designer import designer_file, node, sprite

FOLDER = "effect_ccbi"
# File, the member that the game asks for, emblem, hue.
EFFECTS = (
    ("ice_effect", "iceEffectLayer_01", icons.snowflake(), BLUE),
    ("lightning_effect", "lightningEffectLayer", icons.bolt(), YELLOW),
    ("re_effect", "reflectionEffectLayer", icons.hand_mirror(), PURPLE),
    ("shield_effect", "shieldEffectLyaer", icons.shield(), BLUE),
    ("game_effect_01", "gameEffectLayer", icons.star(), YELLOW),
)
FADE = {0: 0, .15: 255, 1.4: 255, 1.9: 0}


def burst(name):
    """The emblem swells in front of turning rays, and throws small copies of itself outwards."""
    emblem = f"{FOLDER}/{name}_emblem.png"
    shards = (sprite(emblem, x={.1: 0, .9: x}, y={.1: 0, .9: y}, scale={.1: 0, .4: .3, 1.2: 0}, rotation={0: 0, 1.2: 200})
              for x, y in (polar(150, angle) for angle in range(20, 380, 60)))
    return node("Node", sprite(f"{FOLDER}/{name}_rays.png", additive=1, rotation={0: 0, 2: 120}, scale={0: .3, .4: 1.4}),
                *shards, sprite(emblem, scale={0: 0, .2: 1.2, .35: 1}), x=360, y=640, opacity=FADE)


def assets():
    for name, member, emblem, hue in EFFECTS:
        yield centred(f"{FOLDER}/{name}_emblem.png", 150, 150, emblem, scale=2)
        yield centred(f"{FOLDER}/{name}_rays.png", 256, 256, glow(0, 0, 100, hue.base) + effects.sunburst(126, hue.light))
        yield designer_file(f"{FOLDER}/{name}.ccbi", node("EffectLayer", node("Layer", burst(name), member=member)))
