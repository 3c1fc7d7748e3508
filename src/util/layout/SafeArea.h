#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Rect.h"
#include "util/layout/ISafeArea.h"
#include "util/layout/IScreen.h"

namespace GraphicUtils {

// The device's own safe area; a desktop window covers nothing, so it is the whole screen.
class SafeArea final : public ISafeArea {
public:
    using Inject = di::Deps<di::Optional<IScreen>>;
    explicit SafeArea(std::shared_ptr<const IScreen> screen) : m_Screen(std::move(screen)) {}
    engine::Rect GetSafeAreaInPixels() const override;

private:
    std::shared_ptr<const IScreen> m_Screen;
};

}  // namespace GraphicUtils
