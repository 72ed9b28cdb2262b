#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "online/social/InviteCard.h"

namespace engine {
struct HttpResponse;
}

/// A test screen: it checks the Facebook login and downloads two pictures, the later of which invites when pressed.
class Friend : public InviteCard {
public:
    Friend();
    static engine::Ref<Friend> create() { return engine::makeRef<Friend>(); }
    static engine::Ref<engine::Scene> scene();

    void test();
    /// The first picture is saved as "img1.png", and every later one as "img2.png".
    void downLoadImage(const std::string& url);

private:
    void onImageDownLoaded(const engine::HttpResponse& response);
    void invite() override;

    bool firstNameUsed_ = false;
};
