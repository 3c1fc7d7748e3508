/*
 * Builds the time URL, sends the request through m_Request and boils the reply body down to a Unix
 * time or 0. The different ways a body can be unusable end in the same 0, which ServerTimeSyncTask
 * takes as no answer. ReadTimeStamp touches no member, which is what lets it run off the game's
 * thread.
 */
#include "online/time/ServerTimeLoader.h"

#include <exception>
#include <optional>

#include "online/time/ServerSynchronizedClock.h"
#include "online/time/ServerTimeInstaller.h"
#include "platform/web/ServerHost.h"
#include "util/web/ReplyJson.h"

namespace TimeUtils {

std::string ServerTimeLoader::UrlFor(const std::string& host) {
    const std::string base =
        platform::ServerBaseUrl(ProjectUtils::ServerTimeInstaller::TimeServerHostSetting, host);
    // An empty base must stay empty: with the path appended, HasUrl would report a URL that has no
    // host.
    return base.empty() ? std::string() : base + std::string(Path);
}

ServerTimeLoader::ServerTimeLoader(std::shared_ptr<platform::IWebTransport> transport, std::string url,
                                   int timeoutInSeconds)
    : m_Request(std::move(transport), std::move(url), timeoutInSeconds, "ServerTimeLoader") {}

std::shared_ptr<const ServerTimeLoader::Operation> ServerTimeLoader::Load(Completion completion) {
    return m_Request.Send(&ReadTimeStamp, std::move(completion));
}

std::int64_t ServerTimeLoader::ReadTimeStamp(const std::string& body) {
    if (body.empty()) {
        return 0;
    }
    nlohmann::json reply;
    try {
        reply = ProjectUtils::ReplyJson::Parse(body);
    } catch (const std::exception&) {
        return 0;  // not JSON, or nested deeper than a reply may be
    }
    if (!reply.is_object()) {
        return 0;
    }
    // A field the reply leaves out keeps its default: {"Data":1800000000} counts as Status 0,
    // while {} ends as 0 for want of a stamp.
    Responce responce;
    auto status = reply.find("Status");
    if (status != reply.end()) {
        // 4294967296 is no status 0.
        const std::optional<int> read = ProjectUtils::ReplyJson::ToInteger<int>(*status);
        if (!read) {
            return 0;
        }
        responce.Status = *read;
    }
    auto error = reply.find("Error");
    // The error text is not used, but a number or an object here means the body is not the
    // expected record.
    if (error != reply.end() && !error->is_null() && !error->is_string()) {
        return 0;
    }
    auto data = reply.find("Data");
    if (data != reply.end()) {
        const std::optional<std::int64_t> read = ProjectUtils::ReplyJson::ToInteger<std::int64_t>(*data);
        if (!read) {
            return 0;
        }
        responce.Data = *read;
    }
    // A stamp beyond any date the clock can hold is as good as none.
    return responce.Status == 0 && ServerSynchronizedClock::IsPossibleTimeStamp(responce.Data) ? responce.Data
                                                                                               : 0;
}

}  // namespace TimeUtils
