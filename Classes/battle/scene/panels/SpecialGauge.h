#pragma once

#include "engine/scene/Node.h"

class Board;

namespace engine {
class ProgressBar;
}

/// A gauge that is traded for a special block. No battle shows one: special blocks come from the board's own rules.
class SpecialGauge : public engine::Node {
public:
    explicit SpecialGauge(Board& board);

    bool isFull() const { return fullMark_.isVisible(); }
    /// Blinks until it is used.
    void fullGage();
    void useGage();

private:
    engine::Weak<Board> board_;
    engine::ProgressBar& progress_;
    engine::Node& fullMark_;
};
