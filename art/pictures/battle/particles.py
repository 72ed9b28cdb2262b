"""Particle systems (.plist) and the small pictures that they throw."""
import math
import plistlib
import posixpath
from dataclasses import dataclass

from kit import (BLUE, GREEN, ICE, ORANGE, PINK, PURPLE, RED, STEEL, STONE, WHITE, WOOD, YELLOW, Hue, at, binary_file,
                 box, centred, effects, flat, glow, icons, scenery, solid)
from kit.palette import channels

FOLDER = "particles"
TEXTURE_SIZE = 64
FOREVER = -1
GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA = 1, 0x302, 0x303
TINTABLE = Hue(WHITE, "#e2e2e2", "#a9a9a9")

TEXTURES = {
    "glow": lambda: glow(0, 0, 31, WHITE, 1, .25),
    "spark": lambda: glow(0, 0, 22, WHITE, .7) + effects.sparkle(0, 0, 31),
    "puff": lambda: solid("M-16 22C-36 20 -34 -6 -21 -8C-24 -30 6 -34 12 -18C34 -22 38 18 16 21Q0 32 -16 22Z",
                          TINTABLE, 5, 0),
    "drop": lambda: solid("M0 -27C10 -10 20 0 20 10A20 19 0 0 1 -20 10C-20 0 -10 -10 0 -27Z", TINTABLE, 5, 4),
    "clod": lambda: solid("M-24 -6L-10 -23L16 -19L26 4L10 23L-17 18Z", TINTABLE, 6, 5),
    "shard": lambda: solid("M0 -29L14 -4L0 29L-14 -4Z", ICE, 4, 3),
    "paper": lambda: flat(box(-18, -10, 36, 20, 3), WHITE),
    "star": lambda: at(0, 0, icons.star(), scale=.92),
    "bolt": lambda: at(0, 0, icons.bolt(), scale=.95),
    "snowflake": lambda: icons.snowflake(WHITE),
    "bone": icons.bone,
    "bat": lambda: at(0, 4, scenery.bat(1, PURPLE.shade), scale=.78),
}


@dataclass(frozen=True)
class Emitter:
    """Pairs are (mean, variance), except `size` and `colours`, which are (at birth, at death). 90 degrees is up."""
    texture: str
    rate: float  # particles a second
    duration: float = .12
    life: tuple = (.7, .2)
    speed: tuple = (300, 150)
    angle: tuple = (90, 180)
    size: tuple = (36, 12)
    colours: tuple = (WHITE, WHITE)
    colour_variance: float = 0
    gravity: float = 0
    spread: tuple = (10, 10)
    spin: float = 0
    swirl: float = 0
    luminous: bool = False
    fades: bool = True

    def plist(self, texture_folder):
        settings = {
            "emitterType": 0, "duration": self.duration, "maxParticles": math.ceil(self.rate * self.life[0]),
            "particleLifespan": self.life[0], "particleLifespanVariance": self.life[1],
            "speed": self.speed[0], "speedVariance": self.speed[1],
            "angle": self.angle[0], "angleVariance": self.angle[1],
            "startParticleSize": self.size[0], "startParticleSizeVariance": self.size[0] * .3,
            "finishParticleSize": self.size[1], "finishParticleSizeVariance": 0,
            "gravityx": 0, "gravityy": -self.gravity,
            "sourcePositionx": 0, "sourcePositiony": 0,
            "sourcePositionVariancex": self.spread[0], "sourcePositionVariancey": self.spread[1],
            "rotationStart": 0, "rotationStartVariance": min(self.spin, 180),
            "rotationEnd": 0, "rotationEndVariance": self.spin,
            "radialAcceleration": 0, "radialAccelVariance": 0,
            "tangentialAcceleration": self.swirl, "tangentialAccelVariance": 0,
            "blendFuncSource": GL_SRC_ALPHA,
            "blendFuncDestination": GL_ONE if self.luminous else GL_ONE_MINUS_SRC_ALPHA,
            "textureFileName": posixpath.join(texture_folder, f"{self.texture}.png"),
        }
        for moment, colour, alpha in (("start", self.colours[0], 1),
                                      ("finish", self.colours[1], 0 if self.fades else 1)):
            for channel, value in zip(("Red", "Green", "Blue"), channels(colour)):
                settings[f"{moment}Color{channel}"] = round(value / 255, 3)
                settings[f"{moment}ColorVariance{channel}"] = self.colour_variance
            settings[f"{moment}ColorAlpha"] = alpha
            settings[f"{moment}ColorVarianceAlpha"] = 0
        return plistlib.dumps(settings)


