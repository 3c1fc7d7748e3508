/*
 * Follows a save from the storage decorator to the local storage and the upload, with time,
 * network and storage replaced by fakes. The decorator stamps the state with server time; two
 * switches in the shared SavedStateInfo decide whether it is written, uploaded or both. The same
 * object keeps the latest local and server stamps, which the tests read back. The main thread
 * announces a save to the uploader before another thread writes it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "online/server/DataEncoder.h"
#include "online/server/JsonDataStorageDecorator.h"
#include "online/server/SaveUploader.h"
#include "online/server/SavedStateInfo.h"
#include "util/time/testing/FakeServerTime.h"
#include "util/web/testing/FakeWebTransport.h"

namespace SupportSystem {
namespace {

using Json = SaveSystem::Json;

// Keeps each written state for inspection and adds a revision to it, so a test can tell the stored
// form from the uploaded one.
class MemoryStorage final : public SaveSystem::IJsonDataStorage {
public:
    platform::ExistingFiles GetSaveFilesPaths() const override { return {}; }
    Json Load() override { return Stored; }
    std::error_code Save(Json state) override {
        // A new key goes to the end of ordered JSON, so Revision comes after the stamp.
        state["Revision"] = ++Revision;
        Writes.push_back(std::move(state));
        return {};
    }
    Json Stored = Json::object();
    std::vector<Json> Writes;
    int Revision = 0;
};

class SaveChannelTest : public ::testing::Test {
protected:
    SaveChannelTest() {
        Time->SetUnixSeconds(1'800'000'000);
        Time->SetAvailable(true);
        // Gives the player an id without connecting; tests that need an upload call Connect
        // themselves.
        Player->Reset(PlayerState{"u-1", "", "", "None"});
        m_Info->SendToServer = false;  // as installed
    }

    // A save as the processor makes it: the handlers on the main thread, the write on another.
    void SaveOnce(Json state = Json{{"A", 1}, {"Version", "1.9.3"}}) {
        SaveSystem::DictionaryWriteValueContainer unused;
        // Announced first, on the main thread, as a real save does it.
        Uploader->Save(unused);
        std::thread writer([&] { Decorator.Save(std::move(state)); });
        // The join comes before any check, so the tests can read Writes without a lock.
        writer.join();
        m_Engine->Tick(1.0f / 60);
    }

    // Bit 1 is the local copy and bit 2 the upload: 3 sets both, 2 uploads only.
    void SetMode(int mode) {
        m_Info->SaveToLocalStorage = (mode & 1) != 0;
        m_Info->SendToServer = (mode & 2) != 0;
    }

    // Members are built in this order and use the earlier ones: the info needs the time, the
    // uploader needs engine, transport, player and info, and the decorator comes last.
    std::shared_ptr<engine::Engine> m_Engine = std::make_shared<engine::Engine>();
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Time =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    std::shared_ptr<ProjectUtils::testing::FakeWebTransport> m_Transport =
        std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    std::shared_ptr<PlayerInfo> Player = std::make_shared<PlayerInfo>();
    std::shared_ptr<SavedStateInfo> m_Info = std::make_shared<SavedStateInfo>(Time);
    std::shared_ptr<SaveUploader> Uploader = std::make_shared<SaveUploader>(
        m_Engine, std::make_unique<RequestSender>(m_Transport, GameServerUrls::ForHost("game.example.com")),
        Player, m_Info);
    std::shared_ptr<MemoryStorage> Storage = std::make_shared<MemoryStorage>();
    JsonDataStorageDecorator Decorator{Storage, m_Info, Uploader};
};

TEST_F(SaveChannelTest, AsInstalledEverySaveIsStampedAndNothingIsSent) {
    Player->Connect(PlayerState{"u-1", "p", "", "Unknown"});
    SaveOnce();
    ASSERT_EQ(Storage->Writes.size(), 1u);
    const Json& written = Storage->Writes[0];
    EXPECT_EQ(written.dump(), R"({"A":1,"Version":"1.9.3","SaveTimeStamp":1800000000,"Revision":1})");
    EXPECT_EQ(m_Info->GetLocalSaveTimeStamp(), 1'800'000'000);
    EXPECT_TRUE(m_Transport->Sent.empty());

    // Without server time the stamp is 0, and it overwrites the old 5 rather than leaving it.
    // Assigning to an existing key keeps its position, so the stamp stays second.
    Time->SetAvailable(false);
    SaveOnce(Json{{"A", 1}, {"SaveTimeStamp", 5}, {"Version", "1.9.3"}});
    EXPECT_EQ(Storage->Writes[1]["SaveTimeStamp"], 0);
    EXPECT_EQ(Storage->Writes[1].begin().key(), "A");
    EXPECT_EQ(std::next(Storage->Writes[1].begin()).key(), "SaveTimeStamp") << "replaced in its place";
}

TEST_F(SaveChannelTest, BothSwitchesUploadOncePerSaveWhileTheLastHasFinished) {
    SetMode(3);
    SaveOnce();
    // An upload needs a connected player; the switch alone is not enough.
    EXPECT_TRUE(m_Transport->Sent.empty()) << "not connected";
    Player->Connect(PlayerState{"u-1", "p", "", "Unknown"});
    SaveOnce();
    ASSERT_EQ(m_Transport->Sent.size(), 1u);
    const Json body = Json::parse(*m_Transport->Sent[0].Body);
    EXPECT_EQ(body["user_id"], "u-1");
    const auto uploaded = DataEncoder().Decode(body["data"].get<std::string>());
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->dump(), R"({"A":1,"Version":"1.9.3","SaveTimeStamp":1800000000})")
        << "encoded before the storage's revision";
    // No reply has been given yet, so this save is not uploaded, nor is it queued: the count is
    // still 1 here and rises to 2 only with the next save after the reply.
    SaveOnce();
    EXPECT_EQ(m_Transport->Sent.size(), 1u) << "the previous upload is still in flight";
    EXPECT_EQ(Storage->Writes.size(), 3u) << "the local copy is written all the same";

    // The reply returns the uploaded data, and the server stamp is taken from the save inside it.
    m_Transport->Reply(
        200, R"({"status":0,"data":{"user_id":"u-1","data":")" + body["data"].get<std::string>() + R"("}})");
    EXPECT_EQ(m_Info->GetServerSaveTimeStamp(), 1'800'000'000);
    SaveOnce();
    EXPECT_EQ(m_Transport->Sent.size(), 2u);
}

TEST_F(SaveChannelTest, UploadOnlyWritesNothingToTheDevice) {
    SetMode(2);
    Player->Connect(PlayerState{"u-1", "p", "", "Unknown"});
    SaveOnce();
    EXPECT_EQ(m_Transport->Sent.size(), 1u);
    EXPECT_TRUE(Storage->Writes.empty());
    // The local stamp follows real local writes, so it stays 0 although the uploaded save was
    // stamped.
    EXPECT_EQ(m_Info->GetLocalSaveTimeStamp(), 0);
    m_Transport->TimeOut();
    EXPECT_EQ(m_Info->GetServerSaveTimeStamp(), 0) << "a failure changes nothing";
}

TEST_F(SaveChannelTest, TheLoadedStampIsKeptAndAMissingOneIsZero) {
    Storage->Stored = Json{{"SaveTimeStamp", 1234}};
    Decorator.Load();
    EXPECT_EQ(m_Info->GetLocalSaveTimeStamp(), 1234);
    // The second load must bring the stamp back from 1234 to 0, not leave the earlier value
    // standing.
    Storage->Stored = Json::object();
    Decorator.Load();
    EXPECT_EQ(m_Info->GetLocalSaveTimeStamp(), 0);
    EXPECT_EQ(SavedStateInfo::GetTimeStamp(nullptr), 0);
    // A stamp stored as text is not converted; it counts as missing.
    const Json text{{"SaveTimeStamp", "1234"}};
    EXPECT_EQ(SavedStateInfo::GetTimeStamp(&text), 0);
}

}  // namespace
}  // namespace SupportSystem
