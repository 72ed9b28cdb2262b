/*
 * Turns one entry of the post list into a mail and words its text. The constructor reads the
 * fields by key, and getComment picks a localized phrase for certain types or falls back on the
 * server's own comment.
 */
#include "lobby/mail/MailContent.h"

#include "core/json/Json.h"
#include "core/text/LocalizedString.h"
#include "core/text/StringUtils.h"

MailContent::MailContent(const Json& post)
    : seq_(post.getInt("post_seq")),
      type_(static_cast<MailType>(post.getInt("post_type"))),
      comment_(post.getString("comment")) {
    const auto take = [&](std::string_view key, RewardType type) {
        // A missing key leaves the reward as it was, while a key with the value 0 still makes the
        // mail a reward.
        if (!post.has(key)) return;
        rewardType_ = type;
        value_ = post.getInt(key);
    };
    take("gold", RewardType::Gold);
    take("heart", RewardType::Heart);
    take("cash", RewardType::Cross);
}

std::string MailContent::getComment() const {
    switch (type_) {
        case MailType::DailyBonus: return LocalizedString("TEXT_MAIL_DAILY_BONUS", "Daily bonus");
        case MailType::EventReward: return LocalizedString("TEXT_MAIL_EVENT_REWARD", "Event Reward");
        case MailType::AccessReward: return LocalizedString("TEXT_MAIL_ACCESS_REWARD", "Access Reward");
        case MailType::Inspection: return LocalizedString("TEXT_MAIL_INSPECTION_REWARD", "Inspection Reward");
        case MailType::Contest: {
            std::vector<std::string> nameAndRank = StringUtils::tokenize(comment_, "#");
            // Secures both elements: "Arena#3" gives "Arena" and "3", and "Arena" alone gets an
            // empty rank.
            nameAndRank.resize(2);
            return LocalizedFormat("TEXT_MAIL_CONTEST_RESULT", "%s Result : %sth", nameAndRank[0], nameAndRank[1]);
        }
        default: return comment_;
    }
}
