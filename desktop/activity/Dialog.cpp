/*
 * Builds a modal dialog from its content and turns touches into button presses. The constructor
 * stacks a well with the texts and then the buttons into a panel, over a dimmed background, with
 * an optional title ribbon. makeButton also records each button in buttons_, which the touch and
 * back key methods search, since the host calls them directly.
 */
#include "activity/Dialog.h"

#include <fmt/format.h>

#include <utility>

#include "activity/OverlayLook.h"
#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"

using namespace engine;

namespace desktop {
namespace {

constexpr float kPanelWidth = 600;
constexpr float kInnerWidth = 520;
constexpr float kTopMargin = 70;
constexpr float kBottomMargin = 34;
constexpr float kGap = 16;
constexpr float kWellPadding = 28;
constexpr Size kRibbonSize{440, 84};
constexpr Size kButtonSize{400, 92};
constexpr Color kDim{10, 5, 20, 190};
constexpr Color kDetailColor{255, 197, 49};

std::string_view pictureOf(Dialog::Tone tone) {
    switch (tone) {
        case Dialog::Tone::Go: return "button_go";
        case Dialog::Tone::Stop: return "button_stop";
        case Dialog::Tone::Plain: break;
    }
    return "button_plain";
}

// A positive raise moves the child up from the parent's centre, a negative one down.
void addCentered(Node& parent, const Ref<Node>& child, float raise = 0) {
    child->setPosition(parent.contentSize().center() + Vec2{0, raise});
    parent.addChild(child);
}

/// A slab just high enough for `rows`, which stand in it from the top.
Ref<Node> column(std::string_view picture, float width, const std::vector<Ref<Node>>& rows, float top, float bottom) {
    // Each row adds its height and one gap, so one gap is taken off in advance. Rows of 100 and 92
    // with margins 70 and 34 give 88 + 116 + 108 = 312. The second loop then walks down from 242
    // and centres the rows at 192 and 80, which leaves the 34 at the bottom.
    float y = top + bottom - kGap;
    for (const auto& row : rows) y += row->height() + kGap;
    auto slab = look::slab(picture, {width, y});
    y -= top;
    for (const auto& row : rows) {
        row->setPosition({width / 2, y - row->height() / 2});
        slab->addChild(row);
        y -= row->height() + kGap;
    }
    return slab;
}

Ref<Node> makeWell(const Dialog::Content& content) {
    const Size line{kInnerWidth - 2 * kWellPadding, 0};
    std::vector<Ref<Node>> rows;
    if (!content.picture.empty()) {
        // A picture that cannot be created is left out, and the dialog still shows its text.
        if (const auto picture = Sprite::create(content.picture)) rows.emplace_back(picture);
    }
    rows.emplace_back(look::label(content.message, 34, line));
    if (!content.detail.empty()) {
        // An address shrinks to its one line rather than break anywhere.
        rows.emplace_back(look::label(content.detail, 30, {line.width, 44}));
        rows.back()->setColor(kDetailColor);
    }
    return column("well", kInnerWidth, rows, kWellPadding, kWellPadding);
}

}  // namespace

Dialog::Dialog(const Content& content) {
    addChild(ColorLayer::create(kDim));

    std::vector<Ref<Node>> rows{makeWell(content)};
    for (const Button& button : content.buttons) rows.push_back(makeButton(button));
    Node& panel = *addChild(column("panel", kPanelWidth, rows, kTopMargin, kBottomMargin));
    panel.setPosition(kScreenCenter);

    if (!content.title.empty()) {
        const auto ribbon = look::slab("ribbon", kRibbonSize);
        addCentered(*ribbon, look::label(content.title, 42, {320, 60}), 7);
        // Raising by half the panel's height puts the ribbon's centre on the top edge. Its lower
        // half, 42 high, fits into the top margin of 70.
        addCentered(panel, ribbon, panel.height() / 2);
    }
    // The panel starts slightly small and grows to full size in 0.15 seconds, overshooting a
    // little through backOut.
    panel.setScale(0.9F);
    panel.runAction(act::eased(ease::backOut, act::scaleTo(0.15F, 1)));
}

Ref<Node> Dialog::makeButton(const Button& button) {
    const auto face = [&](std::string_view state, float raise) {
        auto slab = look::slab(fmt::format("{}_{}", pictureOf(button.tone), state), kButtonSize);
        addCentered(*slab, look::label(button.text, 38, {kButtonSize.width - 40, 56}), raise);
        return slab;
    };
    // The pressed face has its text 8 lower than the normal one, so the label sinks with the
    // button. The action is copied into the item, because the content passed to the constructor
    // need not outlive it.
    auto item = makeRef<MenuItem>(face("n", 6), face("p", -2), [this, action = button.action](MenuItem&) {
        removeFromParent();
        // A button without an action only closes the dialog.
        if (action) action();
    });
    // These are plain pointers; the node tree owns the items. The order matches the content's,
    // which pressBack relies on to find the last one.
    buttons_.push_back(item.get());
    return item;
}

MenuItem* Dialog::buttonAt(Vec2 point) const {
    for (MenuItem* button : buttons_) {
        if (button->containsWorldPoint(point)) return button;
    }
    return nullptr;
}

void Dialog::touchBegan(Vec2 point) {
    held_ = buttonAt(point);
    if (held_ != nullptr) held_->selected();
}

void Dialog::touchEnded(Vec2 point) {
    // held_ is cleared before anything else, because activating a button removes the dialog.
    MenuItem* const held = std::exchange(held_, nullptr);
    if (held == nullptr) return;
    held->unselected();
    // The press counts only if the finger lifts on the button where it went down; sliding off
    // cancels it.
    if (held == buttonAt(point)) held->activate();
}

void Dialog::pressBack() {
    // With no buttons, the back key does nothing and the dialog stays.
    if (!buttons_.empty()) buttons_.back()->activate();
}

}  // namespace desktop
