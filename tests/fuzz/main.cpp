// quibblecrest-fuzz --target=NAME [--seeds=FOLDER] [libFuzzer's own flags, folders and files]
//
// --seeds writes the target's sound inputs into a folder, which can then be named as the corpus.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <span>

#include "core/text/StringUtils.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "fuzz/FuzzTarget.h"

// Supplied by libFuzzer: its own byte mutations, which the custom mutator below falls back on.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::string_view kDigits = "0123456789";
// The limits of 32-bit integers and one past them, floats near or beyond their range, words that
// are no JSON numbers, and values of other types.
constexpr std::array<std::string_view, 20> kAwkwardValues{
    "0",    "-1",     "1",   "2",   "7",    "100",  "1000000000", "2147483647", "-2147483648", "4294967296",
    "1e38", "1e-400", "nan", "inf", "null", "true", "\"\"",       "\"%s%n\"",   "[]",          "{}"};

/// Destroyed before the libraries that it uses, because it is made after them.
std::unique_ptr<FuzzTarget>& target() {
    static std::unique_ptr<FuzzTarget> chosen;
    return chosen;
}

// The first argument with the prefix wins. No match gives an empty text, which for --target= names
// no target and so leads to the list of names.
std::string flag(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
    }
    return {};
}

void writeSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const std::string& seed : target()->seeds())
        engine::writeFile(folder / fmt::format("seed-{}", ++number), seed);
}

/// Flipping bytes seldom turns a number into an extreme one, or into another type, and still leaves a text that parses.
void swapANumber(std::string& text, std::minstd_rand& dice) {
    // Looks for a digit from a random place on, without wrapping round; the + 1 also keeps the
    // remainder defined for an empty text. In {"a":125} a start at 6 hits the 2, and the search
    // both ways widens that to the whole 125. A number at the very start works too, as npos + 1 is
    // 0.
    const std::size_t inside = text.find_first_of(kDigits, dice() % (text.size() + 1));
    if (inside == std::string::npos) return;
    const std::size_t start = text.find_last_not_of(kDigits, inside) + 1;
    const std::size_t end = std::min(text.find_first_not_of(kDigits, inside), text.size());
    text.replace(start, end - start, kAwkwardValues.at(dice() % kAwkwardValues.size()));
}

}  // namespace

// Aborting makes libFuzzer report the input as a crash and keep it.
void check(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "broken promise: {}\n", promise);
    std::abort();
}

std::vector<std::string> readSeeds(const std::string& file) {
    const std::string text = engine::readFile(std::filesystem::path(QUIBBLECREST_SEEDS_DIR) / file).value();
    std::vector<std::string> seeds;
    // A line with # starts a new seed and is not part of it. The file must begin with one, since
    // back() needs a seed to add to.
    for (const std::string& line : StringUtils::tokenize(text, "\n")) {
        if (line.starts_with('#')) {
            seeds.emplace_back();
        } else {
            seeds.back() += line + '\n';
        }
    }
    // Several # lines in a row leave empty seeds behind.
    std::erase(seeds, "");
    return seeds;
}

extern "C" int LLVMFuzzerInitialize(const int* count, char*** values) {
    const std::map<std::string, std::unique_ptr<FuzzTarget> (*)()> targets{
        {"startup", makeStartupTarget}, {"replies", makeRepliesTarget}, {"profile", makeProfileTarget},
        {"referee", makeRefereeTarget}, {"relay", makeRelayTarget},     {"server", makeServerTarget}};
    const std::span arguments(*values, static_cast<std::size_t>(*count));
    const auto chosen = targets.find(flag(arguments, "--target="));
    if (chosen == targets.end()) {
        fmt::print(stderr, "quibblecrest-fuzz needs --target=NAME, with one of these names:\n");
        for (const auto& entry : targets) fmt::print(stderr, "  {}\n", entry.first);
        std::exit(EXIT_FAILURE);
    }

    // The start-up replies are saved as they are read, and a disk would take most of the time.
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 0);
    engine::setLogSink({.line = [](std::string_view) {}});
    // Made before target() is first called. Function statics are destroyed in reverse order, so
    // the holder has to be constructed after the singletons that making the target brings to life.
    auto made = chosen->second();
    target() = std::move(made);
    if (const std::string folder = flag(arguments, "--seeds="); !folder.empty()) writeSeeds(folder);
    return 0;
}

// Binary targets get libFuzzer's mutations only; text targets get them about one time in three and
// a swapped number otherwise. The dice depend on the seed alone, so a mutation can be repeated.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand dice(seed);
    if (!target()->readsText() || dice() % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    std::string text(data, data + size);
    swapANumber(text, dice);
    // The new value may be longer than the number it replaces, and the buffer has room for maxSize
    // bytes only.
    text.resize(std::min(text.size(), maxSize));
    std::copy(text.begin(), text.end(), data);
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target()->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
