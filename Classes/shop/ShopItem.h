#pragma once

#include <array>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "core/equipment/AvatarParts.h"
#include "core/player/PlayerRecords.h"
#include "engine/base/Ref.h"

enum class ShopProductType { None = 0, Heart = 1, Gold = 2, Cross = 3, Package = 4, Chest = 5, Character = 6 };
enum class PackageItemKind { Gold = 1, Cross = 2, Heart = 3, Chest = 4, Part = 5 };

/// A step of the reward track for the total of real-money purchases.
struct VipRewardInfo : engine::Object {
    /// 0 for none.
    int chestType = 0;
    int wingSeq = 0;
    /// What the claim sends.
    int rewardSeq = 0;
    /// The charge total that unlocks it.
    int threshold = 0;
    bool received = false;
};

/// A product of the shop's catalogue.
class ShopItem : public engine::Object {
public:
    /// The package type of the time-limited character packages.
    static constexpr int kLimitedPackageType = 10;

    /// One line of a package's contents.
    struct PackageItem {
        PackageItemKind kind = PackageItemKind::Gold;
        int count = 0;
        engine::Ref<AvatarParts> part;
        int chestType = 0;
    };

    ShopItem() = default;
    explicit ShopItem(const Json& row);
    // NOLINTNEXTLINE(bugprone-copy-constructor-init): a copy has a reference count of its own.
    ShopItem(const ShopItem& other) : row_(other.row_) {}
    static engine::Ref<VipRewardInfo> createVipRewardInfo(const Json& row);

    ShopProductType getItemType() const { return row_.type; }
    int getProductSeq() const { return row_.productSeq; }
    const std::string& getProductName() const { return row_.productName; }
    const std::string& getProductCode() const { return row_.productCode; }
    void setProductCode(std::string_view code) { row_.productCode = code; }
    /// The part's name for a character, otherwise the chest's.
    std::string getName() const;
    std::string getIconPath() const;
    /// The title that the payment dialog shows.
    std::string getPayID() const;

    // The price.

    double getPrice() const { return row_.price != 0 ? row_.price : row_.finalPrice; }
    int getMoneyValue() const { return row_.price; }
    void setMoneyValue(int price) { row_.price = price; }
    /// Gold or crosses.
    RewardType getMoneyType() const { return row_.moneyType; }
    static std::string getMoneyIconPath(RewardType money);
    /// The crossed-out price.
    double getDisCountedPrice() const { return row_.discountedPrice; }
    int getDisCountPercent() const;

    // What it gives.

    /// The hearts, gold or crosses of a product of that type.
    int getPayCount() const;
    int getFirstBonus() const { return row_.firstBonus; }
    int getChestType() const { return row_.chestType; }
    /// The local player's part; null when the row names none, or an unknown one.
    AvatarParts* getParts() const { return row_.part.get(); }
    void setParts(engine::Ref<AvatarParts> part) { row_.part = std::move(part); }
    /// Copies of the part.
    int getAddCount() const { return row_.addCount; }
    /// Whether it belongs among the chest and character slots. A character without a part does not.
    bool hasSlot() const;
    int getLeagueType() const { return row_.league; }

    int getPackageType() const { return row_.packageType; }
    std::string getPackageName() const;
    std::vector<PackageItem> getPackageItemsList() const;
    std::vector<std::string> getPackageItemsNameList() const;
    /// Whether the package tab lists it.
    bool getIsViewShopList() const { return row_.packageType != kLimitedPackageType; }
    int getLimitedItemGroupSeq() const { return row_.limitedItemGroup; }
    int getLimitedSkinSeq() const { return row_.limitedSkin; }
    /// Head, body, leg and weapon of a limited package.
    std::array<int, 4> getLimitedItemSeqs() const;

    // The sale.

    /// The seconds that were left when the row was read, and the time at which that was.
    int getReflashTime() const { return row_.saleSeconds; }
    void setReflashTime(int seconds) { row_.saleSeconds = seconds; }
    int getPackageEndTime() const { return row_.saleSeconds; }
    std::time_t getReflashClientTime() const { return row_.saleReadTime; }
    /// The seconds left now; negative once the sale is over.
    int getRemainingSaleTime() const;
    int getBuyCount() const { return row_.buyCount; }
    void setBuyCount(int count) { row_.buyCount = count; }
    int getBuyMaxCount() const { return row_.buyMaxCount; }
    /// For packages; a limit of 0 is reached from the start.
    bool isSoldOut() const { return row_.buyCount >= row_.buyMaxCount; }
    /// For characters.
    bool isItemBuyPossible() const { return row_.buyable; }
    void setItemBuyPossible(bool buyable) { row_.buyable = buyable; }

    /// Its position in the tab that shows it.
    int getIndex() const { return row_.index; }
    void setIndex(int index) { row_.index = index; }

private:
    struct Row {
        ShopProductType type = ShopProductType::None;
        int productSeq = 0;
        int price = 0;
        std::string productName;
        int heart = 0;
        int gold = 0;
        int cash = 0;
        double discountedPrice = 0;
        double finalPrice = 0;
        int discount = 0;
        int chestType = 0;
        engine::Ref<AvatarParts> part;
        RewardType moneyType = RewardType::Gold;
        int saleSeconds = 0;
        std::time_t saleReadTime = 0;
        int buyCount = 0;
        int buyMaxCount = 0;
        int packageType = 0;
        bool buyable = false;
        int addCount = 0;
        std::string productCode;
        int league = 0;
        int firstBonus = 0;
        int bonusItemGroup = 0;
        int index = 0;
        int limitedItemGroup = 0;
        int limitedSkin = 0;
    };

    Row row_;
};
