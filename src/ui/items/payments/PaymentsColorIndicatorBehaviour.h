/*
 * Declares the sign-to-colour component together with its default colour pairs, which are public
 * and so can be replaced per instance before SetValue is called.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/resources/Rgba.h"
#include "util/graphics/Gradient.h"
#include "values/BigNumber.h"

namespace PaymentsView {

// Colours a gradient by the sign of a value.
class PaymentsColorIndicatorBehaviour final : public engine::Behaviour {
public:
    struct Gradient {
        engine::Rgba StartColor;
        engine::Rgba EndColor;
    };

    // Not owned; while it is null, SetValue has no effect and the value is not remembered.
    GraphicUtils::Gradient* m_Gradient = nullptr;
    Gradient m_PositiveColors{{0x7E, 0xD9, 0x57, 0xFF}, {0x2E, 0x9E, 0x4F, 0xFF}};
    Gradient m_NegativeColors{{0xFF, 0x8A, 0x80, 0xFF}, {0xD3, 0x2F, 0x2F, 0xFF}};
    // Used for a value of exactly zero.
    Gradient m_NeutralColors{{0xE0, 0xE0, 0xE0, 0xFF}, {0x9E, 0x9E, 0x9E, 0xFF}};

    void SetValue(const ProjectUtils::BigNumber& value);
};

}  // namespace PaymentsView
