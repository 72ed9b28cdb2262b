/*
 * Does nearly all its work in the constructor: it opens the TCP connection, registers itself as
 * the listener, and stacks the sprites with the fighter above them. Text from the connection
 * arrives later in receiveMsg.
 */
#include "lobby/developer/TestScene2.h"

#include <fmt/core.h>

#include "battle/fighter/MyCharacter.h"
#include "core/app/Host.h"
#include "core/net/TcpModule.h"
#include "core/player/UserInfo.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "widgets/layout/Layout.h"

using namespace engine;
using engine::log;

namespace {

constexpr int kPiledSprites = 50;
constexpr int kProgressPictures = 9;

Vec2 placeInPile(int index) {
    // Each index lies 10 above the one before: index 0 is 200 below the centre, index 20 is on it.
    return kScreenCenter + Vec2{0, 10 * index - 200};
}

}  // namespace

TestScene2::TestScene2() {
    const HostSettings& settings = Host::getInstance().settings();
    TcpModule::getInstance().connect(settings.testServerAddress, settings.testServerPort);
    TcpModule::getInstance().setRevMsgListener(this);
    addSprite(*this, "ui_intro_scene/temp_white.jpg", {.at = kScreenCenter})
        .setScale(kScreenSize.width, kScreenSize.height);
    for (int i = 0; i < kPiledSprites; ++i) addSprite(*this, "ui_intro_scene/bg00.png", {.at = placeInPile(i), .z = 1});
    // Counts from 1 because the number goes into the file name, where one digit follows the
    // literal 0.
    for (int i = 1; i <= kProgressPictures; ++i) {
        addSprite(*this, fmt::format("ui_login_scene/data_loading_progress_0{}.png", i),
                  {.at = placeInPile(i), .z = 1});
    }
    createAvatar();
    addNode(*this, makeRef<MyCharacter>(nullptr, UserInfo::getInstance())->getSampleSkeletonNode(),
            {.at = {115, 58}, .z = 2, .scale = 0.55F});
    addTestButton([this] { goToNextScene(); });
}

void TestScene2::receiveMsg(const std::string& text) {
    log("The TCP test server says: {}", text);
}

void TestScene2::goToNextScene() {
    removeAllChildren();
    switchScene(SCENE_TEST2, SCENE_TEST);
}
