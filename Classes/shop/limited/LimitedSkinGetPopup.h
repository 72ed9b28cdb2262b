#pragma once

#include <string_view>

#include "core/net/ServerRequest.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"

class Avatar;

class LimitedSkinGetPopupDelegate : public virtual engine::Tracked {
public:
    /// The popup has closed; the number is always 0.
    virtual void onClickLimitedSkinGetPopupBackButton(int) = 0;
};

/// Celebrates a new skin or a new pair of wings on a fighter who wears it.
class LimitedSkinGetPopup : public engine::Layer, public IHttpRequestListener {
public:
    /// Only the frame: use one of the two factories.
    LimitedSkinGetPopup();
    /// The skin of the set `group`, with a button to wear it.
    static engine::Ref<LimitedSkinGetPopup> create(int group, int skin);
    /// Wings that the player's fighter already wears.
    static engine::Ref<LimitedSkinGetPopup> createGetWing(int wing);

    void setLimitedSkinGetPopupDelegateDelegate(LimitedSkinGetPopupDelegate* delegate) { delegate_ = delegate; }
    void showAni();
    void close();

    void httpRequestListener(const ApiReply& reply) override;

private:
    void initGetSkin(int group, int skin);
    void initGetWing(int wing);
    void addFighter(const Avatar& avatar, int effect);
    void addTexts(std::string_view title, std::string_view name, std::string_view description);
    void requestEquip(int group, int skin);

    engine::Ref<engine::Menu> menu_;
    engine::Ref<engine::MenuItem> equipButton_;
    engine::Weak<LimitedSkinGetPopupDelegate> delegate_;
};
