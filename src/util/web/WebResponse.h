#pragma once

#include <any>
#include <optional>
#include <string>

namespace ProjectUtils {

// What a sender was asked for last: the address and the JSON body, if any.
struct WebRequest {
    std::string Url;
    std::optional<std::string> Json;
};

// The codes a response carries besides a server's own status.
enum class WebRequestStatus : int {
    Success = 0,
    Ok = 200,
    RequestSenderIsBusy = 201,
    NoResponseReceived = 202,
    ConnectionError = 203,
    PlatformError = 204,
    NoBytesDownloaded = 205,
    JsonNotParsed = 206,
    NoDataInResponse = 207,
};

// Asked for as the data type when a reply needs no "data".
struct NoData {
    friend bool operator==(NoData, NoData) = default;
};

// Every outcome of a request, transport failures included.
struct WebResponse {
    int Status = 0;
    std::optional<std::string> Error;
    // The raw reply text, where one was read.
    std::optional<std::string> Text;
    // The reply's "data" as the type asked for; empty when there is none.
    std::any Data;

    bool IsSuccess() const { return IsSuccess(Status); }
    static bool IsSuccess(int status) {
        return status == static_cast<int>(WebRequestStatus::Success) ||
               status == static_cast<int>(WebRequestStatus::Ok);
    }

    // The data when it is a T, else nullptr.
    template <class T>
    const T* GetData() const {
        return std::any_cast<T>(&Data);
    }

    static const WebResponse RequestSenderIsBusy;
    static const WebResponse NoResponseReceived;
    static const WebResponse NoBytesDownloaded;

    static WebResponse ConnectionError(std::string error);
    static WebResponse PlatformError(std::string error);
    static WebResponse JsonNotParsed(std::string text, std::string error);
    static WebResponse NoDataInResponse(std::string text);
};

}  // namespace ProjectUtils
