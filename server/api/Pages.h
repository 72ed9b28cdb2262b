#pragma once

#include "tables/Tables.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// What the server serves besides JSON: the notice posters and two web pages.
namespace server::pages {

inline constexpr const char* kPrivacyPath = "/privacy.do";
inline constexpr const char* kTermsPath = "/terms.do";

struct PosterLanguage {
    /// As in the request for the notices.
    std::string_view code;
    std::string_view folder;
};

/// The first serves for every unknown code.
inline constexpr std::array<PosterLanguage, 4> kPosterLanguages{
    {{"en", "en"}, {"kr", "ko"}, {"jp", "ja"}, {"cng", "cn"}}};

struct Page {
    std::filesystem::path file;
    const char* contentType = "";
};

std::string posterPath(const Notice& notice, const PosterLanguage& language);
/// The file within the assets. The path is only compared, so a request cannot name any other.
std::optional<Page> find(const Tables& tables, std::string_view path);

}  // namespace server::pages
