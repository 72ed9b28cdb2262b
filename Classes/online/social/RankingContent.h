/*
 * Holds what the friend list draws for one row and what it needs to find that row again. The
 * setters change only the object: the list itself writes the heart to the store and redraws the
 * cell, so a change made here shows only after the cell is next filled.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

// The numbers have to run from 1 to 4 without a gap, because the sample rows cast a remainder plus
// one to this type. CanBeSent is the one state in which the list accepts a press.
enum class HeartState { ReadyToSend = 1, CanBeSent = 2, Sent = 3, NotAvailable = 4 };

/// One row of FriendRankingList.
class RankingContent : public engine::Object {
public:
    // Differs from the next constructor only in its fifth argument: an int is a class rank, a bool
    // is the versus flag.
    RankingContent(std::string name, std::string imagePath, int friendRank, std::string myClass, int classRank,
                   HeartState heartState);
    RankingContent(std::string name, std::string imagePath, int friendRank, std::string myClass, bool isVs,
                   HeartState heartState);
    /// A friend's.
    RankingContent(std::string userId, std::string name, engine::Ref<engine::Texture> profileImg, int friendRank,
                   std::string myClass, bool isVs, HeartState heartState);

    /// The platform's id, which is also the key of the friend's heart in the key-value store.
    const std::string& getUserID() const { return userId_; }
    void setUserID(std::string_view userId) { userId_ = userId; }
    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    /// The path of the class icon.
    const std::string& getmyclass() const { return myClass_; }
    void setmyclass(std::string_view path) { myClass_ = path; }
    /// The picture of a row that has no profile image.
    const std::string& getimagePath() const { return imagePath_; }
    void setimagePath(std::string_view path) { imagePath_ = path; }
    int getfriendRank() const { return friendRank_; }
    // Ranks 1 to 3 have backgrounds of their own in the list; any other number gets the basic one.
    void setfriendRank(int rank) { friendRank_ = rank; }
    int getclassRank() const { return classRank_; }
    void setclassRank(int rank) { classRank_ = rank; }
    HeartState getheartState() const { return heartState_; }
    void setheartState(HeartState state) { heartState_ = state; }
    bool getIsHeartState() const { return isHeartState_; }
    void setIsHeartState(bool on) { isHeartState_ = on; }
    bool getIsVs() const { return isVs_; }
    void setIsVs(bool on) { isVs_ = on; }
    const engine::Ref<engine::Texture>& getProfileImg() const { return profileImg_; }
    void setProfileImg(engine::Ref<engine::Texture> texture) { profileImg_ = std::move(texture); }
    int getTableIndex() const { return tableIndex_; }
    // Set each time the list fills a cell with this row; 0 until then.
    void setTableIndex(int index) { tableIndex_ = index; }

private:
    std::string userId_;
    std::string name_;
    std::string myClass_;
    std::string imagePath_;
    engine::Ref<engine::Texture> profileImg_;
    int friendRank_;
    // Stays 0 unless the constructor with a class rank or the setter is used.
    int classRank_ = 0;
    int tableIndex_ = 0;
    HeartState heartState_;
    bool isHeartState_ = false;
    bool isVs_ = false;
};
