"""The drawing kit that every picture is made with; art/README.md is the tour."""
from . import effects, icons, scenery
from .assets import (DATA, LANGUAGES, binary_file, button_pair, centred, copied_file, frame_grid, json_file, localized,
                     picture, sheet, text_file)
from .controls import (bubble, button, gauge, gauge_bar, gauge_track, panel, pill, ribbon, rivet, round_button, slot,
                       well)
from .lettering import fitted_size, headline, label, plain_words, text_width, words
from .palette import (BLUE, BONE, GRADE_HUES, GREEN, GREY, ICE, INK, MOONLIGHT, ORANGE, PALE, PINK, PIT, PURPLE, RED,
                      ROT, SILHOUETTE, SLATE, STEEL, STONE, TEAL, WHITE, WOOD, YELLOW, Hue, darker, hue_of, lighter,
                      mix)
from .shapes import (at, blob, blurred, box, clipped, cord, cut_out, eye, faded, flat, glow, gradient, greyed, haloed,
                     inked, line, mirrored, oval, polar, polygon, polyline, radial, rect, solid, spikes, tinted)
