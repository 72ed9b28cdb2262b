/*
 * Carries a TouchStatus through the notification centre as decimal text: post() writes the enum's
 * number and observe() parses it back before it calls the callback, so Covered travels as "2".
 */
#include "widgets/layout/TouchStatus.h"

#include <string>

#include "core/text/StringUtils.h"
#include "engine/base/NotificationCenter.h"

namespace TouchStatusNotification {

void post(std::string_view name, TouchStatus status) {
    engine::NotificationCenter::get().post(name, std::to_string(static_cast<int>(status)));
}

void observe(const engine::Tracked* screen, std::string_view name, std::function<void(TouchStatus)> callback) {
    engine::NotificationCenter::get().addObserver(screen, name,
                                                  [callback = std::move(callback)](const std::string& text) {
                                                      // A number that the enum does not name is cast and
                                                      // handed on all the same.
                                                      callback(static_cast<TouchStatus>(StringUtils::toInt(text)));
                                                  });
}

}  // namespace TouchStatusNotification
