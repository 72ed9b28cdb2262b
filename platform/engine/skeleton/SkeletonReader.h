#pragma once

#include <memory>
#include <string_view>

namespace engine {

struct SkeletonData;

/// Reads a skeleton; null, and logged, when a file is missing or malformed.
///
/// The JSON, where every number may be left out (scales are then 1, the rest 0), angles are degrees anticlockwise,
/// times are seconds and colours are "rrggbbaa":
///
///     "bones": [{name, parent, x, y, rotation, scaleX, scaleY}]      parents first; children inherit everything
///     "slots": [{name, bone, attachment, color, additive}]           back to front
///     "skins": {"default": {slot: {attachment: {path, x, y, rotation, scaleX, scaleY, width, height, color}}}}
///     "animations": {name: {"bones": {bone: {"rotate": [{time, angle}], "translate": [{time, x, y}],
///                                            "scale": [{time, x, y}]}},
///                           "slots": {slot: {"attachment": [{time, name}], "color": [{time, color}]}}}}
///
/// An attachment shows the atlas region `path` (else its own name), centred on (x, y) at width by height (else the
/// region's size); one whose width is 0 needs no region and shows nothing. Keys are added to the setup pose, scales
/// multiply it, and angles run by plain value, so 0 to 360 is a full turn. A key's "curve" leads to the next key:
/// "stepped", [x1, y1, x2, y2] of a Bezier easing, or linear without one. A null attachment name hides the slot.
/// What an animation does not key, or not yet, is as set up. It lasts until its last key.
///
/// The atlas is text. A page is the file name of a picture beside the atlas, first in the file or after a blank line.
/// Each of its regions is a name followed by "xy: 2, 4" (from the top left) and "size: 60, 80". Other lines with a
/// colon are ignored; regions are neither turned nor trimmed. A page is decoded only once something on it is drawn.
std::shared_ptr<const SkeletonData> readSkeleton(std::string_view jsonPath, std::string_view atlasPath);

}  // namespace engine
