#pragma once

#include "engine/base/Ref.h"

/// The values of one row of the older settings list.
class SettingContent : public engine::Object {
public:
    SettingContent(int settingNum, bool isSound) : settingNum_(settingNum), isSound_(isSound) {}

    int getsettingNum() const { return settingNum_; }
    void setsettingNum(int number) { settingNum_ = number; }
    bool getIsSound() const { return isSound_; }
    void setIsSound(bool isSound) { isSound_ = isSound; }

private:
    int settingNum_;
    bool isSound_;
};
