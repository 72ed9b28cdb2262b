// Which attachments and animations of the fighter's skeleton an outfit selects.

#include <fmt/core.h>

#include "core/equipment/Avatar.h"
#include "engine/skeleton/SkeletonNode.h"

using namespace engine;

namespace {

// Length of both blends here: from the running animation into the first equip animation, and from
// the last one into the weapon's pose.
constexpr float kEquipMixSeconds = 0.2F;
/// The animal heads, whose pictures hold their own jaws.
constexpr std::array<std::string_view, 5> kJawlessHeads{"bear", "blackcat", "bossbear", "brownbear", "cat"};
// Includes the skin suffix, because setAvatarParts passes head names with it already added:
// "samurai" + "_s_10801".
constexpr std::string_view kMaskedHead = "samurai_s_10801";

std::string dimmed(std::string_view name, bool dim) {
    return fmt::format("{}{}", name, dim ? "_dim" : "");
}

std::string poseOf(std::string_view weaponName) {
    return fmt::format("pose_{}", weaponName);
}

// Matches the whole name, skin suffix included. Jawless heads get "none", the masked head gets a
// jaw of its own name, and other heads share the default jaw, dimmed on request.
std::string jawOf(std::string_view headName, bool dim) {
    if (std::ranges::find(kJawlessHeads, headName) != kJawlessHeads.end()) return "none";
    return headName == kMaskedHead ? std::string(headName) : dimmed(AvatarParts::kDefaultName, dim);
}

void dress(SkeletonNode& skeleton, std::initializer_list<std::string_view> slots, std::string_view name, bool dim) {
    for (const std::string_view slot : slots) Avatar::setCharacterParts(skeleton, slot, dimmed(name, dim));
}

/// Empty for a type that cannot be equipped.
std::string equipAnimation(AvatarPartType type, std::string_view phase) {
    // A weapon in phase "before" gives "action_equip_weapon_before". An empty result tells both
    // equip methods to leave the skeleton alone.
    const std::string_view word = AvatarParts::getTypeWord(type);
    return word.empty() ? "" : fmt::format("action_equip_{}_{}", word, phase);
}

}  // namespace

void Avatar::setAvatarParts(SkeletonNode& skeleton, const Avatar& avatar, int wing) {
    // The head's skin applies to the whole outfit: the same suffix goes on body, legs and weapon.
    const std::string skin = AvatarParts::skinSuffixOf(avatar.getHead());
    const std::string weapon = avatar.getPartName(AvatarPartType::Weapon);

    setCharacterHead(skeleton, avatar.getPartName(AvatarPartType::Head) + skin);
    setCharacterUpper(skeleton, avatar.getPartName(AvatarPartType::Body) + skin, false, wing);
    setCharacterLower(skeleton, avatar.getPartName(AvatarPartType::Leg) + skin);
    // Passes false for the pose because this name carries the skin suffix, while poses are named
    // after the bare weapon. The pose is therefore started separately below.
    setCharacterWeapons(skeleton, weapon + skin, false);
    skeleton.setAnimation(poseOf(weapon), true);
}

void Avatar::setCharacterParts(SkeletonNode& skeleton, std::string_view slot, std::string_view partName) {
    // An attachment that the skeleton lacks falls back to the slot's default. A missing
    // "left_leg_x_dim" becomes "left_leg_default", so a part without art still leaves something in
    // the slot.
    const std::string attachment = fmt::format("{}_{}", slot, partName);
    skeleton.setAttachment(slot,
                           skeleton.hasAttachment(slot, attachment) ? attachment : fmt::format("{}_default", slot));
}

void Avatar::setCharacterHead(SkeletonNode& skeleton, std::string_view headName, bool dim) {
    // Set directly, not through setCharacterParts, whose fallback could turn a missing "jaw_none"
    // into "jaw_default" and give a jawless head a second jaw.
    skeleton.setAttachment("jaw", "jaw_" + jawOf(headName, dim));
    dress(skeleton, {"head", "jaw_up"}, headName, dim);
}

void Avatar::setCharacterUpper(SkeletonNode& skeleton, std::string_view bodyName, bool dim, int wing) {
    dress(skeleton, {"left_arm", "left_shoulder", "right_arm", "right_shoulder", "body"}, bodyName, dim);
    // Zero or a negative number means no wings, and both sides take "none". Wings are never
    // dimmed.
    const std::string wingName = wing > 0 ? std::to_string(wing) : "none";
    skeleton.setAttachment("left_wing", "left_wing_" + wingName);
    skeleton.setAttachment("right_wing", "right_wing_" + wingName);
}

void Avatar::setCharacterLower(SkeletonNode& skeleton, std::string_view legName, bool dim) {
    dress(skeleton, {"left_leg", "right_leg"}, legName, dim);
}

void Avatar::setCharacterWeapons(SkeletonNode& skeleton, std::string_view weaponName, bool pose, bool dim) {
    // The pose loops and is looked up by the name as given, so a caller that wants it must pass a
    // weapon name without a skin suffix.
    if (pose) skeleton.setAnimation(poseOf(weaponName), true);
    dress(skeleton, {"weapon", "right_weapon", "weapon_up"}, weaponName, dim);
}

void Avatar::playEquipAnimaionBefore(AvatarPartType type, SkeletonNode& skeleton) {
    const std::string before = equipAnimation(type, "before");
    if (before.empty()) return;
    // With no animation running there is nothing to blend from, so the mix is skipped.
    if (!skeleton.state().name().empty()) skeleton.setMix(skeleton.state().name(), before, kEquipMixSeconds);
    skeleton.setAnimation(before, false);
}

void Avatar::playEquipAnimaionAfter(AvatarPartType type, SkeletonNode& skeleton, std::string_view weaponName) {
    const std::string after = equipAnimation(type, "after");
    if (after.empty()) return;
    // Queued behind whatever plays, unlike the "before" part, which replaces it at once. The
    // looping pose is queued last, so the fighter settles into it with the new weapon.
    skeleton.addAnimation(after, false);
    skeleton.setMix(after, poseOf(weaponName), kEquipMixSeconds);
    skeleton.addAnimation(poseOf(weaponName), true);
}
