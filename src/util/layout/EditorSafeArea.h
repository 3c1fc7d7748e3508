#pragma once

#include <memory>

#include "engine/Rect.h"
#include "util/layout/ISafeArea.h"
#include "util/layout/IScreen.h"

namespace GraphicUtils {

// A tall notched phone on a desktop, to lay screens out for it.
class EditorSafeArea final : public ISafeArea {
public:
    static constexpr float IPhoneXScreenWidth = 1284.0f;
    static constexpr float IPhoneXScreenHeight = 2778.0f;
    static constexpr float IPhoneXScreenRatio = 0.46220303f;
    static constexpr float IPhoneXSafeAreaOffset = 150.0f;

    explicit EditorSafeArea(std::shared_ptr<const IScreen> screen) : m_Screen(std::move(screen)) {}
    engine::Rect GetSafeAreaInPixels() const override;

private:
    std::shared_ptr<const IScreen> m_Screen;
};

}  // namespace GraphicUtils
