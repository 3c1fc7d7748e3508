/*
 * Builds the responses for outcomes that a server's own status does not describe. One helper turns
 * the status code into the int field and leaves Data empty. Failures with fixed wording are shared
 * constants, while those carrying a message or reply text are built per call.
 */
#include "util/web/WebResponse.h"

#include <optional>
#include <string>

#include "util/web/WebRequestStatus.h"

namespace ProjectUtils {

namespace {

WebResponse Failure(WebRequestStatus status, std::optional<std::string> error,
                    std::optional<std::string> text = {}) {
    WebResponse response;
    response.Status = static_cast<int>(status);
    response.Error = std::move(error);
    response.Text = std::move(text);
    return response;
}

}  // namespace

// These constants are built during static initialization, whose order across source files is
// unspecified, so another file's static initializer must not read them.
const WebResponse WebResponse::RequestSenderIsBusy =
    Failure(WebRequestStatus::RequestSenderIsBusy, "Request sender is busy");
const WebResponse WebResponse::NoResponseReceived =
    Failure(WebRequestStatus::NoResponseReceived, "No response received");
const WebResponse WebResponse::NoBytesDownloaded =
    Failure(WebRequestStatus::NoBytesDownloaded, "No bytes downloaded");

WebResponse WebResponse::ConnectionError(std::string error) {
    return Failure(WebRequestStatus::ConnectionError, std::move(error));
}

WebResponse WebResponse::PlatformError(std::string error) {
    return Failure(WebRequestStatus::PlatformError, std::move(error));
}

WebResponse WebResponse::JsonNotParsed(std::string text, std::string error) {
    // The helper takes the error before the text, the reverse of this signature; both are strings,
    // so a swap would still compile.
    return Failure(WebRequestStatus::JsonNotParsed, std::move(error), std::move(text));
}

WebResponse WebResponse::NoDataInResponse(std::string text) {
    return Failure(WebRequestStatus::NoDataInResponse, "No data in response", std::move(text));
}

}  // namespace ProjectUtils
