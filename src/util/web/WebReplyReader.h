#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "frame/save/SaveJson.h"
#include "platform/web/WebTransport.h"
#include "util/web/WebResponse.h"

namespace ProjectUtils {

// Turns the reply's "data" into the type the caller expects; may throw. An empty function stands
// for NoData. It runs on the transfer's thread, so it touches nothing but the data. Records convert
// by the save format's rules, so a number out of its field's range fails the reply rather than
// wrapping.
using WebDataConverter = std::function<std::any(const nlohmann::json& data)>;

template <class T>
WebDataConverter WebDataConverterFor() {
    if constexpr (std::is_same_v<T, NoData>) {
        return {};
    } else {
        return [](const nlohmann::json& data) {
            return std::any(SaveSystem::FromJson<T>(SaveSystem::Json(data)));
        };
    }
}

// The reply envelope {"status", "error", "data"}; missing or null members read as 0 and none.
struct WebReplyEnvelope {
    int Status = 0;
    std::optional<std::string> Error;
    std::optional<nlohmann::json> Data;

    // Throws when the body is not JSON, nests deeper than a reply may, is not an object, or a
    // member has the wrong type ("status" must be an integer within int).
    static WebReplyEnvelope Read(const std::string& body);
};

// The judgement of a non-empty reply body: the server's failure, the data, or why there is none.
WebResponse ReadWebReply(const std::string& body, const WebDataConverter& converter);

// The response for a finished transfer.
WebResponse ToWebResponse(const platform::WebTransferResult& result, const WebDataConverter& converter);

}  // namespace ProjectUtils
