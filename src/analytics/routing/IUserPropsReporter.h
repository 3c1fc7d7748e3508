#pragma once

#include "analytics/routing/Networks.h"
#include "frame/session/IUserPropsSource.h"

namespace Statistics {

// A service-side receiver of user properties.
class IUserPropsReporter {
public:
    virtual ~IUserPropsReporter() = default;
    virtual int Order() const = 0;
    // Empty: universal, serves every network.
    virtual const NetworkList& GetNetworks() const = 0;
    virtual void SetUserProps(const NetworkList& networks, const UserProps& props) = 0;
};

}  // namespace Statistics
