/*
 * Tests stepwise creation of non-lazy bindings: progress, order, failure and child containers.
 * Eager objects append their number to a shared Log as they are constructed, so the log shows what
 * was built and in which order. The fixture binds that Log in its container before each test; the
 * tests then add bindings and drive Step by hand or run ResolveNonLazy.
 */
#include "di/NonLazySteps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "di/Container.h"
#include "testing/TestTypes.h"

namespace ditest {
namespace {

using ::testing::ElementsAre;

struct Log {
    std::vector<std::string> Created;
};

template <int N>
class Eager {
public:
    using Inject = di::Deps<Log>;
    explicit Eager(std::shared_ptr<Log> log) { log->Created.push_back("E" + std::to_string(N)); }
};

class Failing {
public:
    Failing() { throw std::runtime_error("broken"); }
};

class NonLazyStepsTest : public ::testing::Test {
protected:
    // The body runs after both members are initialized, and binding this instance means an Eager
    // built from c writes to the log the tests read.
    NonLazyStepsTest() { c.Bind<Log>().FromInstance(log); }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    di::Container c;
};

TEST_F(NonLazyStepsTest, FractionAfterEachStep) {
    struct Case {
        int Count;
        std::vector<float> Expected;
    };
    // An empty Expected skips the full comparison; for 146 only the number of steps and the first
    // and last fractions are checked.
    const Case cases[] = {{0, {}}, {1, {1.0f}}, {3, {1.0f / 3.0f, 2.0f / 3.0f, 1.0f}}, {146, {}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Count);
        di::Container container;
        for (int i = 0; i < test.Count; ++i) {
            // The same class can be bound repeatedly here because the steps go binding by binding;
            // resolving Calendar by type would be ambiguous.
            container.Bind<Calendar>().AsCached().NonLazy();
        }
        di::NonLazySteps steps = container.NonLazySteps();
        EXPECT_EQ(steps.Fraction(), test.Count == 0 ? 1.0f : 0.0f);
        std::vector<float> fractions;
        while (steps.Step()) {
            fractions.push_back(steps.Fraction());
        }
        ASSERT_EQ(fractions.size(), static_cast<std::size_t>(test.Count));
        for (std::size_t i = 0; i < test.Expected.size(); ++i) {
            EXPECT_FLOAT_EQ(fractions[i], test.Expected[i]);
        }
        if (test.Count > 0) {
            EXPECT_FLOAT_EQ(fractions.front(), 1.0f / test.Count);
            // Exact equality holds because n / n is exactly 1 in floating point.
            EXPECT_EQ(fractions.back(), 1.0f);
        }
        EXPECT_TRUE(steps.Done());
        EXPECT_EQ(steps.Fraction(), 1.0f);
        EXPECT_FALSE(steps.Step());
    }
}

TEST_F(NonLazyStepsTest, CreatesNonLazyBindingsInBindingOrderOnly) {
    // The numbers run 2, 1, 3, so binding order differs from numeric order, and the lazy Eager 9
    // must not show up.
    c.Bind<Eager<2>>().AsSingle().NonLazy();
    c.Bind<Eager<9>>().AsSingle();
    c.Bind<IHandler>().To<Handler<1>>().AsSingle();
    c.BindInterfacesAndSelfTo<Eager<1>>().AsCached().NonLazy();
    c.Bind<Eager<3>>()
        .FromMethod([](di::Container& container) { return container.Instantiate<Eager<3>>(); })
        .AsSingle()
        .NonLazy();

    di::NonLazySteps steps = c.NonLazySteps();
    ASSERT_TRUE(steps.Step());
    EXPECT_THAT(log->Created, ElementsAre("E2"));
    while (steps.Step()) {
    }

    EXPECT_THAT(log->Created, ElementsAre("E2", "E1", "E3"));
    // Created once: later requests get the same objects.
    c.Resolve<Eager<2>>();
    c.Resolve<Eager<1>>();
    EXPECT_EQ(log->Created.size(), 3u);
}

class Registrar {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IHandler>>>;
    explicit Registrar(std::vector<std::shared_ptr<IHandler>> handlers) : Registered(Names(handlers)) {}
    std::vector<std::string> Registered;
};

TEST_F(NonLazyStepsTest, RegistrarSeesTheCompleteList) {
    c.Bind<IHandler>().To<Handler<1>>().AsSingle();
    c.Bind<Registrar>().AsSingle().NonLazy();
    // Bound after Registrar but still in its list, because nothing is built until ResolveNonLazy
    // runs.
    c.Bind<IHandler>().To<Handler<2>>().AsSingle();

    c.ResolveNonLazy();

    EXPECT_THAT(c.Resolve<Registrar>()->Registered, ElementsAre("H1", "H2"));
}

TEST_F(NonLazyStepsTest, FailureStopsWhereItStands) {
    c.Bind<Eager<1>>().AsSingle().NonLazy();
    c.Bind<Failing>().AsSingle().NonLazy();
    c.Bind<Eager<2>>().AsSingle().NonLazy();
    di::NonLazySteps steps = c.NonLazySteps();
    ASSERT_TRUE(steps.Step());
    EXPECT_THROW(steps.Step(), std::runtime_error);
    // The failed step does not count: one of three is created, and the third binding is untouched.
    EXPECT_FLOAT_EQ(steps.Fraction(), 1.0f / 3.0f);
    EXPECT_FALSE(steps.Done());
    EXPECT_THAT(log->Created, ElementsAre("E1"));
}

TEST_F(NonLazyStepsTest, ChildCreatesOnlyItsOwn) {
    c.Bind<Eager<1>>().AsSingle().NonLazy();
    di::Container child(c);
    child.Bind<Eager<2>>().AsSingle().NonLazy();
    EXPECT_EQ(child.NonLazySteps().Count(), 1u);
    child.ResolveNonLazy();
    // The child's object still takes its Log from the parent.
    EXPECT_THAT(log->Created, ElementsAre("E2"));
}

}  // namespace
}  // namespace ditest
