#pragma once

#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "util/web/URLManager.h"

namespace ProjectUtils {

// Opens its location in the device's browser, store or mail client; its button calls Open.
class OpenURLBehaviour : public engine::Behaviour, public Injectable<OpenURLBehaviour> {
public:
    using Inject = di::Deps<di::Optional<URLManager>>;
    void Init(di::Optional<URLManager> urlManager) { m_URLManager = std::move(urlManager); }

    // Set in the template.
    std::string m_Location;

    // Does nothing without a URLManager.
    void Open();

private:
    di::Optional<URLManager> m_URLManager;
};

}  // namespace ProjectUtils
