#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

class Json;
class ShopItem;
struct VipRewardInfo;

/// The two offers that the lobby and the shop advertise.
enum class PackageOffer { None = 0, StarterPackage = 1, FirstCross = 2 };

/// The side of UserInfo that holds what the shop sells. A screen that keeps a row holds it by Ref, since every
/// catalogue reply replaces the lists.
class ShopCatalogue {
public:
    using ShopItems = std::vector<engine::Ref<ShopItem>>;
    using VipRewards = std::vector<engine::Ref<VipRewardInfo>>;

    /// Posted when the player's charge total or its reward track has changed.
    static constexpr std::string_view kChargeToralChanged = "ChargeToralChanged";

    /// Takes "is_first", "shop_list" and "vip_shop_list" from a catalogue reply; an absent list stays as it is.
    void updateShopCatalogue(const Json& reply);
    static ShopItems getShopInfo(const Json& rows);

    ShopItems getShopItemInfo() const { return items_; }
    void setShopItemInfo(ShopItems items) { items_ = std::move(items); }
    /// Null when the catalogue has no such product.
    ShopItem* findShopItem(int productSeq) const;
    VipRewards getVipRewardInfoList() const { return vipRewards_; }
    void setVipRewardInfoList(VipRewards rewards) { vipRewards_ = std::move(rewards); }
    /// The league for which the list was fetched.
    int getShopItemLeague() const { return league_; }
    void setShopItemLeague(int league) { league_ = league; }
    /// Whether the offer for the first purchase of crosses is open.
    bool getIsBuyFirstCross() const { return firstCrossOffer_; }
    void setIsBuyFirstCross(bool open) { firstCrossOffer_ = open; }

    ShopItem* getGuildPackageItem(PackageOffer kind) const;
    /// Whether the starter package is gone or sold out.
    bool isGuildPackageItemBuyed() const;
    PackageOffer getShowPackageType() const;
    bool isLimitedItemPackage() const;

private:
    ShopItems items_;
    VipRewards vipRewards_;
    int league_ = 0;
    bool firstCrossOffer_ = false;
};
