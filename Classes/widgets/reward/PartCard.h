#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

class AvatarParts;

/// The pieces of the card on which an obtained part is presented, in a space whose middle line is x = 360.
namespace PartCard {

/// The point of a card that meets the middle of its frame's top edge.
inline constexpr engine::Vec2 kTop{360, 1141};

/// The part's name followed by the word for its type; a weapon has no such word.
std::string fullName(const AvatarParts& part);

/// The title plate, which says either "new part" or "you got it".
void addHeader(engine::Node& card, bool newPart, bool chain);
/// The name, and the large picture in its frame with the grade.
void addShowcase(engine::Node& card, const AvatarParts& part);

/// In the showcase's place: a sum of money over its picture.
void addSum(engine::Node& card, std::string_view text, std::string_view picture);

struct Stat {
    std::string value;
    /// Against the part that is worn.
    std::string change;
    bool worse = false;
};

/// Attack, health and the part's first skill.
void addDetails(engine::Node& card, const AvatarParts& part, const Stat& attack, const Stat& health);

}  // namespace PartCard
