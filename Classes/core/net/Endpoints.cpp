#include "core/net/Endpoints.h"

#include "core/app/Host.h"

std::string Endpoint::url() const {
    return Host::getInstance().settings().serverUrl + std::string(path);
}
