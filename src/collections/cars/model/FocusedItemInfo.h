#pragma once

#include <optional>
#include <string>

namespace GameCollection {

// The car the next opened car view focuses on.
class FocusedItemInfo {
public:
    const std::optional<std::string>& ItemName() const { return m_ItemName; }
    void SetItemName(std::string name) { m_ItemName = std::move(name); }
    void Reset() { m_ItemName.reset(); }

private:
    std::optional<std::string> m_ItemName;
};

}  // namespace GameCollection
