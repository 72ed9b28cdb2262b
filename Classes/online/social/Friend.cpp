/*
 * Runs a small trial of the Facebook calls on top of the invite card. Building the screen at once
 * asks for the login state and requests two pictures. Each answer is decoded, written to the
 * writable folder and made the card's button, whose press ends in the app request.
 */
#include "online/social/Friend.h"

#include <utility>

#include "core/java/JavaBridge.h"
#include "core/net/Endpoints.h"
#include "core/scene/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/ui/MessageBox.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kSceneTag = 1000;
constexpr Endpoint kFirstPicture{"/pictures/p_1.png"};
constexpr Endpoint kSecondPicture{"/pictures/p_2.png"};

}  // namespace

Friend::Friend() : InviteCard(true) {
    test();
}

Ref<Scene> Friend::scene() {
    const auto layer = create();
    SceneManager::setLayer(layer.get());
    auto scene = Scene::holding(layer);
    scene->setTag(kSceneTag);
    return scene;
}

void Friend::test() {
    JavaBridge::msgFunc(JavaCommandCode::FacebookCheckLogin, "Facebook Check Login");
    downLoadImage(kFirstPicture.url());
    downLoadImage(kSecondPicture.url());
}

void Friend::downLoadImage(const std::string& url) {
    // The file name is bound to the request, not to the order of arrival: a second picture that
    // answers first is still saved as "img2.png".
    HttpClient::get().send({.url = url, .tag = std::exchange(firstNameUsed_, true) ? "img2.png" : "img1.png"},
                           guarded(this, [this](const HttpResponse& response) { onImageDownLoaded(response); }));
}

void Friend::onImageDownLoaded(const HttpResponse& response) {
    const Ref<Texture> picture = response.succeeded ? Texture::decode(response.body, response.tag) : nullptr;
    if (!picture) {
        log("{} did not arrive: {}", response.tag, response.error);
        return MessageBox::get().show("Image", "error in downloaded");
    }
    writeFile(Files::get().writableFolder() / response.tag, response.body);
    // The base class keeps one button, so the latest arrival takes the press.
    setButton(addNode(*this, Sprite::create(picture), {.at = kButtonAt, .z = 1, .tag = kButtonTag}));
}

void Friend::invite() {
    JavaBridge::msgFunc(JavaCommandCode::FacebookAppRequest, "Facebook App Request");
}
