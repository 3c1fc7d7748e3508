// settings.json sits in the player's data folder, where anything may write it: reading the
// settings must survive any bytes, and a setting read twice reads the same.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzFolder.h"
#include "platform/Settings.h"
#include "platform/testing/FakeEnvironment.h"

namespace {

namespace fs = std::filesystem;

const fs::path& File() {
    static const fs::path file = FuzzFolder() / "settings.json";
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << text;

    // The keys the file names, and a few it may not.
    std::vector<std::string> keys{"ServerHost", "TimeServerHost", "", "SDKKey", "LIFESIM_SERVER_HOST"};
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object()) {
        for (const auto& [key, value] : parsed.items()) {
            keys.push_back(key);
        }
    }
    auto environment = std::make_shared<platform::testing::FakeEnvironment>();
    // An environment variable overrides the file: the last key gets one made of the text.
    environment->Set(platform::Settings::EnvironmentVariableFor(keys.back()), text.substr(0, 64));
    const platform::Settings settings(File(), environment);
    for (const std::string& key : keys) {
        const bool has = settings.Has(key);
        const std::string textValue = settings.GetString(key, "fallback");
        const bool flag = settings.GetBool(key, true);
        const int number = settings.GetInt(key, -7);
        if (settings.Has(key) != has || settings.GetString(key, "fallback") != textValue ||
            settings.GetBool(key, true) != flag || settings.GetInt(key, -7) != number) {
            __builtin_trap();
        }
        // Without the setting, the fallback.
        if (!has && (textValue != "fallback" || !flag || number != -7)) {
            __builtin_trap();
        }
    }
    (void)platform::ParseBoolSetting(text);
    (void)platform::ParseIntSetting(text);
    return 0;
}
