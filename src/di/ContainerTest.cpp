/*
 * Checks di::Container by binding types, resolving them and comparing the pointers, values or
 * error text that come back. Test bodies build their own container, so no bindings carry over from
 * one test to the next. Consumer classes name their collaborators in an Inject alias of di::Deps,
 * whose entries follow the order of the constructor parameters. Object identity and argument
 * errors are driven by tables of cases, whose lambdas do the binding while a shared test body does
 * the checking. Small decorators, installers and a destruction log cover wrapping, grouped
 * bindings and release order.
 */
#include "di/Container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "di/Required.h"
#include "testing/TestTypes.h"

namespace ditest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// GameLoop is transient but its collaborators are single, so resolving them again afterwards must
// give the very pointers the loop received.
TEST(ContainerInjection, ConstructorTakesInjectListInOrder) {
    di::Container c;
    c.Bind<IBalance>().To<Balance>().AsSingle();
    c.Bind<Calendar>().AsSingle();
    c.Bind<GameLoop>().AsTransient();

    auto loop = c.Resolve<GameLoop>();

    EXPECT_EQ(loop->BalanceService(), c.Resolve<IBalance>());
    EXPECT_EQ(loop->CalendarService(), c.Resolve<Calendar>());
    // Later coin totals build on this 500, such as 1000 once doubled.
    EXPECT_EQ(loop->BalanceService()->Coins(), 500);
}

TEST(ContainerInjection, ClassWithoutInjectIsDefaultConstructed) {
    di::Container c;
    c.Bind<Calendar>().AsTransient();
    // Day starts at 1, which the installer test further down relies on when it expects the name
    // "b1".
    EXPECT_EQ(c.Resolve<Calendar>()->Day, 1);
}

// Each case binds something and answers the two objects it compares.
struct IdentityCase {
    const char* Name;
    // Untyped pointers let one table hold pairs of different static types. They are compared but
    // not dereferenced, because transient objects are already gone when the function returns.
    std::function<std::pair<const void*, const void*>(di::Container&)> Compare;
    bool Same;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const IdentityCase& test, std::ostream* out) {
    *out << test.Name;
}

class ContainerIdentity : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(ContainerIdentity, GivesSameOrSeparateObjects) {
    di::Container c;
    auto [first, second] = GetParam().Compare(c);
    // Two null pointers would compare equal and satisfy a case that expects the same object, so
    // both are checked first.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first == second, GetParam().Same);
}

// Compares the concrete objects behind two resolutions.
template <class T1, class T2>
std::pair<const void*, const void*> Concrete(di::Container& c) {
    // Both pointers stay held until the two addresses are taken. If the first transient object
    // were released early, the second could land in the same memory and look identical.
    auto a = c.Resolve<T1>();
    auto b = c.Resolve<T2>();
    // A dynamic_cast to void gives the start of the complete object. Without it, one Foo seen
    // through two base classes could show two addresses. The cast needs polymorphic types.
    return {dynamic_cast<const void*>(a.get()), dynamic_cast<const void*>(b.get())};
}

