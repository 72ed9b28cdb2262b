#pragma once

#include <string>
#include <vector>

class Json;

/// One of the ten leagues.
class League {
public:
    explicit League(const Json& row);
    League(int leagueType, int advanceLeaguePoint, std::vector<int> itemList);

    /// Its number, from 1.
    int getLeagueType() const { return leagueType_; }
    /// The league points needed to enter it.
    int getAdvanceLeaguePoint() const { return advanceLeaguePoint_; }
    /// The heads of the characters that it unlocks.
    const std::vector<int>& getItemList() const { return itemList_; }
    /// The same joined with ":".
    std::string getItemListText() const;

    /// "Bronze 2"; empty for a number that is no league.
    static std::string getTextToLeagueType(int league);
    static std::string getLeagueImagePath(int league);
    static std::string getSmallLeagueImagePath(int league);

    bool operator==(const League&) const = default;

private:
    int leagueType_;
    int advanceLeaguePoint_;
    std::vector<int> itemList_;
};
