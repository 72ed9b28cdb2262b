"""The loading animation: a ring of will-o'-the-wisps round a chattering skull."""
from kit import GREEN, INK, PALE, at, centred, faded, flat, glow, line, mirrored, oval, polar, solid

FOLDER = "ui_login_scene"
WISPS = 9


def ring(step):
    def wisp(index):
        fresh = 1 - (step - index) % WISPS / WISPS
        flame = solid(oval(0, 0, 6 + 8 * fresh), GREEN, 3, 3.5)
        return at(*polar(84, index * 360 / WISPS), faded(glow(0, 0, 23, GREEN.light, fresh) + flame, .35 + fresh))

    return "".join(map(wisp, range(WISPS)))


def skull(gape):
    jaw = solid("M-26 18H26V38Q26 48 16 48H-16Q-26 48 -26 38Z", PALE, 4, 4.5) + line("M-10 28v9M0 28v9M10 28v9", 3)
    head = (solid("M-44 -12C-48 -68 48 -68 44 -12Q42 12 27 15V27H-27V15Q-42 12 -44 -12Z", PALE, 6, 5)
            + mirrored(flat(oval(18, -12, 12, 13), INK) + flat(oval(17, -11, 4), GREEN.light))
            + flat("M0 1l6 11h-12Z", INK) + line("M-10 19v8M0 19v8M10 19v8", 3))
    return flat(oval(0, 28, 22, 12), INK) + at(0, gape, jaw) + at(0, -gape / 2, head)


def assets():
    for step in range(WISPS):
        yield centred(f"{FOLDER}/data_loading_progress_{step + 1:02}.png", 217, 215, ring(step))
    for number, gape in enumerate((0, 6, 12, 6), 1):
        yield centred(f"{FOLDER}/data_loading_skull_{number:02}.png", 103, 139, skull(gape))
