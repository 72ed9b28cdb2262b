"""Instruments take (pitch, length) and give one note. Drums take nothing."""
from .signal import mixed, noise, partials, saw, sine, square, triangle


def marimba(pitch, length):
    return partials(pitch, max(length, .45), ((1, 1, 1), (3.93, .4, .35), (9.2, .12, .12)))


def bell(pitch, length):
    return partials(pitch, max(length, .7), ((1, .8, 1), (2, .3, .7), (3.01, .16, .45), (5.4, .1, .2)))


def church_bell(pitch, length):
    return partials(pitch, length,
                    ((.5, .4, 1), (1, .6, .9), (1.19, .4, .7), (1.5, .2, .5), (2, .4, .5), (2.74, .2, .3)))


def harpsichord(pitch, length):
    return (saw(pitch, length + .12) + saw(pitch * 2.003, length + .12) * .4).lowpass((6000, 1300)).struck(3.5)


def organ(pitch, length):
    drawbars = ((1, .55), (2, .35), (3, .22), (4, .14), (6, .07))
    return mixed(sine(pitch * ratio, length) * gain for ratio, gain in drawbars).trembling(6.3, .2).gated(.01, .04)


def theremin(pitch, length):
    slide = (pitch * .95,) + (pitch,) * 7
    tone = sine(slide, length + .04, (5.8, .014)) * .7 + triangle(slide, length + .04, (5.8, .014)) * .3
    return tone.gated(.05, .09)


def lead(pitch, length):
    voices = square(pitch, length, (6, .005)) * .6 + saw(pitch * 1.005, length) * .45
    return voices.lowpass((4600, 2400)).shaped(lambda share: 1 - .3 * share).gated(.005, .03)


def brass(pitch, length):
    voices = saw(pitch, length, (5.5, .004)) + saw(pitch * 1.006, length)
    return voices.lowpass((pitch * 2, pitch * 6, pitch * 5, pitch * 4, pitch * 3), 1.2).gated(.02, .06) * .6


def guitar(pitch, length):
    """A distorted root and fifth."""
    return (saw(pitch, length) + saw(pitch * 1.498, length)).driven(3).lowpass((3000, 1300)).struck(1.4) * .8


def plucked_bass(pitch, length):
    return (triangle(pitch, length) + saw(pitch, length).lowpass((1300, 260), 1.4) * .7).struck(2)


def driving_bass(pitch, length):
    return (sine(pitch, length) * .7 + saw(pitch, length).lowpass((1900, 380), 1.8) * .7).gated(.003, .03)


def kick():
    return sine((170, 62, 48, 44), .2).struck(3.5).driven(1.6) + noise(.012).lowpass(3500).struck() * .4


def snare():
    return noise(.19).bandpass(3200, .6).struck(4.5) * 1.1 + triangle((230, 165), .1).struck() * .6


def hat():
    return noise(.05, 2).highpass(7500).struck() * .4


def crash():
    return noise(1.3, 3).highpass(4200).struck(5) * .5


def tom():
    return sine((190, 105, 92), .24).struck(4) * .9


def woodblock():
    return partials(1050, .07, ((1, .5, 1), (2.4, .25, .6)))
