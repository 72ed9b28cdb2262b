#include "widgets/popup/PopupFrame.h"

#include "widgets/layout/Layout.h"

using namespace engine;

namespace PopupFrame {

Node& add(Node& parent, Size size, Vec2 at, Vec2 anchor, int z) {
    return addNineSlice(parent, "custompopup_img/background.png", {100, 100, 10, 10}, size,
                        {.at = at, .anchor = anchor, .z = z});
}

Node& addHanging(Node& parent, Size size, float top) {
    addChain(parent, top);
    return add(parent, size, {kScreenCenter.x, kScreenSize.height - top - size.height}, anchor::kBottom, 3);
}

void addChain(Node& parent, float top) {
    addSprite(parent, "custompopup_img/title_chain.png",
              {.at = {kScreenCenter.x, kScreenSize.height - (top + 50)}, .anchor = anchor::kBottom});
}

void addClose(Node& parent, Vec2 at, OnClick onClick) {
    addButton(parent, "ui_common/common_ui_close_n.png", std::move(onClick), {.at = at, .z = 10, .pressedScale = 1.1F});
}

}  // namespace PopupFrame
