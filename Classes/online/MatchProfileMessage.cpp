/*
 * Turns a player's record into one line of text and back, so that two clients can describe their
 * players to each other. On the way out, of() collects a snapshot from a UserInfo and toText()
 * prints it as four comma-separated parts. On the way in, parse() hands each part to its own
 * reader, and applyTo() builds an avatar from the result and fills a UserInfo with it. The readers
 * take values strictly by position, so the order in toText() and the order of the reads must
 * change together.
 */
#include "online/MatchProfileMessage.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "core/player/UserInfo.h"
#include "core/tables/Bounds.h"
#include "core/text/StringUtils.h"
#include "engine/base/Log.h"

namespace {

/// Far above any real value, and low enough that sums and products of a peer's numbers cannot overflow.
constexpr float kLargestAbility = 1e8F;

/// The values of one part of the text, after its tag. Asking for one that is missing or malformed spoils the part.
class Part {
public:
    // The tag is piece 0, which is why next_ starts at 1. A wrong tag makes the part unsound from
    // the start, yet the values can still be read without harm.
    Part(std::string_view text, std::string_view tag) : pieces_(StringUtils::tokenize(text, ":")) {
        sound_ = !pieces_.empty() && pieces_.front() == tag;
    }

    bool isSound() const { return sound_; }
    bool has(std::size_t count) const { return next_ + count <= pieces_.size(); }

    // A missing piece yields an empty string and marks the part unsound instead of reading past
    // the end. Readers can therefore take all their values in a row and check isSound() once.
    std::string text() {
        sound_ = sound_ && has(1);
        return has(1) ? pieces_[next_++] : "";
    }
    int integer() { return number<int>(text()); }
    float real() { return real(text()); }
    // The comparison is also false for NaN, which from_chars accepts as a number, so "nan" and
    // "inf" are refused along with values beyond the limit.
    float real(std::string_view digits) {
        const auto value = number<float>(digits);
        sound_ = sound_ && std::abs(value) <= kLargestAbility;
        return value;
    }

private:
    template <class Number>
    Number number(std::string_view digits) {
        Number value{};
        // One failure is enough: sound_ is combined with its old value and never returns to true.
        // When nothing can be converted, from_chars leaves the value at zero.
        sound_ = std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc() && sound_;
        return value;
    }

    std::vector<std::string> pieces_;
    std::size_t next_ = 1;
    bool sound_;
};

bool readInfo(Part part, UserGameInfo& record) {
    for (int* field : {&record.ratingpoint, &record.ranking, &record.victory_val, &record.win, &record.lose,
                       &record.draw, &record.league}) {
        *field = part.integer();
    }
    // The league point is optional. A part with seven values after its tag is still accepted, and
    // the record keeps the league point it had.
    if (part.has(1)) record.league_point = part.integer();
    return part.isSound();
}

bool readAvatar(Part part, MatchProfileMessage& profile) {
    for (std::string& name : profile.partNames) name = part.text();
    // Skin and wing are read as a pair or not at all. In "Avatar:punk:punk:punk:club:0:0:1:1:2:1"
    // there are 11 pieces; the names leave next_ at 5, this pair moves it to 7, and exactly the
    // four levels remain.
    if (part.has(2)) {
        profile.skinSeq = part.integer();
        profile.record.wing_seq = part.integer();
    }
    // With fewer than four values left, the levels keep their default of 1.
    if (part.has(profile.partLevels.size())) {
        for (int& level : profile.partLevels) level = bounded::level(part.integer());
    }
    return part.isSound();
}

bool readAbility(Part part, MatchProfileMessage& profile) {
    // Braced initialisers are evaluated left to right, so the three reads consume attack, defence
    // and health in that order.
    profile.ability = {.attack = part.real(), .defence = part.real(), .health = part.real()};
    while (part.has(1)) {
        const auto skill = StringUtils::tokenize(part.text(), "#");
        // An entry without a "#" is passed over and does not spoil the part, whereas a bad value
        // after the "#" does.
        if (skill.size() >= 2) profile.skills.push_back({SkillType{StringUtils::toInt(skill[0])}, part.real(skill[1])});
    }
    return part.isSound();
}

bool readIdentity(Part part, MatchProfileMessage& profile) {
    profile.nickname = part.text();
    profile.userSeq = part.integer();
    profile.countryCode = part.has(1) ? part.text() : std::string(MatchProfileMessage::kDefaultCountry);
    return part.isSound();
}

}  // namespace

