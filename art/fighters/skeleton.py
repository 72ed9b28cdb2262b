"""spine/zombie.json with its atlas: one skeleton that wears every part and plays every animation."""
from kit import INK, WHITE, json_file, mix, picture, text_file

from fighters import atlas, catalogue, keyframes, rig, wardrobe
from fighters.motion import attacks, cinematics, finishes, reactions
from fighters.wardrobe import props
from fighters.wardrobe.expressions import EYES, SHADOW

# Pixels to a drawing unit. Props are drawn small and shown up to three times as large.
_PART_DENSITY, _PROP_DENSITY = 1.4, 2.2
_DIMMED = "#6d6890"


def all_clips():
    return {name: clip for module in (attacks, reactions, finishes, cinematics) for name, clip in module.clips()}


def _worn():
    """Slot, part name and drawing for all that the game dresses a fighter in."""
    for name in wardrobe.OUTFITS:
        yield from ((slot, name, drawing) for slot, drawing in wardrobe.outfit_pieces(name).items())
    for name in wardrobe.WEAPONS:
        yield from ((slot, name, drawing) for slot, drawing in wardrobe.weapon_pieces(name).items())
    yield from (("jaw", name, draw()) for name, draw in wardrobe.JAWS.items())
    for wing_seq in (0, *(wing["wing_seq"] for wing in catalogue.WINGS)):
        yield from ((slot, wing_seq or "none", drawing) for slot, drawing in wardrobe.wing_pieces(wing_seq).items())


def _attachment(region, slot, tint=WHITE):
    x, y = region.centre[0] * (-1 if slot.mirrored else 1), -region.centre[1]
    attachment = {"path": region.name, "x": round((slot.origin[0] + x) * rig.SCALE, 2), "y": round((slot.origin[1] + y) * rig.SCALE, 2),
                  "width": round(region.width / region.density * rig.SCALE, 2), "height": round(region.height / region.density * rig.SCALE, 2)}
    if slot.mirrored:
        attachment["scaleX"] = -1
    if (colour := mix(tint, INK, rig.FAR_SHADE if slot.far else 0)) != WHITE:
        attachment["color"] = colour[1:] + "ff"
    return attachment


def _skin(page, clips, prop_slots):
    skin = {slot: {} for slot in (*rig.SLOTS, *prop_slots)}
    for slot, part, drawing in _worn():
        name = f"{slot}_{part}"
        region = page.add(name, drawing, _PART_DENSITY)
        skin[slot][name] = _attachment(region, rig.SLOTS[slot])
        if not slot.endswith("wing"):
            skin[slot][f"{name}_dim"] = _attachment(region, rig.SLOTS[slot], _DIMMED)
    for slot, drawings in (("eyes", EYES), ("shadow", {"shadow": SHADOW})):
        for name, drawing in drawings.items():
            skin[slot][name] = _attachment(page.add(name, drawing, _PART_DENSITY), rig.SLOTS[slot])
    shown = {(slot, prop.picture) for clip in clips.values()
             for slot, track in zip(prop_slots, keyframes.prop_tracks(clip)) for prop in track}
    for slot, name in sorted(shown):
        skin[slot][name] = _attachment(page.add(name, getattr(props, name)(), _PROP_DENSITY), rig.Slot(slot))
    return skin


def _setup_slots(skin, prop_slots):
    """At rest the fighter wears the plain outfit."""
    for name, slot in rig.SLOTS.items():
        worn = next((attachment for attachment in (f"{name}_default", f"{name}_none", name) if attachment in skin[name]), None)
        yield {"name": name, "bone": slot.bone} | ({"attachment": worn} if worn else {})
    yield from ({"name": name, "bone": name} for name in prop_slots)


def _setup_bones(prop_slots):
    for name, (parent, x, y) in rig.BONES.items():
        yield {"name": name} | ({"parent": parent, "x": round(x * rig.SCALE, 2), "y": round(y * rig.SCALE, 2)} if parent else {})
    yield from ({"name": name, "parent": "root"} for name in prop_slots)


def assets():
    clips, page = all_clips(), atlas.Atlas()
    prop_slots = [f"prop_{index + 1}" for index in range(max(len(keyframes.prop_tracks(clip)) for clip in clips.values()))]
    skin = _skin(page, clips, prop_slots)
    height = page.pack()
    yield picture("spine/zombie.png", atlas.WIDTH, height, page.page())
    yield text_file("spine/zombie.atlas", page.index("zombie.png", height))
    yield json_file("spine/zombie.json", {
        "bones": list(_setup_bones(prop_slots)), "slots": list(_setup_slots(skin, prop_slots)), "skins": {"default": skin},
        "animations": keyframes.animations(clips, prop_slots)})
