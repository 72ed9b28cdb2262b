/*
 * Keeps dialogs and toasts as children of the Director's overlay node, whose child order alone
 * tells which dialog is on top.
 */
#include "activity/Overlay.h"

#include "activity/OverlayLook.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace desktop::overlay {
namespace {

constexpr int kToastTag = 1;
/// Under the dialogs, so that the last child is the top dialog if there is one.
constexpr int kToastZ = -1;
constexpr Vec2 kToastAt{360, 290};
constexpr float kToastSeconds = 2;

}  // namespace

void show(const Dialog::Content& content) {
    Director::get().overlay().addChild(makeRef<Dialog>(content));
}

Dialog* topDialog() {
    const auto& children = Director::get().overlay().children();
    // While only a toast shows, the last child is its slab, and the cast turns that into null.
    return children.empty() ? nullptr : dynamic_cast<Dialog*>(children.back().get());
}

void showToast(const std::string& text) {
    const auto label = look::label(text, 30, {580, 0});
    const auto toast = look::slab("toast", {label->textSize().width + 72, label->height() + 36});
    label->setPosition(toast->contentSize().center());
    toast->addChild(label);
    toast->setPosition(kToastAt);
    toast->setCascade(true);
    toast->runAction(act::sequence({act::delay(kToastSeconds), act::fadeOut(0.3F), act::removeSelf()}));

    Node& stage = Director::get().overlay();
    // Goes before the add, since both toasts carry the same tag and the new one could be taken
    // instead.
    stage.removeChildByTag(kToastTag);
    stage.addChild(toast, kToastZ, kToastTag);
}

}  // namespace desktop::overlay