// Works without an avatar by using an empty one. The health sent is already raised by the
// equipment's percentage: a total of 20 turns 5000 into (20 / 100.0 + 1) * 5000 = 6000.
MatchProfileMessage MatchProfileMessage::of(const UserInfo& player) {
    const auto avatar = player.getAvatar() != nullptr ? player.getAvatar() : engine::makeRef<Avatar>();
    const IDInfo& identity = player.getUserIDInfo();
    MatchProfileMessage profile{.record = player.getUserGameInfo(),
                                .skinSeq = avatar->getHead() != nullptr ? avatar->getHead()->getSkinSeq() : 0,
                                .ability = player.getUserStatusInfo(),
                                .skills = avatar->getTotalSkill(),
                                .nickname = identity.nick_name,
                                .userSeq = identity.user_seq,
                                .countryCode = identity.country_code};
    // In double precision, so that a whole percentage gives a whole health and no point is lost with the fraction.
    profile.ability.health = static_cast<float>((avatar->getTotalHealth() / 100.0 + 1) * profile.ability.health);
    for (std::size_t slot = 0; slot < kWornPartTypes.size(); ++slot) {
        profile.partNames[slot] = avatar->getPartName(kWornPartTypes[slot]);
        const AvatarParts* part = avatar->getEquipAvatarParts(kWornPartTypes[slot]);
        if (part != nullptr) profile.partLevels[slot] = part->getUpgrade();
    }
    return profile;
}

std::optional<MatchProfileMessage> MatchProfileMessage::parse(std::string_view text) {
    const auto parts = StringUtils::tokenize(text, ",");
    MatchProfileMessage profile;
    // The size check guards the four indexes, and the first reader to fail ends the chain. What
    // was read up to then sits in a local profile and is dropped.
    if (parts.size() >= 4 && readInfo({parts[0], "info"}, profile.record) &&
        readAvatar({parts[1], "Avatar"}, profile) && readAbility({parts[2], "Ability"}, profile) &&
        readIdentity({parts[3], "ID"}, profile)) {
        return profile;
    }
    engine::log("refused a match profile: {}", text);
    return std::nullopt;
}

std::string MatchProfileMessage::ofLocalPlayer() {
    return of(UserInfo::getInstance()).toText();
}

bool MatchProfileMessage::setUserInfo(std::string_view text) {
    const auto profile = parse(text);
    if (profile) profile->applyTo(UserInfo::getEnemyInstance());
    return profile.has_value();
}

std::string MatchProfileMessage::toText() const {
    std::string skillList;
    // Each skill brings its own leading colon, as in ":3#5.000000", so a player without skills
    // adds nothing after the health.
    for (const SkillInfo& skill : skills)
        skillList += fmt::format(":{}#{:f}", static_cast<int>(skill.type), skill.value);
    return fmt::format("info:{}:{}:{}:{}:{}:{}:{}:{},Avatar:{}:{}:{}:{},Ability:{:f}:{:f}:{:f}{},ID:{}:{}:{}",
                       record.ratingpoint, record.ranking, record.victory_val, record.win, record.lose, record.draw,
                       record.league, record.league_point, fmt::join(partNames, ":"), skinSeq, record.wing_seq,
                       fmt::join(partLevels, ":"), ability.attack, ability.defence, ability.health, skillList, nickname,
                       userSeq, countryCode);
}

void MatchProfileMessage::applyTo(UserInfo& player) const {
    const auto avatar = Avatar::create(partNames[0], partNames[1], partNames[2], partNames[3]);
    avatar->setWingSeq(record.wing_seq);
    // The avatar is completed with wing, skin and upgrades before it is handed to init(). A slot
    // whose part is absent is skipped.
    if (avatar->getHead() != nullptr) avatar->getHead()->setSkinSeq(skinSeq);
    for (std::size_t slot = 0; slot < kWornPartTypes.size(); ++slot) {
        AvatarParts* part = avatar->getEquipAvatarParts(kWornPartTypes[slot]);
        if (part != nullptr) part->setUpgrade(partLevels[slot]);
    }
    player.init(PlayerKind::Real, {.user_seq = userSeq, .nick_name = nickname, .country_code = countryCode}, avatar,
                record, {std::trunc(ability.attack), std::trunc(ability.defence), std::trunc(ability.health)});
    player.setUserSkillList(skills);
}
