#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"

namespace GraphicUtils {

// The size of the screen in pixels, as the window or device reports it.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual engine::Vector2 GetScreenSizeInPixels() const = 0;
};

// The part of the screen nothing covers (notch, rounded corners, system bars), in pixels from the
// lower-left corner.
class ISafeArea {
public:
    virtual ~ISafeArea() = default;
    virtual engine::Rect GetSafeAreaInPixels() const = 0;
};

// The device's own safe area; a desktop window covers nothing, so it is the whole screen.
class SafeArea final : public ISafeArea {
public:
    explicit SafeArea(std::shared_ptr<const IScreen> screen) : m_Screen(std::move(screen)) {}
    engine::Rect GetSafeAreaInPixels() const override;

private:
    std::shared_ptr<const IScreen> m_Screen;
};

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
