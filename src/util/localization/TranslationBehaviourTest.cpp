/*
 * Drives a TranslationBehaviour on a real engine object and checks which texts its event sends and
 * when. The fixture's listener copies each text into a label and into m_Seen, so a test can check
 * both the last text shown and the order of pushes. The tests that activate the object set the
 * pattern and, where needed, the localization first.
 */
#include "util/localization/TranslationBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Text.h"
#include "util/text/FormatContext.h"

namespace LocalizationUtils {
namespace {

class TranslationBehaviourTest : public ::testing::Test {
protected:
    TranslationBehaviourTest() {
        engine::Log::SetConsoleEnabled(false);
        m_Table->Set("GUI/Yes", "Yes");
        m_Table->Set("GUI/No", "No");
        // The object is inactive while it is put together, so that OnEnable() does not push a text
        // before the listener and the pattern are set.
        m_Object->SetActive(false);
        m_Label = m_Object->AddComponent<engine::widgets::Text>();
        m_Translation = m_Object->AddComponent<TranslationBehaviour>();
        m_Translation->m_OnTextChanged.AddListener([this](const std::string& text) {
            m_Label->SetText(text);
            m_Seen.push_back(text);
        });
    }
    ~TranslationBehaviourTest() override { engine::Log::SetConsoleEnabled(true); }

    void Frame() { m_Engine.Tick(1.0f / 60.0f); }

    std::shared_ptr<TextUtils::FormatContext> m_Context =
        std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en"));
    std::shared_ptr<TranslationTable> m_Table = std::make_shared<TranslationTable>();
    // Built from m_Context and m_Table, which must stay declared above it because members are
    // initialized in declaration order; m_Object needs m_Engine in the same way.
    std::shared_ptr<Localization> m_Localization = std::make_shared<Localization>(m_Context, m_Table);
    engine::Engine m_Engine;
    engine::GameObject* m_Object = m_Engine.GetScenes().GetActiveScene().CreateObject("Title");
    engine::widgets::Text* m_Label = nullptr;
    TranslationBehaviour* m_Translation = nullptr;
    std::vector<std::string> m_Seen;
};

TEST_F(TranslationBehaviourTest, ResolvesKeysAndPatternsOnceInjected) {
    struct Case {
        std::string Pattern;
        std::string Expected;
    };
    for (const Case& c : std::vector<Case>{{"GUI/Yes", "Yes"},
                                           {"(GUI/Yes) / (GUI/No)", "Yes / No"},
                                           {"Plain text", "Plain text"},
                                           {"(GUI/Missing)", "(GUI/Missing)"}}) {
        m_Translation->m_String.m_LocalizationPattern = c.Pattern;
        m_Translation->Init(m_Localization);
        EXPECT_EQ(m_Translation->GetText(), c.Expected) << c.Pattern;
    }
}

TEST_F(TranslationBehaviourTest, ALanguageChangeShowsOnTheNextEnabling) {
    m_Translation->m_String.m_LocalizationPattern = "GUI/Yes";
    m_Translation->Init(m_Localization);
    m_Object->SetActive(true);
    Frame();
    EXPECT_EQ(m_Seen, (std::vector<std::string>{"Yes", "Yes"})) << "on enabling and at start";
    // Changing the table pushes nothing by itself; the label gets the new text from OnEnable()
    // when the object is switched off and on.
    m_Table->Set("GUI/Yes", "Ja");
    m_Object->SetActive(false);
    m_Object->SetActive(true);
    EXPECT_EQ(m_Label->GetText(), "Ja");
}

TEST_F(TranslationBehaviourTest, WithoutALocalizationOnlyTheStartPushes) {
    m_Translation->m_String.m_LocalizationPattern = "GUI/Yes";
    EXPECT_EQ(m_Translation->GetText(), "GUI/Yes") << "as written";
    // OnEnable() finds no localization and sends nothing, so the one entry in m_Seen comes from
    // Start() during the frame.
    m_Object->SetActive(true);
    Frame();
    EXPECT_EQ(m_Seen, std::vector<std::string>{"GUI/Yes"});
}

}  // namespace
}  // namespace LocalizationUtils
