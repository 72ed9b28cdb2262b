/*
 * Tests the finished programs and the tools that drive them from outside. Some tests start the
 * game, the server or a second player as a real process and judge it by its exit code, its output
 * or its replies. Others use the driver, its text protocol and the window claims within this
 * process. Folders are temporary, and ports are chosen by the system where the test starts a
 * server program, so runs do not get in each other's way.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>

#include "WindowClaim.h"
#include "core/java/JavaBridge.h"
#include "core/player/UserInfo.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/ui/Menu.h"
#include "support/ChildProcess.h"
#include "support/DriveProtocol.h"
#include "support/GameDriver.h"
#include "support/RemoteGame.h"

using namespace engine;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

namespace {

/// The exit code of the game's program, and all that it wrote.
std::pair<int, std::string> runGame(const std::string& flags) {
    // Looks for the game beside the running test program, so the current folder does not matter.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("quibblecrest");
    // No display, and a sound card that is not there. Without its runtime folder Wayland would have a word to say.
    const char* bareMachine =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nowhere SDL_AUDIODRIVER=alsa "
        "AUDIODEV=hw:31";
    // The error stream is joined to the output, so a complaint is caught wherever it is written.
    // The flags are not quoted, which lets the shell split them into arguments.
    FILE* pipe = popen(fmt::format("{} '{}' {} 2>&1", bareMachine, program.string(), flags).c_str(), "r");
    std::string output;
    // The character is an int, because EOF must differ from every byte. Reading to the end before
    // pclose also keeps the program from getting stuck on a full pipe.
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
    const int status = pclose(pipe);
    // A program ended by a signal is reported as 0. The caller expects another code, so a crash
    // cannot pass for an orderly refusal.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 0, output};
}

}  // namespace

TEST(GameProgram, WhatKeepsItFromStartingEndsInOneClearLine) {
    const TemporaryFolder folder;
    const std::string data = folder.path();
    writeFile(folder.path() / "file", "");
    std::filesystem::create_directory(folder.path() / "open");
    // Held until the end of the test, so the profile "open" is in use while the game tries to take
    // it. Its folder has to exist first.
    const desktop::WindowClaim otherWindow({.dataFolder = data, .profile = "open"});
    // Most rows fail on one bad setting. The last has valid flags and gets as far as the display,
    // which the bare environment lacks.
    const std::pair<std::string, std::string> cases[] = {
        {"--speed 11", "--speed"},
        {"--profile ../other", "--profile"},
        {"--server localhost", "--server"},
        {"--relay nowhere", "--relay"},
        {"--language english", "--language"},
        {"--data " + data + "/file", "cannot save in"},
        {"--data " + data + " --assets " + data, "assets are not in"},
        {"--data " + data + " --profile open", "is open in another window"},
        {"--data " + data + " --server http://127.0.0.1:1/", "cannot open the display"},
    };
    for (const auto& [flags, complaint] : cases) {
        const auto [code, output] = runGame(flags);
        EXPECT_NE(code, 0) << flags;
        // The expression must match the whole output, so a second line or a warning before the
        // complaint fails the test.
        EXPECT_THAT(output, MatchesRegex("quibblecrest: [^\n]*" + complaint + "[^\n]*\n")) << flags;
    }
}

TEST(GameProgram, AWindowTakesTheFirstPlaceThatIsFree) {
    const TemporaryFolder folder;
    const auto open = [&](const char* profile) {
        // Does nothing if the folder is already there, which lets "kim" be opened a second time
        // below.
        std::filesystem::create_directory(folder.path() / profile);
        return std::make_unique<desktop::WindowClaim>(
            desktop::GameOptions{.dataFolder = folder.path(), .profile = profile});
    };
    auto first = open("kim");
    const auto second = open("lee");
    EXPECT_EQ(first->place(), 0);
    EXPECT_EQ(second->place(), 1);

    // Giving up the claim frees place 0 while "lee" keeps place 1. The next window fills the gap
    // instead of taking place 2.
    first.reset();
    EXPECT_EQ(open("kim")->place(), 0);
}

TEST(ServerProgram, OpenToTheNetworkItPrintsAnAddressThatAnswers) {
    const TemporaryFolder folder;
    // Port 0 leaves the choice to the system, so the real ports are known only from what the
    // program prints.
    ChildProcess program("quibblecrest-server",
                         {"--data", folder.path(), "--bind", "0.0.0.0", "--port", "0", "--relay-port", "0"});
    // Lines are read until the one with the flags for the game. If the output ends before that,
    // value() throws and the test fails instead of waiting.
    std::string command;
    while (command.find("--server") == std::string::npos) command = program.readLine().value();
    std::smatch flags;
    // The first group is the server's address and the second its host. The back reference demands
    // the same host for the relay.
    ASSERT_TRUE(std::regex_search(command, flags, std::regex(R"(--server (http://([\d.]+):\d+) --relay \2:\d+$)")))
        << command;
    EXPECT_NE(flags.str(2), "0.0.0.0");
    EXPECT_TRUE(server::GameServer::answersAt(flags.str(1)));
}

TEST(GameProgram, LooksForTheRelayOnTheServersHost) {
    // Only the host is taken over: port and path of the server's address are dropped. A relay
    // given explicitly wins, as the next line shows.
    EXPECT_EQ(desktop::addressesOf({.serverUrl = "http://crypt:80/api"}).relay, "crypt:18731");
    EXPECT_EQ(desktop::addressesOf({.serverUrl = "http://crypt", .relay = "tomb:5"}).relay, "tomb:5");
}

TEST(DriveProtocol, WorksAndDescribesTheScreen) {
    GameDriver game({.boot = false});
    DriveProtocol protocol(game);
    const auto button = makeRef<MenuItem>(
        nullptr, nullptr, [](MenuItem&) { JavaBridge::msgFunc(JavaCommandCode::SetUserSeq, "tapped"); });
    // A tap needs an area to hit. The box in the tree follows from this size around the centre of
    // the 720 by 1280 screen: 360 - 50 = 310 and 640 - 25 = 615.
    button->setContentSize({100, 50});
    button->setTag(7);
    game.stage().addChild(Menu::create({button}));
    UserInfo::getInstance().getUserGameInfo().gold = 12;

    EXPECT_THAT(
        protocol.execute("tree"),
        HasSubstr(R"({"type":"MenuItem","tag":7,"box":[310.0,615.0,100.0,50.0],"image":"","text":"","button":true})"));
    EXPECT_THAT(protocol.execute("state"), HasSubstr(R"("player":{"gold":12,)"));
    EXPECT_EQ(protocol.execute("tap 360 640"), R"({"ok":true})");
    EXPECT_EQ(protocol.execute("log"), R"({"ok":true,"java":[[9000,"tapped"]],"http":[],"room":[],"missing":[]})");
    // Reading the log also empties it, so the tap is not reported twice.
    EXPECT_THAT(protocol.execute("log"), HasSubstr(R"("java":[])"));

    // The arguments are a JSON list, and the null keeps its place: the name is still the third
    // text.
    protocol.execute(R"(java get360UserInfo ["id", null, "a name"])");
    EXPECT_EQ(UserInfo::getInstance().get360UserInfo().texts[2], "a name");

    // The file name contains a blank, so the command has to take the whole rest of the line as the
    // path.
    const std::filesystem::path file = game.saveFolder() / "a shot.png";
    EXPECT_THAT(protocol.execute("shot " + file.string()), HasSubstr("draw_calls"));
    EXPECT_EQ(Image::measure(readFile(file).value()), (PixelSize{720, 1280}));
}

TEST(DriveProtocol, RefusesABadCommandAndCarriesOn) {
    GameDriver game({.boot = false});
    DriveProtocol protocol(game);
    const std::int64_t start = Clock::get().wallMillis();
    // Covers the empty line, unknown commands, absent or surplus arguments, numbers out of range,
    // broken JSON, an argument of the wrong type and a path that cannot be written.
    for (const char* line :
         {"", "dance", "step", "step 1.5", "step -1", "tap 1", "tap 1 2 3", "away -5", "away 1e99", "java",
          "java adsResult {", "java adsResult [\"1\"]", "shot", "shot /no/such/folder.png"}) {
        EXPECT_THAT(protocol.execute(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    protocol.execute("step 120");
    protocol.execute("away 60");
    // 120 frames are 2 seconds and the absence is 60, together 62,000 milliseconds. The refused
    // commands must not have moved the clock at all.
    EXPECT_NEAR(Clock::get().wallMillis() - start, 62'000, 1);
}

TEST(GameDriver, TheServerSharesItsClockAcrossARestart) {
    GameDriver game({.boot = false});
    game.createPlayer("Kim");
    game.server().editPlayer("Kim", [](server::PlayerState& player) { player.heart = 0; });
    const std::string account = game.activity().account().userId;
    // Two absences of 301, one on each side of the restart, bring two hearts. If the server lost
    // the time that passed before the restart, there would be fewer.
    game.away(301);
    game.restart();
    game.away(301);

    EXPECT_EQ(game.server().findPlayer("Kim").value().heart, 2);
    EXPECT_EQ(game.activity().account().userId, account);
}

TEST(GameDriver, AFilmStripShowsItsFramesInOrder) {
    GameDriver game({.boot = false});
    Node* curtain = game.stage().addChild(ColorLayer::create(kWhite));
    curtain->runAfter(0.5F, [curtain] { curtain->setVisible(false); });
    // Two frames, one second apart. The curtain is hidden after half a second, so it is in the
    // first and not in the second.
    game.filmStrip(game.saveFolder() / "strip.png", 2, GameDriver::kFramesPerSecond);

    const Image strip = Image::decode(readFile(game.saveFolder() / "strip.png").value()).value();
    // Each frame is drawn at half size, 360 by 640, side by side. Column 359 is therefore the last
    // of the first frame and column 360 the first of the second.
    ASSERT_EQ(strip.size, (PixelSize{720, 640}));
    EXPECT_EQ(strip.at(359, 639), kWhite);
    EXPECT_EQ(strip.at(360, 0), kBlack);
}

TEST(RemoteGame, IsAPlayerOfItsOwnInASecondProcess) {
    GameDriver game({.boot = false});
    // The second process is given the addresses of this game's server, so both players live on the
    // same one but have accounts of their own.
    RemoteGame other(game.addresses());
    EXPECT_NE(other.createPlayer(game.server(), "Lee"), game.createPlayer("Kim"));

    other.step(10);
    EXPECT_EQ(other.state().getInt("scene"), SCENE_LOGIN);
    EXPECT_FALSE(other.tree().empty());
    // A refused command comes back as an exception on this side.
    EXPECT_THROW(other.send("dance"), std::runtime_error);
    other.kill();
    // With the process gone, a command must fail at once instead of waiting for a reply.
    EXPECT_THROW(other.step(), std::runtime_error);
}
