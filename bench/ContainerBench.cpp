// Container cost at the game's scale: 150 installers, each binding a few interfaces, singles
// and list entries, as the composition root does at start-up.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "di/Container.h"

namespace {

// Also the length of both function tables and the factor that turns iterations into items, so the
// rates stay per installer when it changes.
constexpr int InstallerCount = 150;

class IHandler {
public:
    virtual ~IHandler() = default;
    virtual int Id() const = 0;
};

// Every N makes a distinct type, so each installer binds an interface of its own and the container
// has to tell 150 of them apart.
template <int N>
class IService {
public:
    virtual ~IService() = default;
    virtual int Value() const = 0;
};

// One list every service joins besides its own interface.
class ITicker {
public:
    virtual ~ITicker() = default;
    virtual void Tick() = 0;
};

template <int N>
class Settings {
public:
    int Scale = N;
};

// Each service uses its settings and the previous installer's service, when there is one.
template <int N>
class Service : public IService<N>, public ITicker {
public:
    using Interfaces = di::Types<IService<N>, ITicker>;
    using Inject = di::Deps<Settings<N>, di::Optional<IService<N - 1>>>;
    Service(std::shared_ptr<Settings<N>> settings, di::Optional<IService<N - 1>> previous)
        : m_Settings(std::move(settings)), m_Previous(std::move(previous)) {}
    // Only asks whether a previous service is there and does not call it, so the cost does not
    // grow along the chain. Service 0 has none and gives 0; service 5 gives 5 + 1 = 6.
    int Value() const override { return m_Settings->Scale + (m_Previous ? 1 : 0); }
    void Tick() override { ++m_Ticks; }

private:
    std::shared_ptr<Settings<N>> m_Settings;
    di::Optional<IService<N - 1>> m_Previous;
    int m_Ticks = 0;
};

template <int N>
class Handler : public IHandler {
public:
    using Inject = di::Deps<IService<N>>;
    explicit Handler(std::shared_ptr<IService<N>> service) : m_Service(std::move(service)) {}
    int Id() const override { return m_Service->Value(); }

private:
    std::shared_ptr<IService<N>> m_Service;
};

template <int N>
class FeatureInstaller : public di::IInstaller {
public:
    // Adds one entry to each of the two shared lists, ITicker and IHandler, beside the bindings
    // that belong to this N alone.
    void InstallBindings(di::Container& c) override {
        c.Bind<Settings<N>>().AsCached();
        c.BindInterfacesAndSelfTo<Service<N>>().AsSingle();
        c.Bind<Handler<N>>().AsSingle();
        // FromResolve takes the object from the Handler binding above, so the list entry and the
        // single are the same handler and no second one is made.
        c.Bind<IHandler>().To<Handler<N>>().FromResolve();
    }
};

// Tables of one function per installer, as the root list walks its installer types.
using InstallFunction = void (*)(di::Container&);
using ResolveFunction = int (*)(di::Container&);

// Gives each installer type a plain function of one signature, so that a compile-time N can be
// reached from a loop at run time.
template <int N>
void InstallOne(di::Container& c) {
    c.Install<FeatureInstaller<N>>();
}

template <int N>
int ResolveOne(di::Container& c) {
    return c.Resolve<IService<N>>()->Value();
}

// The pack expands to one function address per index, 0 to 149 for 150 installers. The cast is
// there because the sequence counts in std::size_t and the templates take an int.
template <std::size_t... N>
constexpr std::array<InstallFunction, sizeof...(N)> MakeInstallers(std::index_sequence<N...>) {
    return {&InstallOne<static_cast<int>(N)>...};
}

template <std::size_t... N>
constexpr std::array<ResolveFunction, sizeof...(N)> MakeResolvers(std::index_sequence<N...>) {
    return {&ResolveOne<static_cast<int>(N)>...};
}

constexpr auto Installers = MakeInstallers(std::make_index_sequence<InstallerCount>{});
constexpr auto Resolvers = MakeResolvers(std::make_index_sequence<InstallerCount>{});

void InstallAll(di::Container& c) {
    for (InstallFunction install : Installers) {
        install(c);
    }
}

// The sum makes every resolved value count. With 150 installers it is 0 + 1 + ... + 149 = 11175,
// plus 1 for each of the 149 services with a predecessor: 11324.
int ResolveSingles(di::Container& c) {
    int sum = 0;
    for (ResolveFunction resolve : Resolvers) {
        sum += resolve(c);
    }
    return sum;
}

void BM_InstallAll(benchmark::State& state) {
    for (auto _ : state) {
        // The container lives inside the loop body, so its destruction is part of the time as well
        // as the installing.
        di::Container c;
        InstallAll(c);
        benchmark::DoNotOptimize(&c);
    }
    state.SetItemsProcessed(state.iterations() * InstallerCount);
}
BENCHMARK(BM_InstallAll);

// First resolution: every object is created.
void BM_ResolveEverythingFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A new container every iteration, because singles once created would stay and later
        // rounds would measure lookups only.
        auto c = std::make_unique<di::Container>();
        InstallAll(*c);
        state.ResumeTiming();

        // Each handler needs its service and that its settings, so this call already creates the
        // services. The tickers and singles after it find them existing and add their lookups.
        auto handlers = c->ResolveAll<IHandler>();
        auto tickers = c->ResolveAll<ITicker>();
        benchmark::DoNotOptimize(handlers.data());
        benchmark::DoNotOptimize(tickers.data());
        benchmark::DoNotOptimize(ResolveSingles(*c));

        state.PauseTiming();
        // Lists and container are released while the timing is paused, so destroying the objects
        // does not count as resolving them.
        handlers.clear();
        tickers.clear();
        c.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ResolveEverythingFirstTime);

// Later resolutions: the objects exist, only the lookups remain.
void BM_ResolveAllHandlers(benchmark::State& state) {
    di::Container c;
    InstallAll(c);
    // Creates the handlers before the timing starts; without it the first iteration would pay for
    // building them.
    c.ResolveAll<IHandler>();
    for (auto _ : state) {
        auto handlers = c.ResolveAll<IHandler>();
        benchmark::DoNotOptimize(handlers.data());
    }
    state.SetItemsProcessed(state.iterations() * InstallerCount);
}
BENCHMARK(BM_ResolveAllHandlers);

void BM_ResolveSingles(benchmark::State& state) {
    di::Container c;
    InstallAll(c);
    // The same warm-up for the services: one untimed pass creates them, and each iteration then
    // makes 150 lookups and as many virtual calls.
    ResolveSingles(c);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ResolveSingles(c));
    }
    state.SetItemsProcessed(state.iterations() * InstallerCount);
}
BENCHMARK(BM_ResolveSingles);

}  // namespace
