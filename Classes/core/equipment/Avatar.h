#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/equipment/AvatarParts.h"

namespace engine {
class SkeletonNode;
}

/// A fighter's outfit. A slot may be empty (null): it then counts 0, forms no set and is dressed as "default".
class Avatar : public engine::Object {
public:
    Avatar() = default;
    Avatar(engine::Ref<AvatarParts> head, engine::Ref<AvatarParts> body, engine::Ref<AvatarParts> leg,
           engine::Ref<AvatarParts> weapon);

    /// Level-1 copies of the catalogue's parts of these names, so that what one opponent wears never shows on the next.
    static engine::Ref<Avatar> create(std::string_view headName, std::string_view bodyName, std::string_view legName,
                                      std::string_view weaponName);
    /// Another player's outfit, from a reply's array of item objects. It too holds copies of the catalogue's parts.
    static engine::Ref<Avatar> createFromItems(const Json& items, int skinSeq, int wingSeq);
    /// What is worn in an inventory; an empty slot takes the first part of its type. Null when no slot can be filled.
    static engine::Ref<Avatar> getEquipAvatarForInven(const PartList& parts);
    /// Of the local player's parts with these item numbers.
    static engine::Ref<Avatar> getAvatar(int headSeq, int bodySeq, int legSeq, int weaponSeq);

    AvatarParts* getHead() const { return getEquipAvatarParts(AvatarPartType::Head); }
    AvatarParts* getBody() const { return getEquipAvatarParts(AvatarPartType::Body); }
    AvatarParts* getLeg() const { return getEquipAvatarParts(AvatarPartType::Leg); }
    AvatarParts* getWeapon() const { return getEquipAvatarParts(AvatarPartType::Weapon); }
    AvatarParts* getEquipAvatarParts(AvatarPartType type) const;
    /// The name of the slot's part, or "default".
    std::string getPartName(AvatarPartType type) const;
    /// The inventory numbers of head, body, leg and weapon.
    std::array<int, 4> getInvenSeqs() const;

    // Each marks the old part unworn and the new one worn.

    /// Another head also takes the skin off the old one.
    void setHead(engine::Ref<AvatarParts> part) { equip(AvatarPartType::Head, std::move(part)); }
    void setBody(engine::Ref<AvatarParts> part) { equip(AvatarPartType::Body, std::move(part)); }
    void setLeg(engine::Ref<AvatarParts> part) { equip(AvatarPartType::Leg, std::move(part)); }
    void setWeaPon(engine::Ref<AvatarParts> part) { equip(AvatarPartType::Weapon, std::move(part)); }
    /// The same by the slot's type; other types are ignored.
    void equip(AvatarPartType type, engine::Ref<AvatarParts> part);

    bool getIsSet() const { return isSet_; }
    void setisSet(bool isSet) { isSet_ = isSet; }
    /// Null without a set.
    const FinishCommand* getSetFinishCommand() const { return setCommand_ ? &*setCommand_ : nullptr; }
    int getWingSeq() const { return wingSeq_; }
    void setWingSeq(int wingSeq) { wingSeq_ = wingSeq; }

    float getTotalAttack() const;
    float getTotalHealth() const;
    float getTotalDefence() const;
    std::string getPrintPower() const;
    std::string getPrintHealth() const;
    std::vector<SkillInfo> getTotalSkill() const;
    /// Of body, leg, weapon and the set; the head's buttons serve only the set.
    std::vector<FinishCommand> getFinishCommandList() const;
    std::vector<std::string> getFinishAnimationList() const;
    /// The attacks, without the finish moves.
    std::vector<std::string> getAnimationList() const;

    // Dressing a fighter's skeleton. A dim part is one that the player does not own.

    static void setAvatarParts(engine::SkeletonNode& skeleton, const Avatar& avatar, int wing);
    /// Falls back to the slot's default attachment.
    static void setCharacterParts(engine::SkeletonNode& skeleton, std::string_view slot, std::string_view partName);
    static void setCharacterHead(engine::SkeletonNode& skeleton, std::string_view headName, bool dim = false);
    static void setCharacterUpper(engine::SkeletonNode& skeleton, std::string_view bodyName, bool dim = false,
                                  int wing = 0);
    static void setCharacterLower(engine::SkeletonNode& skeleton, std::string_view legName, bool dim = false);
    static void setCharacterWeapons(engine::SkeletonNode& skeleton, std::string_view weaponName, bool pose = true,
                                    bool dim = false);
    static void playEquipAnimaionBefore(AvatarPartType type, engine::SkeletonNode& skeleton);
    static void playEquipAnimaionAfter(AvatarPartType type, engine::SkeletonNode& skeleton,
                                       std::string_view weaponName);

private:
    void applySetRule();
    bool formsSet() const;
    float sumOf(float (AvatarParts::*value)() const) const;

    /// In the order of kWornPartTypes.
    std::array<engine::Ref<AvatarParts>, 4> slots_;
    bool isSet_ = false;
    int wingSeq_ = 0;
    std::optional<FinishCommand> setCommand_;
};
