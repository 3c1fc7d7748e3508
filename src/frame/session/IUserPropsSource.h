#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "frame/session/Decimal.h"
#include "frame/session/OrderedMap.h"

namespace Statistics {

using UserPropValue = std::variant<bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, double,
                                   std::string, Decimal>;
// Keys stay in the order they were added.
using UserProps = OrderedMap<UserPropValue>;

// A feature that supplies analytics user properties; the analytics layer polls every source and
// pushes the properties of those that changed.
class IUserPropsSource {
public:
    virtual ~IUserPropsSource() = default;
    virtual void Reset() = 0;
    virtual bool WasChanged() = 0;
    virtual void MarkAsReported() = 0;
    virtual void GetUserProps(UserProps& props) = 0;
};

}  // namespace Statistics
