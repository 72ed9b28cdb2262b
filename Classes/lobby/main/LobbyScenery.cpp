/*
 * Fills the lobby's background with a picture, looping animations and a few fixed props. All of it
 * is attached to the node passed in and runs on repeating actions, so nothing has to be updated or
 * kept after the call. Stars, bats and fires share one layer below the props, so the bats pass
 * behind the pillars. Positions and delays are worked out from each item's rank instead of at
 * random, which makes the scene the same on every visit.
 */
#include "lobby/main/LobbyScenery.h"

#include <array>

#include "engine/actions/Actions.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kSkyZ = 1;
constexpr int kPropZ = 3;

constexpr std::array<Vec2, 7> kStars{
    {{400, 1130}, {450, 1150}, {200, 830}, {420, 1100}, {570, 930}, {190, 870}, {470, 1080}}};

constexpr std::array kBatPictures{"ui_main_scene/ani/bat.png", "ui_main_scene/ani/bat2.png",
                                  "ui_main_scene/ani/bat3.png"};
constexpr int kBatCount = 24;
constexpr int kFirstBatTag = 5000;
constexpr float kFlightSeconds = 2;
constexpr float kRoostSeconds = 13;

void addStar(Node& lobby, Vec2 at, float rank) {
    Sprite& star = addSprite(lobby, "ui_main_scene/ani/star.png",
                             {.at = at, .z = kSkyZ, .scale = 0.3F, .rotation = 15 * rank, .opacity = 0});
    star.runAction(act::repeatForever(act::sequence({
        act::delay(0.4F + 0.35F * rank),
        act::spawn({act::fadeIn(0.6F), act::scaleTo(0.6F, 1)}),
        act::spawn({act::fadeOut(0.9F), act::scaleTo(0.9F, 0.3F)}),
    })));
}

/// Puts a bat back at the right edge. The strides share no factor with the spans, which scatters the swarm.
void initPosition(Node& bat) {
    // The rank is recovered from the tag, so the bat must be tagged before this is called. Rank 3
    // gives x = 700 + 291 % 261 = 730 and a depth of 380 + 519 % 391 = 508 below the top.
    const int rank = bat.tag() - kFirstBatTag;
    bat.setPosition({700 + rank * 97 % 261, kScreenSize.height - static_cast<float>(380 + rank * 173 % 391)});
    bat.setVisible(false);
}

Action flap(int firstPicture) {
    std::vector<Action> beats;
    // The wings go through the middle picture both ways, four beats of 0.05 seconds. The bat's
    // rank shifts the start: rank 1 shows pictures 1, 2, 0, 2.
    for (const int step : {0, 1, 2, 1}) {
        const char* picture = kBatPictures[static_cast<std::size_t>(firstPicture + step) % kBatPictures.size()];
        beats.push_back(act::callWithNode([picture](Node& bat) { static_cast<Sprite&>(bat).setTexture(picture); }));
        beats.push_back(act::delay(0.05F));
    }
    return act::repeatForever(act::sequence(std::move(beats)));
}

void addBat(Node& lobby, int rank) {
    const float size = 0.45F + 0.15F * static_cast<float>(rank % 4);
    // Added before the flight and taken off the rest after it, so each bat's round lasts 1 + 2 +
    // 13 = 16 seconds. The bats keep their spacing however long the lobby stays open.
    const float lag = 0.04F * static_cast<float>(rank);
    const float dip = 60 * static_cast<float>(rank % 5 - 1);
    const bool isLast = rank == kBatCount - 1;

    Sprite& bat = addSprite(lobby, kBatPictures[0], {.z = kSkyZ, .tag = kFirstBatTag + rank, .scale = size});
    initPosition(bat);
    bat.runAction(flap(rank));
    bat.runAction(act::repeatForever(act::sequence({
        act::delay(1 + lag),
        act::show(),
        act::bezierBy(kFlightSeconds, {-320, -dip}, {-620, 260 + dip}, {-1040, 420}),
        act::callWithNode([isLast](Node& flown) {
            // The flight is relative to where the bat stands, so without this reset each round
            // would begin 1040 further left and 420 higher. It also hides the bat until the next
            // act::show().
            initPosition(flown);
            // Only the last of the 24 bats plays the sound, so it is heard once per round.
            if (isLast) sound::play("sound/ui/main_bat.mp3");
        }),
        act::delay(kRoostSeconds - lag),
    })));
}

void backgroundAni(Node& lobby) {
    for (std::size_t k = 0; k < kStars.size(); ++k) addStar(lobby, kStars[k], static_cast<float>(k));
    for (int rank = 0; rank < kBatCount; ++rank) addBat(lobby, rank);
}

}  // namespace

void addLobbyScenery(Node& lobby) {
    addSprite(lobby, "ui_main_scene/main_bg.jpg", {.at = kScreenCenter});
    backgroundAni(lobby);

    const FrameSheet fire{"ui_main_scene/main_bg_fire.png", {114, 58}, 4, 4, 0.07F};
    addLoopingSprite(lobby, fire, {.at = {51, 828}, .anchor = anchor::kTopLeft, .z = kSkyZ});
    addLoopingSprite(lobby, fire, {.at = {547, 828}, .anchor = anchor::kTopLeft, .z = kSkyZ}).setFlipX(true);

    const auto addProp = [&lobby](std::string_view path, Vec2 topLeft) {
        addSprite(lobby, path, {.at = topLeft, .anchor = anchor::kTopLeft, .z = kPropZ});
    };
    addProp("ui_main_scene/zombie_phase.png", {171, 623});
    addProp("ui_main_scene/zombie_shadow.png", {246, 612});
    addProp("ui_main_scene/pillar_00.png", {32, 770});
    addProp("ui_main_scene/pillar_01.png", {530, 770});
}
