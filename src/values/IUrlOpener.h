#pragma once

#include <string_view>

namespace ProjectUtils {

// Hands an address to the device: the store application, the browser or the mail client.
// The same shape as the platform's opener, so one class can serve both.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // True when the address was handed on.
    virtual bool Open(std::string_view url) = 0;
};

}  // namespace ProjectUtils
