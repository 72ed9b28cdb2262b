#pragma once

#include <string>
#include <string_view>

#include "core/equipment/PartTypes.h"
#include "engine/base/Ref.h"

class ApiReply;
class Avatar;
class AvatarParts;

/// The four parts that a limited package gives, and the skin that comes with the whole set.
struct LimitedSet {
    /// The player's part; null when the inventory does not know it.
    AvatarParts* part(AvatarPartType type) const;
    bool isCollected(AvatarPartType type) const;
    int isGetCount() const;
    bool isGetComplete() const;

    std::string name() const;
    std::string description() const;
    /// "Crimson Oni 3/4".
    std::string progressText() const;

    /// An outfit of copies, wearing the skin.
    engine::Ref<Avatar> createPreview() const;
    /// Notes the skin on the player's head part. The server grants it by the same rule.
    void grantSkin() const;
    /// Applies the reply to a request to wear a set with its skin, and has the lobby redraw its fighter.
    static void wear(const ApiReply& reply);

    int group = 0;
    int skin = 0;
};

/// The path of "limit_<name>" among the limited sale's pictures.
std::string limitedPicture(std::string_view name, std::string_view extension = "png");
/// The same for a picture of which each group or skin has its own.
std::string limitedPicture(std::string_view name, int number);
