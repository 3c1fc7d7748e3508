/*
 * Tests how the root, project and scene containers are created, chained and destroyed. The project
 * container comes into being on first demand and runs its installer then; creating a scene demands
 * it and hangs the scene below it, so lookups climb from scene to project to root. The ContextTree
 * fixture builds all three levels anew for each test. Its tests bind at chosen levels and compare
 * object identity to see which container answered and which one built the object.
 */
#include "di/Contexts.h"
#include "di/SceneContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "testing/TestTypes.h"

namespace ditest {
namespace {

using ::testing::ElementsAre;

TEST(Contexts, ProjectIsCreatedOnFirstDemandByItsInstaller) {
    di::Contexts contexts;
    int installs = 0;
    contexts.SetProjectInstaller([&](di::Container& project) {
        ++installs;
        // The installer asks for the project while it is still being installed; it must get the
        // same container back, or this call would start a second install.
        EXPECT_EQ(&contexts.Project(), &project);
        project.Bind<Calendar>().AsSingle();
    });
    EXPECT_FALSE(contexts.HasProject());

    di::Container& project = contexts.Project();

    EXPECT_TRUE(contexts.HasProject());
    EXPECT_EQ(&contexts.Project(), &project);
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(project.Parent(), &contexts.Root());
    EXPECT_NE(project.TryResolve<Calendar>(), nullptr);
    // Lookups climb to parents but never descend, so the root does not see a project binding.
    EXPECT_EQ(contexts.Root().TryResolve<Calendar>(), nullptr);
}

TEST(Contexts, SceneCreatesTheProjectAndSitsBelowIt) {
    di::Contexts contexts;
    int installs = 0;
    contexts.SetProjectInstaller([&](di::Container&) { ++installs; });
    auto scene = contexts.CreateScene();
    auto next = contexts.CreateScene();
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(scene->Container().Parent(), &contexts.Project());
    EXPECT_EQ(next->Container().Parent(), &contexts.Project());
}

TEST(Contexts, FailedProjectInstallIsDroppedAndRetried) {
    di::Contexts contexts;
    bool fail = true;
    contexts.SetProjectInstaller([&](di::Container& project) {
        // Binding before the throw makes a leftover visible: had the half-installed container been
        // reused, the retry would bind Calendar twice and TryResolve would throw.
        project.Bind<Calendar>().AsSingle();
        if (fail) {
            throw std::runtime_error("install failed");
        }
    });
    EXPECT_THROW(contexts.Project(), std::runtime_error);
    EXPECT_FALSE(contexts.HasProject());
    fail = false;
    EXPECT_NE(contexts.Project().TryResolve<Calendar>(), nullptr);
}

class ContextTree : public ::testing::Test {
protected:
    // Members are initialized in declaration order, so contexts must come before scene, and scene
    // before sceneContainer, which dangles once a test resets scene.
    di::Contexts contexts;
    std::unique_ptr<di::SceneContext> scene = contexts.CreateScene();
    di::Container& root = contexts.Root();
    di::Container& project = contexts.Project();
    di::Container& sceneContainer = scene->Container();
};

TEST_F(ContextTree, ResolutionFallsBackToTheParents) {
    root.Bind<IBalance>().To<Balance>().AsSingle();
    project.Bind<Calendar>().AsSingle();
    EXPECT_EQ(sceneContainer.Resolve<IBalance>(), root.Resolve<IBalance>());
    EXPECT_EQ(sceneContainer.Resolve<Calendar>(), project.Resolve<Calendar>());
    EXPECT_EQ(project.TryResolve<Ticker>(), nullptr);
}

TEST_F(ContextTree, ChildBindingWinsOverTheParents) {
    root.Bind<IBalance>().To<Balance>().AsSingle();
    // Both levels match, yet this is not ambiguous: the nearest container with a binding wins.
    sceneContainer.Bind<IBalance>().FromInstance(std::make_shared<Balance>());
    EXPECT_NE(sceneContainer.Resolve<IBalance>(), root.Resolve<IBalance>());
}

TEST_F(ContextTree, ListMergesParentsFirst) {
    // Order is by level first, then by binding: root gives H1, H0, project adds H2, and the
    // scene's H3 comes last although it was bound first.
    sceneContainer.Bind<IHandler>().To<Handler<3>>().AsSingle();
    root.Bind<IHandler>().To<Handler<1>>().AsSingle();
    project.Bind<IHandler>().To<Handler<2>>().AsSingle();
    root.Bind<IHandler>().To<Handler<0>>().AsSingle();
    EXPECT_THAT(Names(sceneContainer.ResolveAll<IHandler>()), ElementsAre("H1", "H0", "H2", "H3"));
    EXPECT_THAT(Names(project.ResolveAll<IHandler>()), ElementsAre("H1", "H0", "H2"));
}

TEST_F(ContextTree, ObjectIsBuiltWhereItsBindingLives) {
    root.Bind<IBalance>().To<Balance>().AsSingle();
    root.Bind<Calendar>().AsSingle();
    root.Bind<GameLoop>().AsSingle();
    sceneContainer.Bind<IBalance>().FromInstance(std::make_shared<Balance>());
    sceneContainer.Bind<Calendar>().AsSingle();

    auto loop = sceneContainer.Resolve<GameLoop>();

    // A parent's object never depends on a scene's objects, which die with the scene.
    EXPECT_EQ(loop->BalanceService(), root.Resolve<IBalance>());
    EXPECT_EQ(loop->CalendarService(), root.Resolve<Calendar>());
    EXPECT_NE(sceneContainer.Resolve<Calendar>(), root.Resolve<Calendar>());
}

TEST_F(ContextTree, DestroyingASceneReleasesItsObjects) {
    root.Bind<IBalance>().To<Balance>().AsSingle();
    sceneContainer.Bind<Calendar>().AsSingle();
    sceneContainer.Bind<IHandler>().To<Handler<1>>().AsCached();
    sceneContainer.Bind<GameLoop>().AsSingle();
    // Weak pointers observe the objects without keeping them alive past the reset.
    std::weak_ptr<GameLoop> loop = sceneContainer.Resolve<GameLoop>();
    std::weak_ptr<IHandler> handler = sceneContainer.ResolveAll<IHandler>().front();
    std::weak_ptr<IBalance> balance = root.Resolve<IBalance>();

    scene.reset();

    EXPECT_TRUE(loop.expired());
    EXPECT_TRUE(handler.expired());
    EXPECT_FALSE(balance.expired());

    auto next = contexts.CreateScene();
    EXPECT_EQ(next->Container().TryResolve<GameLoop>(), nullptr);
}

}  // namespace
}  // namespace ditest
