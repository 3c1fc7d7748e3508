#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ItemsListView {

// The focused row of each list, remembered in memory for this run.
class ItemsListPrefs {
public:
    void SetFocusedItemIndex(const std::string& key, int index) { m_Values[key] = index; }
    int GetFocusedItemIndex(std::string_view key) const;

private:
    std::map<std::string, int, std::less<>> m_Values;
};

}  // namespace ItemsListView
