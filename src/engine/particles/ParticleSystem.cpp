/*
 * Runs a pool of child images as particles. Emit revives a dead entry or adds a child, Update
 * ages, moves and retires the live ones, and Place derives size and colour from age. Dead children
 * stay hidden in the pool for the next emission. Update keeps moving live particles after Stop,
 * since only new emission depends on the emitting flag.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/widgets/Image.h"

namespace engine {

void ParticleSystem::OnEnable() {
    if (Main.PlayOnAwake && !m_IsPlaying) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    // Clear reaches into the child objects, so it is skipped once the object is destroyed.
    if (!m_Particles.empty() && !GetGameObject().IsDestroyed()) {
        Clear();
    }
}

void ParticleSystem::OnDestroy() {
    // The children go with the object; nothing may touch them afterwards.
    m_Particles.clear();
    m_IsPlaying = false;
    m_IsEmitting = false;
}

void ParticleSystem::Play() {
    m_IsPlaying = true;
    m_IsEmitting = true;
    // Playing again restarts the cycle and its burst, but particles already in the air stay.
    m_Elapsed = 0.0f;
    m_Pending = 0.0f;
    for (int i = 0; i < Main.Burst; ++i) {
        Emit();
    }
}

void ParticleSystem::Stop() {
    m_IsPlaying = false;
    m_IsEmitting = false;
}

void ParticleSystem::Clear() {
    Stop();
    for (Particle& particle : m_Particles) {
        particle.Alive = false;
        particle.Object->SetActive(false);
    }
}

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(
        std::count_if(m_Particles.begin(), m_Particles.end(), [](const Particle& p) { return p.Alive; }));
}

float ParticleSystem::NextRandom() {
    // xorshift: the same emission on every run.
    m_Seed ^= m_Seed << 13;
    m_Seed ^= m_Seed >> 17;
    m_Seed ^= m_Seed << 5;
    // The remainder runs from 0 to 20000, so the result lies between -1 and 1: 15000 gives 0.5.
    return static_cast<float>(m_Seed % 20001u) / 10000.0f - 1.0f;
}

void ParticleSystem::Emit() {
    auto free =
        std::find_if(m_Particles.begin(), m_Particles.end(), [](const Particle& p) { return !p.Alive; });
    if (free == m_Particles.end()) {
        Particle particle;
        particle.Object = GetGameObject().CreateChild("Particle");
        particle.Image = particle.Object->AddComponent<widgets::Image>();
        particle.Image->SetRaycastTarget(false);
        m_Particles.push_back(particle);
        // push_back may move the storage, so the iterator found above is no longer valid and is
        // taken anew.
        free = std::prev(m_Particles.end());
    }
    free->Alive = true;
    free->Age = 0.0f;
    free->Velocity = {Main.Velocity.X + NextRandom() * Main.Spread.X,
                      Main.Velocity.Y + NextRandom() * Main.Spread.Y};
    // Set on each emission, so a reused child picks up the current sprite.
    free->Image->SetSprite(Main.Sprite);
    RectTransform& transform = free->Object->GetRectTransform();
    transform.SetAnchorMin({0.5f, 0.5f});
    transform.SetAnchorMax({0.5f, 0.5f});
    transform.SetAnchoredPosition({});
    free->Object->SetActive(true);
    Place(*free);
}

void ParticleSystem::Place(Particle& particle) const {
    // A lifetime of zero or less counts as fully aged, which avoids a division by zero. At a
    // quarter of its life a particle going from size 10 to 20 is 12.5 wide, and alpha 255 has
    // faded to 191.
    const float life = Main.Lifetime > 0.0f ? std::clamp(particle.Age / Main.Lifetime, 0.0f, 1.0f) : 1.0f;
    const float size = Main.StartSize + (Main.EndSize - Main.StartSize) * life;
    particle.Object->GetRectTransform().SetSizeDelta({size, size});
    Rgba colour = Main.Colour;
    if (Main.FadeOut) {
        colour.A = static_cast<std::uint8_t>(static_cast<float>(colour.A) * (1.0f - life));
    }
    particle.Image->SetColour(colour);
}

void ParticleSystem::Update(float deltaTime) {
    // Ageing comes before emission, so entries that die now can be reused in this frame and new
    // ones start at age 0.
    for (Particle& particle : m_Particles) {
        if (!particle.Alive) {
            continue;
        }
        particle.Age += deltaTime;
        if (particle.Age >= Main.Lifetime) {
            particle.Alive = false;
            particle.Object->SetActive(false);
            continue;
        }
        RectTransform& transform = particle.Object->GetRectTransform();
        transform.SetAnchoredPosition(transform.GetAnchoredPosition() + particle.Velocity * deltaTime);
        Place(particle);
    }
    if (m_IsEmitting) {
        m_Elapsed += deltaTime;
        m_Pending += Main.Rate * deltaTime;
        // The fraction carries over to the next frame: a rate of 10 over 0.25 seconds emits two
        // and leaves 0.5 pending.
        while (m_Pending >= 1.0f) {
            m_Pending -= 1.0f;
            Emit();
        }
        if (m_Elapsed >= Main.Duration) {
            if (Main.Looping) {
                m_Elapsed = 0.0f;
                for (int i = 0; i < Main.Burst; ++i) {
                    Emit();
                }
            } else {
                m_IsEmitting = false;
            }
        }
    }
    if (m_IsPlaying && !m_IsEmitting && ParticleCount() == 0) {
        m_IsPlaying = false;
    }
}

}  // namespace engine
