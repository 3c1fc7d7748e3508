#pragma once

#include <string>

namespace ProjectUtils {

// Hands an address to the device: the store application, the browser or the mail client.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace ProjectUtils
