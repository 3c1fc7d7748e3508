/*
 * Builds the outcomes that a request can end with. Client-side failures carry negative statuses
 * from -1000 to -1004, apart from the server's success values 0 and 200, and the factories fill a
 * Response from them or from a status given by the caller.
 */
#include "online/server/Response.h"

#include "values/Assert.h"

namespace SupportSystem {

const Error Error::WebRequestIsNull{-1000, "No web request to read"};
const Error Error::NoBytesDownloaded{-1001, "No bytes downloaded"};
const Error Error::NoData{-1004, "No data in response"};

Error Error::WebRequestFailed(std::string text) {
    return {-1002, std::move(text)};
}

Error Error::JsonNotParsed(std::string text) {
    return {-1003, std::move(text)};
}

// The type is written with its namespace because Response has a member named Request that hides
// it.
Response Response::Failure(SupportSystem::Request request, std::optional<std::string> text, int status,
                           std::optional<std::string> error) {
    Response response;
    response.Request = std::move(request);
    response.Text = std::move(text);
    response.Status = status;
    response.Error = std::move(error);
    return response;
}

Response Response::Failure(SupportSystem::Request request, std::optional<std::string> text,
                           const SupportSystem::Error& error) {
    return Failure(std::move(request), std::move(text), error.Status, error.Text);
}

// Status and Error keep their defaults, 0 and none, so a success built here always reports 0.
Response Response::Success(SupportSystem::Request request, std::optional<std::string> text, std::any data) {
    DebugUtils::Assert::IsTrue(data.has_value());
    Response response;
    response.Request = std::move(request);
    response.Text = std::move(text);
    response.Data = std::move(data);
    return response;
}

}  // namespace SupportSystem
