#pragma once

#include <string_view>

/// The effects that more than one screen plays.
namespace sound {

/// Going ahead: yes, buy, receive.
inline constexpr std::string_view kAccept = "sound/ui/button01.mp3";
/// Going back: no, close, confirm.
inline constexpr std::string_view kDismiss = "sound/ui/button02.wav";
inline constexpr std::string_view kTab = "sound/ui/tab.mp3";
inline constexpr std::string_view kPopupDrop = "sound/ui/popup_drop.mp3";
inline constexpr std::string_view kItemPop = "sound/ui/shop_item_pop_a.mp3";
inline constexpr std::string_view kRareItemPop = "sound/ui/shop_item_pop_s.mp3";
inline constexpr std::string_view kFirework = "sound/ui/shop_item_firework.mp3";
inline constexpr std::string_view kRattle = "sound/ui/shop_skeleton_ani.mp3";

void play(std::string_view effect);

}  // namespace sound
