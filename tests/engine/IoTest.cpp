/*
 * Runs the key-value store on real files and the HTTP client against a server on this machine, and
 * checks what reaches the disk and the callbacks. The store tests write through one object and
 * read through another, so values must have passed through the file. The HTTP test sends, waits
 * for the transfers to finish, and only then steps the engine, because callbacks run inside a
 * frame.
 */
#include <httplib.h>

#include <thread>

#include "engine/Stage.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/KeyValueStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(KeyValueStoreTest, TypedValuesReachAPrivateFileWithoutAFlush) {
    const TemporaryFolder folder;
    // The length 8 is given because a C string would end at the zero byte: a letter, a quote, a
    // line feed, the zero and one character of four UTF-8 bytes.
    const std::string awkward("a\"\n\0\xF0\x9F\xA7\x9F", 8);
    std::optional<std::string> afterOneFrame;
    {
        Engine engine({.writableFolder = folder.path()});
        KeyValueStore::get().setInt("int", -7);
        KeyValueStore::get().setBool("bool", true);
        KeyValueStore::get().setDouble("double", 2);
        KeyValueStore::get().setString("text", awkward);
        engine.step();
        // Read while the engine still lives, so a save at its end cannot hide a frame that wrote
        // nothing.
        afterOneFrame = readFile(folder.path() / "store.json");
        EXPECT_EQ(fs::status(folder.path() / "store.json").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    ASSERT_TRUE(afterOneFrame && writeFile(folder.path() / "copy", *afterOneFrame));
    const KeyValueStore store(folder.path() / "copy");
    EXPECT_EQ(store.getInt("int"), -7);
    EXPECT_TRUE(store.getBool("bool"));
    EXPECT_EQ(store.getDouble("double"), 2);
    EXPECT_EQ(store.getString("text"), awkward);
    // A text asked for as a number counts as absent and gives the caller's default.
    EXPECT_EQ(store.getInt("text", 5), 5);
}

TEST(KeyValueStoreTest, DamagedFileGivesDefaultsAndIsKeptAside) {
    const TemporaryFolder folder;
    // An empty file, JSON that stops inside a key, and brackets nested 100,000 deep, which could
    // use up the stack of a recursive parser.
    for (const std::string& damaged : {std::string(), std::string(R"({"a": 1, "b)"), std::string(100'000, '[')}) {
        writeFile(folder.path() / "store", damaged);
        const KeyValueStore store(folder.path() / "store");
        EXPECT_EQ(store.getInt("a", 9), 9);
        EXPECT_EQ(readFile(folder.path() / "store.damaged"), damaged);
    }
}

TEST(KeyValueStoreTest, WhatCouldNotBeWrittenIsTriedAgainAtTheEnd) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "absent/store";
    {
        KeyValueStore store(file);
        store.setInt("a", 1);
        // The parent folder does not exist yet, so this write fails. The value has to stay pending
        // until the destructor writes it at the end of the block.
        store.flush();
        fs::create_directory(file.parent_path());
    }
    EXPECT_EQ(KeyValueStore(file).getInt("a"), 1);
}

using HttpClientTest = Stage;

TEST_F(HttpClientTest, ResponsesComeAtALaterFrameInOrderAndOnlyA2xxSucceeds) {
    httplib::Server server;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.body, "text/plain");
    });
    // Binding before the thread starts makes the free port that was picked known here.
    const std::string address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });
    writeFile(folder_.path() / "secret", "secret");

    const auto record = [&](const HttpResponse& response) {
        note(response.tag + ":" + (response.succeeded ? response.body : "failed"))();
    };
    HttpClient& http = HttpClient::get();
    http.send({.method = HttpRequest::Method::Post, .url = address + "/echo", .body = "a=1", .tag = "post"}, record);
    http.send({.url = address + "/nothing", .tag = "404"}, record);
    http.send({.url = "file://" + (folder_.path() / "secret").string(), .tag = "file"}, record);
    http.send({.url = "http://127.0.0.1:1/", .tag = "refused"}, record);
    http.waitUntilIdle();
    // All transfers are over by now, yet no callback has run.
    EXPECT_EQ(takeEvents(), "");
    step();
    EXPECT_EQ(takeEvents(), "post:a=1 404:failed file:failed refused:failed");
    // The thread returns from listening only after the stop, and it must be joined before its
    // object is destroyed.
    server.stop();
    serving.join();
}

}  // namespace
}  // namespace engine
