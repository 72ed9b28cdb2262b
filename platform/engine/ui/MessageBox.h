#pragma once

#include <functional>
#include <string>

#include "engine/base/Service.h"

namespace engine {

/// The system's own message box, outside the game's look. Messages are logged, and shown if the host says how.
class MessageBox : public Service<MessageBox> {
public:
    using Presenter = std::function<void(const std::string& title, const std::string& message)>;

    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    void show(const std::string& title, const std::string& message) const;

private:
    Presenter presenter_;
};

}  // namespace engine
