/*
 * Advances the scenes one frame at a time and carries out changes at fixed points in it. Pushing
 * and popping touch only the stack; popped scenes wait in a list until switchScene exits, cleans
 * up and enters. Removed objects are held until the step's end. Only the posted tasks are guarded
 * by a lock, so the rest belongs to the main thread.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

Director::~Director() {
    shutDown();
}

void Director::pushScene(Ref<Scene> scene) {
    if (!scene) {
        log("a null scene was not pushed");
        return;
    }
    stack_.push_back(std::move(scene));
}

void Director::popScene() {
    if (stack_.empty()) return;
    popped_.push_back(std::move(stack_.back()));
    stack_.pop_back();
}

void Director::replaceScene(Ref<Scene> scene) {
    // A null scene must not cost the current one its place; pushScene then only logs it.
    if (scene) popScene();
    pushScene(std::move(scene));
}

void Director::resume() {
    paused_ = false;
    lastFrameAt_.reset();
}

void Director::post(std::function<void()> task) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Director::step() {
    if (!overlay_->isRunning()) {
        overlay_->onEnter();
        overlay_->onEnterFinished();
    }
    const float seconds = takeFrameTime();
    runPostedTasks();
    if (!paused_) scheduler_.step(seconds);
    switchScene();
    releaseDoomed();
}

void Director::draw(Renderer& renderer) {
    if (running_) renderer.drawTree(*running_);
    renderer.drawTree(*overlay_);
}

void Director::shutDown() {
    overlay_->removeAllChildren();
    while (!stack_.empty()) popScene();
    switchScene();
    // Nothing is running any more, so this step only lets go of the cancelled callbacks.
    scheduler_.step(0);
    releaseDoomed();
    // Declared before the lock, so it is destroyed after the unlocking, and a dropped task's
    // destructor may call post without a deadlock.
    std::vector<std::function<void()>> dropped;
    const std::scoped_lock lock(postedMutex_);
    dropped.swap(posted_);
}

float Director::takeFrameTime() {
    const double now = Clock::get().steadySeconds();
    // With no earlier time, as on the first frame, this gives 0.
    return static_cast<float>(now - std::exchange(lastFrameAt_, now).value_or(now));
}

void Director::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(postedMutex_);
        // The tasks run unlocked, so one may post another, which waits for the next frame.
        tasks.swap(posted_);
    }
    for (const auto& task : tasks) task();
}

void Director::switchScene() {
    // Exiting and entering may change the stack again; that is the next frame's switch.
    const Ref<Scene> next = topScene();
    std::vector<Ref<Scene>> popped = std::exchange(popped_, {});
    const bool changes = next != running_;
    if (changes && running_) running_->onExit();
    for (const Ref<Scene>& scene : popped) {
        // A scene that was popped and pushed again is still on the stack and keeps its actions.
        if (std::find(stack_.begin(), stack_.end(), scene) == stack_.end()) scene->cleanup();
    }
    if (!changes) return;

    running_ = next;
    popped.clear();
    if (!next) {
        ended_ = true;
        return;
    }
    next->onEnter();
    next->onEnterFinished();
}

void Director::releaseDoomed() {
    // A destructor may remove further nodes.
    while (!doomed_.empty()) {
        // Taken off the list before it dies, so its destructor finds the list intact and may add
        // to it.
        const Ref<Object> last = std::move(doomed_.back());
        doomed_.pop_back();
    }
}

}  // namespace engine
