#include "engine/ui/MessageBox.h"

#include "engine/base/Log.h"

namespace engine {

void MessageBox::show(const std::string& title, const std::string& message) const {
    log("message box: {}: {}", title, message);
    if (presenter_) presenter_(title, message);
}

}  // namespace engine
