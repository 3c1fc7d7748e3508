/*
 * Answers typed lookups from two sources: the environment, asked anew on each call, and a JSON
 * object read once in the constructor. Each getter turns its key into a variable name, takes that
 * variable if it has a value and looks into the file's object only otherwise. A value of the wrong
 * kind is warned about by key and replaced by the caller's fallback, while an absent one gives the
 * fallback silently. After construction the getters only read the object's state.
 */
#include "platform/Settings.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "engine/Ascii.h"
#include "engine/Log.h"
#include "platform/Files.h"

namespace platform {

namespace {

// The result is a view into the caller's text, so it must not outlive it. Text of nothing but
// blanks gives an empty view.
std::string_view Trim(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Takes the key and the expected kind but not the value, which may be a secret and must stay out
// of the log.
void WarnNotA(std::string_view key, std::string_view kind) {
    engine::Log::Warning("[Settings] Setting " + std::string(key) + " is not " + std::string(kind) +
                         ", using the default");
}

}  // namespace

// The whole trimmed text must match a word, in any case: " On " is true, while "truthy" and "2"
// give none, so that the caller can tell a wrong value from false.
std::optional<bool> ParseBoolSetting(std::string_view text) {
    text = Trim(text);
    for (std::string_view word : {"true", "1", "yes", "on"}) {
        if (engine::EqualsIgnoringCase(text, word)) {
            return true;
        }
    }
    for (std::string_view word : {"false", "0", "no", "off"}) {
        if (engine::EqualsIgnoringCase(text, word)) {
            return false;
        }
    }
    return std::nullopt;
}

std::optional<int> ParseIntSetting(std::string_view text) {
    text = Trim(text);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks on the result are needed. "12abc" parses as 12 but stops at the "a", so only the
    // end position gives it away; "99999999999" is consumed to the end, so only the error tells
    // that it overflows int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

Settings::Settings(const DataFolder& folder, std::shared_ptr<const IEnvironment> environment)
    : Settings(folder.Path() / FileName, std::move(environment)) {}

Settings::Settings(const std::filesystem::path& file, std::shared_ptr<const IEnvironment> environment)
    : m_Environment(std::move(environment)) {
    // Checked before the file is touched, since ReadDataFile may rename what it finds there.
    if (!m_Environment) {
        throw std::invalid_argument("Settings: the environment is required");
    }
    const FileRead read = ReadDataFile(file);
    // Running without a file is normal, with settings from the environment alone, so this case is
    // not warned about.
    if (read.Outcome == FileReadOutcome::Missing) {
        return;
    }
    if (!read) {
        engine::Log::Warning("[Settings] Cannot read " + file.string() + ", using empty settings");
        return;
    }
    const std::string* text = &read.Bytes;
    // The parser's message quotes the text it stopped at, which may be a key: report the
    // position only.
    auto values = nlohmann::json::parse(*text, nullptr, false);
    // With exceptions turned off, the parser reports bad input through a discarded value instead
    // of throwing.
    if (values.is_discarded()) {
        engine::Log::Warning("[Settings] " + file.string() +
                             " is damaged (not valid JSON), using empty settings");
        return;
    }
    if (!values.is_object()) {
        engine::Log::Warning("[Settings] " + file.string() + " is not a JSON object, using empty settings");
        return;
    }
    // Reached only with a real object. On every earlier return m_Values keeps its initial empty
    // object, so lookups just find nothing.
    m_Values = std::move(values);
}

std::string Settings::EnvironmentVariableFor(std::string_view key) {
    std::string name(EnvironmentPrefix);
    auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    auto separate = [&name] {
        // Never puts two underscores in a row, so "a__b" gives A_B, and punctuation at the start
        // of a key adds nothing after the prefix.
        if (name.size() > EnvironmentPrefix.size() && name.back() != '_') {
            name.push_back('_');
        }
    };
    for (std::size_t i = 0; i < key.size(); ++i) {
        char c = key[i];
        if (isUpper(c)) {
            // The zero byte stands for a missing neighbour and is neither letter nor digit, so a
            // capital that ends the key stays in its run: "serverIP" gives SERVER_IP.
            char previous = i > 0 ? key[i - 1] : '\0';
            char next = i + 1 < key.size() ? key[i + 1] : '\0';
            // "ServerHost" -> SERVER_HOST, "SDKKey" -> SDK_KEY
            if (isLower(previous) || isDigit(previous) || (isUpper(previous) && isLower(next))) {
                separate();
            }
            name.push_back(c);
        } else if (isLower(c)) {
            name.push_back(static_cast<char>(c - 'a' + 'A'));
        } else if (isDigit(c)) {
            name.push_back(c);
        } else {
            separate();
        }
    }
    // Drops the separator left by trailing punctuation. The size check spares the prefix's own
    // underscore when the key is empty.
    if (name.size() > EnvironmentPrefix.size() && name.back() == '_') {
        name.pop_back();
    }
    return name;
}

std::optional<std::string> Settings::FromEnvironment(std::string_view key) const {
    // The constructor refuses a null pointer, but a moved-from object holds one; its lookups find
    // no variable.
    if (!m_Environment) {
        return std::nullopt;
    }
    return m_Environment->GetNonEmpty(EnvironmentVariableFor(key));
}

const nlohmann::json* Settings::FromFile(std::string_view key) const {
    auto it = m_Values.find(key);
    // A null in the file counts as absent, so it gives the fallback without a warning.
    if (it == m_Values.end() || it->is_null()) {
        return nullptr;
    }
    // Points into m_Values, so it is valid only as long as this object is.
    return &*it;
}

bool Settings::Has(std::string_view key) const {
    return FromEnvironment(key).has_value() || FromFile(key) != nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    if (auto value = FromEnvironment(key)) {
        return *value;
    }
    const nlohmann::json* value = FromFile(key);
    if (value == nullptr) {
        return std::string(fallback);
    }
    if (value->is_string()) {
        return value->get<std::string>();
    }
    // Numbers and booleans come back as their JSON text, 443 as "443". Arrays and objects are
    // refused below.
    if (value->is_number() || value->is_boolean()) {
        return value->dump();
    }
    WarnNotA(key, "a text");
    return std::string(fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    std::optional<bool> result;
    // Tells a value of the wrong kind, which is warned about, from a missing one, which is not.
    // Both leave result empty.
    bool present = true;
    if (auto text = FromEnvironment(key)) {
        result = ParseBoolSetting(*text);
    } else if (const nlohmann::json* value = FromFile(key)) {
        if (value->is_boolean()) {
            result = value->get<bool>();
        } else if (value->is_number_integer()) {
            // Any integer but 0 is true here, so a 2 in the file is accepted although the text "2"
            // is not.
            result = value->get<std::int64_t>() != 0;
        } else if (value->is_string()) {
            result = ParseBoolSetting(value->get_ref<const std::string&>());
        }
    } else {
        present = false;
    }
    if (!result) {
        if (present) {
            WarnNotA(key, "a boolean");
        }
        return fallback;
    }
    return *result;
}

namespace {

int GetIntFromJson(const nlohmann::json& value, bool& ok) {
    ok = false;
    if (value.is_number_integer()) {
        // is_number_integer also holds for unsigned values. Those above the int64 range would wrap
        // to negative numbers if read as signed, so they are compared as unsigned first.
        if (value.is_number_unsigned()) {
            auto number = value.get<std::uint64_t>();
            ok = number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
            return ok ? static_cast<int>(number) : 0;
        }
        auto number = value.get<std::int64_t>();
        ok = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        return ok ? static_cast<int>(number) : 0;
    }
    if (value.is_string()) {
        auto parsed = ParseIntSetting(value.get_ref<const std::string&>());
        ok = parsed.has_value();
        return parsed.value_or(0);
    }
    // Booleans, fractions, arrays and objects end here with ok still false, so 0.5 is refused and
    // not cut to 0.
    return 0;
}

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) const {
    if (auto text = FromEnvironment(key)) {
        if (auto parsed = ParseIntSetting(*text)) {
            return *parsed;
        }
        // A bad variable still hides the file: the result is the fallback, not the file's value.
        WarnNotA(key, "a whole number");
        return fallback;
    }
    const nlohmann::json* value = FromFile(key);
    if (value == nullptr) {
        return fallback;
    }
    bool ok = false;
    int result = GetIntFromJson(*value, ok);
    if (!ok) {
        WarnNotA(key, "a whole number");
        return fallback;
    }
    return result;
}

}  // namespace platform
