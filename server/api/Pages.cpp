/*
 * Turns a request path into a file and its content type, for two web pages, two pictures and the
 * notice posters, and gives nothing for any other path. posterPath is the single place that spells
 * a poster's address.
 */
#include "api/Pages.h"

#include <fmt/format.h>

namespace server::pages {

std::string posterPath(const Notice& notice, const PosterLanguage& language) {
    return fmt::format("/notices/{}/{}.jpg", language.folder, notice.poster);
}

std::optional<Page> find(const Tables& tables, std::string_view path) {
    constexpr const char* kHtml = "text/html; charset=utf-8";
    if (path == kPrivacyPath) return Page{"data/server/privacy.html", kHtml};
    if (path == kTermsPath) return Page{"data/server/terms.html", kHtml};
    // For the game's download test screen.
    if (path == "/pictures/p_1.png") return Page{"p_1.png", "image/png"};
    if (path == "/pictures/p_2.png") return Page{"p_2.png", "image/png"};
    for (const Notice& notice : tables.notices) {
        for (const PosterLanguage& language : kPosterLanguages) {
            // With folder ko and poster 3, the path /notices/ko/3.jpg leads to
            // server/notices/ko/3.jpg.
            const std::string poster = posterPath(notice, language);
            if (path == poster) return Page{"server" + poster, "image/jpeg"};
        }
    }
    return std::nullopt;
}

}  // namespace server::pages
