/*
 * Changes what a player wears and upgrades single parts. chosenParts reduces three kinds of
 * request to one list of item numbers, which wearItem puts on one after another before it deals
 * with the skin. An upgrade also counts towards the player's missions.
 */
#include "api/Routes.h"
#include "rules/Inventory.h"
#include "rules/Missions.h"
#include "rules/Wallet.h"

#include <algorithm>

namespace server {
namespace {

/// A whole set, a part for each slot, or one part.
std::vector<int> chosenParts(const Request& request) {
    const Form& form = request.form;
    // The order of the tests decides when a form holds several of the keys: item_group comes
    // before inven_seqs, and that before item_seq.
    if (form.has("item_group")) {
        std::vector<int> set = request.tables.catalogue.partsOfSet(form.integer("item_group", 0, kSlotStride - 1));
        require(!set.empty(), Status::BadRequest, "no such set");
        return set;
    }
    if (form.has("inven_seqs")) {
        std::vector<int> outfit = form.integers("inven_seqs");
        // With both ends given, std::equal also compares the lengths, so three or five parts are
        // refused as well as four in the wrong order.
        require(std::equal(outfit.begin(), outfit.end(), kSlots.begin(), kSlots.end(),
                           [](int itemSeq, Slot slot) { return slotOf(itemSeq) == slot; }),
                Status::BadRequest, "the parts are not a head, a body, legs and a weapon");
        return outfit;
    }
    const int itemSeq = form.integer("item_seq");
    // The slot follows from the item number; item_part merely has to agree with it.
    require(form.integer("item_part") == static_cast<int>(slotOf(itemSeq)), Status::BadRequest,
            "the part belongs in another slot");
    return {itemSeq};
}

Json wearItem(Request& request, Player& player) {
    const Catalogue& catalogue = request.tables.catalogue;
    const std::vector<int> parts = chosenParts(request);
    for (const int itemSeq : parts) inventory::wear(player, itemSeq);
    Json reply{{"wear_list", Json::array(parts, [](int itemSeq) { return Json{{"item_seq", itemSeq}}; })}};

    // A skin comes only with its whole set; any other change takes it off.
    player.skinSeq = request.form.has("item_group") ? request.form.integerOr("skin_seq", 0) : 0;
    // 0 means no skin, and the reply then has no wear_skin.
    if (player.skinSeq == 0) return reply;
    // The new parts are already on, so wornIn gives the head just chosen, which must be the one
    // the skin belongs to. ownsSkin is asked first, so at() is not reached for a skin it refuses.
    require(inventory::ownsSkin(catalogue, player, player.skinSeq) &&
                catalogue.skins().at(player.skinSeq) == inventory::wornIn(player, Slot::Head),
            Status::NotAllowed, "the skin is not owned, or is another set's");
    return reply.set("wear_skin", player.skinSeq);
}

Json upgradeItem(Request& request, Player& player) {
    const int itemSeq = request.form.integer("item_seq");
    inventory::upgrade(request.tables.catalogue, player, itemSeq);
    // Counted after the upgrade, so one that fails by throwing does not help a mission.
    missions::count(request.tables, player, MissionKind::Upgrades, 1, request.now);
    return {{"upgrade_item", inventory::describe(player, itemSeq)}, {"reward", wallet::totals(player)}};
}

}  // namespace

void addEquipmentRoutes(Routes& routes) {
    routes.addForPlayer("/user/wearItem", wearItem);
    routes.addForPlayer("/user/upgradeItem", upgradeItem);
}

}  // namespace server
