#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/web/WebTransport.h"
#include "util/web/WebDataConverter.h"
#include "util/web/WebResponse.h"

namespace ProjectUtils {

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
