#pragma once

#include "engine/Event.h"
#include "util/views/ObserverBehaviour.h"

namespace ProjectUtils {

// The same, telling the listeners whether the change may be animated (a counter rolling up).
template <class T>
class AnimatedValueProviderBehaviour : public ObserverBehaviour {
public:
    engine::Event<T, bool> m_OnValueChanged;

    virtual T GetValue() = 0;

protected:
    void UpdateView(bool animated) override { m_OnValueChanged.Invoke(GetValue(), animated); }
};

}  // namespace ProjectUtils
