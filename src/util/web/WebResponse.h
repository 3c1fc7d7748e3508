#pragma once

#include <any>
#include <optional>
#include <string>

#include "util/web/WebRequestStatus.h"

namespace ProjectUtils {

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
