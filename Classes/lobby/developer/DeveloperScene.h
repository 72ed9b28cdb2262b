#pragma once

#include <functional>

#include "core/scene/SceneId.h"
#include "engine/scene/Layer.h"

/// What the two developer scenes share.
class DeveloperScene : public engine::Layer {
public:
    /// Puts the local player in the sample equipment.
    static void createAvatar();

protected:
    /// The scene's one button.
    void addTestButton(std::function<void()> onClick);
    static void switchScene(SceneId from, SceneId to);
};
