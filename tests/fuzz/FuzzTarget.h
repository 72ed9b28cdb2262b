#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One way in for what comes from outside. It tidies up after each input, so that a find shows again when it is run
/// alone.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Sound inputs, from which the fuzzer starts.
    virtual std::vector<std::string> seeds() = 0;
    virtual void run(std::string_view input) = 0;
    /// Whether numbers and other values can be told in the input by their spelling.
    virtual bool readsText() const { return true; }
};

std::unique_ptr<FuzzTarget> makeStartupTarget();
std::unique_ptr<FuzzTarget> makeRepliesTarget();
std::unique_ptr<FuzzTarget> makeProfileTarget();
std::unique_ptr<FuzzTarget> makeRefereeTarget();
std::unique_ptr<FuzzTarget> makeRelayTarget();
std::unique_ptr<FuzzTarget> makeServerTarget();

/// Ends the run with a find unless `holds`.
void check(bool holds, std::string_view promise);
/// The inputs of a file in seeds/, each of which stands under a heading that starts with "#".
std::vector<std::string> readSeeds(const std::string& file);
