#pragma once

#include "base/Json.h"

#include <array>
#include <map>
#include <vector>

namespace server {

/// An item number is its slot times this, plus the number of its set.
inline constexpr int kSlotStride = 10000;

enum class Slot { Head = 1, Body, Leg, Weapon };
inline constexpr std::array kSlots{Slot::Head, Slot::Body, Slot::Leg, Slot::Weapon};

constexpr Slot slotOf(int itemSeq) {
    return static_cast<Slot>(itemSeq / kSlotStride);
}
constexpr int setOf(int itemSeq) {
    return itemSeq % kSlotStride;
}
constexpr int itemSeqOf(Slot slot, int set) {
    return static_cast<int>(slot) * kSlotStride + set;
}

/// What it takes to leave a level.
struct UpgradeCost {
    int copies = 0;
    int gold = 0;
};

/// The parts, leagues and balance tables that the server shares with the game (data/catalogue.json).
class Catalogue {
public:
    /// A group of tables as the game downloads it.
    struct Download {
        /// Follows from the content, so an edited catalogue reaches every player.
        int version = 0;
        Json sections;
    };

    Catalogue() = default;
    explicit Catalogue(const Json& file);

    bool hasPart(int itemSeq) const { return grades_.contains(itemSeq); }
    int gradeOf(int itemSeq) const { return grades_.at(itemSeq); }
    std::vector<int> partsOfSet(int set) const;
    /// The parts of every set that this league or a lower one unlocks.
    std::vector<int> partsUpToLeague(int league) const;
    /// The parts of this grade that any league unlocks.
    std::vector<int> partsOfGrade(int grade) const;
    int maxLevelOf(int itemSeq) const;
    UpgradeCost upgradeCost(int itemSeq, int level) const;
    /// The head that each skin belongs to, by skin number.
    const std::map<int, int>& skins() const { return skins_; }

    const std::vector<int>& starterWorn() const { return starterWorn_; }
    const std::vector<int>& starterSpare() const { return starterSpare_; }

    int leagueCount() const { return static_cast<int>(leagues_.size()); }
    int leagueAt(int points) const;
    int minPointOf(int league) const { return leagues_.at(static_cast<std::size_t>(league - 1)).minPoint; }
    int chestOpenPoint(int boxType) const { return chestOpenPoints_.at(boxType); }
    int chapterCount() const { return static_cast<int>(chapterSets_.size()); }
    /// The set that a chapter's boss wears.
    int setOfChapter(int chapter) const { return chapterSets_.at(static_cast<std::size_t>(chapter - 1)); }

    const Download& itemTables() const { return itemTables_; }
    const Download& leagueTables() const { return leagueTables_; }
    const Download& computerTables() const { return computerTables_; }
    const Download& chestTables() const { return chestTables_; }

private:
    struct League {
        int minPoint = 0;
        std::vector<int> heads;
    };
    struct LevelUp {
        int copies = 0;
        std::vector<int> goldByGrade;
    };

    std::map<int, int> grades_;
    std::map<int, int> skins_;
    std::vector<int> starterWorn_;
    std::vector<int> starterSpare_;
    std::vector<LevelUp> levelUps_;
    std::vector<League> leagues_;
    std::map<int, int> chestOpenPoints_;
    std::vector<int> chapterSets_;
    Download itemTables_;
    Download leagueTables_;
    Download computerTables_;
    Download chestTables_;
};

}  // namespace server
