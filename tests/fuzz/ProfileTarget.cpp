// The text by which an opponent describes itself.

#include "core/player/UserInfo.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/OfflineGame.h"
#include "online/MatchProfileMessage.h"

namespace {

// Feeds a text to the profile reader and, if it is accepted, uses the opponent as a battle would.
// A refused text is a normal outcome and proves nothing further.
class ProfileTarget : public FuzzTarget {
public:
    // Loaded once, since the tables are the same for every input.
    ProfileTarget() { game_.loadTables(); }

    std::vector<std::string> seeds() override {
        // The first seed is written by the game itself and so follows its current format.
        return {MatchProfileMessage::ofLocalPlayer(),
                "info:1200:37:2:40:21:3:4:850,Avatar:samurai:samurai:samurai:club:10801:1:1:1:2:1,"
                "Ability:100.0:50.0:5000.0:3#5.0:7#2.5,ID:nick:12:KR"};
    }

    void run(std::string_view input) override {
        if (MatchProfileMessage::setUserInfo(input)) {
            const UserInfo& opponent = UserInfo::getEnemyInstance();
            check(opponent.getAvatar() != nullptr, "an accepted opponent has a fighter");
            OfflineGame::examine(opponent.getAvatar());
            // Writing the opponent out again tries the writer with values that came from outside.
            MatchProfileMessage::of(opponent).toText();
        }
        game_.clearStage();
    }

private:
    OfflineGame game_;
};

}  // namespace

std::unique_ptr<FuzzTarget> makeProfileTarget() {
    return std::make_unique<ProfileTarget>();
}
