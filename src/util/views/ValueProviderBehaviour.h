#pragma once

#include "engine/Event.h"
#include "util/views/ObserverBehaviour.h"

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

}  // namespace ProjectUtils
