#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/resources/Rgba.h"

namespace engine {

class GameObject;

namespace widgets {
class Image;
}

// A sprite emitter: particles are child images of its object that fly out of the object's pivot,
// grow or shrink and fade over their lifetime. Play starts emitting, Stop ends the emission and
// lets the particles in the air live out their time; particles go with their object.
class ParticleSystem final : public Behaviour {
public:
    struct Settings {
        std::string Sprite;
        // Seconds of emission per play; a looping system starts over until stopped.
        float Duration = 1.0f;
        bool Looping = false;
        // Particles at the start of each cycle, then per second.
        int Burst = 0;
        float Rate = 10.0f;
        float Lifetime = 1.0f;
        // Points per second, each axis spread by up to Spread either way.
        Vector2 Velocity{0.0f, 50.0f};
        Vector2 Spread{20.0f, 10.0f};
        float StartSize = 12.0f;
        float EndSize = 12.0f;
        Rgba Colour{0xFF, 0xFF, 0xFF, 0xFF};
        bool FadeOut = true;
        // Plays whenever its object comes up; going down clears it.
        bool PlayOnAwake = false;
    };

    Settings Main;

    void Play();
    // Ends the emission; the particles in the air finish their lives.
    void Stop();
    // Ends the emission and removes every particle.
    void Clear();
    // From Play until Stop, or until a non-looping system has emitted for its duration and its
    // last particle is gone.
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsEmitting() const { return m_IsEmitting; }
    int ParticleCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    struct Particle {
        GameObject* Object = nullptr;
        widgets::Image* Image = nullptr;
        Vector2 Velocity{};
        float Age = 0.0f;
        bool Alive = false;
    };

    void Emit();
    void Place(Particle& particle) const;
    float NextRandom();

    std::vector<Particle> m_Particles;
    float m_Elapsed = 0.0f;
    float m_Pending = 0.0f;
    bool m_IsPlaying = false;
    bool m_IsEmitting = false;
    std::uint32_t m_Seed = 0x2545F491u;
};

}  // namespace engine
