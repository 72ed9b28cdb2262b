#pragma once

#include <concepts>
#include <utility>

#include "engine/ui/MenuItem.h"

/// What a button calls: any function of no arguments, or of the button itself.
struct OnClick {
    OnClick() = default;

    template <std::invocable<engine::MenuItem&> Function>
    OnClick(Function function) : callback(std::move(function)) {}

    template <std::invocable<> Function>
    OnClick(Function function)
        : callback([function = std::move(function)](engine::MenuItem&) mutable { function(); }) {}

    engine::MenuItem::Callback callback;
};
