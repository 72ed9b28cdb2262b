/*
 * Shows the story's opening with its own music and then moves on to the stage list. A touch and
 * the back key both end in goToBackPage, where maySkip_ lets only the first request through.
 */
#include "lobby/story/IntroMovie.h"

#include <utility>

#include "core/app/Host.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/LocalizedString.h"
#include "engine/designer/DesignerReader.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"

using namespace engine;

IntroMovie::IntroMovie() {
    setBackKeyEnabled(true);
    enableTouch();
    DesignerReader reader;
    reader.setTranslator([](const std::string& key) { return LocalizedString(key, key); });
    movie_ =
        reader.readNodeGraph(Host::getInstance().settings().languageCode == "ru" ? "intro2.ccbi" : "intro_en.ccbi");
    addChild(movie_);
    SoundManager::getInstance().playBGM("sounds/intro.wav", false);
}

IntroMovie::~IntroMovie() {
    // Empties the whole shared texture cache, not just the movie's pictures.
    TextureCache::get().removeAll();
}

Ref<Scene> IntroMovie::scene() {
    return Scene::holding(create());
}

bool IntroMovie::onTouchBegan(const Touch& /*touch*/) {
    if (maySkip_) {
        // The member still holds a reference, so the node leaves the screen here but lives on
        // until this layer dies.
        removeChild(movie_.get());
        goToBackPage();
    }
    return true;
}

void IntroMovie::onExit() {
    TouchDispatcher::get().removeAllHandlers();
    Layer::onExit();
}

void IntroMovie::goToBackPage() {
    // Leaving twice in one frame would pop the screen beneath too.
    if (!std::exchange(maySkip_, false)) return;
    SoundManager::getInstance().stopBGM();
    SceneManager::getInstance().changeScene(SCENE_INTRO_MOVIE, SCENE_STAGE_LIST);
}
