/*
 * Runs the referee of an online fight with no network: the fixture is both the stage whose clock
 * drives it and the output that receives its verdicts. Inputs go in as text through master and
 * guest, after lets time pass, and the verdicts come back as one string in the order they were
 * told. Since reading the events also clears them, each expectation covers only the time since the
 * last one. The final test checks the verdict texts alone, with no fight.
 */
#include "engine/Stage.h"
#include "online/referee/FightThread.h"

namespace {

using namespace BattleMessage;

/// A started fight of 1000 health a side. The notes hold what the master's screen is told.
class RefereeTest : public engine::Stage, public RefereeOutput {
protected:
    RefereeTest() {
        referee_->initFightThread(*this, 1000, 1000);
        referee_->setGameScene(*scene_);
        // The fight moves only when this tick calls fightRun, so nothing happens between calls of
        // step.
        scene_->schedule("tick", 0.02F, [this] { referee_->fightRun(); });
        // One ready player is not enough; the start goes out when the second reports. Reading the
        // events here also lets each test begin with none.
        guest(kReady);
        EXPECT_EQ(takeEvents(), "");
        master(kReady);
        EXPECT_EQ(takeEvents(), "start!");
    }

    void master(std::string_view text) { referee_->control(true, text); }
    void guest(std::string_view text) { referee_->control(false, text); }
    // Counts 60 frames to the second, so 0.2 means 12 frames.
    std::string after(double seconds) {
        step(static_cast<int>(seconds * 60));
        return takeEvents();
    }

