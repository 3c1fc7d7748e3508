#pragma once

#include <any>
#include <optional>
#include <string>

namespace SupportSystem {

// The address and the JSON body of a request (none without a body).
struct Request {
    std::string Url;
    std::optional<std::string> Text;
};

// The failures of the client side; the server's own statuses pass as it sent them.
struct Error {
    int Status = 0;
    std::string Text;

    static const Error WebRequestIsNull;
    static const Error NoBytesDownloaded;
    static const Error NoData;
    static Error WebRequestFailed(std::string text);
    static Error JsonNotParsed(std::string text);
};

// The outcome of one request to the game server.
struct Response {
    SupportSystem::Request Request;
    // The reply body as received; none when nothing could be read.
    std::optional<std::string> Text;
    int Status = 0;
    std::optional<std::string> Error;
    // The payload; empty for a failure.
    std::any Data;

    static Response Failure(SupportSystem::Request request, std::optional<std::string> text, int status,
                            std::optional<std::string> error);
    static Response Failure(SupportSystem::Request request, std::optional<std::string> text,
                            const SupportSystem::Error& error);
    static Response Success(SupportSystem::Request request, std::optional<std::string> text, std::any data);

    bool IsSuccess() const { return IsSuccess(Status); }
    static bool IsSuccess(int status) { return status == 0 || status == 200; }

    template <class T>
    const T* GetData() const {
        return std::any_cast<T>(&Data);
    }
};

}  // namespace SupportSystem
