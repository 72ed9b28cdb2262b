#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class MenuItem;
}

namespace desktop {

/// A modal dialog of the activity. Like a dialog of the system it stands outside the game's touch dispatch: while it
/// is open, the host hands it the finger and the back key.
class Dialog : public engine::Node {
public:
    enum class Tone { Go, Stop, Plain };

    struct Button {
        std::string text;
        Tone tone = Tone::Plain;
        std::function<void()> action;
    };

    struct Content {
        std::string title;
        std::string message;
        /// Optional, as is the picture: a line to single out, such as an address or a price.
        std::string detail;
        std::string picture;
        /// From the top. The last one is the way out, which the back key takes too.
        std::vector<Button> buttons;
    };

    explicit Dialog(const Content& content);

    void touchBegan(engine::Vec2 point);
    void touchEnded(engine::Vec2 point);
    void pressBack();

private:
    engine::Ref<engine::Node> makeButton(const Button& button);
    engine::MenuItem* buttonAt(engine::Vec2 point) const;

    std::vector<engine::MenuItem*> buttons_;
    engine::MenuItem* held_ = nullptr;
};

}  // namespace desktop
