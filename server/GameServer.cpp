/*
 * Serves the game over HTTP from one database. A request for a route runs under the mutex and in a
 * transaction, and its result or its refusal becomes a JSON reply with a status; other paths get
 * the greeting, a page or a 404. The operations that create, find and edit players take the same
 * mutex through `administer`, so they never meet a request halfway. The mutex is not recursive:
 * callbacks that run under it, such as an edit, the clock or the log line of a refusal, must not
 * call an operation that locks it.
 */
#include "GameServer.h"

#include "api/Pages.h"
#include "api/Routes.h"
#include "base/Files.h"
#include "base/Hosts.h"
#include "http/Http.h"
#include "rules/Accounts.h"
#include "rules/Inventory.h"
#include "rules/Versus.h"
#include "store/Players.h"
#include "store/Schema.h"

#include <fmt/format.h>

#include <mutex>
#include <random>

namespace server {
namespace {

constexpr const char* kDatabaseFile = "server.db3";
constexpr const char* kHelloPath = "/hello";
constexpr const char* kHello = "Quibblecrest game server\n";
constexpr int kNotFound = 404;
constexpr int kMsPerSecond = 1000;

Tables openTables(const ServerOptions& options) {
    try {
        return loadTables(options.assetsFolder);
    } catch (const std::exception& error) {
        // The constructor promises `StartError`, so whatever the loader throws is turned into one.
        throw StartError(error.what());
    }
}

Database openDatabase(const ServerOptions& options, const Tables& tables, Time now) {
    const bool inMemory = options.dataFolder.empty();
    const std::string path = inMemory ? Database::kInMemory : (options.dataFolder / kDatabaseFile).string();
    try {
        if (!inMemory) std::filesystem::create_directories(options.dataFolder);
        Database database(path);
        Transaction transaction(database);
        // The schema and the first residents share a transaction, so a new database is not
        // committed with one but not the other.
        if (prepareSchema(database)) accounts::addResidents(database, tables, now);
        transaction.commit();
        return database;
    } catch (const std::exception& error) {
        throw StartError(fmt::format("cannot open {}: {}", path, error.what()));
    }
}

/// Brings what follows from an edited state into line with it.
void reconcile(const Catalogue& catalogue, const PlayerState& before, Player& player, Time now) {
    player.userSeq = before.userSeq;
    player.name = before.name;
    // An edited count holds as of now; with the old starting time, hearts could grow back for a
    // time before the edit.
    if (player.heart != before.heart) player.heartSince = now;
    // Points decide the league, so a league changed alone is first turned into its lowest points.
    // If an edit changes both, the points win and the edited league is ignored.
    const bool leagueAlone = player.league != before.league && player.leaguePoint == before.leaguePoint;
    versus::setLeaguePoints(catalogue, player, leagueAlone ? catalogue.minPointOf(player.league) : player.leaguePoint);
    for (const auto& part : player.parts) require(catalogue.hasPart(part.first), Status::BadRequest, "no such part");
    // Only parts that the edit newly put on go through `wear`. Calling it for a part worn before
    // could give that one its slot back and take off the new one.
    for (const int itemSeq : inventory::worn(player)) {
        const auto old = before.parts.find(itemSeq);
        if (old == before.parts.end() || !old->second.worn) inventory::wear(player, itemSeq);
    }
}

}  // namespace

class GameServer::Impl {
public:
    // Members are initialised in the order of their declaration, which matters here: the tables
    // need the options, the database needs both, and `now()` already reads `options.clock`.
    explicit Impl(ServerOptions given)
        : options(std::move(given)),
          tables(openTables(options)),
          database(openDatabase(options, tables, now())),
          dice(options.seed ? *options.seed : std::random_device()()),
          listener(options.bindAddress, options.port, [this](const HttpRequest& request) { return serve(request); }) {}

    std::int64_t nowMs() const {
        const auto time = options.clock ? options.clock() : std::chrono::system_clock::now();
        return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    }
    Time now() const { return nowMs() / kMsPerSecond; }

    std::string baseUrl() const {
        const std::string& address = options.bindAddress;
        // A wildcard address is for listening and not for connecting, so loopback stands in for
        // it. The port comes from the listener because the option may be 0.
        return "http://" + hostAndPort(isWildcard(address) ? kLoopback : address, listener.port());
    }

    /// Runs `work` alone and in one transaction, for a caller who is not a client.
    template <typename Work>
    void administer(Work work) {
        const std::scoped_lock lock(mutex);
        try {
            Transaction transaction(database);
            work();
            transaction.commit();
        } catch (const Refusal& refusal) {
            // Callers outside do not know `Refusal`; other exceptions pass through unchanged.
            throw std::invalid_argument(refusal.what());
        }
    }

