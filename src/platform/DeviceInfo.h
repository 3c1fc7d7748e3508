#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DataFolder.h"
#include "platform/Environment.h"
#include "platform/Settings.h"

namespace platform {

// A language and region pair such as "de" / "DE".
struct Locale {
    std::string Language;
    std::string Region;

    friend bool operator==(const Locale&, const Locale&) = default;
};

// What the game knows of the device it runs on.
struct DeviceInfo {
    static constexpr std::string_view DeviceIdFileName = "device_id";
    static constexpr std::string_view DefaultLanguage = "en";
    static constexpr std::string_view DefaultRegion = "US";
    // A setting that stands in for the device's region setting, e.g. "DE" for a test of the
    // region rules; empty leaves the device's.
    static constexpr std::string_view RegionSetting = "DeviceRegion";

    std::string DeviceId;  // random, made once and kept in the data folder
    std::string DeviceName;
    std::string OperatingSystem;
    std::string Language;
    std::string Region;
};

// Draws the random bits of a new device id.
using RandomSource = std::function<std::uint64_t()>;

// Random bits from the operating system, for the real composition.
RandomSource SystemRandomSource();

// A random (version 4) UUID in the 36-character lower-case hyphenated form.
std::string NewRandomUuid(const RandomSource& random);

// A POSIX locale name: "de_DE.UTF-8" -> de / DE, "pt-BR" -> pt / BR, "fr" -> fr / none.
// "C", "POSIX" and malformed names give none.
std::optional<Locale> ParseLocale(std::string_view name);

// The device locale from LC_ALL, then LANG; "en" / "US" for whatever is missing.
Locale ReadLocale(const IEnvironment& environment);

// The id stored in the folder's "device_id" file, or a new one written there. A damaged file
// is replaced; if the id cannot be stored it is still returned, for this run only.
std::string LoadOrCreateDeviceId(const DataFolder& folder, const RandomSource& random);

bool IsDeviceId(std::string_view text);

DeviceInfo ReadDeviceInfo(const DataFolder& folder, const IEnvironment& environment,
                          const RandomSource& random);

// The device with the region setting applied: two ASCII letters, upper-cased; anything else is
// warned about (by the setting's name) and leaves the device's region.
DeviceInfo WithRegionSetting(DeviceInfo device, const ISettings& settings);

// The part of the window the game may draw controls in, in pixels from the top left. A desktop
// window has nothing covering it.
struct SafeArea {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    friend bool operator==(const SafeArea&, const SafeArea&) = default;
};

SafeArea WindowSafeArea(int windowWidth, int windowHeight);

}  // namespace platform
