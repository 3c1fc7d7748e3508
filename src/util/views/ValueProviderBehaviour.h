#pragma once

#include <optional>
#include <utility>

#include "engine/Event.h"
#include "util/views/ObserverBehaviour.h"

namespace ProjectUtils {

// Reads one value of the model on every refresh and hands it to the listeners of the screen. A
// post that finds the value handed last hands nothing: the screen shows it already, and a day's
// post would otherwise redo every text and picture. Start and enable always hand it.
template <class T>
class ValueProviderBehaviour : public ObserverBehaviour {
public:
    engine::Event<T> m_OnValueChanged;

    virtual T GetValue() = 0;

protected:
    void UpdateView(bool animated) override {
        T value = GetValue();
        if (animated && m_Shown && *m_Shown == value) {
            return;
        }
        Show(std::move(value));
    }

    // For derived setters that hand a value outside a refresh.
    void Show(T value) {
        m_Shown = value;
        m_OnValueChanged.Invoke(std::move(value));
    }

private:
    std::optional<T> m_Shown;
};

}  // namespace ProjectUtils