def trail(texture, **settings):
    """Follows a thrown item."""
    return Emitter(texture, 60, FOREVER, life=(.45, .15), speed=(70, 40), spread=(16, 16), spin=200, **settings)


SPARKS = Emitter("spark", 320, life=(.5, .2), speed=(420, 220), size=(46, 8), colours=(YELLOW.light, ORANGE.base),
                 gravity=400, luminous=True)

EMITTERS = {
    "item_use_effect_smoke_shoot": trail("puff", size=(46, 84), colours=(STONE.light, STONE.base)),
    "item_use_effect_freeze_shoot": trail("snowflake", size=(42, 14), colours=(WHITE, BLUE.light), gravity=160),
    "item_use_effect_electric_shoot": trail("bolt", size=(44, 14)),
    "item_hit": SPARKS,
    "login_ground_effect": Emitter("clod", 130, .3, life=(.9, .2), speed=(170, 70), angle=(90, 38), size=(11, 6),
                                   colours=(WOOD.base, WOOD.shade), gravity=420, spread=(26, 2), spin=400, fades=False),
    "finish_sparks": SPARKS,
    "finish_blood": Emitter("drop", 200, .18, speed=(400, 180), angle=(90, 75), size=(30, 8), gravity=1100, spin=60,
                            colours=(GREEN.base, GREEN.shade), fades=False),
    "finish_fire": Emitter("glow", 110, .8, speed=(210, 80), angle=(90, 16), size=(110, 24), gravity=-160,
                           spread=(55, 24),
                           colours=(ORANGE.base, RED.shade), luminous=True),
    "finish_smoke": Emitter("puff", 50, .4, life=(1, .3), speed=(110, 60), size=(70, 140), gravity=-90, spread=(40, 30),
                            colours=(STONE.light, STONE.shade), spin=90),
    "finish_stars": Emitter("star", 110, life=(.9, .2), speed=(340, 120), size=(46, 6), gravity=420, spin=420,
                            fades=False),
    "finish_ice": Emitter("shard", 220, speed=(420, 160), size=(48, 8), gravity=800, spin=500, fades=False),
    "finish_electric": Emitter("bolt", 50, .6, life=(.25, .1), speed=(260, 120), size=(56, 30), spread=(60, 110),
                               spin=180),
    "finish_bats": Emitter("bat", 36, .5, life=(1.2, .3), speed=(330, 120), angle=(90, 70), size=(56, 84), gravity=-120,
                           spread=(40, 40), spin=25),
    "finish_bones": Emitter("bone", 100, life=(1.1, .2), speed=(520, 160), angle=(90, 55), size=(58, 30), gravity=1200,
                            spin=720, fades=False),
    "finish_magic": Emitter("spark", 90, .7, life=(.9, .3), speed=(120, 60), size=(52, 8), spread=(50, 70), swirl=420,
                            colours=(PINK.light, PURPLE.base), luminous=True),
    "finish_confetti": Emitter("paper", 300, .2, life=(1.5, .4), speed=(520, 220), angle=(90, 50), size=(28, 16),
                               colours=("#b0b0b0", "#b0b0b0"), colour_variance=.6, gravity=620, spin=900, fades=False),
    "finish_dust": Emitter("puff", 130, life=(.7, .2), speed=(130, 80), angle=(90, 90), size=(44, 96), spread=(90, 4),
                           colours=(STEEL.base, STONE.light), gravity=60, spin=90),
}


def assets():
    for name, draw in TEXTURES.items():
        yield centred(f"{FOLDER}/{name}.png", TEXTURE_SIZE, TEXTURE_SIZE, draw())
    for name, emitter in EMITTERS.items():
        yield binary_file(f"{FOLDER}/{name}.plist", emitter.plist(""))
    # The burst that the UI utilities put on a node.
    yield binary_file("test2.plist", Emitter("spark", 160, speed=(70, 30), size=(14, 3), spread=(4, 4), luminous=True,
                                             colours=(WHITE, YELLOW.base)).plist(FOLDER))
