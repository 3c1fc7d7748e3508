#pragma once

namespace di {

class Container;

// One feature's bindings. Installers are created through the container, so they can take
// collaborators in their constructor like any other class.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace di
