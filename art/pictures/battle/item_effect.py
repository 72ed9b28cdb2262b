"""What items do to a fighter and to the board. A fighter's sheets are centred on its chest and shown enlarged."""
import math
import random

from kit import (BLUE, GREEN, ICE, ORANGE, PINK, PIT, PURPLE, RED, TEAL, WHITE, YELLOW, Hue, at, box, centred, clipped,
                 cut_out, faded, flat, glow, gradient, icons, line, oval, picture, polar, polygon, radial, sheet, solid)
from kit.effects import animate, billow, ease_out, flash, lightning, loop, phase, shockwave, sparkle, sparkles, swell

FOLDER = "item_effect"
SMOG = Hue("#b7aecb", "#857a9f", "#574c73")
FIRE_FRAMES = 12


def glint(outline, t, reach):
    """Two bands of light that sweep across `outline`."""
    bands = flat(box(-5, -2 * reach, 10, 4 * reach) + box(9, -2 * reach, 3, 4 * reach), WHITE, .7)
    return clipped(outline, at(reach * (2.4 * t - 1.2), 0, bands, 30))


def heal(t):
    rng, crosses = random.Random(5), []
    plus = "".join(line("M-18 0H18M0 -18V18", width, colour) for width, colour in ((22, GREEN.base), (12, WHITE)))
    for index in range(9):
        life = phase(t, index * .055, index * .055 + .55)
        crosses.append(at(rng.uniform(-28, 28), rng.uniform(24, 44) - 66 * life, plus,
                          scale=rng.uniform(.17, .3) * swell(life) + .001))
    rings = "".join(line(oval(0, 44 - 84 * life, 32, 7), 2, GREEN.light, swell(life))
                    for life in (phase(t, start, start + .6) for start in (0, .2, .4)))
    return at(0, 0, glow(0, 0, 44, GREEN.base, .55 * swell(t)), scale=(1, 1.4)) + rings + "".join(crosses)


def barrier(growth, t):
    """The same from both sides, because the opponent's is shown facing away from the fight."""
    dome = oval(0, 0, 108, 122)
    body = (gradient(dome, (0, TEAL.light, .7), (.5, TEAL.base, .1), (1, TEAL.light, .7), across=True) + glint(dome, t, 110)
            + line(dome, 9, TEAL.base, .4) + line(dome, 3, WHITE)
            + at(0, 50, glow(0, 0, 58, TEAL.light, .6 + .3 * swell(t)) + icons.shield(RED), scale=(.95, 1.3)))
    return at(0, 0, faded(body, growth * 1.5), scale=(1, growth))


def looking_glass(growth, t):
    glass = oval(0, 0, 13, 39)
    body = (at(0, 0, glow(0, 0, 30, PINK.base, .7), scale=(1, 2)) + gradient(glass, (0, WHITE, .85), (1, BLUE.base, .6))
            + glint(glass, t, 36) + line(glass, 6.5) + line(glass, 3.6, YELLOW.base)
            + at(0, -43, icons.crown(), scale=.24) + at(0, 40, icons.skull(), scale=.18)
            + sparkle(-13, -22, 7 * swell(t)) + sparkle(14, 18, 6 * swell((t + .5) % 1)))
    return at(0, 0, body, scale=(growth, min(1, growth * 1.6)))


def smog(growth, t):
    balls = [(0, -18, 17 * growth)]
    for index in range(9):
        x, y = polar(21 * growth, index * 40 + 120 * t)
        balls.append((x * 1.15, y * .7 - 18, (11 + 3 * math.sin(2 * math.pi * (t + index / 3))) * growth))
    curl = line("M-3 0a3 3 0 1 1 6 0a6 6 0 1 1 -12 0a9 9 0 1 1 18 0", 1.6, SMOG.light)
    return faded(billow(balls, SMOG) + at(0, -18, curl, 360 * t, growth), .9)


def ice_prison(growth, t):
    shards = ((-32, 15, 66, -7), (33, 15, 76, 7), (0, 27, 118, 0), (-20, 13, 40, -3), (20, 12, 32, 4))
    body = ""
    for x, half, height, lean in shards:
        top = 61 - height * growth
        outline = polygon([(x - half * .8, 61), (x - half + lean, top + half * growth), (x + lean, top),
                           (x + half + lean, top + half * growth), (x + half * .8, 61)])
        body += (gradient(outline, (0, WHITE, .6), (1, BLUE.base, .55)) + glint(outline, t, 70)
                 + line(f"M{x + lean} {top:.1f}L{x + 3} 61", 1, WHITE, .7) + line(outline, 1.6, ICE.base))
    return body + sparkle(-30, -18, 8 * swell(t)) + sparkle(28, -40, 7 * swell((t + .5) % 1))


def crackle(frame):
    rng = random.Random(frame)
    arcs = "".join(lightning((rng.uniform(-32, -14), y + rng.uniform(-14, 14)), (rng.uniform(14, 32), y), YELLOW,
                             frame * 7 + y, 1.2, 6) for y in (-30, 0, 28))
    return at(0, 0, glow(0, 0, 42, YELLOW.light, .25 + .3 * (frame % 2)), scale=(1, 1.4)) + arcs


def thunderbolt(frame):
    if frame >= 6:
        return crackle(frame + 20)
    return (lightning((6, -60), (0, min(40, 24 * frame - 20)), YELLOW, frame, 3, 10, 7)
            + at(0, -6, flash(phase(frame, 0, 6), 38, YELLOW)))


