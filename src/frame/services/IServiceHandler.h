#pragma once

namespace ProjectUtils {

// Told once every service has started.
class IServiceHandler {
public:
    virtual ~IServiceHandler() = default;
    virtual void OnServicesInitialized() = 0;
};

}  // namespace ProjectUtils
