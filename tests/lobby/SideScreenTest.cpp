/*
 * Takes the lesser scenes and the effect nodes through a GameDriver built with boot off, so each
 * test decides for itself what comes up first. The scene tests fill singletons such as UserInfo
 * and Host, change scene through SceneManager, then tap and step the clock and read the outcome
 * back from the same singletons. The effect and designer file tests work on the bare stage
 * instead. Data has to be in place before the scene that uses it is opened, as the stage infos and
 * the server port are here.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "battle/EffectLayer.h"
#include "battle/GameLodingScene.h"
#include "core/app/Host.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "engine/io/Files.h"
#include "lobby/story/ArcadeStageContent.h"
#include "lobby/story/StageAiTable.h"
#include "support/GameDriver.h"

namespace {

using namespace engine;
using testing::IsEmpty;

class SideScreenTest : public testing::Test {
protected:
    // The body of a destructor runs before the members are destroyed, so game_ and its log can
    // still be read here, after the test itself is over.
    ~SideScreenTest() override { EXPECT_THAT(game_.log().missing, IsEmpty()); }

    void open(SceneId id) {
        SceneManager::getInstance().changeScene(SCENE_INTRO, id);
        game_.waitForScene(id);
    }
    // The half second gives the scene time to react, so the next query meets the new state.
    void press(const Find& query) {
        game_.tap(query);
        game_.stepSeconds(0.5);
    }

    GameDriver game_{{.boot = false}};
};

TEST_F(SideScreenTest, StoryModeLeadsThroughItsMovieAndStagesToAFight) {
    // Indexed by number minus one, for chapters and again for their sub stages: 1 and 2 are
    // cleared, 3 is new, 4 and 5 are locked. The taps below rely on chapter 3 and stage 3-3 being
    // open.
    const std::array flags{StageFlag::Cleared, StageFlag::Cleared, StageFlag::New, StageFlag::Locked,
                           StageFlag::Locked};
    for (int chapter = 1; chapter <= 5; ++chapter) {
        const auto entry = makeRef<ArcadeStageContent>(flags[chapter - 1], chapter, chapter + 1.5F);
        for (int sub = 1; sub <= 5; ++sub) {
            entry->setSubStageInfo(makeRef<ArcadeStageContent>(flags[sub - 1], sub, static_cast<float>(sub)));
            EXPECT_TRUE(StageAiTable::find(chapter, sub));
        }
        UserInfo::getInstance().setStageInfo(entry);
    }
    // Chapter 6 is the first one past those the loop has found, so the lookup has to come back
    // empty.
    EXPECT_FALSE(StageAiTable::find(6, 1));

    open(SCENE_STAGE_LIST);
    game_.snapshot("story-chapters");
    press({.image = "stage_story"});
    game_.waitForScene(SCENE_INTRO_MOVIE);
    game_.stepSeconds(8);
    game_.snapshot("story-movie");
    game_.tap(kScreenCenter);
    game_.back();
    game_.waitForScene(SCENE_STAGE_LIST);

    // A locked chapter must lead nowhere: the next press still needs the chapter list on the
    // screen.
    press({.image = "stage_lock"});
    press({.image = "stage_ch_3"});
    game_.snapshot("story-stages");
    press({.image = "backBtn"});
    press({.image = "stage_ch_3"});
    press({.text = "Boss"});
    // A null avatar shows that nothing so far in this walk, the movie included, has set up an
    // opponent.
    EXPECT_EQ(UserInfo::getEnemyInstance().getAvatar(), nullptr) << "a locked stage starts nothing";
    press({.text = "3-3"});
    // The expected level comes from the same table the game uses, so retuning the table needs no
    // change here.
    EXPECT_EQ(UserInfo::getEnemyInstance().getUserAiLavel(), StageAiTable::find(3, 3)->aiLevel);
    EXPECT_EQ(game_.scene(), SCENE_GAME);
}

TEST_F(SideScreenTest, DeveloperScenesDressThePlayerHearTheTestServerAndCreateTheDatabase) {
    const int listening = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, so the test can't collide with another listener.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // The port is known only after bind; getsockname then reads it back, and ntohs below turns it
    // into host byte order.
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), size), 0);
    ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
    ::listen(listening, 1);
    // Copies the current settings and changes the port alone. This must precede opening the scene,
    // which connects on its own.
    HostSettings settings = Host::getInstance().settings();
    settings.testServerPort = ntohs(address.sin_port);
    Host::getInstance().connect(settings, Host::getInstance().activity());

    open(SCENE_TEST2);
    // Bounds the wait to 20 seconds; accept alone would block for good if the scene never
    // connected.
    pollfd waiting{listening, POLLIN, 0};
    ASSERT_EQ(::poll(&waiting, 1, 20'000), 1) << "the scene connects to the test server";
    // The twelve bytes hold two texts, each ended by an exclamation mark. They leave in one send,
    // so the count of 2 below needs the receiver to split them.
    const int peer = ::accept(listening, nullptr, nullptr);
    ::send(peer, "hello!there!", 12, 0);
    const auto heard = [this] {
        return std::ranges::count_if(game_.log().lines, [](const std::string& line) {
            return line.find("The TCP test server says: ") != std::string::npos;
        });
    };
    // The module's threads take wall time, which the virtual clock does not wait for.
    for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         heard() < 2 && std::chrono::steady_clock::now() < giveUp;) {
        // Each pass needs both: step moves the game on, and yield gives the other threads a chance
        // to run.
        game_.step();
        std::this_thread::yield();
    }
    // The loop also ends when time runs out, so the count is checked again; equality rules out a
    // third line too.
    EXPECT_EQ(heard(), 2);
    ::close(peer);
    ::close(listening);
    game_.snapshot("developer-2");
    // The test never sets an avatar, so the samurai body has to come from the scene.
    EXPECT_EQ(UserInfo::getInstance().getAvatar()->getPartName(AvatarPartType::Body), "samurai");
    press({.image = "CloseNormal"});
    game_.waitForScene(SCENE_TEST);
    game_.snapshot("developer-1");
    press({.image = "CloseNormal"});
    EXPECT_TRUE(std::filesystem::exists(game_.saveFolder() / "save.db3"));
}

TEST_F(SideScreenTest, VersusLoadingScreenCountsItsDotsAndThenDropsTheText) {
    UserInfo::getInstance().getUserIDInfo().nick_name = "Mort";
    UserInfo::getEnemyInstance().getUserIDInfo().nick_name = "Rigor";
    game_.run(Scene::holding(makeRef<GameLodingScene>()));
    game_.stepSeconds(2.6);
    EXPECT_TRUE(game_.sees({.text = "Loading...."}));
    game_.snapshot("versus-loading");
    // That makes 3.6 seconds in all: the text that still had four dots at 2.6 must be gone.
    game_.stepSeconds(1);
    EXPECT_FALSE(game_.sees({.text = "Loading"}));
}

TEST_F(SideScreenTest, EachItemEffectFileBindsItsLayerAndGoesAfterTwoSeconds) {
    for (const int kind : {11, 12, 14, 15, EffectLayer::kGameEffectKind}) {
        // The last digit of the kind spreads the effects for the snapshot: 11 lands at 220, 380
        // and 15 at 580, 1100.
        EffectLayer::play(game_.stage(), kind, {130 + kind % 10 * 90, 200 + kind % 10 * 180});
        game_.stepSeconds(0.5);
        const auto* effect = game_.findNode<EffectLayer>();
        ASSERT_NE(effect, nullptr) << kind;
        EXPECT_NE(effect->getLayer(), nullptr) << kind;
    }
    game_.snapshot("designer-effects");
    // The last effect is half a second old, so 1.6 more brings it to 2.1, just past its two
    // seconds. The others are older still.
    game_.stepSeconds(1.6);
    EXPECT_THAT(game_.stage().children(), IsEmpty());
}

TEST_F(SideScreenTest, DesignerFileGivesPropertiesAndTimelineAndSurvivesNonsense) {
    const std::string file = game_.saveFolder() / "test.ccbi";
    DesignerReader reader;
    // Has to come before reading, as the file names its classes by text. "Unheard" gets no loader,
    // so its node is left out and the root stays without children.
    reader.registerLoader("EffectLayer", EffectLayer::create);
    writeFile(file, R"(<node class="EffectLayer"><property name="m_nInteger" value="7"/><node class="Unheard"/>
        <track of="x"><key time="1" value="10"/><key time="2" value="30"/></track></node>)");
    const Ref<Node> root = reader.readNodeGraph(file);
    // The cast to a reference throws on a wrong type, so it also proves that the registered loader
    // made the root.
    EXPECT_EQ(dynamic_cast<EffectLayer&>(*root).m_nInteger, 7);
    EXPECT_THAT(root->children(), IsEmpty());
    game_.stage().addChild(root);
    // Half a second is before the first key, whose value 10 already holds. At 1.5 seconds x is
    // halfway between the keys: 10 + 0.5 * 20 = 20.
    game_.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(root->position().x, 10);
    game_.stepSeconds(1);
    EXPECT_NEAR(root->position().x, 20, 0.01);

    // A file cut off inside a tag must give null, not a partly built graph, even from a reader
    // that has just succeeded.
    writeFile(file, "<node class=");
    EXPECT_EQ(reader.readNodeGraph(file), nullptr);
}

}  // namespace
