#pragma once

#include "engine/Component.h"

namespace engine {

// A component that can be switched off on its own. Disabling it stops its Update and calls
// OnDisable; its routines keep running until its object is deactivated.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
};

}  // namespace engine
