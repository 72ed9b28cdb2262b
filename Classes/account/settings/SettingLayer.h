#pragma once

#include "engine/scene/Layer.h"

/// One row of the older settings list. It is empty unless `isSound` is set and the cell is 1 to 6, and its controls
/// have no effect.
class SettingLayer : public engine::Layer {
public:
    SettingLayer(int cellNum, bool isSound);

    int getcellNum() const { return cellNum_; }
    void setcellNumm(int number) { cellNum_ = number; }
    bool getIsSound() const { return isSound_; }
    void setIsSound(bool isSound) { isSound_ = isSound; }

    void onExit() override;

private:
    void basicUiSetting();

    int cellNum_;
    bool isSound_;
};
