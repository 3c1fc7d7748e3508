/*
 * Builds the project container below the root on demand.
 */
#include "di/Contexts.h"

#include <memory>

namespace di {

di::Container& Contexts::Project() {
    if (m_Project) {
        return *m_Project;
    }
    // Stored before the installer runs, so a nested call returns early instead of recursing.
    m_Project = std::make_unique<di::Container>(m_Root);
    if (m_ProjectInstaller) {
        try {
            m_ProjectInstaller(*m_Project);
        } catch (...) {
            m_Project.reset();
            throw;
        }
    }
    return *m_Project;
}

}  // namespace di
