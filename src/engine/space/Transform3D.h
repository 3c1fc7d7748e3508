#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/space/Vector3.h"

namespace engine {

// An object's place in a scene's space and its turn about the vertical axis. Places add up along
// the parents that have one; a parent's turn does not carry its children.
class Transform3D final : public Behaviour {
public:
    Vector3 GetLocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 position) { m_LocalPosition = position; }
    Vector3 GetWorldPosition() const;

    // Degrees; a positive turn brings the right side towards the viewer.
    float GetYaw() const { return m_Yaw; }
    void SetYaw(float degrees) { m_Yaw = degrees; }

private:
    Vector3 m_LocalPosition{};
    float m_Yaw = 0.0f;
};

// Looks along Z from its place: a point's picture is its offset from the camera scaled by the focal
// length over its depth, so farther things are smaller and closer to the centre.
class Camera3D final : public Behaviour {
public:
    static constexpr float NearDepth = 0.01f;

    Vector3 GetPosition() const { return m_Position; }
    void SetPosition(Vector3 position) { m_Position = position; }
    // Points per scene unit at a depth of one unit.
    float GetFocalLength() const { return m_FocalLength; }
    void SetFocalLength(float points) { m_FocalLength = points; }

    struct Projection {
        Vector2 Point;
        float Scale = 0.0f;
    };
    // False for a point at or behind the camera's near depth.
    bool Project(Vector3 world, Projection& projection) const;

private:
    Vector3 m_Position{};
    float m_FocalLength = 400.0f;
};

// Places its object's rectangle where the camera sees its place, scaled by its depth: the objects
// of a row stand as panels that pass by as the camera moves. Hidden while behind the camera.
class ProjectedPanel final : public Behaviour {
public:
    Camera3D* m_Camera = nullptr;

    void Apply();

protected:
    void LateUpdate(float deltaTime) override;
};

// A flat picture of a turning thing: its rectangle's width follows the cosine of its turn.
class TurningSprite final : public Behaviour {
public:
    // The share of the width left edge on, so that the picture never vanishes.
    static constexpr float MinWidthShare = 0.05f;

    static float WidthShare(float yawDegrees);
    void Apply();

protected:
    void LateUpdate(float deltaTime) override;
};

}  // namespace engine
