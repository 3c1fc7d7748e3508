#pragma once

#include <utility>

#include "engine/Event.h"
#include "util/components/ObserverBehaviour.h"

namespace ProjectUtils {

// Reads one value of the model on every refresh and hands it to the listeners of the screen.
template <class T>
class ValueProviderBehaviour : public ObserverBehaviour {
public:
    engine::Event<T> m_OnValueChanged;

    virtual T GetValue() = 0;

protected:
    void UpdateView(bool animated) override { m_OnValueChanged.Invoke(GetValue()); }
};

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
