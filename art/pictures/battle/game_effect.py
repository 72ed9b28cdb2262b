"""The light that flies from a match to a fighter, and the black-out of a finish."""
from kit import WHITE, centred, glow, picture, rect
from kit.effects import sparkle

FOLDER = "game_effect"


def blade(radius, ray_share):
    """White, for tinting. Its soft edges also make it the texture of the trail."""
    return glow(0, 0, radius, WHITE, 1, .45) + sparkle(0, 0, radius * ray_share)


def assets():
    for name, side, ray_share in (("blade", 200, .95), ("blade_item", 128, 1), ("blade_item_big", 256, 1)):
        yield centred(f"{FOLDER}/attackStack_{name}.png", side, side, blade(side / 2, ray_share))
    yield picture(f"{FOLDER}/black_out.png", 4, 4, rect(0, 0, 4, 4, "#000000"))
