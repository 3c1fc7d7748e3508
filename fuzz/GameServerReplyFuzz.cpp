// Game-server replies and uploaded saves come from the network: reading any body for any
// operation must not crash, must keep the body, and a save must decode to an object or to none.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "online/server/DataEncoder.h"
#include "online/server/Letter.h"
#include "online/server/ReplyParser.h"
#include "online/server/ServerState.h"
#include "util/web/NoData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the operation's payload (or the save decoder); the rest is the text.
    const std::uint8_t pick = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (pick % 4 == 3) {
        const SupportSystem::DataEncoder encoder;
        const std::optional<SaveSystem::Json> save = encoder.Decode(text);
        if (save) {
            if (!save->is_object()) {
                __builtin_trap();
            }
            // what decodes encodes and decodes again the same
            const std::optional<SaveSystem::Json> again = encoder.Decode(encoder.Encode(*save));
            if (!again || *again != *save) {
                __builtin_trap();
            }
        }
        return 0;
    }
    if (text.empty()) {
        return 0;
    }
    using Payload = SupportSystem::ReplyParser::Payload;
    const Payload payload = pick % 4 == 0   ? Payload::UserData
                            : pick % 4 == 1 ? Payload::CheckMailData
                                            : Payload::NoData;
    const SupportSystem::Response response =
        SupportSystem::ReplyParser::Parse({"u", std::nullopt}, text, payload);
    if (!response.Text || *response.Text != text) {
        __builtin_trap();
    }
    if (response.IsSuccess()) {
        const bool carries =
            (payload == Payload::UserData && response.GetData<SupportSystem::ServerState>()) ||
            (payload == Payload::CheckMailData && response.GetData<SupportSystem::CheckMailData>()) ||
            (payload == Payload::NoData && response.GetData<ProjectUtils::NoData>());
        if (response.Status != 0 || !carries) {
            __builtin_trap();
        }
    } else if (response.Data.has_value()) {
        __builtin_trap();
    }
    return 0;
}
