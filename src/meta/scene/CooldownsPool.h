#pragma once

#include <functional>
#include <vector>

#include "meta/scene/CooldownPanel.h"

namespace Meta::UI {

// The cooldown panels: the one placed in the scene first, more made on demand. A panel switched
// off is free again.
class CooldownsPool {
public:
    using Factory = std::function<CooldownPanel*()>;

    CooldownsPool(CooldownPanel* first, Factory factory);

    CooldownPanel* Get();
    const std::vector<CooldownPanel*>& Panels() const { return m_Panels; }

private:
    std::vector<CooldownPanel*> m_Panels;
    Factory m_Factory;
};

}  // namespace Meta::UI
