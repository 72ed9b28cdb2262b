#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/equipment/PartTypes.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class Json;

namespace engine {
class Label;
class MenuItem;
class Node;
class RenderTexture;
}  // namespace engine

/// What a part is built from: makeRef<AvatarParts>(PartValues{.itemSeq = 50008, .type = AvatarPartType::Set}).
struct PartValues {
    int itemSeq = 0;
    bool isGet = false;
    bool isWear = false;
    AvatarPartType type = AvatarPartType::Unknown;
    /// Pictures, attachments and animations are named after it.
    std::string name;
    int invenSeq = 0;
    std::optional<FinishCommand> finishCommand;
    float damage = 0;
    float defence = 0;
    float health = 0;
    float upgradeDamage = 0;
    float upgradeHealth = 0;
    std::vector<SkillInfo> skills;
    ItemRank grade = ItemRank::C;
    int level = 1;
    int count = 0;
    int finishSuccessCount = 0;
    ItemStatusType itemStatusType = ItemStatusType::None;
    std::string iosVersion;
    std::string andVersion;
};

/// One piece of equipment, as a row of the catalogue or an entry of a player's inventory.
class AvatarParts : public engine::Object {
public:
    /// The plain part of every slot.
    static constexpr std::string_view kDefaultName = "default";
    /// The buttons of the new-part dialog.
    static constexpr int kConfirmButtonTag = 3;
    static constexpr int kEquipButtonTag = 5;

    using ButtonCallback = std::function<void(engine::MenuItem&)>;

    explicit AvatarParts(PartValues values);

    // The server's item objects.

    static engine::Ref<AvatarParts> createAvatarParts(const Json& item);
    /// Applies the item to the catalogue's part; null when there is none.
    static AvatarParts* getNewAvatarParts(const Json& item);
    /// Applies the item to the local player's part; null when there is none.
    static AvatarParts* updateAvatarParts(const Json& item);
    /// Unlike the two above, this keeps a count or level that the item does not give.
    static AvatarParts* updateAvatarParts(const Json& item, AvatarParts* part);
    static void updateAvatarParts(AvatarParts* part, const AvatarParts* from);
    static FinishCommand stringToFinishCommand(std::string_view digits, std::string_view name, AvatarPartType type);
    static AvatarPartType getItemTypeToItemSeq(int itemSeq);

    // The record.

    const PartValues& values() const { return values_; }
    int getItemSeq() const { return values_.itemSeq; }
    void setItemSeq(int itemSeq) { values_.itemSeq = itemSeq; }
    const std::string& getName() const { return values_.name; }
    int getInvenSeq() const { return values_.invenSeq; }
    void setInvenSeq(int invenSeq) { values_.invenSeq = invenSeq; }
    AvatarPartType getType() const { return values_.type; }
    void setType(AvatarPartType type) { values_.type = type; }
    ItemRank getGrade() const { return values_.grade; }
    void setGrade(ItemRank grade) { values_.grade = grade; }
    /// The level, from 1.
    int getUpgrade() const { return values_.level; }
    void setUpgrade(int level) { values_.level = std::max(level, 1); }
    int getFinishSuccessCount() const { return values_.finishSuccessCount; }
    void setFinishSuccessCount(int count) { values_.finishSuccessCount = count; }
    /// Only a weapon has any.
    const std::vector<std::string>& getAnimationList() const { return animations_; }
    const FinishCommand* getFinishCommand() const { return values_.finishCommand ? &*values_.finishCommand : nullptr; }
    void setFinishCommand(std::optional<FinishCommand> command) { values_.finishCommand = std::move(command); }
    float getDamage() const { return values_.damage; }
    void setDamage(float damage) { values_.damage = damage; }
    float getDefence() const { return values_.defence; }
    void setDefence(float defence) { values_.defence = defence; }
    float getHealth() const { return values_.health; }
    void setHealth(float health) { values_.health = health; }
    float getUpgradeDamage() const { return values_.upgradeDamage; }
    void setUpgradeDamage(float damage) { values_.upgradeDamage = damage; }
    float getUpgradeHealth() const { return values_.upgradeHealth; }
    void setUpgradeHealth(float health) { values_.upgradeHealth = health; }
    /// Copies owned.
    int getCount() const { return values_.count; }
    void setCount(int count) { values_.count = count; }
    int getNextLevelUpCount() const { return nextLevelUpCount_; }
    void setNextLevelUpCount(int count) { nextLevelUpCount_ = count; }
    int getNextLevelUpPrice() const { return nextLevelUpPrice_; }
    void setNextLevelUpPrice(int price) { nextLevelUpPrice_ = price; }
    const std::vector<SkillInfo>& getPartsSkillInfo() const { return values_.skills; }
    /// Appends it.
    void setPartsSkillInfo(const SkillInfo& skill) { values_.skills.push_back(skill); }
    /// Whether the player owns it.
    bool getIsGet() const { return values_.isGet; }
    void setGet(bool owned) { values_.isGet = owned; }
    /// Makes it the player's, at level 1.
    void markObtained();
    bool getIsWear() const { return values_.isWear; }
    void setIsWear(bool worn) { values_.isWear = worn; }
    /// Whether it is being tried on.
    bool getIsTempWear() const { return tempWear_; }
    void setIsTempWear(bool triedOn) { tempWear_ = triedOn; }
    const std::string& getSetWeaponName() const { return setWeaponName_; }
    void setSetWeaponName(std::string_view name) { setWeaponName_ = name; }
    /// Its row in the equipment screen's table.
    int getInvenFloor() const { return invenFloor_; }
    void setInvenFloor(int row) { invenFloor_ = row; }
    ItemStatusType getItemStatusType() const { return values_.itemStatusType; }
    void setItemStatusType(ItemStatusType type) { values_.itemStatusType = type; }
    const std::string& getIosVersion() const { return values_.iosVersion; }
    void setIosVersion(std::string_view version) { values_.iosVersion = version; }
    const std::string& getAndVersion() const { return values_.andVersion; }
    void setAndVersion(std::string_view version) { values_.andVersion = version; }
    /// The skin worn on it; 0 for none.
    int getSkinSeq() const { return skinSeq_; }
    void setSkinSeq(int skinSeq) { skinSeq_ = skinSeq; }
    /// The skins that the player holds for it.
    const std::vector<int>& getSkinList() const { return skinList_; }
    void setSkinList(std::vector<int> skins) { skinList_ = std::move(skins); }

