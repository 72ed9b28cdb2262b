#pragma once

#include <vector>

#include "account/signup/CountryContent.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
class TableCell;
}

class SelectCountryView;

class SelectCountryViewDelegate : public virtual engine::Tracked {
public:
    virtual void onClickCountryButton(SelectCountryView* view, CountryContent* content) = 0;
};

/// Lists every flag, and hands the chosen row to its delegate. It does not swallow touches: it tells its opener through
/// "TouchStatus" when to stop and when to go on.
class SelectCountryView : public engine::Layer {
public:
    using Rows = std::vector<engine::Ref<CountryContent>>;

    SelectCountryView();

    /// Without a delegate, a choice leaves the picker open.
    void setDelegate(SelectCountryViewDelegate* delegate) { delegate_ = delegate; }

    /// The rows in the order of the flag table.
    static Rows settingCountry();
    /// `scene`, set to move in from the bottom when it is shown.
    static engine::Ref<engine::Scene> createTransition(float seconds, engine::Ref<engine::Scene> scene);

private:
    void defaultSettingUI();
    void countryTableViewSetting();
    void fillCell(engine::TableCell& cell, int index) const;
    void choose(int index);
    void menuCallbackFinish();
    void close();

    engine::Weak<SelectCountryViewDelegate> delegate_;
    /// The last country first, since the table fills from the bottom.
    Rows rows_;
};