    engine::Ref<FightThread> referee_ = engine::makeRef<FightThread>();
    std::string lastToGuest_;

private:
    void sendMsg(std::string_view text) override { sendDifferentMsg(text, text); }
    // Both ways of telling the two sides end here, so each such verdict is noted for the master
    // and kept for the guest.
    void sendDifferentMsg(std::string_view own, std::string_view other) override {
        sendMasterMsg(own);
        sendPlayerMsg(other);
    }
    // Keeps the latest text only, so a test must check it before the next verdict goes out.
    void sendPlayerMsg(std::string_view text) override { lastToGuest_ = text; }
    // note returns a callable that does the noting, hence the second pair of parentheses.
    void sendMasterMsg(std::string_view text) override { note(std::string(text))(); }
};

TEST_F(RefereeTest, APlayersAttacksFollowOneAnotherButDoNotWaitForItems) {
    master(itemUse({.type = ItemKind::Smoke, .value = 3, .level = 2}));
    master(normalAttack(150));
    master(normalAttack(60));
    // The item and the first attack start together, while the second attack waits until the first
    // has landed. The item takes longer than both and lands last.
    EXPECT_EQ(after(0.2), "iteming:10:false:2:0:true! attacking:0:1.0:true!");
    EXPECT_EQ(after(0.1), "attack:150:0:true!");
    EXPECT_EQ(after(1.3), "attacking:0:1.0:true! attack:60:0:true! item:10:3.000000:2:0:true!");
    EXPECT_EQ(lastToGuest_, "item:10:3.000000:2:0:false!");
}

TEST_F(RefereeTest, EveryBlowOfASpecialDealsTheFirstsDamageUntilTheKnockOut) {
    // The first blow carries 500, and the next deals 500 as well, whatever its own entry says.
    // That uses up the 1000 health, so the third is never played.
    guest(specialAttack(":500#500:300#1:300#1"));
    EXPECT_EQ(after(0.7), "attacking:1:2000:false! attack:500:1:false!");
    EXPECT_EQ(after(3), "attack:500:1:false! result:0:0:12!");
    // The middle number is the receiver's own outcome: 0 for the loser here, 1 for the winner, and
    // 2 in the draw further down.
    EXPECT_EQ(lastToGuest_, "result:0:1:12!");

    guest(kReady);
    // After the verdict a new ready or a claimed result changes nothing; of these inputs only the
    // finish is passed on.
    guest("result:0:1:11:finish");
    guest(finish("finish_club"));
    EXPECT_EQ(after(120), "finish:finish_club!");
}

TEST_F(RefereeTest, WhatIsStillQueuedAtTheKnockOutIsNeverPlayed) {
    // The second attacks wait out the first ones' lock-out, and hold back the heals behind them.
    for (const int damage : {20, 20}) master(normalAttack(damage));
    master(itemUse({.type = ItemKind::Heal, .value = 145}));
    for (const int damage : {5000, 10}) guest(normalAttack(damage));
    guest(itemUse({.type = ItemKind::Heal, .value = 145}));
    EXPECT_EQ(after(2),
              "attacking:0:1.0:true! attacking:0:1.0:false! attack:20:0:true! attack:5000:0:false! result:0:0:12!");
    EXPECT_EQ(lastToGuest_, "result:0:1:12!");
    // Health is not held at zero: 1000 - 5000 = -4000. Neither heal of 145 was added, so the guest
    // stays at 1000 - 20 = 980.
    EXPECT_EQ(referee_->player(Fighter::Master).getHp(), -4000);
    EXPECT_EQ(referee_->player(Fighter::Guest).getHp(), 980);
}

TEST_F(RefereeTest, ShieldTakesItemsUntilItBreaksAndOutlivesTheMirrorThatItReplaced) {
    guest(itemUse({.type = ItemKind::Mirror, .value = 1}));
    guest(itemUse({.type = ItemKind::Shield, .value = 2}));
    // A shield of value 2 takes two of the three freezes; its first flag turns true on the second,
    // when it breaks, and the third freeze lands.
    for (int i = 0; i < 3; ++i) master(itemUse({.type = ItemKind::Freeze, .value = 8}));
    after(1);
    EXPECT_EQ(after(1), "defence:false:true! defence:true:true! item:11:8.000000:1:0:true!");
}

TEST_F(RefereeTest, HealIsAnnouncedOnceAndCappedAndEqualHealthIsADraw) {
    guest(normalAttack(100));
    after(1);
    // The fraction is dropped when the heal is told. From 900 it would reach 1020, but the cap of
    // 1000 makes the two sides equal, hence the draw at the end.
    master(itemUse({.type = ItemKind::Heal, .value = 120.6F}));
    EXPECT_EQ(after(102.5), "item:13:120.000000:1:0:true!");
    EXPECT_EQ(after(1), "result:1:2:33!");
}

TEST_F(RefereeTest, NothingOverturnsTheWinOfThePlayerWhoStayed) {
    guest(normalAttack(5000));
    after(0.1);
    // At 0.1 seconds the blow of 5000 is under way but has not landed. Ending the fight has to
    // stop it, and the time limit must bring no result either.
    referee_->end();
    EXPECT_EQ(after(120), "");
}

TEST_F(RefereeTest, MalformedInputsDoNoHarm) {
    for (const char* text :
         {"", ":::", "attack", "attack:0:5", "item:9:1:1:0", "item:10:1:4:0", "item:14:1e30:1:0", "result:0:1"}) {
        guest(text);
    }
    EXPECT_EQ(after(2), "");
    // A special without blows still announces its motion but deals nothing. The plain attack
    // behind it shows that the queue goes on.
    guest(specialAttack(""));
    guest("attack:0:10:0");
    EXPECT_EQ(after(5), "attacking:1:2000:false! attacking:0:1.0:false! attack:10:0:false!");
}

TEST(BattleMessageTest, VerdictsSurviveTheTripAndUnsoundOnesAreRefused) {
    for (const std::string text : {"start", "attacking:1:1000:true", "attack:150:0:false", "iteming:12:false:3:1:true",
                                   "item:13:120.500000:2:0:false", "defence:true:false", "result:1:2:33",
                                   "finish:finish_set_bear", "finish:false"}) {
        // Writing adds the closing mark that the reader does not need.
        EXPECT_EQ(write(readVerdict(text).value()), text + "!");
    }
    for (const char* text : {"", "attack:1:0", "item:10:1:0:0:true", "iteming:10:false", "result:0:2:33", "finish"}) {
        EXPECT_FALSE(readVerdict(text)) << text;
    }
    // A name holding a path is not refused but read as no finish at all.
    EXPECT_EQ(write(readVerdict("finish:../../store").value()), "finish:false!");
    // A zero in the text still gives a speed of 1.
    EXPECT_EQ(std::get<Attacking>(readVerdict("attacking:1:0:true").value()).speed(), 1);
}

}  // namespace