// The lambda at the end turns Name into the test suffix, so names must be unique and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lifetimes, ContainerIdentity,
    ::testing::Values(
        IdentityCase{"SingleTwice",
                     [](di::Container& c) {
                         c.Bind<IA>().To<Foo>().AsSingle();
                         return Concrete<IA, IA>(c);
                     },
                     true},
        IdentityCase{"CachedTwice",
                     [](di::Container& c) {
                         c.Bind<IA>().To<Foo>().AsCached();
                         return Concrete<IA, IA>(c);
                     },
                     true},
        IdentityCase{"PerRequestTwice",
                     [](di::Container& c) {
                         c.Bind<IA>().To<Foo>().AsTransient();
                         return Concrete<IA, IA>(c);
                     },
                     false},
        IdentityCase{"DefaultIsPerRequest",
                     [](di::Container& c) {
                         // With no lifetime stated, the outcome must match AsTransient: two
                         // requests, two objects.
                         c.Bind<Foo>();
                         return Concrete<Foo, Foo>(c);
                     },
                     false},
        IdentityCase{"SingleAcrossTwoStatements",
                     [](di::Container& c) {
                         // Single is shared by concrete class, so two statements that both choose
                         // Foo end up with one object.
                         c.Bind<IA>().To<Foo>().AsSingle();
                         c.Bind<IB>().To<Foo>().AsSingle();
                         return Concrete<IA, IB>(c);
                     },
                     true},
        IdentityCase{"TwoCachedStatementsOfOneClass",
                     [](di::Container& c) {
                         // Cached belongs to the statement, in contrast to single above: the same
                         // two bindings now keep one Foo each.
                         c.Bind<IA>().To<Foo>().AsCached();
                         c.Bind<IB>().To<Foo>().AsCached();
                         return Concrete<IA, IB>(c);
                     },
                     false},
        IdentityCase{"CachedAndSingleOfOneClass",
                     [](di::Container& c) {
                         // The object a cached statement keeps is separate from the shared single
                         // of the same class, even inside one container.
                         c.Bind<IA>().To<Foo>().AsCached();
                         c.Bind<Foo>().AsSingle();
                         return Concrete<IA, Foo>(c);
                     },
                     false},
        IdentityCase{"SingleForwardedFromResolve",
                     [](di::Container& c) {
                         // FromResolve passes the request on to the binding of Foo, so both
                         // contracts reach the one object kept there.
                         c.Bind<Foo>().AsSingle();
                         c.Bind<IA>().To<Foo>().FromResolve();
                         c.Bind<IB>().To<Foo>().FromResolve();
                         return Concrete<IA, IB>(c);
                     },
                     true},
        IdentityCase{"ForwardedTransientStaysPerRequest",
                     [](di::Container& c) {
                         // The forwarding statement adds no caching of its own: the target is
                         // transient, so each request through it still makes a new Foo.
                         c.Bind<Foo>().AsTransient();
                         c.Bind<IA>().To<Foo>().FromResolve();
                         return Concrete<IA, IA>(c);
                     },
                     false},
        IdentityCase{"InterfacesAndSelfSingle",
                     [](di::Container& c) {
                         // One contract here is an interface and the other the class itself, and
                         // both must lead to the same Foo.
                         c.BindInterfacesAndSelfTo<Foo>().AsSingle();
                         return Concrete<IB, Foo>(c);
                     },
                     true},
        IdentityCase{"InterfacesAndSelfCachedIsOneStatement",
                     [](di::Container& c) {
                         // A single call registers all the contracts as one statement, so even
                         // cached, which is kept per statement, gives one shared object.
                         c.BindInterfacesAndSelfTo<Foo>().AsCached();
                         return Concrete<IA, IB>(c);
                     },
                     true},
        IdentityCase{"SeveralContractsOneCachedStatement",
                     [](di::Container& c) {
                         // Listing two contracts in one Bind differs from two separate cached
                         // statements, which would give two objects.
                         c.Bind<IA, IB>().To<Foo>().AsCached();
                         return Concrete<IA, IB>(c);
                     },
                     true},
        IdentityCase{"SingleFromMethodRunsOnce",
                     [](di::Container& c) {
                         // The factory makes a new Foo whenever it is called, so equal addresses
                         // show that it ran once for the two requests.
                         c.Bind<IA>().FromMethod([] { return std::make_shared<Foo>(); }).AsSingle();
                         return Concrete<IA, IA>(c);
                     },
                     true},
        IdentityCase{"PerRequestFromMethod",
                     [](di::Container& c) {
                         // Without a lifetime the factory is asked again for each request.
                         c.Bind<IA>().FromMethod([] { return std::make_shared<Foo>(); });
                         return Concrete<IA, IA>(c);
                     },
                     false},
        IdentityCase{"SinglesOfFactoriesGivingAnInterfaceAreOnePerStatement",
                     [](di::Container& c) {
                         // The explicit return type hides the concrete class behind IHandler. Two
                         // such singles must not be merged just because their factories declare
                         // the same type.
                         c.Bind<IHandler>()
                             .FromMethod([]() -> std::shared_ptr<IHandler> {
                                 return std::make_shared<NamedHandler>("h");
                             })
                             .AsSingle();
                         c.Bind<IHandler>()
                             .FromMethod([]() -> std::shared_ptr<IHandler> {
                                 return std::make_shared<NamedHandler>("h");
                             })
                             .AsSingle();
                         // Two bindings of one contract are read as a list here. Using at() makes
                         // a list that is too short throw instead of reading past its end.
                         const auto all = c.ResolveAll<IHandler>();
                         // Both entries have the same static type, so their addresses can be
                         // compared without the cast that Concrete uses.
                         return std::pair<const void*, const void*>{all.at(0).get(), all.at(1).get()};
                     },
                     false},
        IdentityCase{"SingleOfAFactoryGivingAnInterfaceRunsOnce",
                     [](di::Container& c) {
                         // Keeping singles apart per statement must not stop one statement from
                         // reusing its own object.
                         c.Bind<IHandler>()
                             .FromMethod([]() -> std::shared_ptr<IHandler> {
                                 return std::make_shared<NamedHandler>("h");
                             })
                             .AsSingle();
                         return Concrete<IHandler, IHandler>(c);
                     },
                     true},
        IdentityCase{"SinglesOfAFactoryAndAClassBindingAreTwo",
                     [](di::Container& c) {
                         // A single made by a factory is not the shared single of the class: the
                         // factory's Foo and the container-built Foo stay two objects.
                         c.Bind<IA>().FromMethod([] { return std::make_shared<Foo>(); }).AsSingle();
                         c.Bind<IB>().To<Foo>().AsSingle();
                         return Concrete<IA, IB>(c);
                     },
                     false},
        IdentityCase{"SinglesOfTwoFactoriesOfOneClassAreOnePerStatement",
                     [](di::Container& c) {
                         // Both factories declare Foo as their result, yet each statement keeps
                         // its own. Compare the two To<Foo> singles above, which share one.
                         c.Bind<IA>().FromMethod([] { return std::make_shared<Foo>(); }).AsSingle();
                         c.Bind<IB>().FromMethod([] { return std::make_shared<Foo>(); }).AsSingle();
                         return Concrete<IA, IB>(c);
                     },
                     false}),
    [](const auto& info) { return info.param.Name; });

class SelfSharing : public std::enable_shared_from_this<SelfSharing> {};

