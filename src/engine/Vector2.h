/*
 * A pair of floats with arithmetic by value, so operands stay unchanged.
 */
#pragma once

namespace engine {

struct Vector2 {
    float X = 0.0f;
    float Y = 0.0f;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.X * s, a.Y * s}; }
    // Component-wise.
    friend Vector2 operator*(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    // Compares exactly, without tolerance; computed values that differ by rounding are unequal.
    friend bool operator==(Vector2 a, Vector2 b) = default;
};

}  // namespace engine