    /// Guards everything that changes, so requests run one at a time.
    std::mutex mutex;
    // Only `settings` changes after construction, and only under the mutex. The other options may
    // therefore be read without it, as `serve` and `log` do.
    ServerOptions options;
    const Tables tables;
    const Routes routes;
    Database database;
    Dice dice;
    RoomCheck roomCheck;
    ReplyHook replyHook;
    std::map<std::string, int> hookedReplies;
    /// Last, so that requests begin when all else stands and end before any of it goes.
    HttpListener listener;

private:
    HttpResponse serve(const HttpRequest& request) {
        if (const Routes::Endpoint* endpoint = routes.find(request.path)) {
            // `run` has released the mutex by the time `passThroughHook` locks it again. By then
            // the transaction is over, so nothing the hook does to the reply can undo the request.
            return passThroughHook(request.path, run(*endpoint, request).dump());
        }
        if (request.path == kHelloPath) return {.contentType = "text/plain", .body = kHello};
        // Pages depend on the constant tables and on files, so they need no lock. A page whose
        // file cannot be read is logged and ends as a 404.
        if (const auto page = pages::find(tables, request.path)) {
            if (auto body = readFile(options.assetsFolder / page->file)) {
                return {.contentType = page->contentType, .body = std::move(*body)};
            }
            log(fmt::format("cannot read {}", page->file.string()));
        }
        return {kNotFound, {}, {}};
    }

    Json run(const Routes::Endpoint& endpoint, const HttpRequest& http) {
        const std::scoped_lock lock(mutex);
        const Form form(http.parameters);
        // A client may reach the server under another address than `baseUrl()` gives, so the host
        // it names comes first.
        const std::string origin = http.host.empty() ? baseUrl() : "http://" + http.host;
        // One reading of the clock serves the whole request, so its milliseconds and seconds
        // cannot disagree: 1,999 ms goes with second 1.
        const std::int64_t ms = nowMs();
        Request request{form, origin, tables, options.settings, roomCheck, database, dice, ms, ms / kMsPerSecond};
        try {
            Transaction transaction(database);
            // An endpoint returns only its own keys. If it throws, the commit below is skipped.
            Json reply = Json{{"status", static_cast<int>(Status::Ok)}}.merge(endpoint(request));
            transaction.commit();
            return reply;
        } catch (const Refusal& refusal) {
            return refuse(http.path, refusal.status(), refusal.what());
        } catch (const std::exception& fault) {
            return refuse(http.path, Status::ServerFault, fault.what());
        }
    }

    Json refuse(const std::string& path, Status status, const char* reason) const {
        // The reason goes to the log alone; the client gets just the number.
        log(fmt::format("{} refused with {}: {}", path, static_cast<int>(status), reason));
        return {{"status", static_cast<int>(status)}};
    }

    /// The hook runs outside the lock, so that it may call the server.
    HttpResponse passThroughHook(const std::string& path, std::string body) {
        OutgoingReply reply{.path = path, .body = std::move(body)};
        ReplyHook hook;
        {
            const std::scoped_lock lock(mutex);
            // The copy lets the hook run after the lock is released, even if `setReplyHook`
            // replaces it meanwhile.
            hook = replyHook;
            // Replies are counted by path and only while a hook is set: two of one path and then
            // one of another get 1, 2 and 1.
            if (hook) reply.nth = ++hookedReplies[path];
        }
        if (hook) hook(reply);
        return {.contentType = "application/json", .body = std::move(reply.body), .isCutOff = reply.dropped};
    }

    void log(const std::string& line) const {
        if (options.log) options.log(line);
    }
};

GameServer::GameServer(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

GameServer::~GameServer() = default;

bool GameServer::answersAt(const std::string& baseUrl) {
    return postForm(baseUrl, kHelloPath, "") == kHello;
}

int GameServer::port() const {
    return impl_->listener.port();
}

std::string GameServer::baseUrl() const {
    return impl_->baseUrl();
}

void GameServer::setSettings(Settings settings) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->options.settings = std::move(settings);
}

void GameServer::setRoomCheck(RoomCheck check) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->roomCheck = std::move(check);
}

void GameServer::setReplyHook(ReplyHook hook) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->replyHook = std::move(hook);
    impl_->hookedReplies.clear();
}

int GameServer::createPlayer(const Identity& identity, const std::string& name) {
    Database& database = impl_->database;
    int userSeq = 0;
    impl_->administer([&] {
        // A refused nickname throws before the commit, so an account made just for it is not kept.
        userSeq = accounts::findOrCreate(database, identity);
        players::save(database, accounts::signUp(database, impl_->tables, userSeq, name, impl_->now()));
    });
    return userSeq;
}

std::optional<PlayerState> GameServer::findPlayer(const std::string& name) const {
    // The `const` of this method does not reach through `impl_`, so a lookup can use the same lock
    // and transaction as a change.
    Database& database = impl_->database;
    std::optional<PlayerState> state;
    impl_->administer([&] {
        if (const auto userSeq = players::numberOf(database, name)) {
            state = players::load(database, *userSeq, impl_->now());
        }
    });
    return state;
}

void GameServer::editPlayer(const std::string& name, const std::function<void(PlayerState&)>& edit) {
    Database& database = impl_->database;
    impl_->administer([&] {
        const Time now = impl_->now();
        // An unknown name is looked up as number 0; the promised std::invalid_argument rests on
        // `load` refusing that number with a `Refusal`.
        Player player = players::load(database, players::numberOf(database, name).value_or(0), now);
        // `reconcile` needs the state before the edit to tell what the edit changed.
        const Player before = player;
        edit(player);
        reconcile(impl_->tables.catalogue, before, player, now);
        players::save(database, player);
    });
}

}  // namespace server
