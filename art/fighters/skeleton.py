"""spine/zombie.json with its atlas: one skeleton that wears every part and plays every animation."""
import json
from pathlib import Path

from kit import INK, WHITE, mix
from kit.assets import Asset

from fighters import catalogue, keyframes, rig, wardrobe
from fighters.atlas import Atlas
from fighters.keyframes import PROP_SLOTS
from fighters.motion import attacks, cinematics, finishes, reactions
from fighters.wardrobe import props
from fighters.wardrobe.expressions import EYES, SHADOW

# Pixels to a drawing unit. Props are drawn small and shown up to three times as large.
_PART_DENSITY, _PROP_DENSITY = 1.4, 2.4
_DIMMED = "#8985a8"


def _worn():
    """Atlas page, part name and slot -> drawing for all that the game dresses a fighter in."""
    for name in wardrobe.OUTFITS:
        yield f"outfit_{name}", name, wardrobe.outfit_pieces(name)
    for name in wardrobe.WEAPONS:
        yield f"weapon_{name}", name, wardrobe.weapon_pieces(name)
    for name, draw in wardrobe.JAWS.items():
        yield "common", name, {"jaw": draw()}
    for wing_seq in (0, *(wing["wing_seq"] for wing in catalogue.WINGS)):
        yield f"wing_{wing_seq}", wing_seq or "none", wardrobe.wing_pieces(wing_seq)


def _attachment(region, slot, tint=WHITE):
    x, y = region.centre[0] * (-1 if slot.mirrored else 1), -region.centre[1]
    lengths = dict(
        x=slot.origin[0] + x,
        y=slot.origin[1] + y,
        width=region.width / region.density,
        height=region.height / region.density,
    )
    attachment = {"path": region.name} | {name: round(length * rig.SCALE, 1) for name, length in lengths.items()}
    if slot.mirrored:
        attachment["scaleX"] = -1
    if (colour := mix(tint, INK, rig.FAR_SHADE if slot.far else 0)) != WHITE:
        attachment["color"] = colour[1:] + "ff"
    return attachment


def _skin(atlas, prop_names):
    skin = {slot: {} for slot in rig.SLOTS}
    for page, part, pieces in _worn():
        for slot, drawing in pieces.items():
            region = drawing and atlas.add(page, f"{slot}_{part}", drawing, _PART_DENSITY)
            for suffix, tint in (("", WHITE), ("_dim", _DIMMED)):
                skin[slot][f"{slot}_{part}{suffix}"] = (
                    _attachment(region, rig.SLOTS[slot], tint) if region else {"width": 0}
                )
    for slot, drawings in (("eyes", EYES), ("shadow", {"shadow_default": SHADOW})):
        for name, drawing in drawings.items():
            skin[slot][name] = _attachment(atlas.add("common", name, drawing, _PART_DENSITY), rig.SLOTS[slot])
    regions = [atlas.add(f"prop_{name}", name, getattr(props, name)(), _PROP_DENSITY) for name in prop_names]
    return skin | {
        slot: {region.name: _attachment(region, rig.Slot(slot)) for region in regions} for slot in PROP_SLOTS
    }


def _slots(skin):
    """At rest the fighter wears the plain outfit."""
    for name, slot in rig.SLOTS.items():
        plain = f"{name}_default"
        yield {"name": name, "bone": slot.bone} | ({"attachment": plain} if plain in skin[name] else {})
    yield from ({"name": name, "bone": name} for name in PROP_SLOTS)


def _bones():
    for name, (parent, x, y) in rig.BONES.items():
        yield {"name": name} | (
            {"parent": parent, "x": round(x * rig.SCALE, 1), "y": round(y * rig.SCALE, 1)} if parent else {}
        )
    yield from ({"name": name, "parent": "root"} for name in PROP_SLOTS)


def _skeleton_file(skin, clips):
    """Baking the animations takes seconds, so it waits until the build finds that one of their sources has changed."""
    setup = {"bones": list(_bones()), "slots": list(_slots(skin)), "skins": {"default": skin}}
    sources = "".join(file.read_text(encoding="utf-8") for file in sorted(Path(__file__).parent.rglob("*.py")))

    def bake(file):
        animations = {name: keyframes.animation(clip) for name, clip in clips.items()}
        file.write_text(json.dumps(setup | {"animations": animations}, separators=(",", ":")))

    asset = Asset("spine/zombie.json", f"{setup}{catalogue.SETS}{sources}", bake)
    asset.slow = True
    return asset


def assets():
    clips = {name: clip for module in (attacks, reactions, finishes, cinematics) for name, clip in module.clips()}
    atlas = Atlas()
    skin = _skin(atlas, sorted({prop.picture for clip in clips.values() for prop in clip.props}))
    yield from atlas.files("spine", "zombie")
    yield _skeleton_file(skin, clips)
