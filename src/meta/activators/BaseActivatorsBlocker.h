#pragma once

#include "meta/activators/IActivatorsBlocker.h"

namespace Meta::RocketLogic {

// A blocker's flag, told to the listeners only when it changes.
class BaseActivatorsBlocker : public IActivatorsBlocker {
public:
    ActivationChange& OnActivationChange() override { return m_OnActivationChange; }
    bool IsActiveBlocker() const override { return m_IsActive; }

protected:
    void SetActiveBlocker(bool value) {
        if (m_IsActive != value) {
            m_IsActive = value;
            m_OnActivationChange.Raise(this, value);
        }
    }

private:
    ActivationChange m_OnActivationChange;
    bool m_IsActive = false;
};

}  // namespace Meta::RocketLogic
