#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/guards/IGuard.h"

namespace GameCore {

// The one registry the screens ask by tag. Guards answer from the live model every time.
class Guard {
public:
    // A guard already registered under the tag is replaced: the later one answers.
    void Set(std::shared_ptr<const IGuard> guard);
    // False for a tag no guard has.
    bool IsAvailable(std::string_view tag) const;

private:
    std::map<std::string, std::shared_ptr<const IGuard>, std::less<>> m_Guards;
};

}  // namespace GameCore
