#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Tutorial {

// Which template a tutorial dialog name (its speaker) opens; any other name opens the default.
class TutorialDialogPathResolver {
public:
    explicit TutorialDialogPathResolver(std::string defaultPath);

    void SetPath(std::string_view name, std::string path);
    const std::string& GetDialogPath(std::string_view name) const;

private:
    std::string m_DefaultPath;
    std::map<std::string, std::string, std::less<>> m_Paths;
};

}  // namespace Tutorial
