/*
 * Holds an outfit of head, body, leg and weapon, and works out its totals, skills and moves.
 * Outfits for others are built from copies of catalogue parts, while those of the local player
 * share the parts in the inventory, so worn flags and skins set here show there too. The
 * constructor and equip() both finish with applySetRule(), which stores whether the parts form a
 * set; the totals are added up anew at each call.
 */
#include "core/equipment/Avatar.h"

#include "core/database/DatabaseManager.h"
#include "core/json/Json.h"
#include "core/player/UserInfo.h"

using namespace engine;

namespace {

constexpr long long kPrintFactor = 10;

// The position in kWornPartTypes is the index into slots_, so the constructor's order of head,
// body, leg and weapon has to match that list. Types outside it have no slot.
std::optional<std::size_t> slotOf(AvatarPartType type) {
    const auto found = std::ranges::find(kWornPartTypes, type);
    if (found == kWornPartTypes.end()) return std::nullopt;
    return found - kWornPartTypes.begin();
}

// The key is either an item number or a name with a type, whichever findPart accepts. A part that
// the catalogue lacks gives null, and so an empty slot.
template <class... Key>
Ref<AvatarParts> copyFromCatalogue(const Key&... key) {
    const AvatarParts* part = DatabaseManager::getInstance().findPart(key...);
    if (part == nullptr) return nullptr;
    PartValues values = part->values();
    values.level = 1;
    return makeRef<AvatarParts>(std::move(values));
}

/// The last worn part of the type, or else its first part.
AvatarParts* choosePart(const PartList& parts, AvatarPartType type) {
    AvatarParts* first = nullptr;
    AvatarParts* worn = nullptr;
    for (const auto& part : parts) {
        if (part->getType() != type) continue;
        if (first == nullptr) first = part.get();
        if (part->getIsWear()) worn = part.get();
    }
    // A worn weapon with inventory number 0 does not count, and the first weapon is taken instead.
    // Only the last worn weapon is tested, not the earlier ones.
    const bool usable = worn != nullptr && (type != AvatarPartType::Weapon || worn->getInvenSeq() != 0);
    return usable ? worn : first;
}

}  // namespace

Avatar::Avatar(Ref<AvatarParts> head, Ref<AvatarParts> body, Ref<AvatarParts> leg, Ref<AvatarParts> weapon)
    : slots_{std::move(head), std::move(body), std::move(leg), std::move(weapon)} {
    applySetRule();
}

Ref<Avatar> Avatar::create(std::string_view headName, std::string_view bodyName, std::string_view legName,
                           std::string_view weaponName) {
    return makeRef<Avatar>(
        copyFromCatalogue(headName, AvatarPartType::Head), copyFromCatalogue(bodyName, AvatarPartType::Body),
        copyFromCatalogue(legName, AvatarPartType::Leg), copyFromCatalogue(weaponName, AvatarPartType::Weapon));
}

Ref<Avatar> Avatar::createFromItems(const Json& items, int skinSeq, int wingSeq) {
    auto avatar = makeRef<Avatar>();
    for (const Json& item : items) {
        const auto part = copyFromCatalogue(item.getInt("item_seq"));
        // Items that the catalogue does not know are left out. Of two items for the same slot, the
        // later one stays.
        if (part) avatar->equip(part->getType(), AvatarParts::updateAvatarParts(item, part.get()));
    }
    // The skin belongs to the head, which is known only after the loop.
    if (avatar->getHead() != nullptr) avatar->getHead()->setSkinSeq(skinSeq);
    avatar->setWingSeq(wingSeq);
    return avatar;
}

Ref<Avatar> Avatar::getEquipAvatarForInven(const PartList& parts) {
    auto avatar = makeRef<Avatar>(choosePart(parts, AvatarPartType::Head), choosePart(parts, AvatarPartType::Body),
                                  choosePart(parts, AvatarPartType::Leg), choosePart(parts, AvatarPartType::Weapon));
    // One filled slot is enough for an outfit.
    const bool naked = std::ranges::all_of(avatar->slots_, [](const auto& part) { return !part; });
    return naked ? nullptr : avatar;
}

Ref<Avatar> Avatar::getAvatar(int headSeq, int bodySeq, int legSeq, int weaponSeq) {
    const auto& player = UserInfo::getInstance();
    return makeRef<Avatar>(player.findPart(headSeq), player.findPart(bodySeq), player.findPart(legSeq),
                           player.findPart(weaponSeq));
}

AvatarParts* Avatar::getEquipAvatarParts(AvatarPartType type) const {
    const auto slot = slotOf(type);
    return slot ? slots_[*slot].get() : nullptr;
}

std::string Avatar::getPartName(AvatarPartType type) const {
    const AvatarParts* part = getEquipAvatarParts(type);
    return part != nullptr ? part->getName() : std::string(AvatarParts::kDefaultName);
}

