#include "core/scene/SceneFactories.h"

SceneFactories gameScreens() {
    SceneFactories factories;
    return factories;
}
