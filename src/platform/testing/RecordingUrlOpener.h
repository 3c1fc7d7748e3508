#pragma once

#include <string>
#include <vector>

#include "platform/UrlOpener.h"

namespace platform::testing {

// Keeps the addresses it was asked to open; answers as the real opener would decide.
class RecordingUrlOpener final : public IUrlOpener {
public:
    bool Open(std::string_view url) override {
        Requested.emplace_back(url);
        return Succeeds && IsOpenableUrl(url);
    }

    std::vector<std::string> Requested;
    bool Succeeds = true;
};

}  // namespace platform::testing
