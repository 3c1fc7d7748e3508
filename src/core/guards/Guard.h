#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/guards/IGuard.h"
#include "values/OrderedMap.h"

namespace GameCore {

// The one registry the screens ask by tag. Guards answer from the live model every time.
class Guard {
public:
    // A guard already registered under the tag is replaced: the later one answers.
    void Set(std::shared_ptr<const IGuard> guard);
    // False for a tag no guard has.
    bool IsAvailable(std::string_view tag) const;

private:
    // Asked by every marker on every update post: found by hash.
    std::unordered_map<std::string, std::shared_ptr<const IGuard>, ProjectUtils::LibraryDetail::KeyHash<std::string>,
                       std::equal_to<>>
        m_Guards;
};

}  // namespace GameCore
