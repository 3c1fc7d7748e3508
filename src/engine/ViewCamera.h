#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

namespace engine {

// Looks at a world laid out under its object: moving the camera to a point moves the object the
// other way, so that point shows where the camera started. It can also shake.
class ViewCamera final : public Behaviour {
public:
    Vector2 GetPosition() const { return m_Position; }
    void SetPosition(Vector2 position);

    // Points per world unit, for shakes given in world units.
    float GetUnitSize() const { return m_UnitSize; }
    void SetUnitSize(float points) { m_UnitSize = points; }

    // Random offsets up to strength world units, fading out over duration seconds.
    void Shake(float strength, float duration);
    void StopShake();
    bool IsShaking() const { return m_ShakeLeft > 0.0f; }
    Vector2 GetShakeOffset() const { return m_ShakeOffset; }

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    void Apply();
    float NextRandom();

    Vector2 m_Origin{};
    Vector2 m_Position{};
    Vector2 m_ShakeOffset{};
    float m_UnitSize = 1.0f;
    float m_ShakeStrength = 0.0f;
    float m_ShakeDuration = 0.0f;
    float m_ShakeLeft = 0.0f;
    std::uint32_t m_Seed = 0x9E3779B9u;
    bool m_HasOrigin = false;
};

}  // namespace engine
