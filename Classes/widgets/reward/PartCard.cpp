/*
 * Draws the pieces of a reward card into a node that the caller supplies. Everything is placed at
 * fixed points around x = 360, so the caller moves the card or its pieces to fit its frame. A
 * header goes with either the showcase and details of a part or a plain sum; showcase and sum use
 * the same space, so a card takes one of them. Nothing is stored here: the texts for attack and
 * health arrive ready-made.
 */
#include "widgets/reward/PartCard.h"

#include "core/equipment/AvatarParts.h"
#include "widgets/dialog/DialogParts.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace PartCard {
namespace {

// An empty key means that the type adds no word to the name; fullName() tests for it.
std::string_view typeWordKey(AvatarPartType type) {
    switch (type) {
        case AvatarPartType::Head: return "TEXT_AVATAR_HEAD";
        case AvatarPartType::Body: return "TEXT_AVATAR_BODY";
        case AvatarPartType::Leg: return "TEXT_AVATAR_LEGS";
        case AvatarPartType::Set: return "TEXT_AVATAR_SET";
        default: return {};
    }
}

// A grade other than B, A or S gets the C badge, so an unknown grade still has a picture.
std::string_view gradeBadge(ItemRank grade) {
    switch (grade) {
        case ItemRank::B: return "common_dialog/get_parts/get_parts_grade_b.png";
        case ItemRank::A: return "ui_zombieset_scene/inventory/char_rank_a.png";
        case ItemRank::S: return "common_dialog/get_parts/get_parts_grade_s.png";
        default: return "ui_zombieset_scene/inventory/char_rank_c.png";
    }
}

// Plate, value and change have separate x positions because the two texts share one plate. Their
// centres lie 60 apart in both calls, while the width limits of 62 and 56 take up 31 + 28 = 59, so
// even the longest texts do not touch.
void addStat(Node& card, const Stat& stat, std::string_view plate, float plateX, float valueX, float changeX) {
    // The texts are centred on their plate, so that one which shrinks to fit stays in line.
    constexpr float kStatY = 389;
    addSprite(card, plate, {.at = {plateX, kStatY}, .z = 6});
    addLabel(card, stat.value, {.at = {valueX, kStatY}, .z = 7, .size = 30, .fitWidth = 62});
    addLabel(card, stat.change,
             {.at = {changeX, kStatY},
              .z = 7,
              .size = 24,
              .color = stat.worse ? palette::kRed : palette::kYellow,
              .fitWidth = 56});
}

void addSkill(Node& card, const SkillInfo& skill) {
    // The text is anchored at its left edge, to the right of the icon, so texts of different
    // length begin at the same x. The box of 310 ends at 247 + 310 = 557.
    addLabel(card, AvatarParts::parseSkillToSkillText(skill.type),
             {.at = {247, 299},
              .anchor = anchor::kLeft,
              .z = 7,
              .size = 30,
              .color = {169, 96, 238},
              .box = {310, 100},
              .align = HAlign::Left});
    Sprite& icon = addSprite(card, AvatarParts::getSkillIconPath(skill.type), {.at = {204, 299}, .z = 7});
    // Arrow and rank are children of the icon, so their positions count from its lower left
    // corner. Using its height ties them to the top edge whatever the picture's size: the rank
    // sits in the corner, the arrow 34 lower.
    addSprite(icon, AvatarParts::getSkillArrowIconPath(skill.type),
              {.at = {42, icon.height() - 34}, .anchor = anchor::kTopLeft});
    addSprite(icon, AvatarParts::getSkillRank(skill.grade), {.at = {0, icon.height()}, .anchor = anchor::kTopLeft});
}

}  // namespace

std::string fullName(const AvatarParts& part) {
    const std::string_view key = typeWordKey(part.getType());
    // The key serves as its own fallback, so a missing translation shows up as the key and not as
    // a blank.
    return key.empty() ? part.getPrintName() : part.getPrintName() + " " + LocalizedString(key, key);
}

// `newPart` picks both the title picture and its folder, and the two must change together. The
// chain is optional.
void addHeader(Node& card, bool newPart, bool chain) {
    if (chain) addHangingChain(card, DialogParts::kChain, {.at = {360, 1106}, .anchor = anchor::kBottom});
    addSprite(card, DialogParts::kNormalTitle, {.at = {360, 1141}, .z = 5});
    addLocalizedSprite(card, newPart ? "get_parts_title.png" : "get_item_title.png",
                       newPart ? "common_dialog/get_parts" : "common_dialog/get_item", {.at = {360, 1130}, .z = 11});
    addSprite(card, DialogParts::kGrass, {.at = {360, 1160}, .z = -1});
}

// The layers build up from the back: background at z 2, turning circle at 3, frame at 4, then the
// part and its grade at 5. The name plate and the name at 11 stay in front of them all.
void addShowcase(Node& card, const AvatarParts& part) {
    addSprite(card, DialogParts::kNamePlate, {.at = {360, 983}, .z = 11});
    addLabel(card, fullName(part), {.at = {360, 1002}, .z = 11, .size = 32, .fitWidth = 450});
    addSprite(card, "common_dialog/get_parts/get_parts_bg.png", {.at = {360, 742}, .z = 2, .scale = 4});
    addSprite(card, "common_dialog/get_parts/get_parts_effect_circle.png", {.at = {360, 736}, .z = 3})
        .runAction(motion::spin());
    addSprite(card, "common_dialog/get_parts/get_parts_frame.png", {.at = {360, 720}, .z = 4, .scale = 2});
    addSprite(card, part.getFileNameGetItem(), {.at = {360, 720}, .z = 5});
    addSprite(card, gradeBadge(part.getGrade()), {.at = {500, 602}, .z = 5});
}

// Plate and text stand at the same heights as the name in addShowcase(), so both kinds of card
// look alike at the top.
void addSum(Node& card, std::string_view text, std::string_view picture) {
    addSprite(card, DialogParts::kNamePlate, {.at = {360, 983}});
    addLabel(card, text, {.at = {360, 1002}, .size = 44, .fitWidth = 450});
    addSprite(card, "common_dialog/back_light_effect_circle.png", {.at = {360, 674}}).runAction(motion::spin());
    addSprite(card, picture, {.at = {360, 674}});
}

void addDetails(Node& card, const AvatarParts& part, const Stat& attack, const Stat& health) {
    addSprite(card, "common_dialog/get_parts/get_parts_desc_bg.png", {.at = {360, 344}, .z = 5});
    addStat(card, attack, "common_dialog/get_parts/get_parts_attack_text_bg.png", 262, 256, 316);
    addStat(card, health, "common_dialog/get_parts/get_parts_health_text_bg.png", 458, 454, 514);
    // The test guards front(), which must not be called on an empty list. A part with several
    // skills shows the first.
    if (!part.getPartsSkillInfo().empty()) addSkill(card, part.getPartsSkillInfo().front());
}

}  // namespace PartCard
