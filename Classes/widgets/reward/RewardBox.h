#pragma once

#include <string>
#include <vector>

#include "core/net/ServerRequest.h"
#include "engine/scene/Layer.h"
#include "widgets/dialog/CommonDialog.h"

class AvatarParts;

enum class RewardInfoKind { Part = 0, Cash = 1, Heart = 2, Gold = 3 };

/// A reward chest. Opened over a screen, it rattles, bursts, and shows its rewards one by one; each is given to the
/// player as it is shown. Chest types are the server's numbers: 1 and 3 bronze, 4 silver, 5 gold, 6 platinum and
/// 7 diamond.
class RewardBox : public engine::Layer, public CommomDialogDelegate, public IHttpRequestListener {
public:
    struct RewardInfo {
        RewardInfoKind kind = RewardInfoKind::Gold;
        /// The player's own inventory part; null for a currency.
        engine::Ref<AvatarParts> parts{};
        /// Copies of the part, or the sum.
        int amount = 0;
        /// The player did not have the part.
        bool isNew = false;
    };

    class OnRewardBoxOpenCompleteListener : public virtual engine::Tracked {
    public:
        virtual void onRewardBoxOpenComplete() = 0;
    };

    /// From the "box" object of a reply.
    explicit RewardBox(const Json& box);

    /// Takes the general reply slot, and forgets the listener: set that afterwards.
    /// With `refreshLobbyTopBar`, a parent that is an ITopbarOwner redraws its bar after the last reward.
    void openRewardBoxPopup(engine::Node& parent, bool refreshLobbyTopBar = false);
    void setOnRewardBoxOpenCompleteListener(OnRewardBoxOpenCompleteListener* listener) { listener_ = listener; }

    int getRewardBoxType() const { return type_; }
    const std::vector<RewardInfo>& getRewardItemList() const { return rewards_; }

    // These give an empty text for a type that has no such name or picture.
    static std::string getRewardBoxNameToType(int type);
    static std::string getRewardBoxIconPath(int type);
    static std::string getRewardBoxOpenIconPath(int type);
    static std::string getRewardBoxSmallIconPath(int type, bool pressed);
    static std::string getRewardIconPath(RewardInfoKind kind);
    /// The points that open a chest of the type in the waiting room.
    static int getRewardBoxMaxCount(int type);

    /// Plays the fanfare for an obtained part; run it on the part's popup.
    static engine::Action itemBoxAnimation(const AvatarParts& part);

    void onClickBackButton(int) override { nextOpenPopup(); }
    void httpRequestListener(const ApiReply& reply) override;

private:
    void changeChestImage(engine::Node& closedChest, engine::Node& openChest);
    void openRewardBoxByIndex(std::size_t index);
    void openRewardBox(const RewardInfo& reward);
    void nextOpenPopup() { openRewardBoxByIndex(rewardIndex_ + 1); }
    void finish();

    int type_ = 0;
    std::vector<RewardInfo> rewards_;
    std::size_t rewardIndex_ = 0;
    engine::Weak<engine::Node> rewardPopup_;
    engine::Weak<OnRewardBoxOpenCompleteListener> listener_;
    bool refreshLobbyTopBar_ = false;
};
