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
        m_Particles = m_Object->AddComponent<ParticleSystem>();
        m_Particles->m_Settings.Sprite = "smoke";
        m_Particles->m_Settings.Duration = 1.0f;
        m_Particles->m_Settings.Rate = 4.0f;
        m_Particles->m_Settings.Lifetime = 0.5f;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Engine.Tick(Frame);
        }
    }
    int ShownChildren() const {
        int shown = 0;
        for (int i = 0; i < m_Object->GetChildCount(); ++i) {
            shown += m_Object->GetChild(i)->IsActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    Engine m_Engine;
    GameObject* m_Object = nullptr;
    ParticleSystem* m_Particles = nullptr;
};

TEST_F(ParticleSystemTest, NothingIsDrawnBeforePlay) {
    Frames(4);
    EXPECT_FALSE(m_Particles->IsPlaying());
    EXPECT_EQ(m_Particles->ParticleCount(), 0);
    EXPECT_EQ(m_Object->GetChildCount(), 0);
}

TEST_F(ParticleSystemTest, AOneShotEmitsForItsDurationAndEndsWithItsLastParticle) {
    m_Particles->m_Settings.Burst = 3;
    m_Particles->Play();
    EXPECT_TRUE(m_Particles->IsPlaying());
    EXPECT_EQ(m_Particles->ParticleCount(), 3) << "the burst comes at once";
    ASSERT_GT(m_Object->GetChildCount(), 0);
    auto* image = m_Object->GetChild(0)->GetComponent<widgets::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSprite(), "smoke");

    Frames(4);  // one second: the emission is over
    EXPECT_FALSE(m_Particles->IsEmitting());
    EXPECT_TRUE(m_Particles->IsPlaying()) << "the last particles are still in the air";
    EXPECT_GT(m_Particles->ParticleCount(), 0);
    Frames(2);
    EXPECT_EQ(m_Particles->ParticleCount(), 0);
    EXPECT_FALSE(m_Particles->IsPlaying());
    EXPECT_EQ(ShownChildren(), 0);
}

TEST_F(ParticleSystemTest, ALoopingSystemPlaysUntilStoppedAndReusesItsParticles) {
    m_Particles->m_Settings.Looping = true;
    m_Particles->Play();
    Frames(40);
    EXPECT_TRUE(m_Particles->IsPlaying());
    EXPECT_GT(m_Particles->ParticleCount(), 0);
    EXPECT_LE(m_Object->GetChildCount(), 4) << "dead particles are taken again";

    m_Particles->Stop();
    EXPECT_FALSE(m_Particles->IsPlaying());
    const int inAir = m_Particles->ParticleCount();
    EXPECT_GT(inAir, 0) << "stopping lets the particles finish";
    Frames(1);
    EXPECT_LE(m_Particles->ParticleCount(), inAir) << "no new ones";
    Frames(2);
    EXPECT_EQ(m_Particles->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyOutAndFade) {
    m_Particles->m_Settings.Burst = 1;
    m_Particles->m_Settings.Rate = 0.0f;
    m_Particles->m_Settings.Spread = {};
    m_Particles->m_Settings.Velocity = {0.0f, 40.0f};
    m_Particles->m_Settings.Lifetime = 1.0f;
    m_Particles->Play();
    GameObject* particle = m_Object->GetChild(0);
    Frames(2);
    EXPECT_FLOAT_EQ(particle->GetRectTransform().GetAnchoredPosition().Y, 20.0f);
    EXPECT_LT(particle->GetComponent<widgets::Image>()->GetColour().A, 255);
}

TEST_F(ParticleSystemTest, ClearRemovesEveryParticleAtOnce) {
    m_Particles->m_Settings.Burst = 5;
    m_Particles->Play();
    m_Particles->Clear();
    EXPECT_FALSE(m_Particles->IsPlaying());
    EXPECT_EQ(m_Particles->ParticleCount(), 0);
    EXPECT_EQ(ShownChildren(), 0);
}

TEST_F(ParticleSystemTest, ParticlesEndWithTheirObject) {
    m_Particles->m_Settings.Looping = true;
    m_Particles->Play();
    Frames(2);
    ASSERT_GT(m_Object->GetChildCount(), 0);
    const std::weak_ptr<void> particle = m_Object->GetChild(0)->GetLifetime();
    m_Object->DestroyImmediate();
    Frames(2);
    EXPECT_TRUE(particle.expired());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsAsTheObjectComesUp) {
    GameObject* other = m_Engine.GetScenes().GetActiveScene().CreateObject("Flame");
    other->SetActive(false);
    auto* flame = other->AddComponent<ParticleSystem>();
    flame->m_Settings.PlayOnAwake = true;
    EXPECT_FALSE(flame->IsPlaying());
    other->SetActive(true);
    EXPECT_TRUE(flame->IsPlaying());
    Frames(1);
    EXPECT_GT(flame->ParticleCount(), 0);
    other->SetActive(false);
    EXPECT_FALSE(flame->IsPlaying()) << "going down clears it";
    EXPECT_EQ(flame->ParticleCount(), 0);
}

}  // namespace
}  // namespace engine
