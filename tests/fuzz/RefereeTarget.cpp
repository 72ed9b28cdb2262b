// Battle messages and the referee. An input is a row of lines: a text from the master or, after ">", from the guest.

#include <fmt/format.h>

#include "core/text/StringUtils.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/OfflineGame.h"
#include "online/referee/FightThread.h"

using namespace BattleMessage;

namespace {

constexpr float kHealth = 1000;
constexpr double kTickSeconds = 0.25;
// At 0.25 s a tick this gives 3 s after the last message, for effects still under way to end and a
// result to go out.
constexpr int kTicksToSettle = 12;

/// Stands for the two battle scenes.
class Audience : public RefereeOutput {
public:
    // Passes through sendDifferentMsg, so that a shared message is checked once for each side.
    void sendMsg(std::string_view text) override { sendDifferentMsg(text, text); }
    void sendDifferentMsg(std::string_view own, std::string_view other) override {
        sendMasterMsg(own);
        sendPlayerMsg(other);
    }
    void sendPlayerMsg(std::string_view text) override { hear(text, guestsResult_); }
    void sendMasterMsg(std::string_view text) override { hear(text, mastersResult_); }

    // Two missing results agree as well, since an input need not finish the fight.
    bool agrees() const { return mastersResult_ == guestsResult_; }

private:
    static void hear(std::string_view text, std::optional<Result::Winner>& heard) {
        // Reads only what stands before the first "!". Without one, find gives npos and substr
        // keeps the whole text.
        const std::optional<Verdict> verdict = readVerdict(text.substr(0, text.find('!')));
        check(verdict.has_value(), fmt::format("a client can read the referee's \"{}\"", text));
        if (const auto* result = std::get_if<Result>(&*verdict)) {
            // Each side has its own slot, so one result sent to both is fine, but a second to the
            // same side is a find.
            check(!heard, "a fight has one result");
            heard = result->winner;
        }
    }

    std::optional<Result::Winner> mastersResult_;
    std::optional<Result::Winner> guestsResult_;
};

class RefereeTarget : public FuzzTarget {
public:
    std::vector<std::string> seeds() override {
        const auto fight = [](const std::vector<std::string>& inputs) {
            // Both sides report ready before the inputs follow, one to a line; the second copy
            // carries the ">" of the guest.
            return fmt::format("{0}\n>{0}\n{1}", kReady, fmt::join(inputs, "\n"));
        };
        const auto use = [](ItemKind kind, float value) { return itemUse({.type = kind, .value = value}); };
        const ItemInfo smoke{.type = ItemKind::Smoke, .value = 3};
        return {
            fight({normalAttack(150), '>' + specialAttack(":500#500:300#1"), '>' + finish("finish_club")}),
            fight({'>' + use(ItemKind::Shield, 2), use(ItemKind::Freeze, 8), use(ItemKind::Heal, 120)}),
            fight({use(ItemKind::Mirror, 5), '>' + use(ItemKind::Electric, 3), itemUse(smoke)}),
            fight({write(Start{}), write(Attacking{.special = true}), write(Hit{.damage = 5}), write(ItemFlight{smoke}),
                   write(ItemEffect{smoke}), write(Defence{}), write(Result{}), write(Finish{"finish_club"})}),
        };
    }

    void run(std::string_view input) override {
        // Made anew for each input so that no result carries over, and declared before the referee
        // so that it is destroyed after it.
        Audience audience;
        const auto referee = engine::makeRef<FightThread>();
        referee->initFightThread(audience, kHealth, kHealth);
        referee->setGameScene(game_.stage());
        // The referee acts first, then the frame moves the clock and the scene on.
        const auto tick = [&] {
            referee->fightRun();
            game_.step(kTickSeconds);
        };

        // A "!" separates messages just as a line feed does, and the sender is read for each
        // piece: ">a!b" is "a" from the guest and "b" from the master.
        for (const std::string& line : StringUtils::tokenize(input, "\n!")) {
            const bool fromGuest = line.starts_with('>');
            referee->control(!fromGuest, std::string_view(line).substr(fromGuest ? 1 : 0));
            // The master is a peer too, and may say anything in the referee's name.
            if (const auto verdict = readVerdict(line)) write(*verdict);
            tick();
        }
        for (int settling = 0; settling < kTicksToSettle; ++settling) tick();
        // Checked only after settling, when both sides have had time to hear the result.
        check(audience.agrees(), "both sides hear of the same winner");
        game_.clearStage();
    }

private:
    OfflineGame game_;
};

}  // namespace

std::unique_ptr<FuzzTarget> makeRefereeTarget() {
    return std::make_unique<RefereeTarget>();
}
