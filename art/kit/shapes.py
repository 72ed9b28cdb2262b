"""Outlines (SVG path data) and the ways to paint them (SVG elements). Both are strings: add them to combine."""
import hashlib
import math

from .palette import INK, WHITE, channels


def _define(tag, attributes, content):
    """A definition and its address. The id comes from the content, so that equal drawings give equal text."""
    name = "d" + hashlib.md5(f"{tag}{attributes}{content}".encode()).hexdigest()[:10]
    return f'<{tag} id="{name}" {attributes}>{content}</{tag}>', f"url(#{name})"


# Outlines


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 0 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 0 {-2 * rx:g} 0Z"


def box(x, y, w, h, r=0):
    r = min(r, w / 2, h / 2)
    return (f"M{x + r:g} {y:g}h{w - 2 * r:g}q{r:g} 0 {r:g} {r:g}v{h - 2 * r:g}q0 {r:g} {-r:g} {r:g}"
            f"h{2 * r - w:g}q{-r:g} 0 {-r:g} {-r:g}v{2 * r - h:g}q0 {-r:g} {r:g} {-r:g}Z")


def polar(radius, degrees):
    """The point at a distance from the origin; 0 degrees is up and 90 is right."""
    angle = math.radians(degrees)
    return round(radius * math.sin(angle), 2), round(-radius * math.cos(angle), 2)


def polyline(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def blob(points):
    """A smooth closed curve that cuts the corners of `points`."""
    points = list(points)
    middles = [((x + nx) / 2, (y + ny) / 2) for (x, y), (nx, ny) in zip(points, points[1:] + points[:1])]
    curves = "".join(f"Q{x:.2f} {y:.2f} {mx:.2f} {my:.2f}" for (x, y), (mx, my) in zip(points, middles))
    return f"M{middles[-1][0]:.2f} {middles[-1][1]:.2f}{curves}Z"


def spikes(x, y, outer, inner, count=5, turn=0):
    """A star or burst with `count` points."""
    corners = (polar(inner if index % 2 else outer, turn + index * 180 / count) for index in range(2 * count))
    return polygon((x + dx, y + dy) for dx, dy in corners)


# Paint


def flat(d, fill, opacity=1):
    return f'<path d="{d}" fill="{fill}" opacity="{opacity:.3g}"/>'


def rect(x, y, w, h, fill, opacity=1):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}" opacity="{opacity:.3g}"/>'


def line(d, width=4, colour=INK, opacity=1):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:.3g}" stroke-opacity="{opacity:.3g}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def inked(d, fill, ink=4):
    """One flat colour inside an ink outline, for details too small to shade."""
    return flat(d, fill) + line(d, ink)


def cord(d, width, colour, ink=4):
    """A thick line with an ink edge."""
    return line(d, width + 2 * ink) + line(d, width, colour)


def solid(d, hue, depth=7, ink=5):
    """The one recipe behind every object: base colour, shade below, rim light above, ink outline."""
    light, base, shade = hue
    clip, address = _define("clipPath", "", f'<path d="{d}"/>')

    def inside(body):
        return f'<g clip-path="{address}">{body}</g>'

    lit = inside(flat(d, light) + at(depth * .6, depth * 1.75, flat(d, base)))
    return clip + flat(d, shade) + inside(at(-depth * .35, -depth, lit)) + (line(d, ink) if ink else "")


def _stops(colours):
    """Each colour is "#rrggbb", spread evenly, or (offset, colour) or (offset, colour, opacity)."""
    stops = []
    for index, stop in enumerate(colours):
        if isinstance(stop, str):
            stop = (index / (len(colours) - 1), stop)
        offset, colour, opacity = (*stop, 1)[:3]
        stops.append(f'<stop offset="{offset:.3g}" stop-color="{colour}" stop-opacity="{opacity:.3g}"/>')
    return "".join(stops)


def gradient(d, *colours, across=False):
    """Fills from top to bottom, or from left to right."""
    definition, address = _define("linearGradient", "" if across else 'x2="0" y2="1"', _stops(colours))
    return definition + flat(d, address)


def radial(d, *colours):
    """Fills from the centre outwards."""
    definition, address = _define("radialGradient", "", _stops(colours))
    return definition + flat(d, address)


def glow(x, y, radius, colour, opacity=.6, core=.2):
    return radial(oval(x, y, radius), (core, colour, opacity), ((1 + core) / 2, colour, opacity * .35), (1, colour, 0))


def eye(x, y, r, look=(2, 1), white=WHITE):
    px, py = x + look[0], y + look[1]
    return (inked(oval(x, y, r), white, 3.5) + flat(oval(px, py, r * .42), INK)
            + flat(oval(px - r * .14, py - r * .16, r * .13), WHITE))


# Groups


def at(x, y, body, turn=0, scale=1, flip=False):
    """`body` with its origin moved to (x, y). `scale` may be a pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({-sx if flip else sx:g} {sy:g})">{body}</g>'


def mirrored(body):
    """`body` and its reflection about x = 0."""
    return body + at(0, 0, body, flip=True)


def faded(body, opacity):
    return f'<g opacity="{max(0, min(1, opacity)):.3g}">{body}</g>'


def clipped(d, body):
    definition, address = _define("clipPath", "", f'<path d="{d}"/>')
    return f'{definition}<g clip-path="{address}">{body}</g>'


def cut_out(d, body):
    """`body` with a hole the shape of `d`."""
    definition, address = _define("clipPath", "", f'<path clip-rule="evenodd" d="M-4000 -4000H4000V4000H-4000Z{d}"/>')
    return f'{definition}<g clip-path="{address}">{body}</g>'


def _filtered(primitives, body):
    region = 'x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"'
    definition, address = _define("filter", region, primitives)
    return f'{definition}<g filter="{address}">{body}</g>'


def blurred(body, radius):
    return _filtered(f'<feGaussianBlur stdDeviation="{radius:g}"/>', body)


def tinted(body, colour, share=1):
    """Every colour of `body` moved `share` of the way to `colour`; a share of 1 gives its silhouette."""
    red, green, blue = (f"{channel / 255 * share:.3f}" for channel in channels(colour))
    keep = f"{1 - share:.3f}"
    return _filtered(f'<feColorMatrix values="{keep} 0 0 0 {red} 0 {keep} 0 0 {green} 0 0 {keep} 0 {blue} 0 0 0 1 0"/>',
                     body)


def greyed(body, saturation=0):
    return _filtered(f'<feColorMatrix type="saturate" values="{saturation:g}"/>', body)


def haloed(body, colour, radius=6):
    """`body` with a light behind its edges."""
    return 2 * blurred(tinted(body, colour), radius) + body