    // Numbers. Damage and health are percentages of the fighter's base values, and are shown times ten.

    int getUpPowerToLevel(int level) const;
    int getUpHpToLevel(int level) const;
    float getTotalDamage() const;
    float getTotalHealth() const;
    std::string getPrintPower() const;
    std::string getPrintHealth() const;
    int getMaxLevelUp() const;

    // Names and pictures.

    std::string getPrintName() const;
    std::string getSkinCode() const;
    /// What the skin of `part` adds to the name of a picture or an attachment; empty for none, and for a null part.
    static std::string skinSuffixOf(const AvatarParts* part);
    /// "head" to "set", as pictures and animations spell them; empty for any other type.
    static std::string_view getTypeWord(AvatarPartType type);
    std::string getFileNameIcon() const;
    /// The large picture.
    std::string getFileNameGetItem() const;
    static std::string parseGradeToGradeText(ItemRank grade);
    static std::string getRankImagePath(ItemRank grade);
    static std::string parseSkillToSkillText(SkillType type);
    static std::string getSkillIconPath(SkillType type);
    static std::string getSkillArrowIconPath(SkillType type);
    static std::string getSkillRank(ItemRank grade);

    // Widgets.

    /// The icon in its grade's frame, with the level. A layer: it is placed by its bottom left corner.
    engine::Ref<engine::Node> createPartsIcon() const;
    /// The gauge of copies towards the next level, anchored at its top left. A count of -1 means the part's own.
    static engine::Ref<engine::Node> createUIPartsCount(int tagBase, const AvatarParts& part, int count = -1);
    /// Refreshes the gauge that was made with `tagBase` and added to `node`.
    static void setUIPartsCount(int tagBase, engine::Node& node, const AvatarParts& part);
    static void setUIPartsCount(int tagBase, engine::Node& node, bool owned, AvatarPartType type, int count, int needed,
                                int itemSeq, int skin);
    /// The dialog for `amount` new copies of a part. The callback tells Confirm from Equip by the button's tag.
    static engine::Ref<engine::Node> makeItemBox(const AvatarParts& part, int amount, const ButtonCallback& callback,
                                                 bool chainTitle = false);
    /// The same dialog for an amount of money.
    enum class Currency { Cash = 1, Heart = 2, Gold = 3 };
    static engine::Ref<engine::Node> makeItemBox(Currency kind, int amount, const ButtonCallback& callback,
                                                 bool chainTitle = false);
    /// An outline to lay behind `label`.
    static engine::Ref<engine::RenderTexture> createStroke(engine::Label& label, float width, engine::Color color);

private:
    static AvatarParts* replaceHolding(const Json& item, AvatarParts* part);
    void lookUpNextLevel();

    PartValues values_;
    std::vector<std::string> animations_;
    int nextLevelUpCount_ = 0;
    int nextLevelUpPrice_ = 0;
    bool tempWear_ = false;
    std::string setWeaponName_;
    int invenFloor_ = 0;
    int skinSeq_ = 0;
    std::vector<int> skinList_;
};

using PartList = std::vector<engine::Ref<AvatarParts>>;

/// The first part with that item number, or with that name and type; null when there is none.
AvatarParts* findPartIn(const PartList& parts, int itemSeq);
AvatarParts* findPartIn(const PartList& parts, std::string_view name, AvatarPartType type);
