/*
 * Takes a resolvable SaveProcessor as the mark of an installed root list, in which case
 * InstallBindings returns false and binds nothing.
 */
#include "flow/install/RootMonoInstaller.h"

#include "flow/install/RootInstaller.h"
#include "frame/save/SaveProcessor.h"

namespace ProjectUtils {

bool RootMonoInstaller::IsInstalled() {
    return m_Container.TryResolve<SaveSystem::SaveProcessor>() != nullptr;
}

bool RootMonoInstaller::InstallBindings() {
    if (IsInstalled()) {
        return false;
    }
    RootInstaller(m_Container).InstallBindings();
    return true;
}

}  // namespace ProjectUtils
