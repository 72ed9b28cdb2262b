#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Service.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A character's shape, at any size.
struct Glyph {
    /// Null for one that shows nothing.
    FT_FaceRec_* face = nullptr;
    unsigned index = 0;
    /// Both as shares of the font size.
    float advance = 0;
    float thickening = 0;
};

/// The font files, each opened when a character of it is first measured.
class Fonts : public Service<Fonts> {
public:
    static constexpr std::string_view kFallback = "fonts/fallback.ttc";

    Fonts();
    ~Fonts();

    /// From the font at `path`, or else from the fallback font. It lives as long as this service.
    const Glyph& glyph(std::string_view path, char32_t code);

private:
    struct Font {
        /// Null when the file is missing.
        FT_FaceRec_* face = nullptr;
        std::unordered_map<char32_t, Glyph> glyphs;
    };

    Font& open(std::string_view path);

    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, Font, std::less<>> fonts_;
};

}  // namespace engine
