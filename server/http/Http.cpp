#include "http/Http.h"

#include "GameServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <regex>

namespace server {
namespace {

constexpr std::size_t kWorkers = 4;
constexpr std::size_t kMaxBodyBytes = 8192;
constexpr int kPatienceSeconds = 2;
constexpr int kHttpPort = 80;

HttpRequest convert(const httplib::Request& request) {
    const auto query = request.target.find('?');
    const bool inQuery = request.method != "POST" && query != std::string::npos;
    return {request.path, inQuery ? request.target.substr(query + 1) : request.body, request.get_header_value("Host")};
}

httplib::Client clientFor(const std::string& origin) {
    // The library reads an IPv6 address in a URL only when it has no letters.
    std::smatch parts;
    if (!std::regex_match(origin, parts, std::regex(R"(http://\[(.+)\](?::(\d+))?)"))) return httplib::Client(origin);
    return httplib::Client(parts.str(1), parts[2].matched ? std::stoi(parts.str(2)) : kHttpPort);
}

int bind(httplib::Server& server, const std::string& address, int port) {
    // The library's default would let a second server share the port, and the players would be split between them.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    errno = 0;
    const int bound = port == 0 ? server.bind_to_any_port(address) : server.bind_to_port(address, port) ? port : -1;
    if (bound > 0) return bound;
    const int error = errno;
    if (error == EADDRINUSE) throw PortTakenError(fmt::format("port {} is already in use on {}", port, address));
    throw StartError(fmt::format("cannot listen on {} port {}: {}", address, port,
                                 error != 0 ? std::strerror(error) : "unknown address"));
}

}  // namespace

HttpListener::HttpListener(const std::string& address, int port, Handler handler)
    : server_(std::make_unique<httplib::Server>()) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const HttpResponse answer = handler(convert(request));
        response.status = answer.code;
        if (answer.isCutOff) {
            // Announces a body, and gives up when asked for it.
            response.set_content_provider(1, answer.contentType, [](auto, auto, auto&) { return false; });
        } else if (!answer.body.empty()) {
            response.set_content(answer.body, answer.contentType);
        }
    };
    server_->Get(".*", serve).Post(".*", serve);
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // A connection that stayed open would hold a worker, and hold up the stop.
    server_->set_keep_alive_max_count(1).set_keep_alive_timeout(kPatienceSeconds);
    server_->set_tcp_nodelay(true).set_payload_max_length(kMaxBodyBytes);

    port_ = bind(*server_, address, port);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before the loop has begun would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    server_->stop();
    thread_.join();
}

std::optional<std::string> postForm(const std::string& baseUrl, const std::string& path, const std::string& form) {
    try {
        // The library takes an address without a path.
        const std::size_t pathAt = std::min(baseUrl.find('/', baseUrl.find("://") + 3), baseUrl.size());
        httplib::Client client = clientFor(baseUrl.substr(0, pathAt));
        if (!client.is_valid()) return std::nullopt;
        client.set_tcp_nodelay(true);
        client.set_connection_timeout(kPatienceSeconds);
        client.set_read_timeout(kPatienceSeconds);
        const httplib::Result result =
            client.Post(baseUrl.substr(pathAt) + path, form, "application/x-www-form-urlencoded");
        if (!result || result->status != HttpResponse{}.code) return std::nullopt;
        return result->body;
    } catch (const std::logic_error&) {
        // How the library turns down an address that it cannot read.
        return std::nullopt;
    }
}

}  // namespace server
