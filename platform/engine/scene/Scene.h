#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of one screen; what the Director runs.
class Scene : public Node {
public:
    Scene() {
        setContentSize(kScreenSize);
        setAnchor(anchor::kCenter);
        setIgnoreAnchorForPosition(true);
    }
    static Ref<Scene> create() { return makeRef<Scene>(); }

    /// A scene whose one child is `screen`.
    static Ref<Scene> holding(const Ref<Node>& screen) {
        auto scene = create();
        scene->addChild(screen);
        return scene;
    }
};

}  // namespace engine
