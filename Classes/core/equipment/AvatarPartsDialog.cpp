// The dialog that announces a new part, or a sum of money.

#include <fmt/core.h>

#include "core/equipment/AvatarParts.h"
#include "core/player/UserInfo.h"
#include "widgets/dialog/DialogParts.h"
#include "widgets/layout/Gauges.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr Size kFrameSize{616, 867};
constexpr Vec2 kFrameAt{360, 618};
constexpr float kMiddle = kFrameSize.width / 2;
constexpr Vec2 kPictureAt{kMiddle, 548};
constexpr float kButtonY = 88;

constexpr int kProgressTag = 101;
constexpr int kProgressBarTag = 102;
constexpr int kProgressLabelTag = 103;

constexpr std::string_view kFolder = "common_dialog/get_parts";
constexpr std::string_view kProgressPicture = "ui_zombieset_scene/inventory/item_slot_count_temp.png";

std::string pictureOf(std::string_view name) {
    return fmt::format("{}/{}.png", kFolder, name);
}

std::string titleOf(const AvatarParts& part) {
    const auto withWord = [&](std::string_view key, std::string_view word) {
        return fmt::format("{} {}", part.getPrintName(), LocalizedString(key, word));
    };
    switch (part.getType()) {
        case AvatarPartType::Head: return withWord("TEXT_AVATAR_HEAD", "Head");
        case AvatarPartType::Body: return withWord("TEXT_AVATAR_BODY", "Body");
        case AvatarPartType::Leg: return withWord("TEXT_AVATAR_LEGS", "Legs");
        case AvatarPartType::Set: return withWord("TEXT_AVATAR_SET", "Set");
        default: return part.getPrintName();
    }
}

std::string badgeOf(ItemRank grade) {
    if (grade == ItemRank::B) return pictureOf("get_parts_grade_b");
    if (grade == ItemRank::S) return pictureOf("get_parts_grade_s");
    return AvatarParts::getRankImagePath(grade);
}

/// The frame with its title, the name, and the turning light in which the reward stands.
Ref<Node> makeFrame(std::string_view name, bool chain) {
    const auto box = Node::create();
    box->setContentSize(kFrameSize);
    box->setAnchor(anchor::kCenter);
    box->setPosition(kFrameAt);
    const Vec2 centre{kMiddle, kFrameSize.height / 2};
    const Vec2 top{kMiddle, kFrameSize.height};

    addFadingDim(*box, {.at = centre + kScreenCenter - kFrameAt, .z = -1});
    if (chain) addSprite(*box, DialogParts::kChain, {.at = top - Vec2{0, 35}, .anchor = anchor::kBottom});
    addSprite(*box, DialogParts::kGrass, {.at = top + Vec2{0, 19}});
    addNineSlice(*box, DialogParts::kFrame, DialogParts::kFrameMiddle, {kFrameSize.width / 2, kFrameSize.height / 2},
                 {.at = centre, .scale = 2});
    addSprite(*box, DialogParts::kNormalTitle, {.at = top});
    addSprite(*box, pictureOf("get_parts_bg"), {.at = kPictureAt, .scale = 4});
    addSprite(*box, pictureOf("get_parts_effect_circle"), {.at = kPictureAt}).runAction(motion::spin());
    addSprite(*box, DialogParts::kNamePlate, {.at = {kMiddle, 728}});
    addLabel(*box, name, {.at = {kMiddle, 747}, .size = 32, .fitWidth = 440});
    return box;
}

/// A base value, and how it compares with that of the part being worn.
void addValue(Node& box, std::string_view plateName, float x, float value, std::optional<float> worn) {
    const int whole = static_cast<int>(value);
    auto& plate = addSprite(box, pictureOf(plateName), {.at = {x, 292}});
    addLabel(plate, fmt::format("{}{}%", whole > 0 ? "+" : "", whole), {.at = {120, 26}, .size = 30});

    const int change = worn ? static_cast<int>(static_cast<float>(whole) - *worn) : 0;
    addLabel(box, change == 0 ? "-" : fmt::format("({}{}%)", change > 0 ? "↑" : "↓", change),
             {.at = {x + 24, 250}, .size = 24, .color = change < 0 ? palette::kRed : palette::kYellow});
}

