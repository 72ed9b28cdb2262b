/*
 * Reads a text atlas line by line, with a blank line ending each page. The first line of a page
 * names its image, in the atlas file's own folder; after it, a line without a colon opens a
 * region, and the xy and size lines that follow fill in its rectangle. Other lines are skipped.
 */
#include "engine/skeleton/AtlasFile.h"

#include <sstream>

#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::string_view trimmed(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = line.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : line.substr(first, line.find_last_not_of(kBlanks) + 1 - first);
}

/// The numbers of "key: 1, 2".
void readPair(std::string_view line, float& first, float& second) {
    std::istringstream numbers{std::string(line.substr(line.find(':') + 1))};
    char comma = 0;
    numbers >> first >> comma >> second;
}

}  // namespace

std::optional<AtlasRegions> readAtlasFile(std::string_view path) {
    const auto text = Files::get().read(path);
    if (!text) return std::nullopt;

    AtlasRegions regions;
    Ref<Texture> page;
    // Stays valid while regions are added, since a map does not move its elements. Null until a
    // page's first region, so a size line about the page itself is passed over.
    Rect* region = nullptr;
    std::istringstream lines(*text);
    for (std::string raw; std::getline(lines, raw);) {
        const std::string_view line = trimmed(raw);
        if (line.empty()) {
            page.reset();
            region = nullptr;
        } else if (!page) {
            page = TextureCache::get().load(std::filesystem::path(path).replace_filename(line).string());
            if (!page) return std::nullopt;
        } else if (line.find(':') == std::string_view::npos) {
            region = &(regions[std::string(line)] = {page}).rect;
        } else if (region != nullptr && line.starts_with("xy:")) {
            readPair(line, region->x, region->y);
        } else if (region != nullptr && line.starts_with("size:")) {
            readPair(line, region->width, region->height);
        }
    }
    return regions;
}

}  // namespace engine
