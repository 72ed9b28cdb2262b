#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// What has been read from files, so that each is read once. A failure is not remembered.
template <class Data>
class SharedFiles {
public:
    template <class Read>
    std::shared_ptr<const Data> get(std::string_view key, const Read& read) {
        if (const auto found = known_.find(key); found != known_.end()) return found->second;
        std::shared_ptr<const Data> data = read();
        if (data) known_.emplace(key, data);
        return data;
    }

private:
    std::map<std::string, std::shared_ptr<const Data>, std::less<>> known_;
};

}  // namespace engine
