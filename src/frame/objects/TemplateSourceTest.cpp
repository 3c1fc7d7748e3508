/*
 * Covers the way template files reach the engine: binding a type wraps it as a source, the
 * installer registers the sources when it is constructed, and the dialog lists are gathered
 * separately. Each fake file tags the trees it builds, so instantiating a path tells which file's
 * registration is in force. The fixture binds the panel file before the cell file, and the tests
 * rely on that order.
 */
#include "frame/objects/TemplateSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/TemplateSourcesInstaller.h"

namespace ProjectUtils {
namespace {

using ::testing::ElementsAre;

// Each template names its root after the file that registered it.
void Tag(engine::Templates& templates, const std::string& path, const std::string& tag) {
    // The tag becomes the name of the root's first child, which is where BuiltBy reads it.
    templates.Register(path, [tag](engine::GameObject& root) { root.CreateChild(tag); });
}

struct PanelTemplates {
    // The first entry leaves HardModePath empty, the second fills it, so both forms pass through
    // the gathering.
    static constexpr DialogTemplate Dialogs[] = {{"Panel", "Prefabs/Panel"},
                                                 {"Restart", "Prefabs/Restart", "Prefabs/HardRestart"}};
    static void Register(engine::Templates& templates) {
        Tag(templates, "Prefabs/Panel", "Panels");
        Tag(templates, "Prefabs/Restart", "Panels");
        Tag(templates, "Prefabs/HardRestart", "Panels");
        Tag(templates, "Prefabs/Shared", "Panels");
    }
};

// Builds no dialog, and its shared template comes later.
struct CellTemplates {
    static void Register(engine::Templates& templates) {
        Tag(templates, "Prefabs/Cell", "Cells");
        Tag(templates, "Prefabs/Shared", "Cells");
    }
};

struct LaterTemplates {
    static constexpr DialogTemplate Dialogs[] = {{"Later", "Prefabs/Later"}};
    // Registers nothing: its dialog is still listed, because BoundDialogs reads the declared list
    // and never looks at the engine's templates.
    static void Register(engine::Templates&) {}
};

class TemplateSourceTest : public ::testing::Test {
protected:
    TemplateSourceTest() {
        engine::Log::SetConsoleEnabled(false);
        m_Engine->GetScenes().Register("Test", [](engine::Scene&) {});
        m_Engine->GetScenes().Load("Test");
        BindTemplates<PanelTemplates>(m_Container);
        BindTemplates<CellTemplates>(m_Container);
    }
    ~TemplateSourceTest() override { engine::Log::SetConsoleEnabled(true); }

    // The tag of the tree the path builds, or "" when nothing is registered under it.
    std::string BuiltBy(std::string_view path) {
        // Each call builds a new tree in the active scene, which is why the fixture loads one
        // first.
        engine::GameObject* root = m_Engine->GetTemplates().Instantiate(path);
        return root && root->GetChildCount() > 0 ? root->GetChild(0)->GetName() : std::string();
    }

    std::shared_ptr<engine::Engine> m_Engine = std::make_shared<engine::Engine>();
    di::Container m_Container;
};

TEST_F(TemplateSourceTest, EveryBoundSourceIsRegisteredOnceInBindingOrder) {
    m_Container.Bind<engine::Engine>().FromInstance(m_Engine);
    m_Container.Bind<TemplateSourcesInstaller>().AsSingle().NonLazy();
    // Binding alone constructs nothing. The installer, and with it the registration, runs only in
    // ResolveNonLazy, so the path must still be unknown here.
    EXPECT_FALSE(m_Engine->GetTemplates().Has("Prefabs/Cell"));
    m_Container.ResolveNonLazy();

    EXPECT_EQ(BuiltBy("Prefabs/Panel"), "Panels");
    EXPECT_EQ(BuiltBy("Prefabs/HardRestart"), "Panels");
    EXPECT_EQ(BuiltBy("Prefabs/Cell"), "Cells");
    // The later source's template replaces the earlier one's.
    EXPECT_EQ(BuiltBy("Prefabs/Shared"), "Cells");
}

TEST_F(TemplateSourceTest, WithoutAnEngineNothingIsRegisteredAndNothingFails) {
    // No engine is bound, so the installer's optional argument is empty and its constructor
    // returns early; the fixture's own engine must stay untouched.
    m_Container.Bind<TemplateSourcesInstaller>().AsSingle().NonLazy();
    EXPECT_NO_THROW(m_Container.ResolveNonLazy());
    EXPECT_FALSE(m_Engine->GetTemplates().Has("Prefabs/Panel"));
}

TEST_F(TemplateSourceTest, TheBoundDialogsAreThoseOfEverySourceInBindingOrder) {
    BindTemplates<LaterTemplates>(m_Container);
    std::vector<std::string> names;
    for (const DialogTemplate& dialog : BoundDialogs(m_Container)) {
        names.emplace_back(dialog.Name);
    }
    // The cell file sits between the two others in binding order and adds no entry, since it
    // declares no dialogs.
    EXPECT_THAT(names, ElementsAre("Panel", "Restart", "Later"));
    EXPECT_EQ(BoundDialogs(m_Container)[1].HardModePath, "Prefabs/HardRestart");
    // Without a Dialogs member the concept is false and the source returns an empty span instead
    // of failing to compile.
    EXPECT_TRUE(TemplateSource<CellTemplates>().Dialogs().empty());
}

}  // namespace
}  // namespace ProjectUtils
