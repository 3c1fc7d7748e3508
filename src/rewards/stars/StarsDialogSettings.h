#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace RewardSystem {

// Which star grants the stars dialog shows, and by which dialog. Sources that show their stars
// themselves are ignored.
class StarsDialogSettings {
public:
    static constexpr std::string_view DefaultDialogName = "StarsDialog";

    bool ShouldIgnore(std::string_view action) const { return m_IgnoreActions.contains(action); }
    std::string GetDialogName(std::string_view action) const;
    // action is not empty.
    void IgnoreAction(std::string action);
    // Both are not empty.
    void SetCustomDialogName(std::string action, std::string dialogName);

private:
    std::string m_DefaultDialogName{DefaultDialogName};
    std::map<std::string, std::string, std::less<>> m_CustomDialogNames;
    std::set<std::string, std::less<>> m_IgnoreActions;
};

}  // namespace RewardSystem
