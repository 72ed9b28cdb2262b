#pragma once

#include <optional>

#include "core/net/ServerRequest.h"
#include "engine/scene/Scene.h"
#include "lobby/arcade/ChapterPager.h"
#include "lobby/arcade/FaceOff.h"
#include "widgets/layout/TouchStatus.h"
#include "widgets/popup/CustomPopup.h"
#include "widgets/tutorial/ChatDialog.h"

class TopbarLayer;

/// The arcade: the player picks an opponent from the ladder, one chapter at a time, and pays a heart to fight him.
class ArcadeModeScene : public engine::Layer,
                        public CustomPopupDelegate,
                        public IHttpRequestListener,
                        public ChatDialog::OnChatEventListener {
public:
    enum Tag { kRouletteTag = 1000, kBackTag = 2001, kStartTag = 2002, kPreviousTag = 2003, kNextTag = 2004 };

    ArcadeModeScene();
    ~ArcadeModeScene() override;
    static engine::Ref<ArcadeModeScene> create() { return engine::makeRef<ArcadeModeScene>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create()); }

    void menuCallbackFinish(const engine::Node& sender);
    void onBackKey() override;
    void goToBackPage();
    /// Lets a roulette pick one of the chapter's stages, and fights it.
    void selectRandomCharacter();

private:
    struct Opponent {
        ArcadeStage stage;
        engine::Ref<Avatar> avatar;
    };

    void initUI();
    static void destroy();
    void doMsgReceived(TouchStatus status);
    void setBusy(bool busy);
    void setLeaving(bool leaving);

    void selectCharacter(int stage);
    void setSelectCharacterSkelaton(int stage, bool first);
    void turnPage(ChapterPager::Direction direction);
    void changeChapter(ChapterPager::Direction direction);
    void changeComplete();
    void showArrows(int chapter);

    void runOpeningSequence();
    void openChatDialog(std::string_view script);
    void OnChatEvent(const std::string& scriptName, int lineIndex, bool isLast) override;
    void runNewChallengerAnimation();

    void pressStart();
    void checkAds();
    void requestStartSingle();
    void httpRequestListener(const ApiReply& reply) override;
    void startGame(const Opponent& opponent);

    void onClickConfirmButton(CustomPopup* popup, int index) override;
    void onClickPositiveButton(CustomPopup* popup, int index) override;
    void onClickNegativeButton(CustomPopup* popup, int index) override { onClickConfirmButton(popup, index); }
    void onClickBackButton(CustomPopup* popup, int index) override { onClickConfirmButton(popup, index); }

    ArcadeProgress progress_ = ArcadeProgress::ofLocalPlayer();
    int chapter_ = progress_.nextStage().chapter;
    ChapterPager pager_;
    FaceOff faceOff_;
    engine::Ref<TopbarLayer> topbar_;
    engine::Ref<engine::Menu> menu_;
    engine::Weak<ChatDialog> chatDialog_;
    std::optional<Opponent> chosen_;
    /// Who was chosen when start was pressed; the buttons stay live while the heart is being spent.
    std::optional<Opponent> challenged_;
    /// A start, a popup, a dialog or the way out is under way: start and back do nothing.
    bool busy_ = false;
    /// For a fight or the lobby. No popup that closes meanwhile frees the screen; only a failed start does.
    bool leaving_ = false;
    // While any of these holds, no button does anything.
    bool sliding_ = false;
    bool talking_ = false;
    bool covered_ = false;
};
