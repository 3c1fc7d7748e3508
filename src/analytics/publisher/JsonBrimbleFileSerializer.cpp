/*
 * Loads and saves JSON files and turns errors into log lines. Save renders the whole document to
 * text before it touches the file, then hands it to an atomic write. GetJson and LoadJson share
 * Read and differ in the operation name logged and in that LoadJson also parses.
 */
#include "analytics/publisher/JsonBrimbleFileSerializer.h"

#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/Files.h"

namespace Common::BrimbleAnalytics {

void JsonBrimbleFileSerializer::LogSaveError(std::string_view message, std::string_view typeName) {
    engine::Log::Error(message);
    engine::Log::Error(fmt::format("Serialization >>> {} has incorrect format", typeName));
}

void JsonBrimbleFileSerializer::Save(const nlohmann::ordered_json& data, std::string_view typeName,
                                     const std::filesystem::path& path) {
    std::string text;
    try {
        // Two spaces of indent, with non-ASCII text kept as it is. Invalid UTF-8 is written as the
        // replacement character, where the default handler would throw and lose the whole save.
        text = data.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception& e) {
        LogSaveError(e.what(), typeName);
        return;
    }
    // Through a temporary file, so that a cut-off write leaves the old queue readable.
    std::error_code error;
    if (!platform::WriteFileAtomically(path, text, error)) {
        LogSaveError(error.message(), typeName);
    }
}

std::optional<std::string> JsonBrimbleFileSerializer::Read(const std::filesystem::path& path,
                                                           std::string_view operation) {
    // A folder, pipe or huge file in its place is set aside, so that the next save writes anew.
    platform::FileRead read = platform::ReadDataFile(path);
    if (read) {
        // A member is not moved implicitly on return; without std::move the text would be copied.
        return std::move(read.Bytes);
    }
    // A failed read is an error, while a file that is not there is just information.
    if (read.Outcome == platform::FileReadOutcome::Failed) {
        engine::Log::Error(fmt::format("Serialization >>> File {} could not be read", path.string()));
    } else {
        engine::Log::Info(
            fmt::format("Serialization >>> File {} not Existing in {}", path.string(), operation));
    }
    return std::nullopt;
}

std::optional<std::string> JsonBrimbleFileSerializer::GetJson(const std::filesystem::path& path) {
    return Read(path, "GetJson");
}

BrimbleResult<nlohmann::ordered_json> JsonBrimbleFileSerializer::LoadJson(const std::filesystem::path& path) {
    auto text = Read(path, "Load");
    if (!text) {
        return {};
    }
    try {
        // Empty or cut-off text makes parse throw, so such a file looks to the caller like a
        // missing one.
        return {nlohmann::ordered_json::parse(*text), true};
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return {};
    }
}

}  // namespace Common::BrimbleAnalytics
