#pragma once

#include <functional>
#include <string>

namespace platform {

// Hands a text or a link to the desktop for the player to pass on. The completion, when given,
// hears whether it was handed on.
class IShareManager {
public:
    using Completion = std::function<void(bool shared)>;

    virtual ~IShareManager() = default;
    virtual void ShareText(const std::string& text, Completion completion) = 0;
    // A link goes as plain text.
    virtual void ShareURL(const std::string& url, Completion completion) {
        ShareText(url, std::move(completion));
    }
};

}  // namespace platform
