#pragma once

/// A place on the arcade's ladder; both numbers count from 1.
struct ArcadeStage {
    static constexpr int kChapters = 16;
    static constexpr int kPerChapter = 10;
    static constexpr int kCount = kChapters * kPerChapter;
    static constexpr int kTutorials = 3;

    int chapter = 1;
    int stage = 1;

    static constexpr ArcadeStage fromNumber(int number) {
        return {(number - 1) / kPerChapter + 1, (number - 1) % kPerChapter + 1};
    }
    constexpr int number() const { return (chapter - 1) * kPerChapter + stage; }
    constexpr bool isBoss() const { return stage == kPerChapter; }
    constexpr bool isTutorialStage() const { return number() <= kTutorials; }
    /// The opponent follows the player's own level, within a band that rises with the ladder.
    int aiLevel(int playerAiLevel) const;
};

/// How far the player has climbed, and how much of that the arcade screen has celebrated.
struct ArcadeProgress {
    static constexpr int kNeverAnnounced = -1;

    int cleared = 0;
    /// What `cleared` was at the last new-challenger animation on this device.
    int announced = kNeverAnnounced;

    static ArcadeProgress ofLocalPlayer();
    /// Notes, here and in the store, that the stage which is open now has had its animation.
    void markAnnounced();

    /// The last boss stays the next stage once he is beaten.
    ArcadeStage nextStage() const;
    bool isCleared(ArcadeStage stage) const { return stage.number() <= cleared; }
    bool isOpen(ArcadeStage stage) const { return stage.number() <= cleared + 1; }
    /// A tutorial stage costs no heart until it is cleared.
    bool isFree(ArcadeStage stage) const { return stage.isTutorialStage() && !isCleared(stage); }

    bool isFirstVisit() const { return cleared == 0 && announced == kNeverAnnounced; }
    bool hasNewChallenger() const { return cleared < ArcadeStage::kCount && cleared > announced; }
    /// A boss has been beaten since the last visit.
    bool isNewChapter() const;
    /// Whose backdrop and title the screen opens with: the beaten boss keeps the stage for one more visit.
    int displayChapter() const;
};
