#pragma once

#include <functional>

namespace engine {

/// Bends an action's progress; 0 stays 0 and 1 stays 1.
using Easing = std::function<float(float)>;

namespace ease {

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float backIn(float t);
float backOut(float t);
float bounceOut(float t);
Easing elasticOut(float period = 0.3F);
/// t to the power of `rate`.
Easing in(float rate);

}  // namespace ease
}  // namespace engine
