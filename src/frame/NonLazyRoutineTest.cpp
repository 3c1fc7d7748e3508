/*
 * Drives the non-lazy routine by hand over a real container and checks which objects get created,
 * in what order, and the fraction reported at each step. Eager types log their construction in one
 * global list, which has to be cleared before it is compared.
 */
#include "frame/NonLazyRoutine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProjectUtils {
namespace {

std::vector<std::string> g_Created;

template <int N>
struct Eager {
    Eager() { g_Created.push_back("Eager" + std::to_string(N)); }
};

TEST(NonLazyRoutineTest, CreatesOneBindingPerStepInBindingOrderWithItsFraction) {
    g_Created.clear();
    di::Container container;
    container.Bind<Eager<1>>().AsSingle().NonLazy();
    container.Bind<Eager<2>>().AsSingle();
    container.Bind<Eager<3>>().AsSingle().NonLazy();
    container.Bind<Eager<4>>().AsSingle().NonLazy();

    auto routine = NonLazyRoutine::ResolveNonLazyAsync(container);
    std::vector<float> fractions;
    while (routine.MoveNext()) {
        fractions.push_back(routine.GetFraction());
    }
    EXPECT_EQ(g_Created, (std::vector<std::string>{"Eager1", "Eager3", "Eager4"}));
    ASSERT_EQ(fractions.size(), 3u);
    // Eager2 is lazy and stays out of the total, so the first of three steps reports 1/3, not 1/4.
    EXPECT_FLOAT_EQ(fractions[0], 1.0f / 3.0f);
    EXPECT_EQ(fractions.back(), 1.0f);
}

TEST(NonLazyRoutineTest, NothingToCreateEndsAtOnce) {
    di::Container container;
    auto routine = NonLazyRoutine::ResolveNonLazyAsync(container);
    EXPECT_FALSE(routine.MoveNext());
}

}  // namespace
}  // namespace ProjectUtils