std::array<int, 4> Avatar::getInvenSeqs() const {
    std::array<int, 4> numbers{};
    std::ranges::transform(slots_, numbers.begin(), [](const auto& part) { return part ? part->getInvenSeq() : 0; });
    return numbers;
}

void Avatar::equip(AvatarPartType type, Ref<AvatarParts> part) {
    const auto slot = slotOf(type);
    if (!slot) return;
    // The old head keeps its skin only if the new one has the same item number. A null part
    // empties the slot, which takes the skin off as well.
    if (const auto& old = slots_[*slot]) {
        old->setIsWear(false);
        const bool sameItem = part && part->getItemSeq() == old->getItemSeq();
        if (type == AvatarPartType::Head && !sameItem) old->setSkinSeq(0);
    }
    // Comes after the old part is marked unworn, so that putting the same object on again leaves
    // it worn.
    if (part) part->setIsWear(true);
    slots_[*slot] = std::move(part);
    applySetRule();
}

// Replaces whatever setisSet() had stored. The set's move is named after the head, "finish_set_"
// and its name, and uses the head's buttons; without a head command it has no buttons.
void Avatar::applySetRule() {
    isSet_ = formsSet();
    setCommand_.reset();
    if (!isSet_) return;
    const FinishCommand* headCommand = getHead()->getFinishCommand();
    setCommand_ = {.name = "finish_set_" + getHead()->getName(),
                   .buttons = headCommand != nullptr ? headCommand->buttons : std::vector<int>()};
}

// Head, body and leg must share one name, and no slot may be empty. The result depends on the
// catalogue at this moment and is not renewed when the catalogue changes.
bool Avatar::formsSet() const {
    if (std::ranges::any_of(slots_, [](const auto& part) { return !part; })) return false;
    const std::string& name = getHead()->getName();
    if (getBody()->getName() != name || getLeg()->getName() != name) return false;

    // A set without a weapon of its own is complete with any weapon, unless its number is 0.
    const int number = setNumberOf(getHead()->getItemSeq());
    // Looks up the weapon that carries the head's set number. It is compared with the worn weapon
    // by name, so another copy of it also completes the set.
    const AvatarParts* setWeapon = DatabaseManager::getInstance().findPart(itemSeqOf(AvatarPartType::Weapon, number));
    return setWeapon != nullptr ? setWeapon->getName() == getWeapon()->getName() : number != 0;
}

// Adds up one getter over the filled slots, so an outfit without parts gives 0.
float Avatar::sumOf(float (AvatarParts::*value)() const) const {
    float sum = 0;
    for (const auto& part : slots_) {
        if (part) sum += (*part.*value)();
    }
    return sum;
}

float Avatar::getTotalAttack() const {
    return sumOf(&AvatarParts::getTotalDamage);
}

float Avatar::getTotalHealth() const {
    return sumOf(&AvatarParts::getTotalHealth);
}

float Avatar::getTotalDefence() const {
    return sumOf(&AvatarParts::getDefence);
}

std::string Avatar::getPrintPower() const {
    // The fraction is dropped before multiplying: 123.7 is shown as 1230, not 1237.
    return std::to_string(static_cast<long long>(getTotalAttack()) * kPrintFactor);
}

std::string Avatar::getPrintHealth() const {
    return std::to_string(static_cast<long long>(getTotalHealth()) * kPrintFactor);
}

// Skills are listed in slot order and not merged, so two parts with the same skill give two
// entries.
std::vector<SkillInfo> Avatar::getTotalSkill() const {
    std::vector<SkillInfo> skills;
    for (const auto& part : slots_) {
        if (part) std::ranges::copy(part->getPartsSkillInfo(), std::back_inserter(skills));
    }
    return skills;
}

std::vector<FinishCommand> Avatar::getFinishCommandList() const {
    std::vector<FinishCommand> commands;
    for (const AvatarParts* part : {getBody(), getLeg(), getWeapon()}) {
        if (part != nullptr && part->getFinishCommand() != nullptr) commands.push_back(*part->getFinishCommand());
    }
    // Both are tested because setisSet() changes the flag without touching the command: the flag
    // may be true with no command to copy, or false while one is still stored.
    if (isSet_ && setCommand_) commands.push_back(*setCommand_);
    return commands;
}

std::vector<std::string> Avatar::getFinishAnimationList() const {
    std::vector<std::string> names;
    for (const FinishCommand& command : getFinishCommandList()) names.push_back(command.name);
    return names;
}

std::vector<std::string> Avatar::getAnimationList() const {
    std::vector<std::string> names;
    for (const auto& part : slots_) {
        if (!part) continue;
        // Names that begin with "finish" are dropped here; getFinishAnimationList takes the finish
        // moves from the commands instead.
        std::ranges::copy_if(part->getAnimationList(), std::back_inserter(names),
                             [](const std::string& name) { return !name.starts_with("finish"); });
    }
    return names;
}
