#pragma once

namespace ProjectUtils {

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

}  // namespace ProjectUtils
