/*
 * Builds the engine's services in one block and drives them frame by frame. The fields of Services
 * are built from top to bottom and destroyed from bottom to top, so a service must stand below
 * those it uses. Each step hands over finished work, runs the Director, then flushes the store.
 */
#include "engine/Engine.h"

#include "engine/base/Clock.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Singleton.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/KeyValueStore.h"
#include "engine/particles/ParticleLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/MessageBox.h"

namespace engine {

/// Each may use those above it for as long as it lives.
struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : files(options.assetFolder, options.writableFolder),
          store(options.writableFolder / "store.json"),
          audio(options.sound) {}

    Clock clock;
    Files files;
    KeyValueStore store;
    Audio audio;
    Renderer renderer;
    TextureCache textures;
    Fonts fonts;
    GlyphCache glyphs;
    ParticleLibrary particles;
    SkeletonLibrary skeletons;
    MessageBox messageBox;
    TouchDispatcher touches;
    Keyboard keyboard;
    NotificationCenter notifications;
    Director director;
    HttpClient http;
};

Engine::Engine(const EngineOptions& options) : services_(std::make_unique<Services>(options)) {
    if (options.virtualTime) services_->clock.makeVirtual(*options.virtualTime);
}

Engine::~Engine() {
    // Scenes and singletons go while the services still live; services_ is destroyed only after
    // this body.
    services_->director.shutDown();
    destroySingletons();
}

void Engine::step() {
    // Delivered first, so that scenes can use the results in this same frame.
    services_->textures.deliver();
    services_->http.deliver();
    services_->director.step();
    // Last, so that it covers what the Director's step stored.
    services_->store.flush();
}

}  // namespace engine
