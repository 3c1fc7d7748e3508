/*
 * Checks the text of ResolveError for failing requests, and that a failure leaves the container
 * usable. Each ErrorCase pairs a function that binds with one that makes the request; the
 * parameterized test runs both on a fresh container and compares the message, in full or in part.
 * The small classes at the top supply a two-class cycle and a chain through an interface. The
 * plain tests at the end cover the exception's base type and recovery after a failed build.
 */
#include "di/ResolveError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "di/Container.h"
#include "testing/TestTypes.h"

namespace ditest {

// Declared ahead because CycleA names CycleB in its Inject list. These classes stay outside the
// unnamed namespace, which would otherwise appear in the demangled names the messages are compared
// with.
class CycleB;
class CycleA {
public:
    using Inject = di::Deps<CycleB>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
class CycleB {
public:
    using Inject = di::Deps<CycleA>;
    explicit CycleB(std::shared_ptr<CycleA>) {}
};

class ILoop {
public:
    virtual ~ILoop() = default;
};
class Loop : public ILoop {
public:
    using Inject = di::Deps<IBalance>;
    explicit Loop(std::shared_ptr<IBalance>) {}
};
class Runner {
public:
    using Inject = di::Deps<ILoop>;
    explicit Runner(std::shared_ptr<ILoop>) {}
};

namespace {

using ::testing::HasSubstr;

struct ErrorCase {
    const char* Name;
    std::function<void(di::Container&)> Bind;
    std::function<void(di::Container&)> Resolve;
    std::string Message;  // the exact text, or a part of it when Exact is false
    bool Exact;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ErrorCase& test, std::ostream* out) {
    *out << test.Name;
}

class ResolveErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ResolveErrors, NameTheTypeAndTheRequesters) {
    di::Container c;
    // Binding stays outside the try, so a ResolveError thrown while binding is not mistaken for
    // the expected one.
    GetParam().Bind(c);
    try {
        GetParam().Resolve(c);
        FAIL() << "expected ResolveError";
    } catch (const di::ResolveError& e) {
        if (GetParam().Exact) {
            EXPECT_EQ(std::string(e.what()), GetParam().Message);
        } else {
            EXPECT_THAT(e.what(), HasSubstr(GetParam().Message));
        }
    }
}

// Each Name becomes part of a test name, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveErrors,
    ::testing::Values(
        ErrorCase{"UnboundAtTopLevel", [](di::Container&) {}, [](di::Container& c) { c.Resolve<IBalance>(); },
                  "Cannot resolve ditest::IBalance", true},
        ErrorCase{"UnboundDeepInAChain",
                  [](di::Container& c) {
                      // Calendar is bound so that IBalance is the one thing missing: Ticker needs
                      // GameLoop, which needs IBalance, and the chain lists them innermost first.
                      c.Bind<Calendar>().AsSingle();
                      c.Bind<GameLoop>().AsSingle();
                      c.Bind<Ticker>().AsSingle();
                  },
                  [](di::Container& c) { c.Resolve<Ticker>(); },
                  "Cannot resolve ditest::IBalance (while building ditest::GameLoop <- ditest::Ticker)",
                  true},
        // A forward is not a construction of its own: the chain names the objects being built.
        ErrorCase{"UnboundThroughAForward",
                  [](di::Container& c) {
                      // Runner asks for ILoop, the forward asks for Loop, and Loop lacks IBalance;
                      // ILoop does not appear in the chain.
                      c.Bind<Loop>().AsSingle();
                      c.Bind<ILoop>().To<Loop>().FromResolve();
                      c.Bind<Runner>().AsSingle();
                  },
                  [](di::Container& c) { c.Resolve<Runner>(); },
                  "Cannot resolve ditest::IBalance (while building ditest::Loop <- ditest::Runner)", true},
        ErrorCase{"UnboundForAnInstantiatedObject", [](di::Container& c) { c.Bind<Calendar>().AsSingle(); },
                  [](di::Container& c) { c.Instantiate<GameLoop>(); },
                  "Cannot resolve ditest::IBalance (while building ditest::GameLoop)", true},
        ErrorCase{"Cycle",
                  [](di::Container& c) {
                      // Building CycleA asks for CycleB, which asks for CycleA again; the error
                      // names that repeated request, and the chain shows CycleB as the innermost
                      // build.
                      c.Bind<CycleA>().AsSingle();
                      c.Bind<CycleB>().AsSingle();
                  },
                  [](di::Container& c) { c.Resolve<CycleA>(); },
                  "Cannot resolve ditest::CycleA: circular dependency (while building ditest::CycleB <- "
                  "ditest::CycleA)",
                  true},
        ErrorCase{"PerRequestCycle",
                  [](di::Container& c) {
                      // Each request builds a new object, so no stored instance could reveal the
                      // cycle; without a guard on the request itself the recursion would not end.
                      c.Bind<CycleA>().AsTransient();
                      c.Bind<CycleB>().AsTransient();
                  },
                  [](di::Container& c) { c.Resolve<CycleB>(); }, "ditest::CycleB: circular dependency",
                  false},
        ErrorCase{"CycleThroughAFactoryMethod",
                  [](di::Container& c) {
                      c.Bind<CycleA>()
                          .FromMethod([](di::Container& container) {
                              // This dependency sits in the method body, not in an Inject list, so
                              // the cycle shows only while resolving: CycleB, the method, CycleB
                              // again.
                              return std::make_shared<CycleA>(container.Resolve<CycleB>());
                          })
                          .AsCached();
                      c.Bind<CycleB>().AsCached();
                  },
                  [](di::Container& c) { c.Resolve<CycleB>(); }, "ditest::CycleB: circular dependency",
                  false},
        ErrorCase{"ForwardToItself", [](di::Container& c) { c.BindInterfacesAndSelfTo<Foo>().FromResolve(); },
                  [](di::Container& c) { c.Resolve<IA>(); }, "ditest::Foo: circular dependency", false},
        ErrorCase{"TwoBindings",
                  [](di::Container& c) {
                      c.Bind<IA>().To<Foo>().AsSingle();
                      c.Bind<IA>().To<Foo>().AsCached();
                  },
                  [](di::Container& c) { c.Resolve<IA>(); }, "Cannot resolve ditest::IA: 2 bindings match",
                  true},
        ErrorCase{"TwoBindingsAlsoForTryResolve",
                  [](di::Container& c) {
                      // TryResolve gives null only when nothing is bound; an ambiguous contract
                      // still throws.
                      c.Bind<IA>().To<Foo>().AsSingle();
                      c.Bind<IA>().To<Foo>().AsCached();
                  },
                  [](di::Container& c) { c.TryResolve<IA>(); }, "2 bindings match", false},
        ErrorCase{"MultipleMethodForOneObject",
                  [](di::Container& c) {
                      // A single binding that yields two objects, so the message differs from the
                      // one for two bindings.
                      c.Bind<IHandler>().FromMethodMultiple([] {
                          return std::vector<std::shared_ptr<IHandler>>{std::make_shared<Handler<1>>(),
                                                                        std::make_shared<Handler<2>>()};
                      });
                  },
                  [](di::Container& c) { c.Resolve<IHandler>(); },
                  "Cannot resolve ditest::IHandler: its binding gives 2 objects", true},
        ErrorCase{"InterfaceWithoutClass", [](di::Container& c) { c.Bind<IBalance>(); },
                  [](di::Container& c) { c.Resolve<IBalance>(); },
                  "Cannot resolve ditest::IBalance: the container cannot construct it", false},
        ErrorCase{"SecondContractWithoutClass", [](di::Container& c) { c.Bind<IA, IB>(); },
                  [](di::Container& c) { c.Resolve<IB>(); },
                  "Cannot resolve ditest::IB: its binding names no class that serves it", true},
        // A bound object whose collaborators are missing is a failure, not "nothing bound".
        ErrorCase{"TryResolveOfABrokenBinding", [](di::Container& c) { c.Bind<GameLoop>().AsSingle(); },
                  [](di::Container& c) { c.TryResolve<GameLoop>(); },
                  "Cannot resolve ditest::IBalance (while building ditest::GameLoop)", true}),
    [](const auto& info) { return info.param.Name; });

TEST(ResolveError, IsARuntimeError) {
    di::Container c;
    EXPECT_THROW(c.Resolve<IBalance>(), std::runtime_error);
}

TEST(ResolveError, FailedBuildLeavesNoTraceForTheNextRequest) {
    di::Container c;
    c.Bind<Calendar>().AsSingle();
    c.Bind<GameLoop>().AsSingle();
    c.Bind<Ticker>().AsSingle();
    EXPECT_THROW(c.Resolve<Ticker>(), di::ResolveError);
    try {
        c.Resolve<IA>();
        FAIL() << "expected ResolveError";
    } catch (const di::ResolveError& e) {
        // The text has no "while building" part: frames of the failed build must be gone, or this
        // top-level request would list them.
        EXPECT_EQ(std::string(e.what()), "Cannot resolve ditest::IA");
    }
    // Supplying the missing binding is enough, so the failed attempt was not remembered as a
    // result.
    c.Bind<IBalance>().To<Balance>().AsSingle();
    EXPECT_NE(c.Resolve<Ticker>(), nullptr);
}

}  // namespace
}  // namespace ditest
