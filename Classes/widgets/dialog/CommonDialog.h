#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

enum class CommonDialogTitleStyle { None = 0, Normal = 1, Gold = 2, Red = 3, NormalWithoutGrass = 4, League = 5 };

enum class GetItemKind { Gold = 0, Cross = 1, Heart = 2, NormalTicket = 3, RareTicket = 4 };

class CommomDialogDelegate : public virtual engine::Tracked {
public:
    /// The get-item dialog has closed; the number is always 0.
    virtual void onClickBackButton(int) = 0;
};

/// The framed panel on which screens build their dialogs. It covers the screen but takes no touches. Its frame lies
/// at z 3 and its title above that; `top` is the distance from the screen's top edge to the frame's.
class CommonDialog : public engine::Layer {
public:
    CommonDialog(int width, int height, int top, CommonDialogTitleStyle style, bool chain);

    static engine::Ref<CommonDialog> create(int width, int height, int top, CommonDialogTitleStyle style,
                                            std::string_view title, bool chain);
    static engine::Ref<CommonDialog> create(int width, int height, int top, CommonDialogTitleStyle style,
                                            bool chain = false);
    static engine::Ref<CommonDialog> create(int width, int height, int top, CommonDialogTitleStyle style,
                                            std::string_view title, bool chain, GetItemKind kind, int amount,
                                            bool dimmed);
    /// The shop's panel, under its stall front.
    static engine::Ref<CommonDialog> createShop(int width, int height, int top, std::string_view title);
    /// Announces what the player has received. An animated one dims the screen and slides in by itself.
    static engine::Ref<CommonDialog> createSimpleGetItemDialog(GetItemKind kind, int amount,
                                                               CommomDialogDelegate* delegate, bool animated);

    /// Does nothing for the styles without a title label.
    void setTitleText(std::string_view title);
    void setDialogPositionY(int top) { top_ = top; }
    void setCommomDialogDelegate(CommomDialogDelegate* delegate) { delegate_ = delegate; }
    void setUIGetItem(GetItemKind kind, int amount, bool dimmed);

    /// Slides from where it stands to (0, 0), then calls `done`.
    void showAni(std::function<void()> done = {});
    /// Starts `distance` below its place and slides back there.
    void showAni(int distance);

private:
    /// The point on the screen's middle line that lies `depth` below the frame's top edge.
    engine::Vec2 belowTop(int depth) const;
    void addTitle(CommonDialogTitleStyle style);
    void addTitleLabel(engine::Vec2 at);
    /// The get-item dialog's close button.
    void menuCallback();

    engine::Weak<CommomDialogDelegate> delegate_;
    engine::Ref<engine::Label> titleLabel_;
    int top_;
};
