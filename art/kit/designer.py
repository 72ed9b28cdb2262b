"""Designer files: a tree of nodes with a timeline, in the format that the engine's DesignerReader documents."""
from xml.sax.saxutils import quoteattr

from .assets import text_file


def node(class_name, *children, **attributes):
    """An attribute given as a dict of seconds to values becomes a track."""
    fixed = "".join(f" {name}={quoteattr(str(value))}" for name, value in attributes.items()
                    if not isinstance(value, dict))
    tracks = "".join(_track(name, keys) for name, keys in attributes.items() if isinstance(keys, dict))
    return f'<node class="{class_name}"{fixed}>{tracks}{"".join(children)}</node>\n'


def sprite(image, **attributes):
    return node("Sprite", image=image, **attributes)


def designer_file(path, root):
    return text_file(path, root)


def _track(name, keys):
    return f'<track of="{name}">' + "".join(f'<key time="{time:g}" value="{value:g}"/>'
                                            for time, value in sorted(keys.items())) + "</track>"
