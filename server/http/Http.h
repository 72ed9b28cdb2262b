#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

struct HttpRequest {
    std::string path;
    /// The body of a POST or the query of a GET, still encoded.
    std::string parameters;
    /// The name and port by which the client reached us; empty when it did not say.
    std::string host;
};

struct HttpResponse {
    int code = 200;
    std::string contentType;
    std::string body;
    /// The connection closes after the headers.
    bool isCutOff = false;
};

/// Serves HTTP from construction to destruction. The handler runs on several threads.
class HttpListener {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Throws PortTakenError or StartError.
    HttpListener(const std::string& address, int port, Handler handler);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

/// The body of the answer to a form, or nothing when the transfer fails or takes more than a moment.
std::optional<std::string> postForm(const std::string& baseUrl, const std::string& path, const std::string& form);

}  // namespace server
