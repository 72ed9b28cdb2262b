#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class EditBox;
}

/// The controls of the friends window's search tab, in screen coordinates.
class FriendSearchBar : public engine::Node {
public:
    using Search = std::function<void(const std::string& text)>;

    explicit FriendSearchBar(Search search);

    void showNotFound(bool shown) { notFound_->setVisible(shown); }

private:
    void editBoxReturn();
    void nickNameInputComplete();

    std::string searchText_;
    engine::EditBox* box_ = nullptr;
    engine::Node* notFound_ = nullptr;
};
