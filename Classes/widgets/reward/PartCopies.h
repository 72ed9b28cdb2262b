#pragma once

class AvatarParts;

/// Gives the player copies of a part, and with them the part itself. Tells whether it was the player's before.
bool addCopies(AvatarParts& part, int copies);
