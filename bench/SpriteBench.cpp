// One scene, drawn three ways: three full-screen pictures, then 150 small sprites of 20 pictures, interleaved.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <vector>

#include "Probes.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace {

using namespace engine;
using probe::finishGlFrame;

constexpr int kBackdrops = 3;
constexpr int kPictures = 20;
constexpr int kSprites = 150;
constexpr int kSide = 102;
constexpr PixelSize kScreen{720, 1280};

// The first backdrop is opaque and the others let it through, so all three have to be blended. Red
// is 0, 60 and 120.
Image backdrop(int index) {
    return {kScreen, premultiplied({static_cast<std::uint8_t>(60 * index), 40, 90,
                                    index == 0 ? std::uint8_t{255} : std::uint8_t{120}})};
}

// Red rises by 12 for each picture, up to 228 for the last, which still fits a byte.
Image picture(int index) {
    return {{kSide, kSide}, premultiplied({static_cast<std::uint8_t>(12 * index), 200, 80, 220})};
}

// Ten to a row: sprite 37 is in column 7 of row 3, at (476, 246). The steps are smaller than a
// sprite, so neighbours overlap by 34 and 20 pixels and the drawing order shows. The last one ends
// at (714, 1250), just inside the screen.
Rect placeOf(int sprite) {
    return {sprite % 10 * 68, sprite / 10 * 82, kSide, kSide};
}

void ourEngine(benchmark::State& state) {
    const Engine engine(
        {.assetFolder = QUIBBLECREST_ASSETS_DIR, .writableFolder = std::filesystem::temp_directory_path()});
    const auto root = Node::create();
    for (int i = 0; i < kBackdrops; ++i) {
        root->addChild(Sprite::create(makeRef<Texture>(backdrop(i))))->setPosition(kScreenCenter);
    }
    std::array<Ref<Texture>, kPictures> pictures;
    for (int i = 0; i < kPictures; ++i) pictures[i] = makeRef<Texture>(picture(i));
    for (int i = 0; i < kSprites; ++i) {
        // Successive sprites never share a picture; the same one returns only after 20. This is
        // what makes batching hard.
        root->addChild(Sprite::create(pictures[i % kPictures]))->setPosition(placeOf(i).center());
    }
    const auto frame = [&] {
        Renderer::get().drawFrame(*root);
        finishGlFrame();
    };
    // Drawn once before the timing, so that the work only a first frame has to do, such as
    // uploading textures, isn't measured.
    frame();
    for ([[maybe_unused]] auto _ : state) frame();
    state.counters["draw_calls"] = Renderer::get().drawCalls();
}

void sdlRenderer(benchmark::State& state) {
    SDL_VideoInit("offscreen");
    // The driver and batching hints must be set before the renderer is created, and the scaling
    // hint before the textures are.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kScreen.width, kScreen.height, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) return state.SkipWithError(SDL_GetError());
    const auto upload = [&](const Image& image) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 image.size.width, image.size.height);
        // The last argument is the length of a row in bytes, at four bytes a pixel: 408 for a
        // small picture.
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.size.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    };
    std::vector<SDL_Texture*> textures;
    // The backdrops take places 0 to 2 and the pictures 3 to 22, so sprite 25 finds its picture at
    // 3 + 5 = 8.
    for (int i = 0; i < kBackdrops; ++i) textures.push_back(upload(backdrop(i)));
    for (int i = 0; i < kPictures; ++i) textures.push_back(upload(picture(i)));

    const auto frame = [&] {
        SDL_RenderClear(renderer);
        for (int i = 0; i < kBackdrops; ++i) SDL_RenderCopy(renderer, textures[i], nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            const Rect place = placeOf(i);
            const SDL_FRect target{place.x, place.y, place.width, place.height};
            SDL_RenderCopyF(renderer, textures[kBackdrops + i % kPictures], nullptr, &target);
        }
        // With batching on, SDL only queues the copies. They must reach OpenGL before the pixel is
        // read back, or the frame would be timed without them.
        SDL_RenderFlush(renderer);
        finishGlFrame();
    };
    frame();
    for ([[maybe_unused]] auto _ : state) frame();
    // Destroys the textures along with the renderer, so they need no clearing up of their own.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