TEST(ContainerBindings, CreatedObjectsCanShareThemselves) {
    di::Container c;
    c.Bind<SelfSharing>().AsSingle();
    auto object = c.Resolve<SelfSharing>();
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr owning the object has set up
    // its weak reference, so this fails if ownership is established in a way that skips that step.
    EXPECT_EQ(object->shared_from_this(), object);
    // The temporary shared_ptr lives until the end of the full expression, so an expired weak
    // pointer here would mean the link was never made.
    EXPECT_EQ(c.Instantiate<SelfSharing>()->weak_from_this().expired(), false);
}

TEST(ContainerBindings, CastsToEachInterfaceOfMultipleInheritance) {
    di::Container c;
    c.BindInterfacesAndSelfTo<Foo>().AsSingle();
    auto foo = c.Resolve<Foo>();
    // The bases of Foo can sit at different offsets. Comparing with static_cast catches a pointer
    // that was passed on untyped without being adjusted to the requested base.
    EXPECT_EQ(c.Resolve<IA>().get(), static_cast<IA*>(foo.get()));
    EXPECT_EQ(c.Resolve<IB>().get(), static_cast<IB*>(foo.get()));
}

TEST(ContainerBindings, InterfacesToLeavesTheClassUnbound) {
    di::Container c;
    c.BindInterfacesTo<Foo>().AsSingle();
    EXPECT_NE(c.TryResolve<IA>(), nullptr);
    EXPECT_NE(c.TryResolve<IB>(), nullptr);
    // The class needs BindInterfacesAndSelfTo to be resolvable by itself. TryResolve reports the
    // missing binding as null instead of throwing.
    EXPECT_EQ(c.TryResolve<Foo>(), nullptr);
}

TEST(ContainerBindings, FromInstanceGivesThatObject) {
    di::Container c;
    auto foo = std::make_shared<Foo>();
    c.Bind<IA>().FromInstance(foo);
    // AsTransient has no effect on a given instance: there is nothing to create, so the same foo
    // comes back.
    c.Bind<Foo>().FromInstance(foo).AsTransient();
    EXPECT_EQ(c.Resolve<IA>().get(), static_cast<IA*>(foo.get()));
    EXPECT_EQ(c.Resolve<Foo>(), foo);
}

TEST(ContainerBindings, FromInstanceRejectsAnEmptyPointer) {
    di::Container c;
    // The empty pointer is refused while binding, with std::invalid_argument, and not later as a
    // ResolveError on first use.
    EXPECT_THROW(c.Bind<Foo>().FromInstance(std::shared_ptr<Foo>()), std::invalid_argument);
}

TEST(ContainerBindings, FactoryMethodReachesTheContainer) {
    di::Container c;
    c.Bind<IBalance>().To<Balance>().AsSingle();
    c.Bind<Calendar>().AsSingle();
    // A factory may take the container as its parameter and resolve what it needs. The Calendar it
    // fetches must be the same single that the test resolves directly.
    c.Bind<GameLoop>()
        .FromMethod([](di::Container& container) {
            return std::make_shared<GameLoop>(container.Resolve<IBalance>(), container.Resolve<Calendar>());
        })
        .AsSingle();
    EXPECT_EQ(c.Resolve<GameLoop>()->CalendarService(), c.Resolve<Calendar>());
}

TEST(ContainerBindings, FactoryMethodGivingNothingFails) {
    di::Container c;
    // The pointer type is still Foo although the pointer is empty, which is why the expected
    // message names ditest::Foo and not the contract asked for.
    c.Bind<IA>().FromMethod([] { return std::shared_ptr<Foo>(); }).AsSingle();
    try {
        c.Resolve<IA>();
        // FAIL records the failure and returns from the test. It throws no di::ResolveError, so
        // the handler below does not swallow it.
        FAIL() << "expected ResolveError";
    } catch (const di::ResolveError& e) {
        EXPECT_THAT(e.what(), HasSubstr("ditest::Foo: its factory method gave an empty pointer"));
    }
    // Nothing half-made was kept: the next request asks the method again.
    EXPECT_THROW(c.Resolve<IA>(), di::ResolveError);
}

TEST(ContainerBindings, MultipleMethodGivesOneListEntryEach) {
    di::Container c;
    c.Bind<IHandler>().To<Handler<0>>().AsSingle();
    // One statement supplies two entries, and they take that statement's place in the list,
    // between H0 and H1.
    c.Bind<IHandler>()
        .FromMethodMultiple([] {
            return std::vector<std::shared_ptr<NamedHandler>>{std::make_shared<NamedHandler>("a"),
                                                              std::make_shared<NamedHandler>("b")};
        })
        .AsCached();
    c.Bind<IHandler>().To<Handler<1>>().AsSingle();

    auto first = c.ResolveAll<IHandler>();
    auto second = c.ResolveAll<IHandler>();

    EXPECT_THAT(Names(first), ElementsAre("H0", "a", "b", "H1"));
    // Entries 1 and 2 come from the method. Since it is cached, the second list must hold the same
    // two objects, not new ones with equal names.
    EXPECT_EQ(first[1], second[1]);
    EXPECT_EQ(first[2], second[2]);
}