def board_lightning(frame):
    rng = random.Random(frame)
    across = "".join(lightning((-124, y + rng.uniform(-26, 26)), (124, y + rng.uniform(-26, 26)), hue, frame * 3 + y,
                               2, 15, 11)
                     for y, hue in ((-84, YELLOW), (-8, BLUE), (70, YELLOW)))
    x = rng.uniform(-90, 90)
    return across + lightning((x, -122), (-x * .6, 108), PURPLE, frame, 1.6, 14, 10)


def cloud_bank(seed):
    rng = random.Random(seed)
    balls = sorted((rng.uniform(-20, 20) * swell((index + 1) / 15), -104 + 16 * index,
                    19 + 22 * swell((index + .5) / 14))
                   for index in range(14))
    outline = "".join(oval(x, y, radius) for y, x, radius in balls)
    curls = "".join(line(f"M{x - radius * .5:.0f} {y - radius * .2:.0f}q{radius * .3:.0f} {-radius * .5:.0f} "
                         f"{radius * .8:.0f} {-radius * .25:.0f}", 2, SMOG.light) for y, x, radius in balls[1::3])
    return line(outline, 3.5, PIT) + solid(outline, SMOG, 7, 0) + curls


def ice_cube(frame):
    """Frames 0 to 6 freeze the block from below; 7 to 12 are the glint that loops."""
    cube = box(-48, -48, 96, 96, 13)
    body = (gradient(cube, (0, WHITE, .7), (.5, ICE.base, .45), (1, BLUE.base, .7))
            + line(box(-39, -39, 78, 78, 8), 2, WHITE, .6)
            + flat("M-46 -36q0 -10 10 -10h72q10 0 10 10v8l-8 12l-6 -16l-12 8l-10 -9l-14 14l-8 -13l-14 5l-10 12Z",
                   WHITE, .9)
            + line("M46 14L28 22L22 38M28 22L16 16M-46 26l14 6l3 13", 2, WHITE) + line(cube, 4, BLUE.shade))
    if frame >= 7:
        t = (frame - 6.5) / 6
        return body + glint(cube, t, 62) + sparkle(32, -30, 14 * swell(t))
    level = 44 - 17 * frame
    crest = [(x, level - 12 * (index % 2)) for index, x in enumerate(range(-54, 55, 12))]
    return clipped(polygon(crest + [(54, 51), (-54, 51)]), body)


def corona(t):
    """Flames round the crystal skull, which shows through the hole 20 below the middle."""
    def tongues(scale, colour):
        shapes = ""
        for index, (x, height) in enumerate(((-17, 30), (17, 32), (-9, 42), (9, 44), (0, 52))):
            beat = 2 * math.pi * (t + index * .37)
            tip_x, tip_y = x * 1.15 + 4 * math.sin(beat), 18 - (height + 6 * math.cos(beat)) * scale
            shapes += (f"M{x - 9 * scale} 20Q{x - 11 * scale} {tip_y / 2 + 8:.1f} {tip_x:.1f} {tip_y:.1f}"
                       f"Q{x + 11 * scale} {tip_y / 2 + 8:.1f} {x + 9 * scale} 20Q{x * .7} 38 {x * .4} 38Z")
        return flat(shapes, colour)

    embers = "".join(flat(oval(x, -8 - 40 * life, 2 * (1 - life)), YELLOW.light)
                     for x, life in ((-14, t), (4, (t + .33) % 1), (16, (t + .66) % 1)))
    flames = (glow(0, 12, 38, ORANGE.base, .6) + tongues(1, RED.base) + tongues(.82, ORANGE.base)
              + tongues(.62, YELLOW.light))
    return cut_out(oval(0, 21, 20.5, 22), faded(flames, .92)) + embers


def appearing(count, draw):
    return animate(count, lambda t: draw(ease_out(t), t))


def lasting(count, draw):
    return loop(count, lambda t: draw(1, t))


def fighter_sheets():
    """Name, frame size, columns and frames."""
    yield "heal_hit", 128, 4, animate(16, heal)
    yield "shield_hit", 256, 3, appearing(4, barrier) + lasting(4, barrier)
    yield "mirror_hit", 128, 5, appearing(8, lambda growth, t: looking_glass(growth, t) + sparkles(t, 56, PINK.light))
    yield "mirror_hit_loop", 128, 5, lasting(8, looking_glass)
    yield "smoke_hit", 128, 3, appearing(8, lambda growth, t: shockwave(t, 50, SMOG.light, 5) + smog(growth, t))
    yield "smoke_hit_loop", 128, 4, lasting(16, smog)
    yield "freeze_hit", 128, 5, appearing(16, lambda growth, t: ice_prison(growth, t) + sparkles(t, 60, ICE.base, 10))
    yield "freeze_hit_loop", 128, 3, lasting(8, ice_prison)
    yield "electric_hit", 128, 5, map(thunderbolt, range(10))
    yield "electric_hit_loop", 128, 5, map(crackle, range(14))


def assets():
    for name, side, columns, frames in fighter_sheets():
        yield sheet(f"{FOLDER}/{name}.png", side, side, columns, frames)
    yield sheet(f"{FOLDER}/electric_fx.png", 256, 256, 3, map(board_lightning, range(6)))
    yield picture(f"{FOLDER}/electric_dim.png", 180, 180,
                  radial(box(0, 0, 180, 180), (0, PURPLE.shade, .5), (1, PIT, .75)))
    yield sheet(f"{FOLDER}/ice_fx_new.png", 102, 102, 10, map(ice_cube, range(13)))
    for number in range(1, 6):
        yield centred(f"{FOLDER}/smoke_fx_0{number}.png", 264, 132, cloud_bank(number))
    # The preload asks for one frame more than the flame plays.
    for frame in range(FIRE_FRAMES + 1):
        yield centred(f"{FOLDER}/fire/fire1_{frame + 1:02}.png", 128, 128, corona(frame / FIRE_FRAMES))