// The shader takes a place in screen units from v.xy and a place in the texture from v.zw. It maps
// 0 to 720 and 0 to 1280 onto -1 to 1, so (360, 640) lands in the middle.
void useTexturingProgram() {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER,
           "attribute vec4 v; varying vec2 uv;"
           "void main() { uv = v.zw; gl_Position = vec4(v.xy / vec2(360., 640.) - 1., 0., 1.); }");
    attach(GL_FRAGMENT_SHADER,
           "precision highp float; varying vec2 uv; uniform sampler2D t;"
           "void main() { gl_FragColor = texture2D(t, uv); }");
    // Takes effect only at the next link, so it has to come before glLinkProgram. Place 0 is the
    // one that the vertex pointer is set for.
    glBindAttribLocation(program, 0, "v");
    glLinkProgram(program);
    glUseProgram(program);
}

// Leaves the new texture bound, which the filling of the strip relies on.
GLuint uploadToGl(const Image& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter wants mipmaps, and without them the texture would be sampled as black.
    // OpenGL ES 2 likewise asks for clamping when the sides aren't powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.size.width, image.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return texture;
}

void bareGl(benchmark::State& state) {
    const Window window({.offscreen = true});
    useTexturingProgram();
    std::array<GLuint, kBackdrops> backdrops{};
    for (int i = 0; i < kBackdrops; ++i) backdrops[i] = uploadToGl(backdrop(i));
    // All the small pictures side by side, 2040 by 102, so that the sprites need just one texture
    // and one draw call. It must be the last upload before the loop, which writes to whatever is
    // bound.
    const GLuint strip = uploadToGl(Image({kSide * kPictures, kSide}, {}));
    for (int i = 0; i < kPictures; ++i) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, i * kSide, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE,
                        picture(i).pixels.data());
    }

    std::vector<std::array<float, 4>> vertices;
    // Adds two triangles, six vertices. `left` and `width` are fractions of the texture: picture 5
    // of the strip runs from 0.25 to 0.3.
    const auto addQuad = [&](const Rect& place, float left, float width) {
        for (const Vec2 c : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}}) {
            vertices.push_back({place.x + c.x * place.width, place.y + c.y * place.height, left + c.x * width, c.y});
        }
    };
    // Vertices 0 to 5 serve all three backdrops; the sprites' 900 follow from 6.
    addQuad({{}, kScreenSize}, 0, 1);
    for (int i = 0; i < kSprites; ++i)
        addQuad(placeOf(i), static_cast<float>(i % kPictures) / kPictures, 1.0F / kPictures);
    // OpenGL reads straight from the vector at each draw, so it must neither grow nor go away from
    // here on.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices.data());
    glEnableVertexAttribArray(0);
    glViewport(0, 0, kScreen.width, kScreen.height);
    glEnable(GL_BLEND);
    // The colours are already multiplied by their alpha, so the source goes in unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto frame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        for (const GLuint texture : backdrops) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glDrawArrays(GL_TRIANGLES, 0, 6);
        }
        glBindTexture(GL_TEXTURE_2D, strip);
        glDrawArrays(GL_TRIANGLES, 6, 6 * kSprites);
        finishGlFrame();
    };
    frame();
    for ([[maybe_unused]] auto _ : state) frame();
}

// All three are timed alike, by the wall clock and with the processor time of every thread, so
// that their results can be compared.
BENCHMARK(ourEngine)->Name("Sprites/our_engine")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(sdlRenderer)
    ->Name("Sprites/sdl_renderer")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(bareGl)->Name("Sprites/bare_gl")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
