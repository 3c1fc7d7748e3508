/*
 * Maps speaker names to template paths, with a default that must not be empty.
 */
#include "tutorial/dialogs/TutorialDialogPathResolver.h"

#include <utility>

#include "values/Assert.h"

namespace Tutorial {

TutorialDialogPathResolver::TutorialDialogPathResolver(std::string defaultPath)
    : m_DefaultPath(std::move(defaultPath)) {
    DebugUtils::Assert::IsTrue(!m_DefaultPath.empty());
}

void TutorialDialogPathResolver::SetPath(std::string_view name, std::string path) {
    // A second path for the same name replaces the first.
    m_Paths.insert_or_assign(std::string(name), std::move(path));
}

// The reference points into the resolver, so it must not outlive it.
const std::string& TutorialDialogPathResolver::GetDialogPath(std::string_view name) const {
    if (!name.empty()) {
        if (auto it = m_Paths.find(name); it != m_Paths.end()) {
            return it->second;
        }
    }
    return m_DefaultPath;
}

}  // namespace Tutorial
