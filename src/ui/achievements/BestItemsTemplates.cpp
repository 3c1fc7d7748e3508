#include "ui/achievements/BestItemsTemplates.h"

#include <string>

#include "core/items/ItemsCategory.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "ui/achievements/BestItemIconBehaviour.h"
#include "ui/achievements/BestItemTextBehaviour.h"
#include "ui/achievements/BestItemsListBehaviour.h"
#include "ui/achievements/BestItemsListInstaller.h"
#include "ui/achievements/BestItemsProviderBehaviour.h"
#include "ui/achievements/BestRecordsBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace {

using ScreenKit::PlaceTopLeft;

// Dark, read from the left, a line of 30 high each.
constexpr ScreenKit::TextStyle RecordText{.Colour = {0x30, 0x30, 0x30, 0xFF},
                                          .Vertical = engine::widgets::VerticalAlignment::Middle};
constexpr float LineHeight = 30.0f;

void BuildCell(engine::GameObject& root) {
    PlaceTopLeft(root, 0.0f, 0.0f, 350.0f, BestItemsTemplates::CellHeight);
    root.AddComponent<engine::widgets::Image>()->SetSprite("achievement_cell");
    engine::GameObject* icon = root.CreateChild("Icon");
    PlaceTopLeft(*icon, 8.0f, 8.0f, 48.0f, 48.0f);
    auto* iconBehaviour = root.AddComponent<BestItemIconBehaviour>();
    iconBehaviour->m_Image = ScreenKit::Icon(*icon);
    auto* textBehaviour = root.AddComponent<BestItemTextBehaviour>();
    textBehaviour->m_Text =
        ScreenKit::AddLabel(root, "Title", {68.0f, 17.0f, 270.0f, LineHeight}, RecordText.WithSize(22));
}

void BuildList(engine::GameObject& root) {
    PlaceTopLeft(root, 20.0f, 0.0f, 350.0f, 600.0f);
    engine::GameObject* records = root.CreateChild("Records");
    PlaceTopLeft(*records, 0.0f, 0.0f, 350.0f, 130.0f);
    auto* best = records->AddComponent<BestRecordsBehaviour>();
    best->m_JobInCurrentGame = ScreenKit::AddLabel(*records, "JobInCurrentGame",
                                                   {0.0f, 0.0f, 350.0f, LineHeight}, RecordText.WithSize(20));
    best->m_JobInAllGames = ScreenKit::AddLabel(*records, "JobInAllGames", {0.0f, 32.0f, 350.0f, LineHeight},
                                                RecordText.WithSize(20));
    best->m_BalanceInCurrentGame = ScreenKit::AddLabel(
        *records, "BalanceInCurrentGame", {0.0f, 64.0f, 350.0f, LineHeight}, RecordText.WithSize(20));
    best->m_BalanceInAllGames = ScreenKit::AddLabel(
        *records, "BalanceInAllGames", {0.0f, 96.0f, 350.0f, LineHeight}, RecordText.WithSize(20));

    engine::GameObject* listObject = root.CreateChild("List");
    PlaceTopLeft(*listObject, 0.0f, 140.0f, 350.0f, 460.0f);
    auto* layout = listObject->AddComponent<engine::widgets::VerticalLayoutGroup>();
    layout->SetSpacing(8.0f);
    layout->SetChildControlSize(false, false);
    auto* list = listObject->AddComponent<BestItemsListBehaviour>();
    auto* provider = root.AddComponent<BestItemsProviderBehaviour>();
    provider->m_Target = list;
    provider->m_Categories = ItemsDefinition::ItemsCategory::GetAchievementCategories();
}

}  // namespace

void BestItemsTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(BestItemsListInstaller::ItemResourcesPath), &BuildCell);
    templates.Register(std::string(ListPath), &BuildList);
}
