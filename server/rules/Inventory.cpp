/*
 * Works on the player's map of parts, where having an entry means owning the part, even with no
 * copies left. Wearing and upgrading go through one lookup that refuses the request for a part
 * without an entry, while the reading methods treat such a part as absent. Changes are made in
 * place on the player.
 */
#include "rules/Inventory.h"

#include "base/Refusal.h"
#include "rules/Wallet.h"

namespace server::inventory {
namespace {

OwnedPart& owned(Player& player, int itemSeq) {
    const auto found = player.parts.find(itemSeq);
    require(found != player.parts.end(), Status::NotAllowed, "the part is not owned");
    return found->second;
}

}  // namespace

void grant(Player& player, int itemSeq, int copies) {
    // The first grant creates the entry, with the defaults of OwnedPart for everything but the
    // copies.
    player.parts[itemSeq].copies += copies;
}

void wear(Player& player, int itemSeq) {
    // Looked up first, so that a refusal takes nothing off. The loop clears this part too, which
    // is why it is marked as worn only afterwards.
    OwnedPart& chosen = owned(player, itemSeq);
    for (auto& [otherSeq, other] : player.parts) {
        if (slotOf(otherSeq) == slotOf(itemSeq)) other.worn = false;
    }
    chosen.worn = true;
}

int wornIn(const Player& player, Slot slot) {
    for (const int itemSeq : worn(player)) {
        if (slotOf(itemSeq) == slot) return itemSeq;
    }
    return 0;
}

std::vector<int> worn(const Player& player) {
    std::vector<int> parts;
    for (const auto& [itemSeq, part] : player.parts) {
        if (part.worn) parts.push_back(itemSeq);
    }
    return parts;
}

std::vector<int> missing(const Player& player, std::vector<int> parts) {
    std::erase_if(parts, [&](int itemSeq) { return player.parts.contains(itemSeq); });
    return parts;
}

bool ownsSkin(const Catalogue& catalogue, const Player& player, int skinSeq) {
    const auto skin = catalogue.skins().find(skinSeq);
    // A skin number that the catalogue does not have counts as not owned.
    return skin != catalogue.skins().end() && missing(player, catalogue.partsOfSet(setOf(skin->second))).empty();
}

void upgrade(const Catalogue& catalogue, Player& player, int itemSeq) {
    OwnedPart& part = owned(player, itemSeq);
    require(part.level < catalogue.maxLevelOf(itemSeq), Status::NotAllowed, "the part is at its highest level");
    const UpgradeCost cost = catalogue.upgradeCost(itemSeq, part.level);
    require(part.copies >= cost.copies, Status::NotEnoughCopies, "not enough copies");
    // Paid before the copies and the level change, so a refusal here leaves the part as it was.
    // With 7 copies and a cost of 5, 2 stay.
    wallet::pay(player, Currency::Gold, cost.gold);
    part.copies -= cost.copies;
    ++part.level;
}

Json describe(const Player& player, int itemSeq) {
    const auto found = player.parts.find(itemSeq);
    const OwnedPart part = found != player.parts.end() ? found->second : OwnedPart{};
    return {{"item_seq", itemSeq},
            {"item_have_cnt", part.copies},
            {"item_level", part.level},
            {"command_cnt", part.finishCount}};
}

Json describeOutfit(const Player& player) {
    return Json::array(worn(player), [&](int itemSeq) { return describe(player, itemSeq); });
}

}  // namespace server::inventory
