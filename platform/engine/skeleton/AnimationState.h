#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace engine {

struct Animation;

/// A skeleton's track: what plays, what it fades from, and what is queued.
class AnimationState {
public:
    struct Playing {
        /// Null when nothing plays.
        const Animation* animation = nullptr;
        bool loop = false;
        /// Runs on past the duration.
        float time = 0;
    };

    const Playing& current() const { return current_; }
    /// Of the current animation; empty and zero when there is none.
    const std::string& name() const;
    float duration() const;
    /// The current animation does not loop and has run to its end.
    bool isComplete() const;
    std::size_t queueLength() const { return queue_.size(); }
    const Playing& previous() const { return previous_; }
    /// How far the fade from the previous animation has come, 0 to 1.
    float mix() const;

    void setMix(const Animation& from, const Animation& to, float seconds) { mixes_[{&from, &to}] = seconds; }
    void set(const Animation& animation, bool loop);
    void add(const Animation& animation, bool loop, float delay);
    void clear();
    void update(float seconds);

private:
    struct Queued {
        const Animation* animation = nullptr;
        bool loop = false;
        float delay = 0;
    };

    float mixDuration(const Animation* from, const Animation& to) const;
    void start(const Animation& animation, bool loop);
    void dropQueue();

    Playing current_;
    Playing previous_;
    float mixDuration_ = 0;
    std::deque<Queued> queue_;
    /// Counts the times that the queue was dropped, which the listener may do in the middle of an update.
    unsigned queueDrops_ = 0;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
};

}  // namespace engine
