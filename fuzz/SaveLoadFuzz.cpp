// The save files are the player's: whatever bytes they hold, loading must not crash, must never
// delete a readable save, and what it hands the handlers must save and load back unchanged.
#include <stdlib.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// Integer fields take a JSON float with a plain cast, which is undefined outside the integer's
// range; the library offers no checked form. Such inputs skip the integer records.
bool HoldsFloatBeyondIntegers(const Json& root) {
    std::vector<const Json*> pending{&root};
    while (!pending.empty()) {
        const Json* json = pending.back();
        pending.pop_back();
        if (json->is_number_float() && !(json->get<double>() > -1.0 && json->get<double>() < 2147483648.0)) {
            return true;
        }
        if (json->is_structured()) {
            for (const Json& child : *json) {
                pending.push_back(&child);
            }
        }
    }
    return false;
}

bool AllFinite(const Wallet& wallet) {
    bool finite = std::isfinite(wallet.Coins.ToDouble()) && std::isfinite(wallet.Rate);
    for (const auto& entry : wallet.History) {
        finite = finite && std::isfinite(entry.ToDouble());
    }
    return finite;
}

const fs::path& Folder() {
    static const fs::path folder = [] {
        engine::Log::SetConsoleEnabled(false);
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "lifesim-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            abort();
        }
        return fs::path(pattern);
    }();
    return folder;
}

void Put(const fs::path& path, const std::string& bytes, bool present, int secondsAgo) {
    std::error_code error;
    fs::remove(path, error);
    if (!present) {
        return;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo), error);
}

bool IsSaveObject(const std::string& bytes) {
    return SaveSystem::ParseText(bytes).is_object();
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
    const fs::path savePath = Folder() / "Save";
    const fs::path save2Path = Folder() / "Save2";
    Put(savePath, save, (flags & 1) != 0, (flags & 4) != 0 ? 10 : 0);
    Put(save2Path, save2, (flags & 2) != 0, (flags & 8) != 0 ? 10 : 0);

    auto storage = std::make_shared<SaveSystem::TwoFilesJsonDataStorage>(Folder());
    const Json loaded = storage->Load();
    if (!loaded.is_object() ||
        storage->CurrentRevision() != SaveSystem::TwoFilesJsonDataStorage::ReadRevision(loaded)) {
        __builtin_trap();
    }
    // A readable save is never deleted.
    if (((flags & 1) != 0 && IsSaveObject(save) && !fs::exists(savePath)) ||
        ((flags & 2) != 0 && IsSaveObject(save2) && !fs::exists(save2Path))) {
        __builtin_trap();
    }

    const bool integers = !HoldsFloatBeyondIntegers(loaded);
    SaveSystem::SaveProcessor processor(std::make_shared<SaveSystem::VersionInfo>("1.9.3"), storage);
    auto profile = std::make_shared<RecordHandler<Profile>>("Profile");
    auto best = std::make_shared<RecordHandler<std::optional<Profile>>>("Best");
    auto wallet = std::make_shared<RecordHandler<Wallet>>("Wallet");
    auto list = std::make_shared<RecordHandler<std::vector<std::string>>>("List");
    if (integers) {
        processor.AddHandler(std::shared_ptr<SaveSystem::ISaveHandler>(profile));
        processor.AddHandler(std::shared_ptr<SaveSystem::ISaveHandler>(best));
    }
    processor.AddHandler(std::shared_ptr<SaveSystem::ISaveHandler>(wallet));
    processor.AddHandler(std::shared_ptr<SaveSystem::ISaveHandler>(list));
    processor.Load(loaded);
    (void)processor.GetVersionInfo().IsOlderVersion("1.9.0");
    (void)processor.GetVersionInfo().IsOlderVersion();

    // What was loaded saves and loads back the same, through the text the file would hold.
    SaveSystem::DictionaryWriteValueContainer written;
    for (const auto& [key, value] : loaded.items()) {
        written.SetValue(key, value);
    }
    processor.GetVersionInfo().Save(written);
    if (integers) {
        written.SetValue("Profile", profile->State);
        written.SetValue("Best", best->State);
    }
    written.SetValue("Wallet", wallet->State);
    written.SetValue("List", list->State);
    const Json again =
        SaveSystem::ParseText(written.ToJson().dump(-1, ' ', false, Json::error_handler_t::replace));
    if (!again.is_object()) {
        __builtin_trap();
    }
    const SaveSystem::JsonReadValueContainer reader(again);
    // The parser accepts only valid UTF-8, so every text comes back as it was.
    if (integers && (reader.GetValue<Profile>("Profile") != profile->State ||
                     reader.GetValue<std::optional<Profile>>("Best") != best->State)) {
        __builtin_trap();
    }
    if (AllFinite(wallet->State) && reader.GetValue<Wallet>("Wallet") != wallet->State) {
        __builtin_trap();
    }
    return 0;
}
