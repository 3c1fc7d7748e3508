/*
 * Drives a ParticleSystem through whole engine ticks and checks its play state, its live count and
 * its child objects. The fixture emits for one second at 4 particles a second, each living half a
 * second. A quarter-second frame therefore emits exactly one particle, which dies two frames
 * later. Tests adjust these settings before they start playing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Image.h"

namespace engine {
namespace {

// Frames of a quarter of a second: sums stay exact in binary.
constexpr float Frame = 0.25f;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Object = m_Engine.GetScenes().GetActiveScene().CreateObject("Smoke");
        Emitter = m_Object->AddComponent<ParticleSystem>();
        Emitter->Main.Sprite = "smoke";
        Emitter->Main.Duration = 1.0f;
        Emitter->Main.Rate = 4.0f;
        Emitter->Main.Lifetime = 0.5f;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Engine.Tick(Frame);
        }
    }
    // Retired particles keep their child object but switch it off, so only active children count
    // as shown.
    int ShownChildren() const {
        int shown = 0;
        for (int i = 0; i < m_Object->GetChildCount(); ++i) {
            shown += m_Object->GetChild(i)->IsActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    Engine m_Engine;
    GameObject* m_Object = nullptr;
    ParticleSystem* Emitter = nullptr;
};

TEST_F(ParticleSystemTest, NothingIsDrawnBeforePlay) {
    Frames(4);
    EXPECT_FALSE(Emitter->IsPlaying());
    EXPECT_EQ(Emitter->ParticleCount(), 0);
    EXPECT_EQ(m_Object->GetChildCount(), 0);
}

TEST_F(ParticleSystemTest, AOneShotEmitsForItsDurationAndEndsWithItsLastParticle) {
    Emitter->Main.Burst = 3;
    Emitter->Play();
    EXPECT_TRUE(Emitter->IsPlaying());
    EXPECT_EQ(Emitter->ParticleCount(), 3) << "the burst comes at once";
    ASSERT_GT(m_Object->GetChildCount(), 0);
    auto* image = m_Object->GetChild(0)->GetComponent<widgets::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSprite(), "smoke");

    // The burst dies in the second frame. The fourth frame still emits before the duration check
    // ends the emission, so the particles of the third and fourth frames remain.
    Frames(4);  // one second: the emission is over
    EXPECT_FALSE(Emitter->IsEmitting());
    EXPECT_TRUE(Emitter->IsPlaying()) << "the last particles are still in the air";
    EXPECT_GT(Emitter->ParticleCount(), 0);
    // The first of these frames retires one of the two, the second the other, and playing ends in
    // that same update.
    Frames(2);
    EXPECT_EQ(Emitter->ParticleCount(), 0);
    EXPECT_FALSE(Emitter->IsPlaying());
    EXPECT_EQ(ShownChildren(), 0);
}

TEST_F(ParticleSystemTest, ALoopingSystemPlaysUntilStoppedAndReusesItsParticles) {
    Emitter->Main.Looping = true;
    Emitter->Play();
    Frames(40);
    EXPECT_TRUE(Emitter->IsPlaying());
    EXPECT_GT(Emitter->ParticleCount(), 0);
    // Forty frames emit forty particles, but only two live at a time: each frame retires the
    // oldest before it emits.
    EXPECT_LE(m_Object->GetChildCount(), 4) << "dead particles are taken again";

    Emitter->Stop();
    EXPECT_FALSE(Emitter->IsPlaying());
    const int inAir = Emitter->ParticleCount();
    EXPECT_GT(inAir, 0) << "stopping lets the particles finish";
    // The two in the air have ages 0.25 and 0, so this frame retires one and the next retires the
    // other.
    Frames(1);
    EXPECT_LE(Emitter->ParticleCount(), inAir) << "no new ones";
    Frames(2);
    EXPECT_EQ(Emitter->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyOutAndFade) {
    Emitter->Main.Burst = 1;
    Emitter->Main.Rate = 0.0f;
    // Zero spread cancels the random part of the velocity, so the position can be checked exactly.
    Emitter->Main.Spread = {};
    Emitter->Main.Velocity = {0.0f, 40.0f};
    Emitter->Main.Lifetime = 1.0f;
    Emitter->Play();
    GameObject* particle = m_Object->GetChild(0);
    Frames(2);
    // Two frames are half a second, and 40 points a second give 20. Half the lifetime has passed,
    // so alpha is down to 127.
    EXPECT_FLOAT_EQ(particle->GetRectTransform().GetAnchoredPosition().Y, 20.0f);
    EXPECT_LT(particle->GetComponent<widgets::Image>()->GetColour().A, 255);
}

TEST_F(ParticleSystemTest, ClearRemovesEveryParticleAtOnce) {
    Emitter->Main.Burst = 5;
    Emitter->Play();
    Emitter->Clear();
    EXPECT_FALSE(Emitter->IsPlaying());
    EXPECT_EQ(Emitter->ParticleCount(), 0);
    // The children still exist in the pool, so the test counts the shown ones.
    EXPECT_EQ(ShownChildren(), 0);
}

TEST_F(ParticleSystemTest, ParticlesEndWithTheirObject) {
    Emitter->Main.Looping = true;
    Emitter->Play();
    Frames(2);
    ASSERT_GT(m_Object->GetChildCount(), 0);
    // A weak pointer does not keep the child alive, and it can be asked after the raw pointer has
    // become invalid.
    const std::weak_ptr<void> particle = m_Object->GetChild(0)->GetLifetime();
    m_Object->DestroyImmediate();
    Frames(2);
    EXPECT_TRUE(particle.expired());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsAsTheObjectComesUp) {
    GameObject* other = m_Engine.GetScenes().GetActiveScene().CreateObject("Flame");
    // The object goes inactive first, so the flag can be set before OnEnable reads it.
    other->SetActive(false);
    auto* flame = other->AddComponent<ParticleSystem>();
    flame->Main.PlayOnAwake = true;
    EXPECT_FALSE(flame->IsPlaying());
    other->SetActive(true);
    EXPECT_TRUE(flame->IsPlaying());
    // The default rate of 10 gives 2.5 pending after one frame, so two particles are out.
    Frames(1);
    EXPECT_GT(flame->ParticleCount(), 0);
    other->SetActive(false);
    EXPECT_FALSE(flame->IsPlaying()) << "going down clears it";
    EXPECT_EQ(flame->ParticleCount(), 0);
}

}  // namespace
}  // namespace engine
