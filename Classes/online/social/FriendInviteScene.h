#pragma once

#include "engine/scene/Scene.h"
#include "online/social/InviteCard.h"

/// Invites the player's Facebook friends, above a track of rewards whose figures are fixed.
class FriendInviteScene : public InviteCard {
public:
    FriendInviteScene();
    static engine::Ref<FriendInviteScene> create() { return engine::makeRef<FriendInviteScene>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create()); }

    void onBackKey() override { goToBackPage(); }
    void onExit() override;

private:
    void invite() override;
};
