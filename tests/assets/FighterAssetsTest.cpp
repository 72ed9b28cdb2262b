/*
 * Checks that the skeleton, pictures, scripts and arcade table hold what the catalogue and the
 * fight code name. SetUp fills the part list from the catalogue and redirects the log, so that
 * whatever the engine reports as missing lands in one set, to which expectFile adds absent files.
 * TearDown fails the test if that set is not empty. A test can therefore check a great deal just
 * by wearing, playing and drawing, with few expectations of its own.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "battle/fighter/Damage.h"
#include "engine/Stage.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonNode.h"
#include "json/RapidJson.h"

namespace {

using namespace engine;
using Names = std::vector<std::string>;

// One frame at 30 per second; it carries an animation past its end and turns key times into frame
// numbers.
constexpr float kFrame = 1.0F / 30;

// The skeleton slots that a part of each kind fills. An attachment is named after its slot and
// then the part, so a body called "x" needs "left_arm_x" and four others.
const std::map<std::string, Names> kSlotsByKind{
    {"head", {"head", "jaw_up"}},
    {"body", {"body", "left_arm", "left_shoulder", "right_arm", "right_shoulder"}},
    {"leg", {"left_leg", "right_leg"}},
    {"weapon", {"weapon", "right_weapon", "weapon_up"}},
};

struct Part {
    int setNumber = 0;
    std::string kind;
    std::string name;
};

/// The built skeleton and the catalogue. A test fails if anything that it asks for is logged as missing.
class FighterAssets : public Stage {
protected:
    void SetUp() override {
        // The callback holds this fixture's address, so the old sink is kept and must be put back
        // before the fixture goes.
        oldSink_ =
            setLogSink({.line = {}, .missing = [this](Missing, std::string_view name) { missing_.emplace(name); }});
        catalogue_ = readJson("data/catalogue.json");
        // A fatal failure here skips the test body, but TearDown still runs and restores the sink.
        ASSERT_TRUE(catalogue_.IsObject());
        const Names kinds{"", "head", "body", "leg", "weapon"};
        for (const auto& set : catalogue_["sets"].GetArray()) {
            for (const auto& part : set["parts"].GetArray()) {
                // The slot number is the index: 10005 / 10000 = 1 is a head. Index 0 is only
                // padding, and a number from 50000 up makes at() throw.
                const auto& kind = kinds.at(part["item_seq"].GetUint() / 10000);
                parts_.push_back({set["number"].GetInt(), kind, part["name"].GetString()});
            }
        }
        // Keeps the tests from passing on an empty list, where their loops would check nothing.
        ASSERT_GE(namesOf("weapon").size(), 16U);
    }

    void TearDown() override {
        setLogSink(oldSink_);
        EXPECT_THAT(missing_, testing::IsEmpty());
    }

    // A missing file is parsed as empty text, which leaves a document that is no object. Callers
    // assert IsObject before they index into it.
    static rapidjson::Document readJson(std::string_view path) {
        rapidjson::Document document;
        document.Parse(Files::get().read(path).value_or("").c_str());
        return document;
    }

    // A failure is recorded without stopping the caller, which then goes on with an empty document
    // whose lookups give empty nodes.
    static pugi::xml_document readXml(std::string_view path) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(Files::get().read(path).value_or("").c_str())) << path;
        return document;
    }

    // Gathers the path instead of failing at once, so one run lists all the absent files.
    void expectFile(const std::string& path) {
        if (!Files::get().exists(path)) missing_.insert(path);
    }

    Names namesOf(std::string_view kind) const {
        Names names;
        for (const auto& part : parts_) {
            if (part.kind == kind) names.push_back(part.name);
        }
        return names;
    }

    /// What follows "finish_" in the name of each finish.
    Names finishes() const {
        Names names = namesOf("weapon");
        names.insert(names.end(), {"none", "story_1"});
        for (const auto& head : namesOf("head")) {
            // A finish for a whole set goes by its head: a head called "samurai" would need
            // "set_samurai". The default head has none.
            if (head != "default") names.push_back("set_" + head);
        }
        return names;
    }

    // Gives null if the skeleton cannot be created, so each caller asserts the result before using
    // it.
    Ref<SkeletonNode> addFighter() {
        auto fighter = SkeletonNode::create("spine/zombie.json", "spine/zombie.atlas");
        if (fighter) {
            fighter->setPosition({360, 400});
            scene_->addChild(fighter);
        }
        return fighter;
    }

    static void wear(SkeletonNode& fighter, const std::string& kind, const std::string& name) {
        for (const auto& slot : kSlotsByKind.at(kind)) fighter.setAttachment(slot, fmt::format("{}_{}", slot, name));
    }

    /// Plays it through, drawing on the way so that its props' pages are read, and gives its length in seconds.
    static float play(SkeletonNode& fighter, const std::string& animation) {
        // Not looped, or isComplete below would not mean that the end was reached.
        fighter.setAnimation(animation, false);
        const float duration = fighter.state().duration();
        EXPECT_GT(duration, 0) << animation;
        fighter.update(duration / 2);
        Renderer::get().drawFrame();
        // The extra frame makes up for rounding, as two halves might otherwise stop just short of
        // the end.
        fighter.update(duration / 2 + kFrame);
        EXPECT_TRUE(fighter.state().isComplete()) << animation;
        return duration;
    }

    rapidjson::Document catalogue_;
    std::vector<Part> parts_;

private:
    LogSink oldSink_;
    std::set<std::string> missing_;
};

TEST_F(FighterAssets, TheSkeletonWearsEveryPartSkinAndWing) {
    const auto fighter = addFighter();
    ASSERT_TRUE(fighter);
    for (const auto& part : parts_) {
        // Replaced by the bright version before anything is drawn, so for the dim one only the
        // lookup is tested.
        wear(*fighter, part.kind, part.name + "_dim");
        wear(*fighter, part.kind, part.name);
        Renderer::get().drawFrame();
    }
    for (const auto& skin : catalogue_["skins"].GetArray()) {
        for (const auto& part : parts_) {
            // A skin names one part but covers its whole set: 10005 % 10000 = 5, so each part of
            // set 5 needs a picture for it.
            if (part.setNumber != skin["item_seq"].GetInt() % 10000) continue;
            wear(*fighter, part.kind, fmt::format("{}_s_{}", part.name, skin["skin_seq"].GetInt()));
        }
        Renderer::get().drawFrame();
    }
    Names wings{"none"};
    for (const auto& wing : catalogue_["wings"].GetArray()) wings.push_back(std::to_string(wing["wing_seq"].GetInt()));
    for (const auto& wing : wings) {
        fighter->setAttachment("left_wing", "left_wing_" + wing);
        fighter->setAttachment("right_wing", "right_wing_" + wing);
        Renderer::get().drawFrame();
    }
    wear(*fighter, "weapon", "default");
    // No kind in kSlotsByKind includes the jaw slot, so wear() never touches it and its
    // attachments are tried by name.
    for (const auto* jaw : {"jaw_default", "jaw_default_dim", "jaw_none", "jaw_samurai_s_10801"}) {
        fighter->setAttachment("jaw", jaw);
    }
}

TEST_F(FighterAssets, TheSkeletonPlaysEveryAnimation) {
    const auto fighter = addFighter();
    ASSERT_TRUE(fighter);
    Names animations{"hit_1",
                     "hit_2",
                     "hit_3",
                     "dead_1",
                     "appear_left",
                     "action_default_1",
                     "action_ready_high",
                     "action_ready_low",
                     "pose_hp_60_default",
                     "pose_hp_20_default",
                     "pose_groggy_3",
                     "event_intro_hero_1",
                     "event_intro_hero_pose",
                     "event_intro_boss_1"};
    Names weapons = namesOf("weapon");
    // Not taken from the catalogue list, yet it needs the same poses and attacks as a weapon.
    weapons.emplace_back("none");
    for (const auto& weapon : weapons) {
        for (const auto* prefix : {"pose_", "attack_nomal_1_", "attack_nomal_2_", "attack_special_"}) {
            animations.push_back(prefix + weapon);
        }
    }
    for (const auto& finish : finishes()) {
        animations.insert(animations.end(), {"finish_attacker_" + finish, "finish_victim_" + finish});
    }
    for (const auto* kind : {"head", "body", "leg", "weapon", "set"}) {
        animations.push_back(fmt::format("action_equip_{}_after", kind));
    }
    for (const auto& animation : animations) play(*fighter, animation);

    // The screens time what follows these by the clock.
    const std::map<std::string, float> lengths{{"action_equip_head_before", 0.5F},
                                               {"action_equip_set_before", 0.5F},
                                               {"action_equip_body_before", 1.0F / 3},
                                               {"action_equip_leg_before", 1.0F / 3},
                                               {"action_equip_weapon_before", 1.0F / 3},
                                               {"event_intro_boss_2", 3.5F},
                                               {"event_intro_boss_3", 7.0F},
                                               {"event_tutorial_end_hero_1", 9.5F},
                                               {"event_tutorial_end_punk_1", 9.5F}};
    // The tolerance is under a third of a frame, so an animation that grows or shrinks by a single
    // frame fails.
    for (const auto& [animation, seconds] : lengths) EXPECT_NEAR(play(*fighter, animation), seconds, 0.01) << animation;
}

// Compares two sources that are edited apart: the "burst" keys in the skeleton and the hit frames
// from specialHitsOf. A blow moved in only one of them fails.
TEST_F(FighterAssets, ASpecialShowsItsBlowsOnTheFramesThatDealItsDamage) {
    const auto skeleton = readJson("spine/zombie.json");
    ASSERT_TRUE(skeleton.IsObject());
    Names weapons = namesOf("weapon");
    weapons.emplace_back("none");
    for (const auto& weapon : weapons) {
        std::set<long> shown;
        for (const auto& slot : skeleton["animations"][("attack_special_" + weapon).c_str()]["slots"].GetObject()) {
            for (const auto& key : slot.value["attachment"].GetArray()) {
                // Rounded, because a time stored as 0.4333 is only nearly frame 13 and cutting it
                // off could give 12. Keys that show something else, or nothing, are passed over.
                if (key["name"] == "burst") shown.insert(std::lround(key["time"].GetFloat() / kFrame));
            }
        }
        std::set<long> dealt;
        // Both sides are sets, so several hits on one frame count once.
        for (const auto& hit : specialHitsOf(weapon)) dealt.insert(hit.frame);
        EXPECT_EQ(shown, dealt) << weapon;
    }
}

TEST_F(FighterAssets, EveryFinishHasAScriptInTimeOrderWhoseFilesExist) {
    Names scripts{"event_intro_hero_1", "event_intro_boss_2", "event_intro_boss_3"};
    for (const auto& finish : finishes()) scripts.push_back("finish_" + finish);
    for (const auto& name : scripts) {
        const auto script = readXml(fmt::format("data/finish_effect_data/{}.xml", name));
        std::vector<float> times;
        for (const auto effect : script.child("finish").child("effects").children()) {
            times.push_back(effect.child("effect_time").text().as_float());
            const int flag = effect.child("effect_flag").text().as_int();
            const std::string file = effect.child_value("effect_name");
            // The flag decides what the name means: up to 3 a particle file without folder or
            // ending, 4 to 6 a full path, 8 a sound. For other values no file is checked. An
            // effect without a flag reads as 0 and so counts as a particle.
            if (flag <= 3) expectFile(fmt::format("particles/{}.plist", file));
            if (flag >= 4 && flag <= 6) expectFile(file);
            if (flag == 8) expectFile("sound/" + file);
        }
        // An empty list would count as sorted, so a script that is absent or has no effects has to
        // be caught here. Equal times are allowed below.
        EXPECT_FALSE(times.empty()) << name;
        EXPECT_TRUE(std::is_sorted(times.begin(), times.end())) << name;
    }
}

TEST_F(FighterAssets, EveryPartAndSetHasItsPictures) {
    for (const auto& part : parts_) {
        for (const auto* folder : {"parts_icon", "parts_get_image"}) {
            expectFile(fmt::format("ui_zombieset_scene/{}/character_{}_{}.png", folder, part.kind, part.name));
            // The picture of a whole set is named after its head, so each head needs one more file
            // in both folders.
            if (part.kind == "head")
                expectFile(fmt::format("ui_zombieset_scene/{}/character_set_{}.png", folder, part.name));
        }
    }
}

TEST_F(FighterAssets, EveryArcadeOpponentWearsCataloguePartsAndEachBossAWholeSet) {
    const auto table = readXml("data/arcade_data.xml");
    std::set<int> bossSets;
    for (int number = 0; number < 160; ++number) {
        SCOPED_TRACE(number + 1);
        // Sixteen chapters of ten stages, both counted from 1: number 37 is chapter04, stage08,
        // and the trace shows 38.
        const auto stage = table.child(fmt::format("chapter{:02}", number / 10 + 1).c_str())
                               .child(fmt::format("stage{:02}", number % 10 + 1).c_str());
        EXPECT_GE(stage.child("itemLevel").text().as_int(), 1);
        std::multiset<int> sets;
        for (const auto& part : parts_) {
            // The stage has one element for each kind, holding a part's name. The set numbers of
            // the matches are collected with repeats.
            if (part.name == stage.child_value(part.kind.c_str())) sets.insert(part.setNumber);
        }
        // One match for each of the four kinds. A name that the catalogue lacks makes it fewer,
        // and one that two sets share within a kind makes it more.
        ASSERT_EQ(sets.size(), 4U);
        // The tenth stage of a chapter is the boss. It counts only if all four parts come from one
        // set.
        if (number % 10 == 9 && sets.count(*sets.begin()) == 4) bossSets.insert(*sets.begin());
    }
    // A boss in mixed parts, or two bosses in the same set, would leave fewer than 16.
    EXPECT_EQ(bossSets.size(), 16U);
}

}  // namespace
