#pragma once

class AvatarParts;

/// By its copies and level, since a reply that only announces a part already marks it as obtained.
bool wasOwned(const AvatarParts& part);
/// Gives the player copies of a part, and with them the part itself. Tells whether it was the player's before.
bool addCopies(AvatarParts& part, int copies);
