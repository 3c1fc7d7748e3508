// Server replies come from the network: judging any body must not crash, must keep the body
// where the response says it does, and must agree with the envelope it read.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/web/WebDataConverter.h"
#include "util/web/WebReplyEnvelope.h"

namespace {

// Integer members are left out: the JSON library casts floats to integers unchecked, which no
// reader of ours can guard for an arbitrary record.
struct Manifest {
    std::string Name;
    bool Enabled = false;
    double Rate = 0;
    std::vector<std::string> Files;
    nlohmann::json Extra;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Manifest, Name, Enabled, Rate, Files, Extra)

ProjectUtils::WebDataConverter Converter(std::uint8_t pick) {
    switch (pick % 3) {
        case 0:
            return ProjectUtils::WebDataConverterFor<ProjectUtils::NoData>();
        case 1:
            return ProjectUtils::WebDataConverterFor<Manifest>();
        default:
            return ProjectUtils::WebDataConverterFor<nlohmann::json>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the expected data type and the HTTP status, the rest is the body.
    const std::uint8_t pick = data[0];
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    const platform::WebTransferResult transfer{
        platform::WebTransferOutcome::Completed, (pick & 0x80) ? 500 : 200, body, {}};
    const ProjectUtils::WebResponse response = ProjectUtils::ToWebResponse(transfer, Converter(pick));

    if (body.empty()) {
        if (response.Status != static_cast<int>(ProjectUtils::WebRequestStatus::NoBytesDownloaded)) {
            __builtin_trap();
        }
        return 0;
    }
    // Every judgement of a read body keeps it.
    if (!response.Text || *response.Text != body) {
        __builtin_trap();
    }
    std::optional<ProjectUtils::WebReplyEnvelope> envelope;
    try {
        envelope = ProjectUtils::WebReplyEnvelope::Read(body);
    } catch (const std::exception&) {
    }
    // A server may itself answer with the number of a local judgement; that is its failure,
    // passed on like any other.
    constexpr int NotParsed = static_cast<int>(ProjectUtils::WebRequestStatus::JsonNotParsed);
    if (response.Status == NotParsed && !(envelope && envelope->Status == NotParsed)) {
        if (!response.Error || response.Error->empty() || response.Data.has_value()) {
            __builtin_trap();
        }
        return 0;
    }
    // Anything else was a readable envelope, and the response is its judgement.
    if (!envelope) {
        __builtin_trap();
    }
    if (const Manifest* manifest = response.GetData<Manifest>()) {
        // a record read from a reply writes back and reads again the same
        const Manifest again = nlohmann::json(*manifest).get<Manifest>();
        if (again.Name != manifest->Name || again.Files != manifest->Files ||
            again.Extra != manifest->Extra) {
            __builtin_trap();
        }
    }
    if (response.IsSuccess()) {
        if (response.Status != 0 || !response.Data.has_value() ||
            !ProjectUtils::WebResponse::IsSuccess(envelope->Status)) {
            __builtin_trap();
        }
    } else if (response.Status != static_cast<int>(ProjectUtils::WebRequestStatus::NoDataInResponse) &&
               (response.Status != envelope->Status || response.Error != envelope->Error)) {
        __builtin_trap();
    }
    return 0;
}
