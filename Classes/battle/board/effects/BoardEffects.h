#pragma once

#include "battle/ItemInfo.h"
#include "engine/scene/Node.h"

// What plays across the whole board.

/// The shock wave of a special block.
void playWave(engine::Node& layer, engine::Vec2 center);
/// The turning arrows and the word that announce a reshuffle.
void playShuffleSign(engine::Node& layer);
/// Spins `icon` up and throws it; an attack item draws a trail of particles. The icon is left where it lands.
void playItemFlight(engine::Node& layer, ItemKind type, const engine::Ref<engine::Node>& icon, engine::Vec2 from,
                    engine::Vec2 to);
