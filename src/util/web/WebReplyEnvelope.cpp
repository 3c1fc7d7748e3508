/*
 * Turns a finished transfer into a WebResponse. ToWebResponse sorts by transfer outcome,
 * ReadWebReply judges a non-empty body, and Read splits it into status, error and data. Problems
 * below ReadWebReply are thrown as exceptions and become a JsonNotParsed response there.
 */
#include "util/web/WebReplyEnvelope.h"

#include "util/web/ReplyJson.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/web/WebTransport.h"
#include "util/web/NoData.h"
#include "util/web/WebDataConverter.h"
#include "util/web/WebRequestStatus.h"
#include "util/web/WebResponse.h"

namespace ProjectUtils {

namespace {

// The pointer refers into the envelope, so it is valid only while that object lives.
const nlohmann::json* Member(const nlohmann::json& envelope, const char* name) {
    auto found = envelope.find(name);
    if (found == envelope.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

int ReadStatus(const nlohmann::json& status) {
    if (const std::optional<int> value = ReplyJson::ToInteger<int>(status)) {
        return *value;
    }
    throw std::invalid_argument("\"status\" is not an integer status code");
}

}  // namespace

WebReplyEnvelope WebReplyEnvelope::Read(const std::string& body) {
    const nlohmann::json envelope = ReplyJson::Parse(body);
    if (!envelope.is_object()) {
        // On an array such as [1,2], find() would match nothing and the status would stay 0, which
        // counts as success.
        throw std::invalid_argument("the reply is not a JSON object");
    }
    WebReplyEnvelope result;
    if (const nlohmann::json* status = Member(envelope, "status")) {
        result.Status = ReadStatus(*status);
    }
    if (const nlohmann::json* error = Member(envelope, "error")) {
        result.Error = error->get<std::string>();
    }
    if (const nlohmann::json* data = Member(envelope, "data")) {
        result.Data = *data;
    }
    return result;
}

WebResponse ReadWebReply(const std::string& body, const WebDataConverter& converter) {
    try {
        WebReplyEnvelope envelope = WebReplyEnvelope::Read(body);
        // The envelope's status alone decides; an error text beside status 0 or 200 is ignored.
        if (!WebResponse::IsSuccess(envelope.Status)) {
            WebResponse response;
            response.Status = envelope.Status;
            response.Error = std::move(envelope.Error);
            response.Text = body;
            return response;
        }
        WebResponse response;
        // A status of 200 is normalised here, so callers see one success code.
        response.Status = static_cast<int>(WebRequestStatus::Success);
        response.Text = body;
        // This comes before the data check because a NoData caller succeeds whether or not the
        // reply has data.
        if (!converter) {
            response.Data = NoData{};
            return response;
        }
        if (!envelope.Data) {
            return WebResponse::NoDataInResponse(body);
        }
        response.Data = converter(*envelope.Data);
        if (!response.Data.has_value()) {
            return WebResponse::NoDataInResponse(body);
        }
        return response;
    } catch (const std::exception& e) {
        // Exceptions from the converter land here too, so data of the wrong shape counts as
        // unreadable JSON.
        return WebResponse::JsonNotParsed(body, e.what());
    }
}

WebResponse ToWebResponse(const platform::WebTransferResult& result, const WebDataConverter& converter) {
    switch (result.Outcome) {
        case platform::WebTransferOutcome::ConnectionError:
            return WebResponse::ConnectionError(result.Error);
        case platform::WebTransferOutcome::Completed:
            if (result.Body.empty()) {
                // An empty body must be caught before parsing, which would otherwise report it as
                // JsonNotParsed.
                return WebResponse::NoBytesDownloaded;
            }
            return ReadWebReply(result.Body, converter);
        case platform::WebTransferOutcome::Failed:
            break;
    }
    return WebResponse::PlatformError(result.Error);
}

}  // namespace ProjectUtils
