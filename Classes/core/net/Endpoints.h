#pragma once

#include <string>
#include <string_view>

/// One operation of the game server.
struct Endpoint {
    std::string_view path;

    /// The host's server address followed by the path. It is also the tag of the request.
    std::string url() const;
};

namespace api {

inline constexpr Endpoint kUserCheckAppVersion{"/user/checkAppVersion"};
inline constexpr Endpoint kUserLogin{"/user/login"};
inline constexpr Endpoint kUserUpdateUser{"/user/updateUser"};
inline constexpr Endpoint kUserSelectUser{"/user/selectUser"};
inline constexpr Endpoint kUserSelectSystem{"/user/selectSystem"};
inline constexpr Endpoint kUserUpdateUserPush{"/user/updateUserPush"};
inline constexpr Endpoint kUserSelectTargetInfo{"/user/selectTargetInfo"};
inline constexpr Endpoint kUserSelectBoard{"/user/selectBoard"};
inline constexpr Endpoint kUserUpdateAttend{"/user/updateAttend"};
inline constexpr Endpoint kUserSelectMission{"/user/selectMission"};
inline constexpr Endpoint kUserReciveMissionReward{"/user/reciveMissionReward"};
inline constexpr Endpoint kUserCheckPost{"/user/checkPost"};
inline constexpr Endpoint kUserSelectPostList{"/user/selectPostList"};
inline constexpr Endpoint kUserRecivePost{"/user/recivePost"};
inline constexpr Endpoint kUserWearItem{"/user/wearItem"};
inline constexpr Endpoint kUserUpgradeItem{"/user/upgradeItem"};
inline constexpr Endpoint kUserSelectRanking{"/user/selectRanking"};
inline constexpr Endpoint kUserSelectCheckTournament{"/user/selectCheckTournament"};
inline constexpr Endpoint kUserSelectTournamentRanking{"/user/selectTournamentRanking"};
inline constexpr Endpoint kUserSelectFriendList{"/user/selectFriendList"};
inline constexpr Endpoint kUserSearchFriendList{"/user/searchFriendList"};
inline constexpr Endpoint kUserApplyFriend{"/user/applyFriend"};
inline constexpr Endpoint kUserOkeyFriend{"/user/okeyFriend"};
inline constexpr Endpoint kUserDeleteFriend{"/user/deleteFriend"};

inline constexpr Endpoint kGameStartGame{"/game/startGame"};
inline constexpr Endpoint kGameFinishGame{"/game/finishGame"};
inline constexpr Endpoint kGameStartArcadeGame{"/game/startArcadeGame"};
inline constexpr Endpoint kGameFinishArcadeGame{"/game/finishArcadeGame"};
inline constexpr Endpoint kGameOpenFreeBox{"/game/openFreeBox"};
inline constexpr Endpoint kGameApplyFriend{"/game/applyFriend"};
inline constexpr Endpoint kGameApplyFriendList{"/game/applyFriendList"};
inline constexpr Endpoint kGameAcceptDecline{"/game/AcceptDecline"};

inline constexpr Endpoint kShopGetShopList{"/shop/get/ShopList"};
inline constexpr Endpoint kShopBuyShop{"/shop/buy/Shop"};
inline constexpr Endpoint kShopChargeReady{"/shop/charge/ready"};
inline constexpr Endpoint kShopChargeComplete{"/shop/charge/complete"};
inline constexpr Endpoint kShopChargeComplete2{"/shop/charge/complete2"};
inline constexpr Endpoint kShopReciveGift{"/shop/recive/Gift"};

inline constexpr Endpoint kMobileChargeResource{"/Bramblyte/mobile/user/charge/resource"};
inline constexpr Endpoint kMobileRandomKey{"/Bramblyte/mobile/user/random/key"};
inline constexpr Endpoint kMobileCheat{"/Bramblyte/mobile/user/cheat"};

}  // namespace api
