#pragma once

#include "core/net/ServerRequest.h"

class Avatar;
class AvatarParts;

// The "/user/wearItem" exchange, which every screen that dresses the player's fighter shares.

RequestParams wearPartParams(const AvatarParts& part);
/// A whole set, by its number. Skin 0 is none.
RequestParams wearSetParams(int setNumber, int skin);

/// A skin covers a whole set, so it comes off with the first single part, here as on the server.
void takeOffSkin(const Avatar& avatar);

/// Puts an owned part on the fighter and tells the server. False, and nothing is sent, when it is worn already.
bool requestEquip(IHttpRequestListener& reader, AvatarParts& part);

/// Puts the parts in the "wear_list" of a successful reply on the fighter.
void equipWearList(const Json& reply);
/// Wears what the server has confirmed, with its skin, or records the refusal for the next login.
void applyWearReply(const ApiReply& reply);
