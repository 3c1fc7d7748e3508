/*
 * Provides the class graph that the container tests build: a service behind an interface,
 * consumers that name their collaborators in Inject, a class with two bases, and handlers to be
 * collected into a list. Inject entries stand in the order of the constructor parameters, because
 * the container passes them by position.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Container.h"

// Small classes shared by the container tests.
namespace ditest {

// Abstract, so the container cannot construct it by itself and needs a binding to a concrete
// class.
class IBalance {
public:
    virtual ~IBalance() = default;
    virtual int Coins() const = 0;
};

class Balance : public IBalance {
public:
    int Coins() const override { return 500; }
};

// Has no Inject list, so the container builds it by default construction.
class Calendar {
public:
    int Day = 1;
};

class GameLoop {
public:
    using Inject = di::Deps<IBalance, Calendar>;
    GameLoop(std::shared_ptr<IBalance> balance, std::shared_ptr<Calendar> calendar)
        : m_Balance(std::move(balance)), m_Calendar(std::move(calendar)) {}

    const std::shared_ptr<IBalance>& BalanceService() const { return m_Balance; }
    const std::shared_ptr<Calendar>& CalendarService() const { return m_Calendar; }

private:
    std::shared_ptr<IBalance> m_Balance;
    std::shared_ptr<Calendar> m_Calendar;
};

// Adds a level to the graph: building a Ticker first builds a GameLoop, which in turn needs
// IBalance and Calendar.
class Ticker {
public:
    using Inject = di::Deps<GameLoop>;
    explicit Ticker(std::shared_ptr<GameLoop> loop) : m_Loop(std::move(loop)) {}

private:
    std::shared_ptr<GameLoop> m_Loop;
};

class IA {
public:
    virtual ~IA() = default;
};

class IB {
public:
    virtual ~IB() = default;
};

// Two interfaces at different offsets, so a wrong cast shows.
class Foo : public IA, public IB {
public:
    using Interfaces = di::Types<IA, IB>;
    int Value = 7;
};

class IHandler {
public:
    virtual ~IHandler() = default;
    virtual std::string Name() const = 0;
};

// Has neither an Inject list nor a default constructor, so the container cannot build it; it has
// to come from an instance or a factory method.
class NamedHandler : public IHandler {
public:
    explicit NamedHandler(std::string name) : m_Name(std::move(name)) {}
    std::string Name() const override { return m_Name; }

private:
    std::string m_Name;
};

// Each N makes a distinct class with its own type id, and its name shows which one was built:
// Handler<2> gives "H2".
template <int N>
class Handler : public IHandler {
public:
    std::string Name() const override { return "H" + std::to_string(N); }
};

class HandlerList {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IHandler>>>;
    explicit HandlerList(std::vector<std::shared_ptr<IHandler>> handlers) : Handlers(std::move(handlers)) {}
    std::vector<std::shared_ptr<IHandler>> Handlers;
};

// Keeps the order of the handlers, so a comparison of the result also checks their order. The
// pointers must not be null.
inline std::vector<std::string> Names(const std::vector<std::shared_ptr<IHandler>>& handlers) {
    std::vector<std::string> names;
    for (const auto& handler : handlers) {
        names.push_back(handler->Name());
    }
    return names;
}

}  // namespace ditest
