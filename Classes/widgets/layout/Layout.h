#pragma once

/// Everything with which a screen writes its layout:
///
///     addSprite(panel, "ui_mail/mail_content_box.png", {.at = {234, 10}, .anchor = anchor::kBottom});
///     addLabel(panel, mail.getComment(), {.at = {35, 120}, .anchor = anchor::kLeft, .size = 34, .fitWidth = 400});
///     addButton(panel, pressable("ui_common/common_ui_btn_ok"), [this] { receive(); }, {.at = {380, 52}});
///
/// Each helper adds a node to the parent and returns it. A missing picture is logged and leaves an empty node, so the
/// result is always safe to use. Options come in the same order everywhere: at, anchor, z, tag, then the node's own.

#include "core/text/LocalizedString.h"
#include "engine/actions/Actions.h"
#include "widgets/layout/Buttons.h"
#include "widgets/layout/Labels.h"
#include "widgets/layout/Motions.h"
#include "widgets/layout/Pictures.h"
#include "widgets/layout/ScreenLayers.h"
#include "widgets/layout/UiSound.h"
