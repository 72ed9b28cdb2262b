#pragma once

#include "online/contest/Contest.h"
#include "widgets/popup/CustomPopup.h"

/// Announces a contest. Its big button reports a positive click, and both ways of closing it a confirm click.
class ContestNoticePopup : public CustomPopup {
public:
    void popupShow(const engine::Ref<Contest>& contest);
    void next();

private:
    void addPoster(engine::Node& panel, engine::Vec2 foot) const;
    void addControls(engine::Node& panel, float barY);

    engine::Ref<Contest> contest_;
};
