/*
 * Builds a scene from a centred background and one button, whose handler captures nothing of the
 * scene.
 */
#include "lobby/developer/TestScene.h"

#include "core/database/DatabaseManager.h"
#include "widgets/layout/Layout.h"

TestScene::TestScene() {
    addSprite(*this, "ui_battlewaitingroom_scene/bg.jpg", {.at = engine::kScreenCenter});
    addTestButton([] { DatabaseManager::getInstance().createDatabase(); });
}
