#pragma once

#include <string_view>

#include "battle/BattleMessage.h"
#include "core/scene/SceneId.h"
#include "widgets/popup/CustomPopup.h"

class GameScene;

/// The battle as a thin client of the referee: inputs go out as texts, and the fighters move when the answers come.
class NetworkPlay : public CustomPopupDelegate {
public:
    explicit NetworkPlay(GameScene& scene) : scene_(scene) {}

    /// Makes the scene the receiver. In a network battle it also pumps the client and, on the master, the referee.
    void attach();
    void detach();

    /// Tells the referee that this side is ready.
    void networkGameStart();
    void sendAttack(bool special, int combo) const;
    /// To the referee.
    static void sendServerData(std::string_view text);
    /// To both screens, in the referee's name.
    static void sendMsg(std::string_view text);
    void receiveMsg(std::string_view text);

    void onClickConfirmButton(CustomPopup* popup, int index) override;

private:
    void receive(const BattleMessage::Start&);
    void receive(const BattleMessage::Attacking& attack);
    void receive(const BattleMessage::Hit& hit);
    void receive(const BattleMessage::ItemFlight& flight);
    void receive(const BattleMessage::ItemEffect& effect);
    void receive(const BattleMessage::Defence&);
    void receive(const BattleMessage::Result& result);
    void receive(const BattleMessage::Finish& finish);
    void onOpponentLeft();
    void onDisconnected();
    void showBrokenMatch(SceneId target);
    /// One at a time; its button leaves the battle.
    void showMessageBox(std::string_view message);

    GameScene& scene_;
    engine::Weak<CustomPopup> notice_;
    SceneId targetScene_ = SCENE_MAIN;
    bool finishReceived_ = false;
};