TEST(ContainerBindings, ListIsInjectedInBindingOrder) {
    di::Container c;
    // The handlers are bound as 2, then 1, with mixed lifetimes, so neither their numbers nor
    // their lifetimes can explain the expected order.
    c.Bind<IHandler>().To<Handler<2>>().AsSingle();
    c.Bind<IHandler>().To<Handler<1>>().AsCached();
    c.Bind<IHandler>().FromInstance(std::make_shared<NamedHandler>("x"));
    c.Bind<HandlerList>().AsSingle();
    EXPECT_THAT(Names(c.Resolve<HandlerList>()->Handlers), ElementsAre("H2", "H1", "x"));
}

TEST(ContainerBindings, EmptyListWhenNothingIsBound) {
    di::Container c;
    c.Bind<HandlerList>().AsSingle();
    // A list parameter with no bindings is not an error, unlike a plain collaborator: the consumer
    // receives an empty vector.
    EXPECT_TRUE(c.Resolve<HandlerList>()->Handlers.empty());
    EXPECT_TRUE(c.ResolveAll<IHandler>().empty());
}

class Boosters {};

class Shop {
public:
    using Inject = di::Deps<di::Optional<Boosters>, di::Container>;
    Shop(di::Optional<Boosters> boosters, di::Container& container)
        : BoostersService(std::move(boosters)), Owner(&container) {}
    di::Optional<Boosters> BoostersService;
    // This does not own the container, so it may be used just while the container is alive.
    di::Container* Owner;
};

TEST(ContainerInjection, OptionalIsEmptyWhileNothingIsBound) {
    di::Container c;
    // Shop has to be transient here. A kept Shop would still hold the empty optional from the
    // first request after Boosters is bound.
    c.Bind<Shop>().AsTransient();
    auto shop = c.Resolve<Shop>();
    EXPECT_FALSE(shop->BoostersService);
    EXPECT_EQ(shop->Owner, &c);

    c.Bind<Boosters>().AsSingle();
    EXPECT_EQ(c.Resolve<Shop>()->BoostersService, c.Resolve<Boosters>());
}

// The Deps entry is plain Boosters while the parameter is di::Required, so the pointer from the
// container must convert to it. Required then converts to the shared_ptr member.
class Till {
public:
    using Inject = di::Deps<Boosters>;
    explicit Till(di::Required<Boosters> boosters) : BoostersService(std::move(boosters)) {}
    std::shared_ptr<Boosters> BoostersService;
};

TEST(ContainerInjection, RequiredIsGivenByTheContainerAndRefusesEmptyByHand) {
    di::Container c;
    c.Bind<Boosters>().AsSingle();
    c.Bind<Till>().AsTransient();
    EXPECT_EQ(c.Resolve<Till>()->BoostersService, c.Resolve<Boosters>());

    // The container is not involved in these two calls. The check sits in di::Required, so code
    // that builds a Till by hand is covered too.
    EXPECT_THROW(Till(nullptr), std::invalid_argument);
    EXPECT_THROW(Till(std::shared_ptr<Boosters>()), std::invalid_argument);
}

struct StoreAddress {
    std::string Host;
    int Port = 0;
};

enum class Mode { Normal, Hard };

class Configured {
public:
    using Inject = di::Deps<std::string, IBalance, float, std::string, di::Arg<StoreAddress>, Mode>;
    Configured(std::string name, std::shared_ptr<IBalance> balance, float period, std::string tag,
               StoreAddress address, Mode mode)
        : Name(std::move(name)),
          Balance(std::move(balance)),
          Period(period),
          Tag(std::move(tag)),
          Address(std::move(address)),
          LifeMode(mode) {}
    std::string Name;
    std::shared_ptr<IBalance> Balance;
    float Period;
    std::string Tag;
    StoreAddress Address;
    Mode LifeMode;
};

TEST(ContainerArguments, FillParametersOfTheirTypeInOrder) {
    di::Container c;
    c.Bind<IBalance>().To<Balance>().AsSingle();
    // Arguments are matched by type, and equal types by order: "Default" fills the first string,
    // Name, and "CoinsStore" the second, Tag. The literal is accepted for a std::string. IBalance
    // is skipped because the container supplies it.
    c.Bind<Configured>().AsSingle().WithArguments(std::string("Default"), 30.0f, "CoinsStore",
                                                  StoreAddress{"store", 443}, Mode::Hard);

    auto configured = c.Resolve<Configured>();

    EXPECT_EQ(configured->Name, "Default");
    EXPECT_EQ(configured->Balance, c.Resolve<IBalance>());
    EXPECT_EQ(configured->Period, 30.0f);
    EXPECT_EQ(configured->Tag, "CoinsStore");
    EXPECT_EQ(configured->Address.Host, "store");
    EXPECT_EQ(configured->Address.Port, 443);
    EXPECT_EQ(configured->LifeMode, Mode::Hard);
}

TEST(ContainerArguments, GivenObjectFillsAClassParameterBeforeTheContainer) {
    di::Container c;
    c.Bind<IBalance>().To<Balance>().AsSingle();
    c.Bind<Calendar>().AsSingle();
    // Calendar is also bound as a single, so getting this separate object proves that a given
    // argument wins over the binding. IBalance has no argument and still comes from the container.
    auto own = std::make_shared<Calendar>();
    c.Bind<GameLoop>().AsTransient().WithArguments(own);
    auto loop = c.Resolve<GameLoop>();
    EXPECT_EQ(loop->CalendarService(), own);
    EXPECT_EQ(loop->BalanceService(), c.Resolve<IBalance>());
}

