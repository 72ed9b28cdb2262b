#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// Runs the stack of scenes, frame by frame.
class Director : public Service<Director> {
public:
    ~Director();

    // These change the stack at once; the switch happens at the next frame, and until then the old scene runs.
    void pushScene(Ref<Scene> scene);
    /// Popping the last scene ends the loop, unless another is pushed before the next frame.
    void popScene();
    void replaceScene(Ref<Scene> scene);

    /// Null before the first frame.
    Scene* runningScene() const { return running_.get(); }
    /// The scene that runs from the next frame on.
    Scene* topScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    std::size_t sceneCount() const { return stack_.size(); }

    /// A node that runs and is drawn above every scene; the host's own dialogs go here.
    Node& overlay() { return *overlay_; }

    /// Stops time. The first frame after a resume has no time in it.
    void pause() { paused_ = true; }
    void resume();
    bool isPaused() const { return paused_; }
    /// Asks the host to leave its loop.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// The frame length that the host should keep to.
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    /// Runs `task` on the main thread at the start of the next frame. Any thread may call this.
    void post(std::function<void()> task);
    /// Holds `object` until the end of the frame.
    void keepAlive(Ref<Object> object) { doomed_.push_back(std::move(object)); }
    Scheduler& scheduler() { return scheduler_; }

    /// One frame without drawing: posted tasks, then actions, updates and timers, then the scene switch.
    void step();
    /// Visits the running scene and the overlay.
    void draw(Renderer& renderer);
    /// Exits and drops every scene.
    void shutDown();

private:
    float takeFrameTime();
    void runPostedTasks();
    void switchScene();
    void releaseDoomed();

    Scheduler scheduler_;
    std::vector<Ref<Scene>> stack_;
    std::vector<Ref<Scene>> popped_;
    Ref<Scene> running_;
    Ref<Node> overlay_ = Node::create();
    std::vector<Ref<Object>> doomed_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::optional<double> lastFrameAt_;
    double frameInterval_ = 1.0 / 60;
    bool paused_ = false;
    bool ended_ = false;
};

}  // namespace engine