void addValues(Node& box, const AvatarParts& part) {
    const Avatar* avatar = UserInfo::getInstance().getAvatar();
    const AvatarParts* worn = avatar != nullptr ? avatar->getEquipAvatarParts(part.getType()) : nullptr;
    addSprite(box, pictureOf("get_parts_desc_bg"), {.at = {kMiddle, 238}});
    addValue(box, "get_parts_attack_text_bg", kMiddle - 104, part.getDamage(),
             worn != nullptr ? std::optional(worn->getDamage()) : std::nullopt);
    addValue(box, "get_parts_health_text_bg", kMiddle + 104, part.getHealth(),
             worn != nullptr ? std::optional(worn->getHealth()) : std::nullopt);
}

void addSkill(Node& box, const SkillInfo& skill) {
    const Vec2 iconAt{kMiddle - 160, 192};
    addLabel(box, AvatarParts::parseSkillToSkillText(skill.type),
             {.at = iconAt + Vec2{58, 0},
              .anchor = anchor::kLeft,
              .size = 30,
              .color = {169, 96, 238},
              .box = {310, 100},
              .align = HAlign::Left,
              .outline = true});
    addSprite(box, AvatarParts::getSkillIconPath(skill.type), {.at = iconAt});
    addSprite(box, AvatarParts::getSkillArrowIconPath(skill.type), {.at = iconAt + Vec2{28, -20}});
    const std::string badge = AvatarParts::getSkillRank(skill.grade);
    if (!badge.empty()) addSprite(box, badge, {.at = iconAt + Vec2{-28, 22}});
}

/// The copies that the player had before these arrived.
void addProgress(Node& box, const AvatarParts& part, int amount) {
    const int had = part.getCount() - amount;
    const int needed = part.getNextLevelUpCount();
    auto& track = addSprite(box, kProgressPicture, {.at = {kMiddle, 362}, .tag = kProgressTag, .color = {70, 58, 100}});
    const Vec2 centre{track.width() / 2, track.height() / 2};
    const Color tint = part.getCount() < needed ? Color{255, 100, 100} : Color{100, 255, 100};
    addBar(track, kProgressPicture, {.at = centre, .tag = kProgressBarTag, .color = tint})
        .setPercentage(percentOf(had, needed));
    addLabel(track, fmt::format("{} / {}", had, needed),
             {.at = centre, .tag = kProgressLabelTag, .size = 23, .color = palette::kBadgeYellow});
}

void addConfirmButton(Menu& menu, float x, const AvatarParts::ButtonCallback& callback) {
    addButton(menu, DialogParts::kOkButton, callback,
              {.at = {x, kButtonY},
               .tag = AvatarParts::kConfirmButtonTag,
               .pressedScale = 1.1F,
               .caption = LocalizedString("TEXT_COMMON_CONFIRM", "Confirm")});
}

}  // namespace

Ref<Node> AvatarParts::makeItemBox(const AvatarParts& part, int amount, ButtonCallback callback, bool chainTitle) {
    auto box = makeFrame(titleOf(part), chainTitle);
    addLocalizedSprite(*box, "get_parts_title.png", kFolder, {.at = {kMiddle, kFrameSize.height - 11}});
    addSprite(*box, pictureOf("get_parts_frame"), {.at = kPictureAt, .scale = 2});
    addSprite(*box, part.getFileNameGetItem(), {.at = kPictureAt});
    addSprite(*box, badgeOf(part.getGrade()), {.at = kPictureAt + Vec2{140, 124}});
    addValues(*box, part);
    if (!part.getPartsSkillInfo().empty()) addSkill(*box, part.getPartsSkillInfo().front());

    auto& menu = addMenu(*box);
    addConfirmButton(menu, kMiddle - 124, callback);
    addButton(menu, DialogParts::kOkButton, std::move(callback),
              {.at = {kMiddle + 124, kButtonY},
               .tag = kEquipButtonTag,
               .pressedScale = 1.1F,
               .caption = LocalizedString("TEXT_EQUIP", "Equip")});
    addProgress(*box, part, amount);
    return box;
}

Ref<Node> AvatarParts::makeItemBox(Currency kind, int amount, ButtonCallback callback, bool chainTitle) {
    const auto [word, picture] = kind == Currency::Gold   ? std::pair("Gold", "gold")
                                 : kind == Currency::Cash ? std::pair("CASH", "cross")
                                                          : std::pair("HEART", "heart");
    auto box = makeFrame(fmt::format("{} {}", word, amount), chainTitle);
    addLocalizedSprite(*box, "get_item_title.png", "common_dialog/get_item", {.at = {kMiddle, kFrameSize.height - 11}});
    addSprite(*box, fmt::format("common_dialog/get_item/get_item_{}.png", picture), {.at = kPictureAt});
    addConfirmButton(addMenu(*box), kMiddle, std::move(callback));
    return box;
}