struct ArgumentErrorCase {
    const char* Name;
    std::function<void(di::Container&)> Bind;
    // Fragments that must all occur in the error text. Splitting the message lets a case leave out
    // what stands between them, such as a qualifier before a type name.
    std::vector<std::string> Message;
};

void PrintTo(const ArgumentErrorCase& test, std::ostream* out) {
    *out << test.Name;
}

class ContainerArgumentErrors : public ::testing::TestWithParam<ArgumentErrorCase> {};

TEST_P(ContainerArgumentErrors, NameTheArgument) {
    di::Container c;
    // Every case gets the one collaborator that Configured resolves, which leaves the arguments as
    // the sole cause of an error.
    c.Bind<IBalance>().To<Balance>().AsSingle();
    // Binding happens outside the try block, so the mismatch has to surface on Resolve. An
    // exception thrown while binding would fail the test.
    GetParam().Bind(c);
    try {
        c.Resolve<Configured>();
        FAIL() << "expected ResolveError";
    } catch (const di::ResolveError& e) {
        for (const std::string& part : GetParam().Message) {
            EXPECT_THAT(e.what(), HasSubstr(part));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContainerArgumentErrors,
    ::testing::Values(ArgumentErrorCase{"Missing",
                                        [](di::Container& c) {
                                            // Four arguments are given for five value parameters:
                                            // the StoreAddress is left out.
                                            c.Bind<Configured>().AsSingle().WithArguments(
                                                std::string("a"), 1.0f, std::string("b"), Mode::Normal);
                                        },
                                        {"Cannot resolve ",
                                         "StoreAddress: no argument of this type was given (while building ",
                                         "Configured)"}},
                      // 30.0 is a double: it must not pass for the float.
                      ArgumentErrorCase{"WrongType",
                                        [](di::Container& c) {
                                            c.Bind<Configured>().AsSingle().WithArguments(
                                                std::string("a"), 30.0, "b", StoreAddress{}, Mode::Normal);
                                        },
                                        {"Cannot resolve float: no argument of this type was given"}},
                      ArgumentErrorCase{"Unused",
                                        [](di::Container& c) {
                                            // The first five arguments fill all the value
                                            // parameters, so the trailing 5 has nowhere to go and
                                            // must be reported, not ignored.
                                            c.Bind<Configured>().AsSingle().WithArguments(
                                                std::string("a"), 1.0f, "b", StoreAddress{}, Mode::Normal, 5);
                                        },
                                        {"Configured: argument int fits no parameter"}}),
    [](const auto& info) { return info.param.Name; });

// The IBalance dependency is the object being wrapped when this class is used as a decorator.
// Adding 1 here and doubling in DoublingBalance do not commute, so a coin total reveals the order
// of wrapping.
class LoggingBalance : public IBalance {
public:
    using Inject = di::Deps<IBalance, Calendar>;
    LoggingBalance(std::shared_ptr<IBalance> inner, std::shared_ptr<Calendar> calendar)
        : Inner(std::move(inner)), CalendarService(std::move(calendar)) {}
    int Coins() const override { return Inner->Coins() + 1; }
    std::shared_ptr<IBalance> Inner;
    std::shared_ptr<Calendar> CalendarService;
};

class DoublingBalance : public IBalance {
public:
    using Inject = di::Deps<IBalance>;
    explicit DoublingBalance(std::shared_ptr<IBalance> inner) : Inner(std::move(inner)) {}
    int Coins() const override { return Inner->Coins() * 2; }
    std::shared_ptr<IBalance> Inner;
};

// Has no Inject list and needs an int, so the tests build it by hand and pass it in through
// FromInstance.
class FixedBalance : public IBalance {
public:
    explicit FixedBalance(int coins) : m_Coins(coins) {}
    int Coins() const override { return m_Coins; }

private:
    int m_Coins;
};

TEST(ContainerInstantiate, CreatesAnUnboundObjectWithGivenArguments) {
    di::Container c;
    c.Bind<Calendar>().AsSingle();
    // IBalance is not bound in this container, so the wrapped object can come from nowhere but the
    // argument. Calendar is still resolved from its binding.
    std::shared_ptr<IBalance> inner = std::make_shared<Balance>();

    auto first = c.Instantiate<LoggingBalance>(inner);
    auto second = c.Instantiate<LoggingBalance>(inner);

    EXPECT_EQ(first->Inner, inner);
    EXPECT_EQ(first->CalendarService, c.Resolve<Calendar>());
    EXPECT_NE(first, second);
    // Instantiate leaves no binding behind, and its results are not kept: the two calls above gave
    // two objects.
    EXPECT_EQ(c.TryResolve<LoggingBalance>(), nullptr);
}

TEST(ContainerDecorators, WrapTheInnerObjectAndTheList) {
    di::Container c;
    c.Bind<Calendar>().AsSingle();
    c.Bind<IBalance>().To<Balance>().AsSingle();
    c.Bind<IBalance>().FromInstance(std::make_shared<FixedBalance>(10));
    // The decorators are declared after both bindings and still apply to each of them.
    c.Decorate<IBalance>().With<LoggingBalance>();
    c.Decorate<IBalance>().With<DoublingBalance>();

    auto all = c.ResolveAll<IBalance>();

    // Decorators replace the entries they wrap and add none, so two bindings stay two entries. The
    // assertion also guards the indexing below.
    ASSERT_EQ(all.size(), 2u);
    // Later decorators wrap earlier ones: (inner + 1) * 2.
    EXPECT_EQ(all[0]->Coins(), 1002);
    // The second binding starts from 10, so the result is (10 + 1) * 2 = 22.
    EXPECT_EQ(all[1]->Coins(), 22);
    // Unwraps the first entry layer by layer, from the outermost decorator down to the Balance, to
    // check the types as well as the total.
    auto outer = std::dynamic_pointer_cast<DoublingBalance>(all[0]);
    ASSERT_NE(outer, nullptr);
    auto logging = std::dynamic_pointer_cast<LoggingBalance>(outer->Inner);
    ASSERT_NE(logging, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Balance>(logging->Inner), nullptr);
    EXPECT_EQ(logging->CalendarService, c.Resolve<Calendar>());
}

TEST(ContainerDecorators, KeptObjectKeepsOneDecorator) {
    di::Container c;
    c.Bind<Balance>().AsSingle();
    // The statement keeps nothing itself, yet repeated requests must still share one decorator
    // because the object behind it is a single.
    c.Bind<IBalance>().To<Balance>().FromResolve();
    c.Decorate<IBalance>().With<DoublingBalance>();

    auto first = c.Resolve<IBalance>();
    EXPECT_EQ(first, c.Resolve<IBalance>());
    // One doubling gives 500 * 2 = 1000; wrapping the kept object a second time would give 2000.
    EXPECT_EQ(first->Coins(), 1000);
    // The class itself is not the decorated contract.
    EXPECT_EQ(c.Resolve<Balance>()->Coins(), 500);
}

TEST(ContainerDecorators, PerRequestObjectsGetTheirOwnDecorator) {
    di::Container c;
    c.Bind<IBalance>().To<Balance>().AsTransient();
    c.Decorate<IBalance>().With<DoublingBalance>();
    auto first = std::dynamic_pointer_cast<DoublingBalance>(c.Resolve<IBalance>());
    auto second = std::dynamic_pointer_cast<DoublingBalance>(c.Resolve<IBalance>());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The inner objects must differ too, otherwise two decorators could be sharing one Balance.
    EXPECT_NE(first->Inner, second->Inner);
}

// Wallet and Purse act as two distinct consumers for the conditional bindings. Their balance is
// optional, so a binding that does not apply to them shows up as null instead of an error.
class Wallet {
public:
    using Inject = di::Deps<di::Optional<IBalance>>;
    explicit Wallet(di::Optional<IBalance> balance) : Balance(std::move(balance)) {}
    di::Optional<IBalance> Balance;
};

class Purse {
public:
    using Inject = di::Deps<di::Optional<IBalance>, std::vector<std::shared_ptr<IHandler>>>;
    Purse(di::Optional<IBalance> balance, std::vector<std::shared_ptr<IHandler>> handlers)
        : Balance(std::move(balance)), Handlers(std::move(handlers)) {}
    di::Optional<IBalance> Balance;
    std::vector<std::shared_ptr<IHandler>> Handlers;
};

TEST(ContainerConditions, WhenInjectedIntoServesOnlyThatConsumer) {
    di::Container c;
    c.Bind<IBalance>().To<Balance>().AsSingle().WhenInjectedInto<Wallet>();
    c.Bind<IHandler>().To<Handler<0>>().AsSingle();
    // In a list, the conditional entry joins the general one instead of replacing it: Purse sees
    // H0 and H1, while a request without a consumer sees H0.
    c.Bind<IHandler>().To<Handler<1>>().AsSingle().WhenInjectedInto<Purse>();
    c.Bind<Wallet>().AsTransient();
    c.Bind<Purse>().AsTransient();

    EXPECT_NE(c.Resolve<Wallet>()->Balance, nullptr);
    auto purse = c.Resolve<Purse>();
    EXPECT_EQ(purse->Balance, nullptr);
    EXPECT_THAT(Names(purse->Handlers), ElementsAre("H0", "H1"));
    // A direct request has no consumer, so the binding made for Wallet does not count and the
    // contract looks unbound.
    EXPECT_EQ(c.TryResolve<IBalance>(), nullptr);
    EXPECT_THAT(Names(c.ResolveAll<IHandler>()), ElementsAre("H0"));
}

TEST(ContainerConditions, ConsumerBindingWinsOverTheGeneralOne) {
    di::Container c;
    c.Bind<IBalance>().FromInstance(std::make_shared<FixedBalance>(1));
    // For a single value the more specific binding wins, so two matches are no conflict here:
    // Wallet gets 2, and both Purse and the direct request get 1.
    c.Bind<IBalance>().FromInstance(std::make_shared<FixedBalance>(2)).WhenInjectedInto<Wallet>();
    c.Bind<Wallet>().AsTransient();
    c.Bind<Purse>().AsTransient();
    EXPECT_EQ(c.Resolve<Wallet>()->Balance->Coins(), 2);
    EXPECT_EQ(c.Resolve<Purse>()->Balance->Coins(), 1);
    EXPECT_EQ(c.Resolve<IBalance>()->Coins(), 1);
}

TEST(ContainerConditions, TwoBindingsForOneConsumerAreAmbiguous) {
    di::Container c;
    c.Bind<IBalance>().FromInstance(std::make_shared<FixedBalance>(1)).WhenInjectedInto<Wallet>();
    // Wallet now matches two conditional bindings, and neither is more specific, while Purse
    // matches this one alone.
    c.Bind<IBalance>().FromInstance(std::make_shared<FixedBalance>(2)).WhenInjectedInto<Wallet, Purse>();
    c.Bind<Wallet>().AsTransient();
    c.Bind<Purse>().AsTransient();
    // The parameter is optional, but that covers a missing binding, not an ambiguous one, so this
    // must throw.
    EXPECT_THROW(c.Resolve<Wallet>(), di::ResolveError);
    EXPECT_EQ(c.Resolve<Purse>()->Balance->Coins(), 2);
}

TEST(ContainerCallbacks, OnInstantiatedRunsOncePerCreatedObject) {
    struct Case {
        const char* Name;
        // The counter is passed by reference because the callbacks capture it and keep adding to
        // it after Bind has returned.
        std::function<void(di::Container&, int& calls)> Bind;
        std::function<void(di::Container&)> Resolve;
        int Resolutions;
        int ExpectedCalls;
    };
    const auto resolveA = [](di::Container& c) { c.Resolve<IA>(); };
    const Case cases[] = {
        {"Single",
         [](di::Container& c, int& calls) {
             // The callback takes Foo although the contract is an interface, since To has already
             // chosen the class.
             c.Bind<IA>().To<Foo>().AsSingle().OnInstantiated([&calls](di::Container&, Foo&) { ++calls; });
         },
         resolveA, 3, 1},
        {"PerRequest",
         [](di::Container& c, int& calls) {
             c.Bind<IA>().To<Foo>().AsTransient().OnInstantiated([&calls](di::Container&, Foo&) { ++calls; });
         },
         resolveA, 3, 3},
        {"Instance",
         [](di::Container& c, int& calls) {
             // Nothing is created by the container here, but the callback still runs for the given
             // object, once over three requests.
             c.Bind<IA>()
                 .FromInstance(std::make_shared<Foo>())
                 .OnInstantiated([&calls](di::Container&, Foo&) { ++calls; });
         },
         resolveA, 3, 1},
        // The callback sees the object through the type it was registered for.
        {"RegisteredBeforeTheClassIsChosen",
         [](di::Container& c, int& calls) {
             // The callback is registered before To, when just the contract is known, so it has to
             // cast down to read Value. It adds 7 on its one run; a second run would bring the
             // total to 14.
             c.Bind<IB>()
                 .OnInstantiated([&calls](di::Container&, IB& b) { calls += dynamic_cast<Foo&>(b).Value; })
                 .To<Foo>()
                 .AsSingle();
         },
         [](di::Container& c) { c.Resolve<IB>(); }, 2, 7},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // A new container and counter for each case keep singles and counts from leaking into the
        // next one.
        di::Container c;
        int calls = 0;
        test.Bind(c, calls);
        for (int i = 0; i < test.Resolutions; ++i) {
            test.Resolve(c);
        }
        EXPECT_EQ(calls, test.ExpectedCalls);
    }
}

TEST(ContainerCallbacks, OnInstantiatedCanResolveItsOwnSingle) {
    di::Container c;
    std::shared_ptr<Foo> seen;
    // The single must already be stored when its callback runs. Otherwise the nested Resolve would
    // have to build another Foo, and seen would differ from foo or the calls would recurse.
    c.Bind<Foo>().AsSingle().OnInstantiated(
        [&seen](di::Container& container, Foo&) { seen = container.Resolve<Foo>(); });
    auto foo = c.Resolve<Foo>();
    EXPECT_EQ(seen, foo);
}

TEST(ContainerCallbacks, MultipleMethodRunsTheCallbackPerObject) {
    di::Container c;
    std::vector<std::string> seen;
    c.Bind<IHandler>()
        .FromMethodMultiple([] {
            return std::vector<std::shared_ptr<NamedHandler>>{std::make_shared<NamedHandler>("a"),
                                                              std::make_shared<NamedHandler>("b")};
        })
        .AsCached()
        .OnInstantiated([&seen](di::Container&, NamedHandler& handler) { seen.push_back(handler.Name()); });
    c.ResolveAll<IHandler>();
    // The method is cached, so the second request reuses both objects and the callback must not
    // add to the list again.
    c.ResolveAll<IHandler>();
    EXPECT_THAT(seen, ElementsAre("a", "b"));
}

class FeatureA : public di::IInstaller {
public:
    void InstallBindings(di::Container& c) override {
        c.Bind<IHandler>().To<Handler<1>>().AsSingle();
        c.Bind<IHandler>().To<Handler<2>>().AsCached();
    }
};

// Its constructor mixes both sources: Calendar is resolved from the container being installed
// into, and the name comes from the argument given to Install.
class FeatureB : public di::IInstaller {
public:
    using Inject = di::Deps<Calendar, std::string>;
    FeatureB(std::shared_ptr<Calendar> calendar, std::string name)
        : m_Calendar(std::move(calendar)), m_Name(std::move(name)) {}
    void InstallBindings(di::Container& c) override {
        // The name is put together during installation: "b" with Day 1 gives "b1".
        c.Bind<IHandler>().FromInstance(
            std::make_shared<NamedHandler>(m_Name + std::to_string(m_Calendar->Day)));
        c.Bind<IHandler>().To<Handler<3>>().AsSingle();
    }

private:
    std::shared_ptr<Calendar> m_Calendar;
    std::string m_Name;
};

TEST(ContainerInstallers, ListFollowsInstallerThenStatementOrder) {
    di::Container c;
    // FeatureB needs the Calendar to be constructed, so this binding has to come before its
    // installation.
    c.Bind<Calendar>().AsSingle();
    c.Install<FeatureA>();
    c.Install<FeatureB>(std::string("b"));
    EXPECT_THAT(Names(c.ResolveAll<IHandler>()), ElementsAre("H1", "H2", "b1", "H3"));
}

TEST(ContainerInstallers, BindingResolvedWhileInstalling) {
    class Installer : public di::IInstaller {
    public:
        void InstallBindings(di::Container& c) override {
            // Asking before the binding exists gives null, and that answer must not stick: the
            // same request succeeds two statements later.
            Before = c.TryResolve<Calendar>();
            c.Bind<Calendar>().AsSingle();
            During = c.Resolve<Calendar>();
            // Any value other than the default 1 serves as a mark, showing later that the same
            // Calendar is still in use.
            During->Day = 5;
            c.Bind<GameLoop>().AsSingle();
        }
        std::shared_ptr<Calendar> Before;
        std::shared_ptr<Calendar> During;
    };
    di::Container c;
    c.Bind<IBalance>().To<Balance>().AsSingle();
    Installer installer;
    // Passing an existing installer, instead of a type to construct, lets the test read its fields
    // after installation.
    c.Install(installer);
    EXPECT_EQ(installer.Before, nullptr);
    EXPECT_EQ(c.Resolve<GameLoop>()->CalendarService(), installer.During);
    EXPECT_EQ(c.Resolve<Calendar>()->Day, 5);
}

struct Order {
    std::vector<std::string> Events;
};

template <int N>
class Tracked {
public:
    using Inject = di::Deps<Order>;
    explicit Tracked(std::shared_ptr<Order> order) : m_Order(std::move(order)) {}
    // The destructor body runs before the members are destroyed, so the log is still held when the
    // entry is written.
    ~Tracked() { m_Order->Events.push_back("~" + std::to_string(N)); }

private:
    std::shared_ptr<Order> m_Order;
};

TEST(ContainerLifetime, ReleasesNewestObjectFirst) {
    // The test keeps its own reference, so the log outlives the container and can be read after
    // the inner scope ends.
    auto order = std::make_shared<Order>();
    {
        di::Container c;
        c.Bind<Order>().FromInstance(order);
        c.Bind<Tracked<1>>().AsSingle();
        c.Bind<Tracked<2>>().AsCached();
        c.Bind<Tracked<3>>().AsSingle();
        // Creation order 3, 1, 2 differs from binding order 1, 2, 3. Releasing by binding would
        // give ~3, ~2, ~1, so the expected ~2, ~1, ~3 shows that creation order decides. The
        // returned pointers are dropped at once, leaving the container as the holder.
        c.Resolve<Tracked<3>>();
        c.Resolve<Tracked<1>>();
        c.Resolve<Tracked<2>>();
    }
    EXPECT_THAT(order->Events, ElementsAre("~2", "~1", "~3"));
}

// Not built by the container: its collaborators come through a method.
class Pocket {
public:
    using Inject = di::Deps<di::Optional<IBalance>, Calendar, di::Container>;
};

TEST(ContainerMethodInjection, ResolvesTheDepsListForTheConsumer) {
    di::Container c;
    // Restricting the binding to Pocket proves that the call resolves on behalf of that consumer;
    // without one, the optional balance would be empty.
    c.Bind<IBalance>().FromInstance(std::make_shared<FixedBalance>(7)).WhenInjectedInto<Pocket>();
    c.Bind<Calendar>().AsSingle();
    int coins = 0;
    std::shared_ptr<Calendar> calendar;
    di::Container* given = nullptr;
    // The callable's parameters follow Pocket's Deps list: an optional, a shared pointer and the
    // container by reference.
    c.CallWithDeps<Pocket>(
        [&](di::Optional<IBalance> balance, std::shared_ptr<Calendar> cal, di::Container& own) {
            coins = balance->Coins();
            calendar = cal;
            given = &own;
        });
    EXPECT_EQ(coins, 7);
    EXPECT_EQ(calendar, c.Resolve<Calendar>());
    EXPECT_EQ(given, &c);
}

TEST(ContainerMethodInjection, MissingCollaboratorNamesTheConsumer) {
    di::Container c;
    c.Bind<Calendar>().AsSingle();
    try {
        // The explicit Deps list is used instead of Wallet's own, where IBalance is optional. Here
        // it is mandatory, and Wallet serves as the consumer named in the error. Calendar is
        // bound, so IBalance is what is missing.
        c.CallWithDeps<Wallet, di::Deps<Calendar, IBalance>>([](auto&&...) {});
        FAIL() << "expected a resolve error";
    } catch (const di::ResolveError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("IBalance"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Wallet"));
    }
}

}  // namespace
}  // namespace ditest
