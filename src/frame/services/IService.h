#pragma once

#include <cstdint>
#include <functional>

namespace ProjectUtils {

// An outside service that needs an asynchronous start before the first scene opens.
class IService {
public:
    // Called once by the service when its start has finished, from any thread.
    using Completion = std::function<void(IService& service)>;

    virtual ~IService() = default;
    // Lower starts earlier; services of equal order start together.
    virtual std::int32_t Order() const = 0;
    virtual void Init(Completion completion) = 0;
};

}  // namespace ProjectUtils
