/*
 * Answers what the game asks about the server itself: whether it is open or wants an update, which
 * tables are out of date, and which notices to show. None of these endpoints loads a player, so
 * they are registered with plain add. The replies are put together from the settings and the
 * tables, with the request's form choosing between versions and languages.
 */
#include "api/Pages.h"
#include "api/Routes.h"

namespace server {
namespace {

const char* updateFlag(UpdatePolicy policy) {
    if (policy == UpdatePolicy::None) return "N";
    return policy == UpdatePolicy::Forced ? "Y" : "S";
}

Json checkAppVersion(Request& request) {
    const Settings& settings = request.settings;
    // Maintenance comes first: while its text is set, the reply holds "check_yn" and says nothing
    // of updates.
    if (!settings.maintenanceText.empty()) return {{"check_yn", {{"check_content", settings.maintenanceText}}}};
    return {{"update_yn", {{"update_yn", updateFlag(settings.update)}, {"app_version", settings.newestVersion}}}};
}

Json selectSystem(Request& request) {
    const Catalogue& catalogue = request.tables.catalogue;
    // The game keeps no copy of the chest table, so it is sent whatever the version.
    Json reply = catalogue.chestTables().sections;
    Json versions{{"tutorial_yn", true}, {"box_v", catalogue.chestTables().version}};
    // Puts the current version in the reply in any case, and the table's sections only if the
    // client named another version. The comparison is between texts, so "07" against 7 sends the
    // sections again. A key missing from the form refuses the request.
    const auto offer = [&](const char* key, const Catalogue::Download& download) {
        versions.set(key, download.version);
        if (request.form.text(key) != std::to_string(download.version)) reply.merge(download.sections);
    };
    offer("item_v", catalogue.itemTables());
    offer("league_v", catalogue.leagueTables());
    offer("ai_v", catalogue.computerTables());
    return reply.set("version", versions)
        .set("tournament_info", {{"refunds_content", request.tables.contest["refunds"]},
                                 {"refunds_url", request.origin + pages::kTermsPath}});
}

Json selectBoard(Request& request) {
    // The game caches a poster for ever under its board number, so each language has a number of its own.
    constexpr int kNumbersPerNotice = 10;
    const std::string code = request.form.textOr("language_code", "");
    // Searches from the last language down and stops at index 0, so a code that matches none gets
    // the first language. The list must not be empty.
    std::size_t language = pages::kPosterLanguages.size() - 1;
    while (language > 0 && pages::kPosterLanguages[language].code != code) --language;

    int order = 0;
    const auto describe = [&](const Notice& notice) -> Json {
        // Notice 3 in the language at index 2 becomes board 32. The numbers stay distinct as long
        // as the index is below 10.
        return {{"board_seq", notice.seq * kNumbersPerNotice + static_cast<int>(language)},
                {"board_title", notice.title},
                {"board_url", request.origin + pages::posterPath(notice, pages::kPosterLanguages[language])},
                {"event_type", notice.eventType},
                {"is_order", ++order}};
    };
    return {{"board_list", Json::array(request.tables.notices, describe)}};
}

}  // namespace

void addSystemRoutes(Routes& routes) {
    routes.add("/user/checkAppVersion", checkAppVersion);
    routes.add("/user/selectSystem", selectSystem);
    routes.add("/user/selectBoard", selectBoard);
}

}  // namespace server
