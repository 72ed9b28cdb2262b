#pragma once

#include <optional>

#include "core/player/ShopCatalogue.h"

/// How far a charge total has come along the reward track.
struct VipProgress {
    static VipProgress of(const ShopCatalogue::VipRewards& rewards, int chargeTotal);

    /// The rewards stand at even steps whatever their thresholds. Negative below the first.
    float percentage = 0;
    /// The first reward that has not been received: its bubble is the open one.
    std::optional<std::size_t> next;
};
