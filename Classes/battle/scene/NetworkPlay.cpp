/*
 * Links a battle scene with the relay. Outgoing inputs leave through sendServerData as texts, and
 * the fighters move when a verdict comes back through receiveMsg, which tries connection notices
 * first and then hands a parsed verdict to the receive overload for its type. Endings go to the
 * scene's BattleEnding, while a broken match shows a notice whose button leads to targetScene_.
 * attach must run before messages can reach the scene, and detach undoes it.
 */
#include "battle/scene/NetworkPlay.h"

#include "battle/fighter/Character.h"
#include "battle/finish/FinishCinematic.h"
#include "battle/scene/BattleEnding.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/items/BattleItems.h"
#include "battle/scene/panels/HealthPanel.h"
#include "core/text/LocalizedString.h"
#include "online/ConnectionNotice.h"
#include "online/LoadBalancingListener.h"
#include "online/referee/FightThread.h"
#include "widgets/layout/TouchStatus.h"

using namespace BattleMessage;

namespace {

constexpr float kRefereeTickSeconds = 0.02F;
constexpr int kNoticeIndex = 1;

LoadBalancingListener& relay() {
    return LoadBalancingListener::getInstance();
}

}  // namespace

void NetworkPlay::attach() {
    relay().setRevMsgListener(&scene_);
    relay().setPlayGame(true);
    // The receiver and the playing flag are set for offline battles too; the rest is for network
    // battles.
    if (!scene_.isNetworkBattle()) return;

    LoadBalancingListener::scheduleService(scene_);
    if (FightThread* referee = relay().getFightThread(); referee != nullptr && relay().getClient().isMasterClient()) {
        referee->setGameScene(scene_);
        // At 0.02 seconds this asks for 50 referee ticks a second. The lambda captures nothing, so
        // it holds no pointer to this object.
        scene_.schedule("fightThreadRun", kRefereeTickSeconds, [] { relay().fightStart(); });
    }
}

void NetworkPlay::detach() {
    relay().setPlayGame(false);
    if (scene_.getGameMode() != GameMode::Single) {
        relay().getClient().closeRoom();
        relay().getClient().opLeaveRoom();
    }
    // Another scene may have registered itself meanwhile; its registration must survive this call.
    if (relay().getRevMsgListener() == &scene_) relay().setRevMsgListener(nullptr);
}

void NetworkPlay::networkGameStart() {
    // An opponent who left before this scene was listening would be waited for in vain.
    if (relay().isInFullRoom()) {
        sendServerData(kReady);
    } else {
        showBrokenMatch(SCENE_MAIN);
    }
}

void NetworkPlay::sendAttack(bool special, int combo) const {
    const Character& fighter = scene_.myCharacter();
    // A special attack sends its timing, a normal one the first power in the list, cut to a whole
    // number: 12.7 goes out as 12. The list must not be empty, because front() has no answer for
    // that.
    sendServerData(special ? specialAttack(fighter.getSpecialAttackTiming(fighter.getWeaponName(), combo, 1))
                           : normalAttack(static_cast<int>(fighter.getNetWorkAttackPower(false, combo, 1).front())));
}

void NetworkPlay::sendServerData(std::string_view text) {
    relay().checkMsg(text);
}

void NetworkPlay::sendMsg(std::string_view text) {
    relay().sendMsg(text);
}

void NetworkPlay::receiveMsg(std::string_view text) {
    const std::string_view verb = ConnectionNotice::verbOf(text);
    if (verb == ConnectionNotice::kLeaveRoom) {
        onOpponentLeft();
    } else if (verb == ConnectionNotice::kDisconnect) {
        onDisconnected();
    } else if (const auto verdict = readVerdict(text)) {
        // The overload is chosen by message type, so a new kind of verdict needs its own receive.
        // A text that is neither notice nor verdict is dropped without a word.
        std::visit([this](const auto& message) { receive(message); }, *verdict);
    }
}

void NetworkPlay::receive(const Start&) {
    if (!scene_.isStarted()) scene_.gameStart();
}

void NetworkPlay::receive(const Attacking& attack) {
    scene_.fighter(attack.own).playAttack(attack.special, 1, 1, attack.speed());
}

void NetworkPlay::receive(const Hit& hit) {
    // `own` names the attacker's side, so the blow lands on the other one: own = true hits
    // fighter(false), the opponent.
    scene_.fighter(!hit.own).playHitNetwork(hit.special, hit.damage);
}

void NetworkPlay::receive(const ItemFlight& flight) {
    scene_.items().receiveItemAnimation(flight.item);
}

void NetworkPlay::receive(const ItemEffect& effect) {
    scene_.items().receiveUseItem(effect.item);
}

void NetworkPlay::receive(const Defence&) {
    // BattleItems::hitItem stays silent for a shield online, so that this message sounds the block
    // once.
    BattleItems::playShieldBlockSound();
}

void NetworkPlay::receive(const Result& result) {
    BattleEnding& ending = scene_.ending();
    // The first ending stands; later results change nothing.
    if (ending.hasEnded()) return;
    switch (result.reason) {
        case Result::Reason::KnockOut:
            if (result.outcome != GameResult::Draw) ending.knockOut(result.outcome);
            break;
        case Result::Reason::TimeOver:
            scene_.healthPanel().clock().showZero();
            ending.gameEnd(result.outcome, true);
            break;
        case Result::Reason::OpponentGone: showBrokenMatch(SCENE_GAME_RESULT); break;
    }
}

void NetworkPlay::receive(const Finish& finish) {
    // An empty name means that no finishing move was made, and it counts only during FinishInput.
    // Returning before the flag is set keeps onDisconnected able to close a lost battle.
    if (finish.name.empty() && scene_.getState() != GameState::FinishInput) return;
    finishReceived_ = true;
    if (finish.name.empty()) {
        scene_.ending().startNomalGameResult(GameResult::Lose);
    } else {
        scene_.finishCinematic().play({.name = finish.name});
    }
}

void NetworkPlay::onOpponentLeft() {
    BattleEnding& ending = scene_.ending();
    if (!scene_.isStarted()) {
        showBrokenMatch(SCENE_MAIN);
    } else if (!ending.hasEnded()) {
        ending.knockOut(GameResult::Win);
    } else {
        ending.startNomalGameResult(ending.result());
    }
}

void NetworkPlay::onDisconnected() {
    BattleEnding& ending = scene_.ending();
    if (!ending.hasEnded()) {
        showBrokenMatch(SCENE_MAIN);
    } else if (ending.result() == GameResult::Lose && !ending.isTimeOver() && !finishReceived_) {
        // The winner's finish, which a knocked-out player waits for, cannot come any more.
        ending.startNomalGameResult(GameResult::Lose);
    }
}

void NetworkPlay::showBrokenMatch(SceneId target) {
    // Set even if a notice is already showing, so the latest call decides where its button leads.
    targetScene_ = target;
    showMessageBox(LocalizedString("TEXT_GAME_SERVER_DISCONNECT", "Connection with server disrupted."));
}

void NetworkPlay::showMessageBox(std::string_view message) {
    // A popup can leave the screen while its object still lives, hence the check for a parent as
    // well.
    if (notice_ && notice_->parent() != nullptr) return;
    notice_ = CustomPopup::showNotice(message, this, kNoticeIndex);
}

void NetworkPlay::onClickConfirmButton(CustomPopup* popup, int /*index*/) {
    popup->dismiss();
    relay().setIsFriendFight(false);
    TouchStatusNotification::post(TouchStatusNotification::kMain, TouchStatus::Uncovered);
    scene_.ending().goToScene(targetScene_);
}
