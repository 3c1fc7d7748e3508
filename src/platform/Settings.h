#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/Environment.h"

namespace platform {

// Build and deployment settings: server hosts, SDK keys, ad-unit ids. Missing settings read as
// empty, false or 0. Values are never logged.
class ISettings {
public:
    virtual ~ISettings() = default;

    virtual bool Has(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback = false) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
};

// Settings from "settings.json" (one JSON object) in the data folder and from the environment:
// LIFESIM_<KEY_IN_UPPER_SNAKE> wins over the file ("ServerHost" -> LIFESIM_SERVER_HOST).
// A damaged file is warned about and gives empty settings.
class Settings final : public ISettings {
public:
    static constexpr std::string_view FileName = "settings.json";
    static constexpr std::string_view EnvironmentPrefix = "LIFESIM_";

    Settings(const DataFolder& folder, std::shared_ptr<const IEnvironment> environment);
    Settings(const std::filesystem::path& file, std::shared_ptr<const IEnvironment> environment);

    // The environment variable that overrides a key.
    static std::string EnvironmentVariableFor(std::string_view key);

    bool Has(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    bool GetBool(std::string_view key, bool fallback = false) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;

private:
    std::optional<std::string> FromEnvironment(std::string_view key) const;
    const nlohmann::json* FromFile(std::string_view key) const;

    nlohmann::json m_Values = nlohmann::json::object();
    std::shared_ptr<const IEnvironment> m_Environment;
};

// Text forms of a boolean and an integer setting, as the environment gives them.
std::optional<bool> ParseBoolSetting(std::string_view text);
std::optional<int> ParseIntSetting(std::string_view text);

}  // namespace platform
