#pragma once

#include <vector>

#include "core/scene/SceneId.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "lobby/story/ArcadeStageContent.h"

namespace engine {
class TableCell;
}

/// The story mode's screen: a page of chapters, and a page with the sub-stages of one.
class StageListScene : public engine::Layer {
public:
    static engine::Ref<StageListScene> create();
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create()); }
    /// Not the one on screen.
    static StageListScene& getInstance();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& /*touch*/) override { touchReady_ = true; }
    void onExit() override;

private:
    enum class Page { Chapters, SubStages };

    void initUI();
    /// With `restored`, the chapter is the one that was remembered before a fight.
    void initSubUI(bool restored);
    void clearPage(Page next, float backdropY);
    void addChapter(const ArcadeStageContent& chapter, engine::Vec2 at);
    void fillSubStageCell(engine::TableCell& cell, int index) const;
    void subStageTouched(engine::TableCell& cell);
    const ArcadeStageContent::List& subStages() const;

    /// Bounces the sprite, then hands it to the page's callback.
    void jellyBtn(engine::Node& sprite);
    void menuCallback(int tag);
    void subMenuCallback(int tag);
    void backMenu(SceneId to);
    void startGame(int chapter, int subStage);

    ArcadeStageContent::List chapters_;
    /// Parallel to the chapters.
    std::vector<engine::Ref<engine::Node>> chapterSprites_;
    Page page_ = Page::Chapters;
    /// From 1; 0 is none.
    int chapter_ = 0;
    int subStage_ = 0;
    /// Held while a sprite bounces.
    bool pressLock_ = false;
    bool touchReady_ = true;
};
