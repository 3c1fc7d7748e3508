#pragma once

#include <cstdint>

namespace TimeUtils {

// Told when the server clock becomes synchronised, and when a synchronised clock turns invalid.
class IServerTimeHandler {
public:
    virtual ~IServerTimeHandler() = default;
    // The synchronised server time in Unix seconds.
    virtual void OnSynced(std::int64_t timeStamp) = 0;
    virtual void OnOutOfSync() = 0;
};

}  // namespace TimeUtils
