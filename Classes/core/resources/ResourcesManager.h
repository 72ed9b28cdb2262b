#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Singleton.h"
#include "engine/base/Weak.h"

class IRsourceListener : public virtual engine::Tracked {
public:
    virtual void endLoadingListener(int /*loadedCount*/) {}
    virtual void resourceProgress(int loadedCount) = 0;
};

/// Language-dependent picture paths, the pictures of each screen, and the preloads.
class ResourcesManager : public engine::Singleton<ResourcesManager>, public virtual engine::Tracked {
public:
    using Paths = std::vector<std::string>;

    /// The length of the battle's list, to which the login screen's gauge counts.
    static constexpr int kGameResourceCount = 158;

    /// The path of a picture that holds text: "folder/cn/file", "folder/ko/file" or "folder/en/file".
    static std::string setSprite(std::string_view file, std::string_view folder);
    /// The same for pictures that come in Chinese and English only.
    static std::string setSpriteCN(std::string_view file, std::string_view folder);

    static Paths getGameResources();
    static Paths getLoginResources();
    static Paths getMainResources();
    static Paths getShopSceneResources();
    static Paths getZombieSetResources();
    static Paths getArcadeModeResources();
    static Paths getBattleWaitResources();
    static Paths getGameResultResources();
    static Paths getNickSetResources();

    static void preLoadResource(const Paths& paths);
    /// Drops the pictures from the texture cache; sprites that show them are not harmed.
    static void removeResources(const Paths& paths);
    /// The boot preload: the login screen's pictures and the battle's sounds.
    static void preLoadSoundResource();

    void setRsourceListener(IRsourceListener* listener) { listener_ = listener; }
    /// Tells the listener of each picture that arrives.
    void preLoadResourceProgress(const Paths& paths);
    /// Loads the battle's pictures, then leaves the login screen for the lobby or the intro tutorial.
    void preLoadGameSceneResource();

    /// Plays the first `frameCount` cells of a grid sheet on a sprite, row by row from the top.
    static engine::Action getAnimateSprite(std::string_view file, int frameWidth, int frameHeight, int columns,
                                           int rows, int frameCount, float delay);

private:
    void imageLoaded();
    void imageLoadedFinish() const;

    engine::Weak<IRsourceListener> listener_;
    int loadedCount_ = 0;
};
