/*
 * Lets seeded monkeys loose at known places and expects that nothing throws, that the lobby can be
 * reached again and that the log lists nothing missing. The seed fixes the language, the player's
 * progress, the share of places with their order, and the monkey's random stream. A newcomer gets
 * a new game at each place, while the regular and the pair keep theirs, so their loops first mend
 * what the monkey may have spent or changed. Each round then runs letLoose before expectAWayBack.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "Monkey.h"
#include "Places.h"
#include "Rival.h"
#include "engine/render/Renderer.h"
#include "support/LongRun.h"
#include "support/Visitor.h"

using namespace testing;

namespace {

constexpr int kQuickMonkeys = 4;
constexpr int kMonkeys = 40;
constexpr int kInputsInAll = 200'000;

/// The long run takes each monkey to every place. The quick run shares the places out.
class MonkeyJourney : public TestWithParam<int> {
protected:
    void TearDown() override {
        for (const auto& [name, inputs] : tally_) reportFigure(name, inputs);
    }

    DriverOptions options() const {
        // Seeds 0 to 3 give one language each, so even the quick run's four monkeys cover them
        // all.
        return {.seed = static_cast<std::uint32_t>(seed),
                .game = {.language = std::array{"en", "ko", "zh", "ja"}[seed % 4]}};
    }

    /// Of a player who can afford whatever the monkey hits.
    PlayerEdit riches() const {
        return [this](server::PlayerState& player) {
            player.gold = 500'000;
            player.cash = 5'000;
            // Seed 0 starts with 3 stages cleared, as many as the first run clears, and seed 39
            // with 120.
            player.clearStage = 3 + 3 * seed;
            for (auto& [itemSeq, part] : player.parts) part.copies = 50;
        };
    }

    template <class AnyPlace>
    std::vector<AnyPlace> shareOf(std::span<const AnyPlace> places) const {
        std::vector<AnyPlace> share;
        // In the quick run seed 1 takes the places 1, 5, 9 and so on, so the four shares cover
        // every place once. In the long run the start is 0 and the stride 1.
        for (std::size_t each = runLength(seed, 0); each < places.size(); each += runLength(kQuickMonkeys, 1)) {
            share.push_back(places[each]);
        }
        // Varies which place follows which, since state carries over between them. Seeding it
        // keeps the order repeatable.
        std::ranges::shuffle(share, std::mt19937(seed));
        return share;
    }

    static void growHeartsBack(Visitor& visitor) {
        constexpr int kSecondsForAllHearts = 1500;
        visitor.game().away(kSecondsForAllHearts);
        // Leads to everyday and shared places start from the lobby, so coming back from the
        // background is not enough.
        visitor.returnToLobby();
    }

    template <class... Company>
    void letLoose(const Place<Company...>& place, Visitor& visitor, const std::function<void(int)>& step,
                  Company&... company) {
        GameDriver& game = visitor.game();
        place.lead(visitor, company...);
        // A lead may return right after its last press, so the random inputs wait until the screen
        // of the place is in the tree.
        visitor.waitUntil(
            place.screen, [&] { return screensOn(game).contains(place.screen); }, 30);

        const std::size_t places = firstTimePlaces().size() + everydayPlaces().size() + sharedPlaces().size();
        // With 40 places in the three tables, the long run makes 200,000 / 40 / 40 + 1 = 126
        // inputs at each. The added one keeps the count above zero if the division ever rounds
        // down to 0.
        const int inputs = runLength(30, kInputsInAll / kMonkeys / static_cast<int>(places) + 1);
        for (int input = 0; input < inputs; ++input) {
            // An earlier input may have closed the game. Starting it again lets the remaining
            // inputs reach something.
            if (game.hasEnded()) game.restart();
            ++tally_["monkey's inputs"];
            // An input counts once for each known screen showing, so these figures can add up to
            // more than the number of inputs.
            for (const std::string& screen : screensOn(game)) ++tally_["monkey's inputs with " + screen + " showing"];
            monkey_.poke(game, step);
            // The second half goes to the finish and the result.
            if (input == inputs / 2) monkey_.decideTheBattle(game);
        }
        if (!game.hasEnded()) engine::Renderer::get().drawFrame();
    }

    static void expectAWayBack(Visitor& visitor) {
        visitor.returnToLobby();
        EXPECT_THAT(visitor.game().takeLog().missing, IsEmpty());
    }

    // Must stay above the monkey, which is seeded from it during construction.
    const int seed = GetParam();

private:
    /// Those that some place is known by.
    static std::set<std::string> screensOn(const GameDriver& game) {
        std::set<std::string> types;
        for (ScreenNode& node : game.tree()) types.insert(std::move(node.type));
        std::set<std::string> screens;
        // Generic because the shared places are of another type than the two other tables.
        const auto collect = [&](const auto& places) {
            for (const auto& place : places) {
                if (types.contains(place.screen)) screens.insert(place.screen);
            }
        };
        collect(firstTimePlaces());
        collect(everydayPlaces());
        collect(sharedPlaces());
        return screens;
    }

    Monkey monkey_{static_cast<std::uint32_t>(seed)};
    std::map<std::string, int> tally_;
};

TEST_P(MonkeyJourney, OfANewcomer) {
    for (const Place<>& place : shareOf(firstTimePlaces())) {
        SCOPED_TRACE(place.name);
        // Built anew inside the loop, because these leads start from an empty save folder.
        GameDriver game(options());
        Visitor visitor(game);
        ASSERT_NO_THROW(letLoose(place, visitor, [&](int frames) { game.step(frames); }));
        ASSERT_NO_THROW(expectAWayBack(visitor));
    }
}

TEST_P(MonkeyJourney, OfARegular) {
    GameDriver game(options());
    signIn(game, riches());
    Visitor visitor(game);
    for (const Place<>& place : shareOf(everydayPlaces())) {
        SCOPED_TRACE(place.name);
        ASSERT_NO_THROW(growHeartsBack(visitor));
        ASSERT_NO_THROW(letLoose(place, visitor, [&](int frames) { game.step(frames); }));
        ASSERT_NO_THROW(expectAWayBack(visitor));
    }
}

TEST_P(MonkeyJourney, WithASecondPlayer) {
    PlayerPair pair(options(), riches());
    Visitor visitor(pair.local());
    Rival rival(pair, visitor);
    for (const Place<Rival>& place : shareOf(sharedPlaces())) {
        SCOPED_TRACE(place.name);
        // The monkey may have left its friend anywhere, in another league, or no longer a friend.
        pair.killRemote();
        ASSERT_NO_THROW(growHeartsBack(visitor));
        pair.makeFriends();
        // Battles at earlier places may have moved the points, so they are read again each time.
        // The friend's record is edited while its game is down, and that game starts only after
        // both edits.
        const int points = serverPlayer(pair.local()).leaguePoint;
        pair.local().server().editPlayer(PlayerPair::kRemoteName, [points](auto& bob) { bob.leaguePoint = points; });
        // Nor may it have left the pushes switched off, since the server sends no challenge then.
        pair.local().server().editPlayer(PlayerPair::kLocalName, [](auto& ann) { ann.pushWanted = true; });
        pair.restartRemote();

        ASSERT_NO_THROW(letLoose(
            place, visitor, [&](int frames) { pair.step(frames); }, rival));
        rival.rest();
        ASSERT_NO_THROW(expectAWayBack(visitor));
    }
}

// Range leaves out its end, so the quick run has the seeds 0 to 3.
INSTANTIATE_TEST_SUITE_P(Seed, MonkeyJourney, Range(0, runLength(kQuickMonkeys, kMonkeys)), PrintToStringParamName());

}  // namespace
