#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "util/layout/ISafeArea.h"
#include "util/layout/IScreen.h"

namespace GraphicUtils {

// Keeps a rectangle inside the safe area, in canvas units, with a least margin, and follows changes
// of the safe area.
class SafeAreaLayout : public engine::Behaviour {
public:
    static constexpr engine::Vector2 ReferenceResolution{1284.0f, 2500.0f};

    struct Offsets {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
        friend bool operator==(const Offsets&, const Offsets&) = default;
    };

    // The safe area may be null: the whole screen is safe then. Applies the margins at once.
    void Init(std::shared_ptr<const ISafeArea> safeArea, std::shared_ptr<const IScreen> screen);

    // Set with the screen.
    engine::RectTransform* m_target = nullptr;
    // The least horizontal (X) and vertical (Y) margin.
    engine::Vector2 m_minScreenOffset;

    // Canvas units per screen pixel.
    float GetPixelsToUnitsRatio() const;
    Offsets ComputeOffsets() const;
    const Offsets& GetCurrentOffsets() const { return m_currentOffsets; }

protected:
    void Update(float deltaTime) override;

private:
    void ApplySafeArea(const Offsets& offsets);
    engine::Vector2 ScreenSize() const;

    std::shared_ptr<const ISafeArea> m_SafeArea;
    std::shared_ptr<const IScreen> m_Screen;
    Offsets m_currentOffsets;
    bool m_Applied = false;
};

}  // namespace GraphicUtils
