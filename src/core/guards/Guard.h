#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/guards/IGuard.h"
#include "values/OrderedMap.h"

namespace GameCore {

// A tag's place in the registry, found once: it answers from whichever guard is registered under
// the tag now, one set or replaced after the handle was taken too. Valid while its registry lives.
class GuardHandle {
public:
    GuardHandle() = default;
    // False without a guard under the tag.
    bool IsAvailable() const { return m_Slot != nullptr && *m_Slot != nullptr && (*m_Slot)->IsAvailable(); }

private:
    friend class Guard;
    explicit GuardHandle(const std::shared_ptr<const IGuard>* slot) : m_Slot(slot) {}

    const std::shared_ptr<const IGuard>* m_Slot = nullptr;
};

// The one registry the screens ask by tag. Guards answer from the live model every time.
class Guard {
public:
    // A guard already registered under the tag is replaced: the later one answers.
    void Set(std::shared_ptr<const IGuard> guard);
    // False for a tag no guard has.
    bool IsAvailable(std::string_view tag) const;
    // For a view that asks the same tag on every post: the look-up is done here, once.
    GuardHandle Handle(std::string_view tag) const;

private:
    // Found by hash. A handle points at its tag's entry, which stays in place as the table grows
    // and is reassigned by Set; a tag asked for a handle before it has a guard holds null.
    mutable std::unordered_map<std::string, std::shared_ptr<const IGuard>,
                               ProjectUtils::LibraryDetail::KeyHash<std::string>, std::equal_to<>>
        m_Guards;
};

}  // namespace GameCore
