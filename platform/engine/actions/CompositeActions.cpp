/*
 * Combines actions into one whose progress is shared out among them. A composite turns its
 * progress into seconds and gives each inner action its own progress through an ActionPlayer,
 * which sees to begin and finish. The recipes are shared between runs and stay constant; the
 * players are made anew in begin, so runs do not disturb each other.
 */
#include <algorithm>
#include <memory>

#include "engine/actions/ActionPlayer.h"
#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

struct Cue {
    // Seconds from the start of the composite. The list must be in ascending order of it, because
    // the loop in score stops at the first cue that is not due.
    float start;
    Action action;
};

/// Plays each action from its own start time; sequences and spawns differ only in those times.
Action score(std::vector<Cue> list) {
    float duration = 0;
    for (const Cue& cue : list) duration = std::max(duration, cue.start + cue.action.duration);
    auto cues = std::make_shared<const std::vector<Cue>>(std::move(list));

    return {duration, [cues, duration](ActionRun& run) {
                auto players = std::make_shared<std::vector<ActionPlayer>>(cues->size());
                auto update = [cues, players, duration, &run](float progress) {
                    const double now = std::clamp(progress, 0.0F, 1.0F) * duration;
                    for (std::size_t i = 0; i < cues->size(); ++i) {
                        const auto& [start, action] = (*cues)[i];
                        // In a sequence of 2 s and 0.3 s, progress 0.9 is 2.07 s, so the second
                        // action is at 0.07 / 0.3, about 0.23. At progress 1 no cue is skipped, so
                        // that even those a long frame jumped over begin and end, in order.
                        if (progress < 1 && progressOf(now, start) < 1) break;
                        (*players)[i].play(action, run, progress >= 1 ? 1 : progressOf(now - start, action.duration));
                    }
                };
                auto finish = [players] {
                    for (ActionPlayer& player : *players) player.stop();
                };
                return Action::Steps{update, finish};
            }};
}

}  // namespace

Action sequence(std::vector<Action> actions) {
    std::vector<Cue> cues;
    float start = 0;
    for (Action& action : actions) {
        cues.push_back({start, std::move(action)});
        start += cues.back().action.duration;
    }
    return score(std::move(cues));
}

Action spawn(std::vector<Action> actions) {
    std::vector<Cue> cues;
    cues.reserve(actions.size());
    for (Action& action : actions) cues.push_back({0, std::move(action)});
    return score(std::move(cues));
}

Action repeat(const Action& action, int times) {
    // One round at a time, so that the count costs nothing.
    struct Round {
        int index = 0;
        ActionPlayer player;
    };
    const float duration = action.duration * static_cast<float>(std::max(times, 0));
    return {duration, [action = std::make_shared<const Action>(action), times, duration](ActionRun& run) {
                auto round = std::make_shared<Round>();
                auto update = [action, times, duration, round, &run](float progress) {
                    const double now = std::clamp(progress, 0.0F, 1.0F) * duration;
                    while (round->index < times) {
                        // One step may cover several rounds: 3 rounds of 0.5 s at progress 0.8 are
                        // at 1.2 s, so rounds 0 and 1 end and round 2 goes to 0.2 / 0.5 = 0.4.
                        const double elapsed = now - static_cast<double>(action->duration) * round->index;
                        round->player.play(*action, run, progress >= 1 ? 1 : progressOf(elapsed, action->duration));
                        // A call within the round may have stopped the run, and then no new round
                        // may begin.
                        if (!round->player.isDone() || run.stopped) return;
                        *round = {.index = round->index + 1};
                    }
                };
                return Action::Steps{update, [round] { round->player.stop(); }};
            }};
}

Action repeatForever(Action action) {
    action.forever = true;
    return action;
}

Action eased(Easing easing, Action action) {
    // Wrapping an empty action would make it look filled, and its begin would then call an empty
    // function.
    if (!action) return action;
    action.begin = [easing = std::move(easing), begin = std::move(action.begin)](ActionRun& run) {
        Action::Steps steps = begin(run);
        if (steps.update) {
            // An easing can end a little off 1, as elasticOut can, but the player ends an action
            // only at exactly 1.
            steps.update = [easing, update = std::move(steps.update)](float t) { update(t == 1 ? 1 : easing(t)); };
        }
        return steps;
    };
    return action;
}

}  // namespace engine::act
