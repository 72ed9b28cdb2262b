/*
 * Makes buttons that animate on press and release and may swap two outside sprites. The factories
 * all go through create, which loads the faces and registers both actions. At a press or release,
 * MenuItem does its own part first, then the sprites swap, then the matching action runs if there
 * is one.
 */
#include "widgets/controls/CustomMenuItem.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "widgets/layout/UiSound.h"

using namespace engine;

Ref<CustomMenuItem> CustomMenuItem::create(std::string_view normal, std::string_view selected, Action pressed,
                                           Action released, OnClick onClick) {
    const Ref<Sprite> normalFace = Sprite::create(normal);
    if (!normalFace) return nullptr;
    const Ref<Sprite> selectedFace = selected.empty() ? nullptr : Sprite::create(selected);

    auto item = makeRef<CustomMenuItem>(normalFace, selectedFace, std::move(onClick.callback));
    item->registerClickedAction(std::move(pressed));
    item->registerUnClickedAction(std::move(released));
    return item;
}

Ref<CustomMenuItem> CustomMenuItem::createWithScale(std::string_view normal, std::string_view selected,
                                                    float pressedScale, OnClick onClick) {
    return createWithScale(normal, selected, pressedScale, 1, kScaleSeconds, std::move(onClick));
}

Ref<CustomMenuItem> CustomMenuItem::createWithScale(std::string_view normal, std::string_view selected,
                                                    float pressedScale, float releasedScale, float seconds,
                                                    OnClick onClick) {
    return create(normal, selected, act::scaleTo(seconds, pressedScale), act::scaleTo(seconds, releasedScale),
                  std::move(onClick));
}

Ref<CustomMenuItem> CustomMenuItem::createWithImage(std::string_view normal, std::string_view selected,
                                                    Node* normalSprite, Node* selectedSprite, OnClick onClick) {
    // Without a pressed action, selected stops after the swap, so this button neither animates nor
    // plays a sound.
    auto item = create(normal, selected, {}, {}, std::move(onClick));
    if (!item) return nullptr;
    item->setWithNormalImage(normalSprite);
    item->setWithSelectedImage(selectedSprite);
    item->setWithImageEnable();
    return item;
}

void CustomMenuItem::soundPlay() const {
    sound::play(soundName_);
}

void CustomMenuItem::selected() {
    MenuItem::selected();
    swapSprites(true);
    if (!pressedAction_) return;

    soundPlay();
    // A press that arrives while an action is still running, such as the 0.05 second release of
    // the last tap, sends the button to its released state instead of pressing it again.
    if (runningActionCount() > 0) {
        runReleasedAction();
    } else {
        runAction(pressedAction_);
    }
}

void CustomMenuItem::unselected() {
    MenuItem::unselected();
    swapSprites(false);
    if (releasedAction_) runReleasedAction();
}

void CustomMenuItem::swapSprites(bool pressed) {
    if (!swapsSprites_ || !normalSprite_) return;
    // Without a selected sprite the normal one stays visible during the press, so the place never
    // goes blank.
    normalSprite_->setVisible(!pressed || !selectedSprite_);
    if (selectedSprite_) selectedSprite_->setVisible(pressed);
}

void CustomMenuItem::runReleasedAction() {
    // An unfinished press would otherwise compete with the release for the same scale. This also
    // ends any other action running on the button.
    stopAllActions();
    if (releasedAction_) runAction(releasedAction_);
}
