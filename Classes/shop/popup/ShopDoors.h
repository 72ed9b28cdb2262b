#pragma once

#include "engine/scene/Node.h"
#include "shop/popup/ShopTab.h"
#include "widgets/layout/TouchStatus.h"

class CustomPopupDelegate;
class TopbarLayer;
enum class PackageOffer;

/// How a screen with a top bar opens the shop over itself.
namespace ShopDoors {

/// The question for a player without a heart; the screen answers a Yes with `open`.
void askToBuyHearts(CustomPopupDelegate& screen, int index);
/// For a player who has run out of something.
void open(engine::Node& screen, TopbarLayer& bar, ShopTab tab);
/// Offers the package that is due to the player, if one is.
void popupGuildPackage(TopbarLayer& bar);
void popupGuildPackage(TopbarLayer& bar, PackageOffer offer);
/// Whether `status` gives the screen its touches back. Answering a challenge says so to every screen, also to one that
/// still lies under a shop.
bool uncovers(TouchStatus status, const engine::Node& screen, const TopbarLayer& bar);
/// Whether a shop is open, on the screen or on its bar; it then gets the key.
bool takesBackKey(const engine::Node& screen, const TopbarLayer& bar);

}  // namespace ShopDoors
