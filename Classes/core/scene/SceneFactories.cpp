#include "core/scene/SceneFactories.h"

/// A screen is one line here, with its include.
SceneFactories gameScreens() {
    SceneFactories factories;
    return factories;
}
