#pragma once

/// The commands of the activity's `msgFunc`. Each comment gives the text that goes along, if any, and the answer.
enum class JavaCommandCode {
    /// "Facebook Session Check"; answered like a login.
    FacebookSessionCheck = 1000,
    /// "Facebook App Request"; facebookFriendInfo.
    FacebookAppRequest = 1001,
    /// "Facebook App Request"; facebookFriendInfo.
    FacebookInvite = 1005,
    /// "Facebook App Request".
    FacebookLogout = 1006,
    /// "Facebook Check Login"; checkFacebook.
    FacebookCheckLogin = 1010,
    /// "Consume".
    InAppConsume = 2010,
    /// "AdsInitShow"; adsResult.
    ShowAd = 4000,
    /// The effect's path.
    PlaySound = 6000,
    /// "SOUND_RELEASE".
    ReleaseSound = 6001,

    // The logins carry "Login", the guest's nothing; a loginSuccess callback or loginFail answers.
    LoginQQ = 7000,
    LoginWeChat = 7001,
    LoginGuest = 7002,
    /// The QQ or WeChat account of the last login.
    LoginRemembered = 7006,
    LoginTestAsGuest = 7021,
    LoginTest = 7026,
    Login360 = 7030,
    Logout = 7010,

    /// checkSelfUpdateState.
    CheckSelfUpdate = 7011,
    /// selfUpdateProgress, then selfUpdateComplete.
    StartSelfUpdate = 7018,
    InstallSelfUpdate = 7017,
    /// NativeQuitGame or logout, unless the player cancels.
    ShowQuitDialog = 7032,

    /// getTencentUserInfo.
    GetTencentUserInfo = 7007,
    /// get360UserInfo, or getTencentUserInfo on that channel.
    Get360UserInfo = 7033,
    // The payments carry a pay text; one completeBuy or failBuy callback answers.
    BuyTencent = 7008,
    BuyTest = 7023,
    BuyAli = 7027,
    Buy360 = 7034,
    /// The role report, as JSON.
    RoleReport360 = 7037,

    /// The screen's name.
    AnalyticsScreen = 8000,
    /// "category:action:label".
    AnalyticsEvent = 8001,
    /// The player's user number.
    SetUserSeq = 9000,
    /// setAppVersion.
    GetAppVersion = 9001,
    /// "title#address".
    ShowWebPage = 9002,
    /// A message to show briefly.
    ShowToast = 9004,
    LobbyOpened = 9005,
    /// A number.
    SignPlatformPopup = 10000,
};
