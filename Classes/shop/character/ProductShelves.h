#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

class AvatarParts;
class IHttpRequestListener;
class Json;
class ShopItem;

/// Two shelves of three slots: the characters of the day, with the time until they change, and the chests.
/// They fill the character shop, and the item page of the shop popup.
class ProductShelves : public engine::Node {
public:
    /// The height of its upper edge.
    static constexpr float kTop = 1172;

    enum class Place { Screen, PopupPage };

    /// `onSaleEnded` should fetch the catalogue again; it is called once for each end.
    ProductShelves(Place place, std::function<void(const ShopItem&)> onTapped, std::function<void()> onSaleEnded);

    /// Stocks the shelves from the player's catalogue and starts the countdown.
    void updateShopItem();
    void redrawSlots();
    void setTouchEnabled(bool enabled);

    void requestPurchase(IHttpRequestListener& reader, const ShopItem& item);
    /// If the reply to that purchase brought a character: gives it to the player, marks its slot and returns its part.
    const AvatarParts* takeBoughtCharacter(const Json& reply);

private:
    using Items = std::vector<engine::Ref<ShopItem>>;

    void addHeading(std::string_view banner, std::string_view text, float top);
    engine::Menu& addShelf(float top);
    void fillShelf(engine::Menu& shelf, const Items& items, float top);
    void Timer();

    Place place_;
    std::function<void(const ShopItem&)> onTapped_;
    std::function<void()> onSaleEnded_;
    Items characterItems_;
    Items chestItems_;
    engine::Ref<engine::Menu> characterMenu_;
    engine::Ref<engine::Menu> chestMenu_;
    engine::Ref<engine::Label> saleLabel_;
    bool saleEndReported_ = false;
    int buyItemSeq_ = 0;
};
