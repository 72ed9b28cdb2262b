/*
 * Turns a particle property list into an immutable Emitter that several particle systems can
 * share. load reads and parses the file, Properties indexes its dictionary by key, and the fields
 * are then filled by name, with the picture loaded along the way. Failure at any of these steps
 * gives null.
 */
#include "engine/particles/Emitter.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr float kMaxParticles = 10'000;
constexpr float kBlendFactorOne = 1;
constexpr std::array kChannels{"Red", "Green", "Blue", "Alpha"};

/// A property list's dictionary, in which each key element is followed by its value.
class Properties {
public:
    explicit Properties(pugi::xml_node dictionary) {
        // pugixml drops blank text between elements by default, so the next sibling is the value
        // element. The stored xml_text points into the document, which must therefore outlive this
        // object.
        for (const pugi::xml_node key : dictionary.children("key"))
            values_[key.child_value()] = key.next_sibling().text();
    }

    std::string text(const std::string& key) const { return find(key).as_string(); }
    float number(const std::string& key) const { return find(key).as_float(); }
    Emitter::Varied varied(const std::string& key, const std::string& varianceKey) const {
        return {number(key), number(varianceKey)};
    }
    Emitter::Varied varied(const std::string& key) const { return varied(key, key + "Variance"); }
    // For startColor the first channel reads startColorRed and startColorVarianceRed. The particle
    // system takes the channels by index, so their order must stay red, green, blue, alpha.
    std::array<Emitter::Varied, 4> color(const std::string& key) const {
        std::array<Emitter::Varied, 4> channels;
        std::ranges::transform(kChannels, channels.begin(),
                               [&](const char* name) { return varied(key + name, key + "Variance" + name); });
        return channels;
    }

private:
    pugi::xml_text find(const std::string& key) const {
        const auto found = values_.find(key);
        // An empty xml_text reads as 0 or as an empty string, which is how an absent key gets its
        // default.
        return found == values_.end() ? pugi::xml_text() : found->second;
    }

    std::map<std::string, pugi::xml_text> values_;
};

Ref<Texture> loadPicture(std::string_view emitterPath, const std::string& name) {
    // For effects/fire.plist and spark.png this tries effects/spark.png first, then plain
    // spark.png.
    const std::string beside = std::filesystem::path(emitterPath).replace_filename(name).string();
    return TextureCache::get().load(Files::get().exists(beside) ? beside : name);
}

}  // namespace

std::shared_ptr<const Emitter> Emitter::load(std::string_view path) {
    const auto text = Files::get().read(path);
    if (!text) return nullptr;
    pugi::xml_document document;
    const bool parsed = document.load_buffer(text->data(), text->size());
    const Properties file(document.child("plist").child("dict"));
    const float capacity = std::min(file.number("maxParticles"), kMaxParticles);
    // Written as a negated comparison so that NaN is refused too; it would pass a test for less
    // than 1 and then break the conversion to an integer.
    if (!parsed || !(capacity >= 1)) {
        log("{} describes no particles", path);
        return nullptr;
    }

    // The numbers are kept as the file gives them, even out of range; sizes and colours are
    // clamped later, for each particle.
    Emitter emitter{
        .path = std::string(path),
        .texture = loadPicture(path, file.text("textureFileName")),
        .blend = file.number("blendFuncDestination") == kBlendFactorOne ? Blend::Additive : Blend::Normal,
        .capacity = static_cast<std::size_t>(capacity),
        .rate = file.number("emissionRate"),
        .duration = file.number("duration"),
        .gravity = {file.number("gravityx"), file.number("gravityy")},
        .spread = {file.number("sourcePositionVariancex"), file.number("sourcePositionVariancey")},
        .life = file.varied("particleLifespan"),
        .angle = file.varied("angle"),
        .speed = file.varied("speed"),
        .radialAcceleration = file.varied("radialAcceleration", "radialAccelVariance"),
        .tangentialAcceleration = file.varied("tangentialAcceleration", "tangentialAccelVariance"),
        .startSize = file.varied("startParticleSize"),
        .endSize = file.varied("finishParticleSize"),
        .startSpin = file.varied("rotationStart"),
        .endSpin = file.varied("rotationEnd"),
        .startColor = file.color("startColor"),
        .endColor = file.color("finishColor"),
    };
    if (!emitter.texture) return nullptr;
    // Fills the system just as the first particles die: 100 particles that live 2 seconds give 50
    // a second. The capped capacity is used, so 20000 particles over 4 seconds give 2500. With no
    // lifespan the rate stays as it was.
    if (emitter.rate <= 0 && emitter.life.value > 0) emitter.rate = capacity / emitter.life.value;
    return std::make_shared<const Emitter>(std::move(emitter));
}

}  // namespace engine
