/*
 * Gives widget tests a common fixture: a game driver that skips booting, a player with four worn
 * parts and a spare axe, and a log of events. Callbacks from popups and buttons end up in events_
 * as text, which tests compare in order. A background button counts the taps that nothing above it
 * has taken.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/json/Json.h"
#include "core/player/UserInfo.h"
#include "support/GameDriver.h"
#include "widgets/layout/Layout.h"

/// A bare screen that counts the taps which get through to it, and a player in the plain outfit.
class WidgetStage : public testing::Test, public CustomPopupDelegate {
protected:
    static constexpr int kAxe = 40002;

    WidgetStage() {
        addButton(game_.stage(), "ui_battlewaitingroom_scene/bg.jpg", [this] { ++tapsOnScreen_; },
                  {.at = engine::kScreenCenter, .z = -1, .scale = 2});
        std::vector<engine::Ref<AvatarParts>> worn;
        // Parts are collected in the order of kWornPartTypes and handed to Avatar by position, so
        // the two orders must agree.
        for (const AvatarPartType type : kWornPartTypes) worn.push_back(addPart(itemSeqOf(type, 1), "default", 5, 0));
        player().setAvatar(engine::makeRef<Avatar>(worn[0], worn[1], worn[2], worn[3]));
        addPart(kAxe, "ax", 12, 0)->setGrade(ItemRank::S);
    }

    // The list must match exactly and in order. It is empty by default, so a test that provokes a
    // miss has to name it in expectedMissing_.
    void TearDown() override { EXPECT_THAT(game_.log().missing, testing::ElementsAreArray(expectedMissing_)); }

    static UserInfo& player() { return UserInfo::getInstance(); }
    static UserGameInfo& record() { return player().getUserGameInfo(); }
    static Json json(std::string_view text) { return Json::parse(text).value(); }

    static engine::Ref<AvatarParts> addPart(int itemSeq, const std::string& name, float damage, float health) {
        PartValues values;
        values.itemSeq = itemSeq;
        values.type = AvatarParts::getItemTypeToItemSeq(itemSeq);
        values.name = name;
        values.damage = damage;
        values.health = health;
        auto part = engine::makeRef<AvatarParts>(std::move(values));
        player().addInvenItem(part);
        return part;
    }

    /// Waits for what slides or springs in, and takes its picture.
    void settle(const std::string& picture) {
        game_.stepSeconds(1);
        game_.snapshot("widgets_" + picture);
    }

    // Sends a real tap near the corner, so whatever lies on top there receives it. A tap that gets
    // through also raises the counter.
    bool screenTakesTaps() {
        const int before = tapsOnScreen_;
        game_.tap(engine::Vec2{5, 5});
        return tapsOnScreen_ > before;
    }

    // The index comes back with each callback, so pressing Confirm is noted as "confirm 7".
    engine::Ref<CustomPopup> popupReportingHere(CustomPopupKind kind = CustomPopupKind::NoButtons) {
        auto popup = CustomPopup::create(kind);
        popup->setIndex(7);
        popup->setDelegate(this);
        return popup;
    }

    void onClickConfirmButton(CustomPopup* /*popup*/, int index) override { note("confirm", index); }
    void onClickPositiveButton(CustomPopup* /*popup*/, int index) override { note("positive", index); }
    void onClickNegativeButton(CustomPopup* /*popup*/, int index) override { note("negative", index); }
    void onClickBackButton(CustomPopup* /*popup*/, int index) override { note("back", index); }
    void note(const std::string& event, int number) { events_.push_back(event + " " + std::to_string(number)); }

    // Static because it runs while game_ is being initialised, before the other members exist.
    static DriverOptions withoutBoot() {
        DriverOptions options;
        options.boot = false;
        return options;
    }

    // Must be built before the constructor's body, which already adds the background button to its
    // stage.
    GameDriver game_{withoutBoot()};
    std::vector<std::string> events_;
    std::vector<std::string> expectedMissing_;
    int tapsOnScreen_ = 0;
};
