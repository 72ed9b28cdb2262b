/*
 * Builds a menu with a single skip button and fades it in over the time the caller gives.
 */
#include "battle/finish/SkipButton.h"

#include "core/resources/ResourcesManager.h"
#include "widgets/layout/Layout.h"

using namespace engine;

Menu& addSkipButton(Node& parent, int tag, float fadeSeconds, std::function<void()> onSkip) {
    constexpr int kSkipZ = 300;
    const auto face = [](std::string_view file) { return ResourcesManager::setSprite(file, "ui_game_scene"); };
    Menu& menu = addMenu(parent, {.z = kSkipZ});
    // The tag goes on the button and not on the menu, so a search by tag has to look inside the
    // menu.
    addButton(menu, {face("button_finish_skip_n.png"), face("button_finish_skip_p.png")}, std::move(onSkip),
              {.at = {700, 1270}, .anchor = anchor::kTopRight, .tag = tag});
    menu.setOpacity(0);
    menu.runAction(act::fadeIn(fadeSeconds));
    return menu;
}
