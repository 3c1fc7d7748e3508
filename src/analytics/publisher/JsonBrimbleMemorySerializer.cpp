/*
 * Joins JSON documents to an encoder: saving dumps compact text and encodes it, loading decodes
 * and then parses. It also defines the static log helper that the Load template of the base class
 * uses.
 */
#include "analytics/publisher/JsonBrimbleMemorySerializer.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace Common::BrimbleAnalytics {

void IBrimbleSerializer::LogLoadError(std::string_view error) {
    engine::Log::Error(fmt::format("Serialization >>> {}", error));
}

JsonBrimbleMemorySerializer::JsonBrimbleMemorySerializer(std::shared_ptr<IBrimbleSaveDataEncoder> encoder)
    : m_Encoder(std::move(encoder)) {}

std::string JsonBrimbleMemorySerializer::SaveJson(const nlohmann::ordered_json& data,
                                                  std::string_view typeName) {
    try {
        // dump is strict here, unlike in the file serializer: a string that is not valid UTF-8
        // throws, and nothing is encoded.
        return m_Encoder->Encode(data.dump()).value_or(std::string());
    } catch (const std::exception&) {
        engine::Log::Error(fmt::format("Serialization >>> {} has incorrect format", typeName));
        return {};
    }
}

BrimbleResult<nlohmann::ordered_json> JsonBrimbleMemorySerializer::LoadJson(std::string_view stringData) {
    const auto text = m_Encoder->Decode(stringData);
    // Logged apart from a parse error, so the log shows which of the two steps failed.
    if (!text) {
        LogLoadError("the text does not decode");
        return {};
    }
    try {
        return {nlohmann::ordered_json::parse(*text), true};
    } catch (const std::exception& e) {
        LogLoadError(e.what());
        return {};
    }
}

}  // namespace Common::BrimbleAnalytics
