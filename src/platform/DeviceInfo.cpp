/*
 * Gathers what the game knows of its device: a lasting random id, the host name, the system's name
 * and the locale. ReadDeviceInfo joins the parts; WithRegionSetting can then replace the region in
 * the result. Each part has a fallback, so a missing variable, a damaged id file or a failed write
 * still yields a filled-in value. The id is read from the data folder first and drawn anew when no
 * valid one is there.
 */
#include "platform/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/Log.h"
#include "platform/Files.h"

namespace platform {

// Draws exactly twice, first for the high half and then for the low one, so a fixed source gives a
// fixed id. The source must not be empty: calling an empty std::function throws.
std::string NewRandomUuid(const RandomSource& random) {
    std::uint64_t high = random();
    std::uint64_t low = random();
    // The layout of a random (version 4) UUID.
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    // Sets the top two bits to 10, so the fourth group begins with 8, 9, a or b.
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    // 32 hex digits, 4 hyphens and the closing NUL.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

namespace {

bool IsAsciiLetters(std::string_view text) {
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    return true;
}

bool IsAsciiDigits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

std::string NewDeviceId(const RandomSource& source) {
    // A copy, because the caller's source is const and an empty one has to be replaced before the
    // draw.
    RandomSource random = source;
    if (!random) {
        engine::Log::Assert("[DeviceInfo] No random source");
        random = SystemRandomSource();
    }
    return NewRandomUuid(random);
}

std::string DeviceName() {
    // The call gets one byte less than the zeroed array holds, so the name stays terminated even
    // if it is cut off.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') {
        return "Desktop";
    }
    return name;
}

std::string OperatingSystem() {
    utsname info{};
    if (::uname(&info) != 0) {
        return "Linux";
    }
    return std::string(info.sysname) + " " + info.release + " " + info.machine;
}

}  // namespace

RandomSource SystemRandomSource() {
    return [] {
        std::random_device device;
        // One draw gives 32 bits; the first fills the upper half and the second the lower.
        return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(device());
    };
}

std::optional<Locale> ParseLocale(std::string_view name) {
    // Without either character the whole name stays. "C.UTF-8" becomes "C" and is then refused
    // like a plain "C".
    name = name.substr(0, name.find_first_of(".@"));  // codeset and modifier
    if (name.empty() || name == "C" || name == "POSIX") {
        return std::nullopt;
    }
    auto separator = name.find_first_of("_-");
    std::string_view language = name.substr(0, separator);
    std::string_view region =
        separator == std::string_view::npos ? std::string_view() : name.substr(separator + 1);
    if (language.size() < 2 || language.size() > 3 || !IsAsciiLetters(language)) {
        return std::nullopt;
    }
    // A separator demands a region: "de" passes with an empty one, "de_" does not. Three digits
    // are allowed for area codes such as the 419 in "es_419".
    if (separator != std::string_view::npos &&
        !((region.size() == 2 && IsAsciiLetters(region)) || (region.size() == 3 && IsAsciiDigits(region)))) {
        return std::nullopt;
    }
    return Locale{Lower(language), Upper(region)};
}

// A variable that does not parse, such as LC_ALL=C, passes the choice on to LANG. Language and
// region come from the same variable: LC_ALL=ja with LANG=de_DE gives ja / US, not ja / DE.
Locale ReadLocale(const IEnvironment& environment) {
    for (std::string_view variable : {"LC_ALL", "LANG"}) {
        if (auto value = environment.GetNonEmpty(variable)) {
            if (auto locale = ParseLocale(*value)) {
                if (locale->Region.empty()) {
                    locale->Region = DeviceInfo::DefaultRegion;
                }
                return *locale;
            }
        }
    }
    return Locale{std::string(DeviceInfo::DefaultLanguage), std::string(DeviceInfo::DefaultRegion)};
}

// Checks the form alone: lower-case hex with hyphens at 8, 13, 18 and 23. The version and variant
// digits are not looked at.
bool IsDeviceId(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string LoadOrCreateDeviceId(const DataFolder& folder, const RandomSource& random) {
    std::filesystem::path file = folder.Path() / DeviceInfo::DeviceIdFileName;
    if (const FileRead stored = ReadDataFile(file)) {
        // A view into stored, which ends with this block; the return below therefore copies.
        std::string_view id = stored.Bytes;
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) {
            id.remove_suffix(1);
        }
        if (IsDeviceId(id)) {
            return std::string(id);
        }
        engine::Log::Warning("[DeviceInfo] " + file.string() + " is damaged, making a new device id");
    }
    std::string id = NewDeviceId(random);
    // ReadDataFile has run before this, so a folder in the file's place may already have been
    // moved out of the way.
    if (!WriteFileAtomically(file, id)) {
        engine::Log::Error("[DeviceInfo] The device id cannot be kept, it changes on the next run");
    }
    return id;
}

DeviceInfo ReadDeviceInfo(const DataFolder& folder, const IEnvironment& environment,
                          const RandomSource& random) {
    Locale locale = ReadLocale(environment);
    // The locale's strings are moved out here, so locale must not be used afterwards.
    return DeviceInfo{LoadOrCreateDeviceId(folder, random), DeviceName(), OperatingSystem(),
                      std::move(locale.Language), std::move(locale.Region)};
}

SafeArea WindowSafeArea(int windowWidth, int windowHeight) {
    return SafeArea{0, 0, static_cast<float>(std::max(windowWidth, 0)),
                    static_cast<float>(std::max(windowHeight, 0))};
}

// Works on its own copy of the device and changes nothing but the region.
DeviceInfo WithRegionSetting(DeviceInfo device, const ISettings& settings) {
    std::string region = settings.GetString(DeviceInfo::RegionSetting);
    if (region.empty()) {
        return device;
    }
    const bool letters = region.size() == 2 && std::all_of(region.begin(), region.end(), [](char c) {
                             return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                         });
    if (!letters) {
        engine::Log::Warning("[DeviceInfo] The setting " + std::string(DeviceInfo::RegionSetting) +
                             " is not a two-letter region code and is ignored");
        return device;
    }
    for (char& c : region) {
        // Only ASCII letters are left at this point, so anything from 'a' up is lower case: 'd' is
        // 100, and 100 - 97 + 65 gives 68, 'D'.
        c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    }
    device.Region = std::move(region);
    return device;
}

}  // namespace platform
