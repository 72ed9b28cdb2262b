/*
 * Builds a row by delegation: the constructor with a user id and a texture sets up the fields, and
 * the other two pass through it and add their own value afterwards.
 */
#include "online/social/RankingContent.h"

RankingContent::RankingContent(std::string name, std::string imagePath, int friendRank, std::string myClass,
                               int classRank, HeartState heartState)
    : RankingContent(std::move(name), std::move(imagePath), friendRank, std::move(myClass), false, heartState) {
    // Assigned in the body because a delegating constructor cannot initialise members itself.
    classRank_ = classRank;
}

RankingContent::RankingContent(std::string name, std::string imagePath, int friendRank, std::string myClass, bool isVs,
                               HeartState heartState)
    : RankingContent({}, std::move(name), nullptr, friendRank, std::move(myClass), isVs, heartState) {
    imagePath_ = std::move(imagePath);
}

RankingContent::RankingContent(std::string userId, std::string name, engine::Ref<engine::Texture> profileImg,
                               int friendRank, std::string myClass, bool isVs, HeartState heartState)
    : userId_(std::move(userId)),
      name_(std::move(name)),
      myClass_(std::move(myClass)),
      profileImg_(std::move(profileImg)),
      friendRank_(friendRank),
      heartState_(heartState),
      isVs_(isVs) {}
