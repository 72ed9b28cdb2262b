#pragma once

#include <string_view>

#include "core/player/PlayerRecords.h"

/// The small picture of a currency, as the mails and the missions show it.
constexpr std::string_view rewardIcon(RewardType type) {
    switch (type) {
        case RewardType::Cross: return "ui_common/common_ui_icon_cash.png";
        case RewardType::Heart: return "ui_common/common_ui_icon_heart.png";
        case RewardType::NormalTicket: return "ui_common/common_ui_normal_ticket.png";
        case RewardType::RareTicket: return "ui_common/common_ui_rare_ticket.png";
        default: return "ui_common/common_ui_icon_gold.png";
    }
}
