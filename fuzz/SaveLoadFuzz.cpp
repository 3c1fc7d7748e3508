// The save files are the player's: whatever bytes they hold, loading must not crash, must never
// lose a file (one that does not load is kept aside), and what it hands the handlers must save and
// load back unchanged. Numbers out of their fields' range are fed like any other.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "engine/Log.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/SaveRecord.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "frame/save/ValueContainers.h"
#include "values/BigNumber.h"

namespace {

namespace fs = std::filesystem;
using SaveSystem::Json;

struct Job {
    std::string Name;
    int Level = 0;
    bool operator==(const Job&) const = default;
};
SAVE_RECORD(Job, Name, Level)

struct Profile {
    int Level = 0;
    std::int64_t Days = 0;
    std::uint32_t Games = 0;
    std::string Name;
    bool Hard = false;
    std::vector<Job> Jobs;
    std::map<std::string, int> Counts;
    std::optional<std::string> Pet;
    bool operator==(const Profile&) const = default;
};
SAVE_RECORD(Profile, Level, Days, Games, Name, Hard, Jobs, Counts, Pet)

struct Wallet {
    ProjectUtils::BigNumber Coins;
    double Rate = 0;
    std::vector<ProjectUtils::BigNumber> History;
    bool operator==(const Wallet&) const = default;
};
SAVE_RECORD(Wallet, Coins, Rate, History)

template <typename T>
class RecordHandler final : public SaveSystem::ISaveHandler {
public:
    explicit RecordHandler(std::string key) : m_Key(std::move(key)) {}
    void Save(SaveSystem::IWriteValueContainer& container) override { container.SetValue(m_Key, State); }
    void Load(const SaveSystem::IReadValueContainer& container) override {
        State = container.GetValue<T>(m_Key);
    }
    void Restart(const SaveSystem::RestartSettings&) override {}

    T State{};

private:
    std::string m_Key;
};

bool AllFinite(const Wallet& wallet) {
    bool finite = std::isfinite(wallet.Coins.ToDouble()) && std::isfinite(wallet.Rate);
    for (const auto& entry : wallet.History) {
        finite = finite && std::isfinite(entry.ToDouble());
    }
    return finite;
}

void Put(const fs::path& path, const std::string& bytes, bool present, int secondsAgo) {
    if (!present) {
        return;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    std::error_code error;
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo), error);
}

// Every file of the folder by content: what a load may rename but never lose.
std::multiset<std::string> Contents() {
    std::multiset<std::string> contents;
    for (const auto& entry : fs::directory_iterator(FuzzFolder())) {
        std::ifstream file(entry.path(), std::ios::binary);
        contents.insert(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    return contents;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    // The first byte says which files exist and which was written last; the second where the
    // rest is split between "Save" and "Save2".
    const std::uint8_t flags = data[0];
    const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t split = rest.size() * data[1] / 255;
    const std::string save = rest.substr(0, split);
    const std::string save2 = rest.substr(split);
    for (const auto& entry : fs::directory_iterator(FuzzFolder())) {
        std::error_code error;
        fs::remove_all(entry.path(), error);
    }
    Put(FuzzFolder() / "Save", save, (flags & 1) != 0, (flags & 4) != 0 ? 10 : 0);
    Put(FuzzFolder() / "Save2", save2, (flags & 2) != 0, (flags & 8) != 0 ? 10 : 0);
    // Leftovers of cut-short writes, which the load removes.
    if ((flags & 16) != 0) {
        Put(FuzzFolder() / ".Save.tmp.AbC123", save2, true, 0);
    }
    const std::multiset<std::string> before = Contents();

    auto storage = std::make_shared<SaveSystem::TwoFilesJsonDataStorage>(FuzzFolder());
    SaveSystem::SaveProcessor processor(std::make_shared<SaveSystem::VersionInfo>("1.9.3"), storage);
    auto profile = std::make_shared<RecordHandler<Profile>>("Profile");
    auto best = std::make_shared<RecordHandler<std::optional<Profile>>>("Best");
    auto wallet = std::make_shared<RecordHandler<Wallet>>("Wallet");
    auto list = std::make_shared<RecordHandler<std::vector<std::string>>>("List");
    processor.AddHandler(std::shared_ptr<SaveSystem::ISaveHandler>(profile));
    processor.AddHandler(std::shared_ptr<SaveSystem::ISaveHandler>(best));
    processor.AddHandler(std::shared_ptr<SaveSystem::ISaveHandler>(wallet));
    processor.AddHandler(std::shared_ptr<SaveSystem::ISaveHandler>(list));
    processor.Load();
    (void)processor.GetVersionInfo().IsOlderVersion("1.9.0");
    (void)processor.GetVersionInfo().IsOlderVersion();

    // No save file is lost: each is where it was or kept aside under another name (or both).
    std::multiset<std::string> after = Contents();
    if ((flags & 16) != 0) {
        after.insert(save2);
    }
    if (!std::includes(after.begin(), after.end(), before.begin(), before.end())) {
        __builtin_trap();
    }
    // The storage goes on from the revision of a file that is still in its place.
    if (const std::uint64_t revision = storage->CurrentRevision(); revision != 0) {
        bool found = false;
        for (const char* name : {"Save", "Save2"}) {
            std::ifstream file(FuzzFolder() / name, std::ios::binary);
            const Json kept = SaveSystem::ParseText(std::string(std::istreambuf_iterator<char>(file), {}));
            found = found || SaveSystem::TwoFilesJsonDataStorage::ReadRevision(kept) == revision;
        }
        if (!found) {
            __builtin_trap();
        }
    }

    // What was loaded saves and loads back the same, through the text the file would hold.
    SaveSystem::DictionaryWriteValueContainer written;
    processor.GetVersionInfo().Save(written);
    written.SetValue("Profile", profile->State);
    written.SetValue("Best", best->State);
    written.SetValue("Wallet", wallet->State);
    written.SetValue("List", list->State);
    const Json again =
        SaveSystem::ParseText(written.ToJson().dump(-1, ' ', false, Json::error_handler_t::replace));
    if (!again.is_object()) {
        __builtin_trap();
    }
    const SaveSystem::JsonReadValueContainer reader(again);
    // The parser accepts only valid UTF-8, so every text comes back as it was.
    if (reader.GetValue<Profile>("Profile") != profile->State ||
        reader.GetValue<std::optional<Profile>>("Best") != best->State) {
        __builtin_trap();
    }
    if (AllFinite(wallet->State) && reader.GetValue<Wallet>("Wallet") != wallet->State) {
        __builtin_trap();
    }
    return 0;
}
