#pragma once

class Json;

/// Puts the parts in the "wear_list" of a successful "/user/wearItem" reply on the player's fighter.
void equipWearList(const Json& reply);
