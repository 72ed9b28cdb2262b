#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Label.h"

/// What the activity's dialogs and toasts share.
namespace desktop::look {

/// Centred in `box`, with the game's ink outline.
engine::Ref<engine::Label> label(std::string_view text, float size, engine::Size box);
/// A picture of the folder "desktop" stretched to `size`; an empty node of that size when it is missing.
engine::Ref<engine::Node> slab(std::string_view name, engine::Size size);

}  // namespace desktop::look
