#pragma once

#include <functional>
#include <map>

#include "core/scene/BattleRecords.h"
#include "core/scene/SceneId.h"
#include "engine/scene/Scene.h"

/// How each screen is built. It keeps SceneManager from depending on the screens that depend on it.
struct SceneFactories {
    std::map<SceneId, std::function<engine::Ref<engine::Scene>()>> screens;
    /// These two make the layer; the manager puts it in a scene.
    std::function<engine::Ref<engine::Node>(const BattleSetup&)> battle;
    std::function<engine::Ref<engine::Node>(const BattleOutcome&)> result;
};

/// Every screen of the game.
SceneFactories gameScreens();
