/*
 * Lets callers find courses by name, count them and walk through them by forwarding to a private
 * ItemsLibrary.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/EducationItem.h"
#include "values/ItemsLibrary.h"

namespace CoreItems {

// The education courses by name. Built once, never changed.
class EducationLibrary {
public:
    explicit EducationLibrary(const std::vector<EducationItemPtr>& items);

    bool HasItem(std::string_view name) const { return m_Impl.HasItem(name); }
    // The returned pointer shares ownership, so a course stays valid for a holder that outlives
    // the library.
    EducationItemPtr GetItem(std::string_view name) const { return m_Impl.GetItem(name); }
    std::size_t ItemsCount() const { return m_Impl.ItemsCount(); }

    auto begin() const { return m_Impl.begin(); }
    auto end() const { return m_Impl.end(); }

private:
    ProjectUtils::ItemsLibrary<EducationItemPtr, std::string> m_Impl;
};

}  // namespace CoreItems
