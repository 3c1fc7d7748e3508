#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "frame/session/IUserPropsSource.h"

namespace Statistics {

// Gathers the user properties of every source, in binding order.
class UserPropsCollector {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IUserPropsSource>>>;
    explicit UserPropsCollector(std::vector<std::shared_ptr<IUserPropsSource>> sources);

    // Takes every source's current values as reported.
    void Reset();
    // The properties of the sources that changed, which then count as reported.
    UserProps GetChangedProps();
    // The current properties of every source; reported or not, nothing is marked.
    UserProps GetAllProps();

private:
    std::vector<std::shared_ptr<IUserPropsSource>> m_Sources;
};

}  // namespace Statistics
