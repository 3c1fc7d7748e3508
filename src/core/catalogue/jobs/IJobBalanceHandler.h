#pragma once

namespace CoreItems {

// Told whenever the job library has been refilled with another variant of the job table, so
// features that cache job facts can drop them.
class IJobBalanceHandler {
public:
    virtual ~IJobBalanceHandler() = default;
    virtual void OnBalanceChanged() = 0;
};

}  // namespace CoreItems
