"""Cloth, fur and metal that the shared palette lacks."""
from kit import Hue

NAVY = Hue("#6f8df0", "#3552b8", "#222d78")
DENIM = Hue("#9cc0f0", "#5584cc", "#34508f")
OLIVE = Hue("#b5b86c", "#7d8445", "#4c5530")
COAL = Hue("#6b6485", "#403a55", "#282238")
IRON = Hue("#c3d0e0", "#8494b0", "#525d80")
COPPER = Hue("#ffc9a0", "#e07f48", "#9c4630")
SNOW = Hue("#ffffff", "#eef1fb", "#aab2d6")
FROST = Hue("#f0fdff", "#a5e6fa", "#58a8dc")
CRIMSON = Hue("#f0606a", "#bd1f3c", "#75142f")
FUR = Hue("#d9965a", "#a8632f", "#703a22")
TAN = Hue("#ffe9c4", "#ecc48c", "#bd8a58")
ASH = Hue("#b0a9bd", "#7e7690", "#514a66")
BLONDE = Hue("#fffac8", "#ffe05c", "#e0a02c")

MOUTH = "#5a1230"
EYE_WHITE = "#fffbd0"
GLOW = "#fff06a"
