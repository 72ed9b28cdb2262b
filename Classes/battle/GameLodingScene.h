#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"

/// A versus loading screen that shows the two players side by side. The battle has loading panels of its own and does
/// not use it.
class GameLodingScene : public engine::Layer {
public:
    GameLodingScene();

    void onExit() override;

    /// `level`, from 1 to 16, picks the rank badge.
    void setMyname(std::string_view name, int level) { addName(name, level, 150); }
    void setUserNmae(std::string_view name, int level) { addName(name, level, 580); }
    /// Score, rank, matches and wins.
    using Record = std::array<std::string_view, 4>;
    void setMyInfo(const Record& record) { addRecord(record, 300); }
    void setUserInfo(const Record& record) { addRecord(record, 435); }
    void setMyItemSetting() { addItemBoxes(125); }
    void setUserItemSetting() { addItemBoxes(595); }

    static engine::Ref<engine::Label> labelWithString(std::string_view text, std::string_view font, float size,
                                                      engine::Color color, float strokeSize, engine::Color strokeColor);

private:
    void basicUiSetting();
    void lodingAnimation();
    static void changeScene();
    engine::Label& addText(std::string_view text, float size, engine::Vec2 at);
    void showLoadingText(int dots);
    void addName(std::string_view name, int level, float x);
    void addRecord(const Record& record, float x);
    void addItemBoxes(float x);

    int loadingCount_ = 0;
};
