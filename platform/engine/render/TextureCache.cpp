/*
 * Keeps one texture per path and loads new ones at once or on a worker thread. An asynchronous
 * load puts a request in one queue and a job in another; the worker runs the job, and deliver()
 * later turns the finished picture into a texture and calls the completion. The mutex guards just
 * the job queue, so textures and requests belong to the thread that calls load, loadAsync and
 * deliver.
 */
#include "engine/render/TextureCache.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Anything else, such as a download, may be broken or change, so it is decoded at once and its pixels are kept.
bool isPackaged(const std::string& path) {
    return !path.starts_with('/');
}

std::optional<PixelSize> measureFile(const std::filesystem::path& file) {
    // The first kilobyte is enough for a PNG. A JPEG whose size comes later gives nothing here,
    // and read() then decodes the whole file.
    std::array<char, 1024> head{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(head.data(), head.size());
    return Image::measure({head.data(), static_cast<std::size_t>(stream.gcount())});
}

}  // namespace

std::optional<TextureCache::Picture> TextureCache::read(const std::string& path, bool decode) {
    const auto file = Files::get().fullPath(path);
    if (!decode && isPackaged(path)) {
        // The image stays empty, and the texture decodes its file when it is first uploaded.
        if (const auto size = measureFile(file)) return Picture{.size = *size};
    }
    auto image = Image::decode(readFile(file).value_or(""));
    if (!image) return std::nullopt;
    return Picture{image->size, std::move(*image)};
}

Ref<Texture> TextureCache::add(const std::string& path, std::optional<Picture> picture) {
    if (!picture) {
        logMissing(Missing::File, path);
        return nullptr;
    }
    auto texture = isPackaged(path) ? makeRef<Texture>(path, picture->size, std::move(picture->image))
                                    : makeRef<Texture>(std::move(picture->image), path);
    // If the path was loaded by other means while this picture was being read, the texture already
    // in the cache wins, so that callers share one.
    return textures_.try_emplace(path, std::move(texture)).first->second;
}

Ref<Texture> TextureCache::load(std::string_view path) {
    if (const auto found = textures_.find(path); found != textures_.end()) return found->second;
    const std::string key(path);
    return add(key, read(key, false));
}

void TextureCache::loadAsync(std::string_view path, Completion completion) {
    Request& request = requests_.emplace_back(Request{.path = std::string(path), .completion = std::move(completion)});
    if (const auto found = textures_.find(path); found != textures_.end()) {
        // A cached texture still joins the queue, so its completion keeps its turn and never runs
        // inside loadAsync.
        request.cached = found->second;
        return;
    }
    // The job works on copies of the path and the flag, so the worker does not touch the request
    // or the cache.
    Job job([path = request.path, decode = decodeAhead_] { return read(path, decode); });
    request.picture = job.get_future();
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    // The thread starts with the first job. That job is already queued, and the worker checks the
    // queue before it sleeps, so it is not missed.
    if (!worker_.joinable()) worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void TextureCache::remove(std::string_view path) {
    if (const auto found = textures_.find(path); found != textures_.end()) textures_.erase(found);
}

void TextureCache::waitForLoads() {
    for (const Request& request : requests_) {
        // A cached request has no job and therefore no future to wait for.
        if (!request.cached) request.picture.wait();
    }
}

void TextureCache::deliver() {
    // What a completion requests waits for the next frame.
    for (std::size_t due = requests_.size(); due > 0; --due) {
        const Request& next = requests_.front();
        // Stopping at the first unfinished request keeps completions in the order of the requests,
        // even when later ones are ready.
        if (!next.cached && next.picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // Taken out of the queue before the completion runs, as that may call loadAsync and change
        // the queue.
        Request request = std::move(requests_.front());
        requests_.pop_front();
        // The path may have been removed since the request, in which case the cached texture is
        // entered again.
        const Ref<Texture> texture = request.cached ? textures_.try_emplace(request.path, request.cached).first->second
                                                    : add(request.path, request.picture.get());
        // A failed load is logged by add() and its completion is not called.
        if (texture && request.completion) request.completion(*texture);
    }
}

void TextureCache::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // A stop request ends the loop even when jobs are left.
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Decoding runs without the lock, so loadAsync can add jobs meanwhile without waiting for
        // it.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine
