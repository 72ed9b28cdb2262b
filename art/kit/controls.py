"""Panels, buttons, ribbons and gauges. Each stays inside the (x, y, w, h) that it is given, outline included."""
from .lettering import label
from .palette import BONE, INK, PIT, SLATE, STONE, WHITE, WOOD, darker
from .shapes import at, box, clipped, flat, line, oval, polygon, solid


def _inner_box(x, y, w, h, radius, ink):
    return box(x + ink / 2, y + ink / 2, w - ink, h - ink, radius)


def panel(x, y, w, h, hue=STONE, radius=30, depth=10, ink=6):
    """A raised slab."""
    return solid(_inner_box(x, y, w, h, radius, ink), hue, depth, ink)


def well(x, y, w, h, hue=SLATE, radius=16, ink=4):
    """A sunken field for text or icons."""
    outline = _inner_box(x, y, w, h, radius, ink)
    floor = at(0, min(7, h / 8), flat(outline, hue[1]))
    return flat(outline, hue[2]) + clipped(outline, floor) + line(outline, ink)


def pill(x, y, w, h):
    """The dark capsule behind a number."""
    outline = _inner_box(x, y, w, h, h / 2, 3)
    return flat(outline, PIT) + line(outline, 3, STONE.base)


def rivet(x, y, radius=5, hue=STONE):
    return (flat(oval(x, y, radius), hue[0]) + line(oval(x, y, radius), radius / 2)
            + flat(oval(x - radius * .25, y - radius * .3, radius * .28), WHITE, .8))


def button(x, y, w, h, hue, text="", pressed=False, icon="", size=None, radius=None):
    """A chunky key that sinks onto its foot when pressed. `icon` is drawn about the middle of the face."""
    foot = min(8, round(h * .09))
    radius = min(20, h * .26) if radius is None else radius
    ink = 5 if h >= 60 else 4
    top, face = y + (foot * .75 if pressed else 0), h - foot
    middle_x, middle_y = x + w / 2, top + face * .48
    shine = line(f"M{x + radius * .6 + ink:g} {top + face * .3:g}q0 {-face * .1:g} {face * .12:g} {-face * .12:g}",
                 face * .05, WHITE, .25 if pressed else .7)
    return (flat(box(x, y + foot, w, face, radius + ink / 2), INK)
            + panel(x, top, w, face, darker(hue, .18) if pressed else hue, radius, min(9, face * .11), ink)
            + (shine if radius < face * .4 else "") + at(middle_x, middle_y, icon)
            + (label(middle_x, middle_y, text, size or face * .48, BONE, max_width=w - 30) if text else ""))


def round_button(x, y, radius, hue, icon="", pressed=False):
    """Centred on (x, y)."""
    foot = min(7, radius * .14)
    face = radius - foot / 2 - 2.5
    middle = y - foot / 2 + (foot * .75 if pressed else 0)
    return (flat(oval(x, y + foot / 2, face + 2.5), INK)
            + solid(oval(x, middle, face), darker(hue, .18) if pressed else hue, face * .16) + at(x, middle - 1, icon))


def ribbon(x, y, w, h, hue=WOOD, text="", size=None):
    """A title banner with swallow tails."""
    tail, drop = h * .5, h * .16
    left, right, top, bottom = x + 3, x + w - 3, y + 3, y + h - 3
    tails = "".join(
        solid(polygon([(edge, top + drop), (edge + side * tail * 1.6, top + drop), (edge + side * tail * 1.6, bottom),
                       (edge, bottom), (edge + side * tail * .45, (top + drop + bottom) / 2)]), darker(hue), 4)
        for edge, side in ((left, 1), (right, -1)))
    band = solid(box(left + tail, top, right - left - 2 * tail, bottom - top - drop, 6), hue, min(7, h * .09))
    caption = label(x + w / 2, y + (h - drop) / 2, text, size or h * .48, max_width=w - 2 * tail - 30) if text else ""
    return tails + band + caption


def gauge_track(x, y, w, h):
    outline = _inner_box(x, y, w, h, h / 3, 4)
    return flat(outline, PIT) + line(outline, 4)


def gauge_bar(x, y, w, h, hue):
    """The filling alone, without an outline, for the game to stretch or crop."""
    return solid(box(x, y, w, h, h / 3), hue, h * .2, 0)


def gauge(x, y, w, h, share, hue):
    return gauge_track(x, y, w, h) + (gauge_bar(x + 4, y + 4, (w - 8) * share, h - 8, hue) if share else "")


def slot(x, y, size, hue=STONE):
    """The square frame round an item."""
    rim = size * .1
    return (panel(x, y, size, size, hue, size * .15, size * .055, 5)
            + well(x + rim, y + rim, size - 2 * rim, size - 2 * rim, radius=size * .09, ink=3))


def bubble(x, y, w, h, hue, tip_x=None, tip=16, radius=18):
    """A speech bubble whose tip points down at `tip_x`."""
    left, top, right, bottom = x + 2, y + 2, x + w - 2, y + h - 2 - tip
    tip_x = x + w / 2 if tip_x is None else tip_x
    return solid(f"M{left + radius} {top}H{right - radius}q{radius} 0 {radius} {radius}V{bottom - radius}"
                 f"q0 {radius} {-radius} {radius}H{tip_x + tip * .8}L{tip_x} {bottom + tip}L{tip_x - tip * .8} {bottom}"
                 f"H{left + radius}q{-radius} 0 {-radius} {-radius}V{top + radius}q0 {-radius} {radius} {-radius}Z",
                 hue, 4, 4)
