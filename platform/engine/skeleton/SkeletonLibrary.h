/*
 * Hands out skeleton data, read through readSkeleton and kept in a shared store, and holds the one
 * listener that every AnimationState reports to.
 */
#pragma once

#include "engine/base/Service.h"
#include "engine/base/SharedFiles.h"
#include "engine/skeleton/OnAnimationListener.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {

/// What all skeletons share.
class SkeletonLibrary : public Service<SkeletonLibrary> {
public:
    std::shared_ptr<const SkeletonData> skeleton(std::string_view jsonPath, std::string_view atlasPath) {
        // The line break keeps the two paths apart in the key: without it, "a" with "bc" and "ab"
        // with "c" would be the same entry.
        return skeletons_.get(std::string(jsonPath).append("\n").append(atlasPath),
                              [&] { return readSkeleton(jsonPath, atlasPath); });
    }

    Weak<OnAnimationListener> onAnimationListener;

private:
    SharedFiles<SkeletonData> skeletons_;
};

}  // namespace engine
