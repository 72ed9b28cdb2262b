#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/base/Service.h"
#include "engine/render/Texture.h"

namespace engine {

/// The textures of files, by path. Dropping one does not harm the sprites that show it.
class TextureCache : public Service<TextureCache> {
public:
    using Completion = std::function<void(Texture&)>;

    /// Null, and logged as missing, when the file is absent or no picture.
    Ref<Texture> load(std::string_view path);
    /// Loads on a worker thread. Completions run at the start of a later frame, in the order of the requests, also
    /// for pictures already cached; that of a failed load never runs. Tie one to its owner with `guarded`.
    void loadAsync(std::string_view path, Completion completion = {});

    bool contains(std::string_view path) const { return textures_.contains(path); }
    void remove(std::string_view path);
    void removeAll() { textures_.clear(); }

    /// Blocks until the worker is idle, so that the next frame completes every request made so far.
    void waitForLoads();
    /// Runs the completions that are due; the Engine calls this once a frame.
    void deliver();
    /// Has the worker decode what it loads. The Renderer asks for that once there is a window to show pictures in.
    void decodeAhead() { decodeAhead_ = true; }

private:
    struct Picture {
        PixelSize size;
        Image image;
    };
    using Job = std::packaged_task<std::optional<Picture>()>;
    struct Request {
        std::string path;
        Completion completion;
        /// Either the texture was cached, or the worker reads the picture.
        Ref<Texture> cached;
        std::future<std::optional<Picture>> picture;
    };

    static std::optional<Picture> read(const std::string& path, bool decode);
    Ref<Texture> add(const std::string& path, std::optional<Picture> picture);
    void work(const std::stop_token& stop);

    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::deque<Request> requests_;
    bool decodeAhead_ = false;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::jthread worker_;
};

}  // namespace engine
