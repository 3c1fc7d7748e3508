#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/widgets/ScrollRect.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/SteppedServerTime.h"
#include "shell/scene/layers/LayersManager.h"
#include "ui/items/lists/ItemsListBehaviour.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Item.h"

namespace ProjectUtils::Testing {

// Plays the whole game as a player does: only taps and drags on the scene tree. It opens layers
// through the bottom bar, finds a cell by its item's name in the open list, drags the list until
// the cell is in view, taps its controls and answers the dialogs that open.
class PlayerDriver {
public:
    static constexpr std::string_view Bar = "Canvas/MainView/Bottom/BottomNavigation/";
    static constexpr std::string_view Back = "Canvas/LayersBackButton/Button";
    static constexpr std::string_view Dialogs = "Canvas/DialogLayer/PopUpLayer";
    static constexpr std::string_view GameOverDialogs = "Canvas/GameOverLayer/PopUpLayer";
    // Frames a layer or a dialog needs to finish its animation.
    static constexpr int SettleFrames = 30;

    explicit PlayerDriver(HeadlessGame& game) : m_Game(game) {}

    HeadlessGame& Game() { return m_Game; }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return m_Game.Game->GetContexts().Project().Resolve<T>();
    }

    // From the new-game scene into the game scene of a new life.
    bool StartNewLife(std::string_view name) { return m_Game.StartNewLife(name); }

    // A press and release on the middle of the object, then a frame.
    void Tap(engine::GameObject& object) {
        const engine::Vector2 at = Middle(object);
        m_Game.Engine().PushPointerEvent({engine::PointerEvent::Kind::Down, at.X, at.Y});
        m_Game.Engine().PushPointerEvent({engine::PointerEvent::Kind::Up, at.X, at.Y});
        m_Game.Tick();
    }

    // A slow drag that rests before the release, so the list does not fly on.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8) {
        engine::Engine& engine = m_Game.Engine();
        engine.PushPointerEvent({engine::PointerEvent::Kind::Down, from.X, from.Y});
        m_Game.Tick();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            engine.PushPointerEvent({engine::PointerEvent::Kind::Move, from.X + (to.X - from.X) * t,
                                     from.Y + (to.Y - from.Y) * t});
            m_Game.Tick();
        }
        for (int i = 0; i < 10; ++i) {
            engine.PushPointerEvent({engine::PointerEvent::Kind::Move, to.X, to.Y});
            m_Game.Tick();
        }
        engine.PushPointerEvent({engine::PointerEvent::Kind::Up, to.X, to.Y});
        m_Game.Tick(SettleFrames);
    }

    // The main view's bottom button of a layer ("Job", "Food", "Education", ...); true when a
    // layer opened.
    bool OpenLayer(std::string_view button) {
        CloseLayer();
        engine::GameObject* object = m_Game.Find(std::string(Bar) + std::string(button));
        if (object == nullptr || !object->IsActiveInHierarchy()) {
            return false;
        }
        Tap(*object);
        m_Game.Tick(SettleFrames);
        return List() != nullptr;
    }

    // Back to the main view when a layer is open: through the Back button, or the layer's own way
    // out where it has one instead (the slot machine's "Exit").
    void CloseLayer() {
        engine::GameObject* back = m_Game.Find(Back);
        if (back == nullptr || !back->IsActiveInHierarchy()) {
            engine::GameObject* layer = OpenLayerObject();
            back = layer != nullptr ? layer->Find("Exit") : nullptr;
        }
        if (back != nullptr && back->IsActiveInHierarchy()) {
            Tap(*back);
            m_Game.Tick(SettleFrames);
        }
    }

    engine::GameObject* OpenLayerObject() {
        auto layers = Resolve<GameView::LayersManager>();
        const auto current = layers->GetCurrentLayer();
        if (!current) {
            return nullptr;
        }
        engine::RectTransform* created = layers->GetCreatedLayer(*current);
        return created ? &created->GetGameObject() : nullptr;
    }

    // The tab of the open layer by its name ("Section2", "Food").
    bool TapTab(std::string_view tab) {
        engine::GameObject* layer = OpenLayerObject();
        engine::GameObject* object = layer ? layer->Find("Tabs/" + std::string(tab)) : nullptr;
        if (object == nullptr || !object->IsActiveInHierarchy()) {
            return false;
        }
        Tap(*object);
        m_Game.Tick(SettleFrames);
        return true;
    }

    ItemsListView::ItemsLazyList* List() {
        engine::GameObject* layer = OpenLayerObject();
        return layer ? layer->GetComponentInChildren<ItemsListView::ItemsLazyList>() : nullptr;
    }

    // The row of the item in the open list, -1 when it is not listed.
    int IndexOf(std::string_view name) {
        ItemsListView::ItemsLazyList* list = List();
        if (list == nullptr) {
            return -1;
        }
        for (int i = 0; i < list->GetItemsCount(); ++i) {
            const ItemsView::ItemPtr& key = list->GetItems()[i].Key;
            if (key != nullptr && key->Name() == name) {
                return i;
            }
        }
        return -1;
    }

    ItemsView::ItemPtr ItemOf(std::string_view name) {
        const int index = IndexOf(name);
        return index < 0 ? nullptr : List()->GetItems()[index].Key;
    }

    // Drags the open list until the item's whole cell shows; its cell, or null when it is not
    // listed or could not be brought into view.
    engine::GameObject* ShowCell(std::string_view name) { return ShowRow(IndexOf(name)); }

    // The same for the row at the index of the open list (a row may hold several items).
    engine::GameObject* ShowRow(int index) {
        ItemsListView::ItemsLazyList* list = List();
        if (list == nullptr || index < 0 || index >= list->GetItemsCount()) {
            return nullptr;
        }
        engine::widgets::ScrollRect* scroll = list->GetScroll();
        engine::RectTransform* viewport = scroll->GetViewport();
        for (int attempt = 0; attempt < 40; ++attempt) {
            const auto& row = list->GetItems()[index];
            const auto area = list->EvaluateVisibleArea();
            if (row.TopBound >= area.TopBound - 0.5f && row.BottomBound <= area.BottomBound() + 0.5f) {
                engine::GameObject* cell = list->GetItem(index);
                return cell != nullptr && cell->IsActiveInHierarchy() ? cell : nullptr;
            }
            // Positive: the row lies below the view, so the content has to go up.
            const float shift = row.BottomBound > area.BottomBound()
                                    ? row.BottomBound - area.BottomBound() + 8.0f
                                    : row.TopBound - area.TopBound - 8.0f;
            const auto corners = viewport->GetWorldCorners();
            const float height = corners[1].Y - corners[0].Y;
            const float step = std::clamp(shift, -0.6f * height, 0.6f * height);
            const float x = corners[0].X + 30.0f;
            const float middle = (corners[0].Y + corners[1].Y) / 2.0f;
            const float before = list->EvaluateVisibleArea().TopBound;
            Drag({x, middle - step / 2.0f}, {x, middle + step / 2.0f});
            if (std::fabs(list->EvaluateVisibleArea().TopBound - before) < 0.5f) {
                // The list does not move any further.
                engine::GameObject* cell = list->GetItem(index);
                return cell != nullptr && cell->IsActiveInHierarchy() ? cell : nullptr;
            }
        }
        return nullptr;
    }

    // The state the item's cell is drawn in, read from its model.
    std::optional<ItemsView::InventoryItem::State> StateOf(std::string_view name) {
        const auto* item = dynamic_cast<const ItemsView::InventoryItem*>(ItemOf(name).get());
        if (item == nullptr) {
            return std::nullopt;
        }
        return item->GetState();
    }

    // A control of the item's cell ("Actions/TakeButton"), when it shows.
    engine::GameObject* Control(std::string_view name, std::string_view control) {
        engine::GameObject* cell = ShowCell(name);
        engine::GameObject* object = cell ? cell->Find(control) : nullptr;
        return object != nullptr && object->IsActiveInHierarchy() ? object : nullptr;
    }

    // Taps the take button of the item's cell; false when the cell or its button does not show.
    bool TapTake(std::string_view name) {
        engine::GameObject* take = Control(name, "Actions/TakeButton");
        if (take == nullptr) {
            return false;
        }
        Tap(*take);
        m_Game.Tick(SettleFrames);
        return true;
    }

    // The children of the object at the path that are switched on, in order: the hammers, grades
    // or countdowns a screen shows out of its pool.
    std::vector<engine::GameObject*> ShownChildren(std::string_view path) {
        std::vector<engine::GameObject*> shown;
        engine::GameObject* parent = m_Game.Find(path);
        for (int i = 0; parent && i < parent->GetChildCount(); ++i) {
            if (parent->GetChild(i)->IsActiveSelf()) {
                shown.push_back(parent->GetChild(i));
            }
        }
        return shown;
    }

    // The open dialog on top, or null.
    engine::GameObject* TopDialog(std::string_view layer = Dialogs) {
        engine::GameObject* root = m_Game.Find(layer);
        if (root == nullptr) {
            return nullptr;
        }
        for (int i = root->GetChildCount() - 1; i >= 0; --i) {
            engine::GameObject* child = root->GetChild(i);
            // The layer's own shade and input blocker are no dialogs.
            if (child != nullptr && child->IsActiveInHierarchy() && child->GetName() != "Background" &&
                child->GetName() != "InputBlocker") {
                return child;
            }
        }
        return nullptr;
    }

    // Chooses the button to tap on a dialog by the panel's name; empty leaves the dialog open.
    using Answer = std::function<std::string(const std::string& panel)>;

    // How a player closes what opens while the days go by: every warning is read and closed, an
    // offer is declined.
    static std::string CloseAnswer(const std::string& panel) {
        if (panel == "ConfirmItemDialogPanel" || panel == "StandardConfirmDialogPanel") {
            return "Decline";
        }
        if (panel == "WelfareAlertDialogPanel" || panel == "DialogPanel" || panel == "PremiumDialogPanel" ||
            panel == "NewOfferDialog" || panel == "SpecialOfferDialog" || panel == "DoubleOfferDialog") {
            return "Close";
        }
        // Asked to rate the game: later.
        if (panel == "RateUsController") {
            return "RateUs1/Later";
        }
        return "Done";
    }

    // Answers every dialog that is open or opens meanwhile; the names of the panels answered, in
    // order. A dialog that stays open after its answer stops the loop.
    std::vector<std::string> AnswerDialogs(const Answer& answer, int limit = 20) {
        std::vector<std::string> answered;
        for (int i = 0; i < limit; ++i) {
            // A dialog the last frames asked for is on the layer by now; then it is let finish
            // coming in.
            m_Game.Tick(2);
            engine::GameObject* dialog = TopDialog();
            if (dialog == nullptr) {
                break;
            }
            m_Game.Tick(SettleFrames);
            const std::string panel = dialog->GetName();
            const std::string button = answer(panel);
            engine::GameObject* target = button.empty() ? nullptr : dialog->Find(button);
            if (target == nullptr || !target->IsActiveInHierarchy()) {
                m_Unanswered.push_back(panel + (button.empty() ? "" : "/" + button));
                break;
            }
            Tap(*target);
            answered.push_back(panel);
            m_Game.Tick(SettleFrames);
            if (TopDialog() == dialog && dialog->IsActiveInHierarchy()) {
                m_Unanswered.push_back(panel + "/" + button + " stayed open");
                break;
            }
        }
        return answered;
    }

    // Dialogs that could not be answered, for the failure messages.
    const std::vector<std::string>& Unanswered() const { return m_Unanswered; }

    // Frames of the given length until the game has run the given seconds; the server clock
    // moves with them.
    void Play(double seconds, float frame, SteppedServerTime* serverTime) {
        engine::Time& time = m_Game.Engine().GetTime();
        const float maximum = time.GetMaximumDeltaTime();
        time.SetMaximumDeltaTime(std::max(maximum, frame));
        for (double played = 0.0; played < seconds; played += frame) {
            if (serverTime != nullptr) {
                serverTime->Advance(frame);
            }
            m_Game.Engine().Tick(frame);
        }
        time.SetMaximumDeltaTime(maximum);
    }

private:
    static engine::Vector2 Middle(engine::GameObject& object) {
        const auto corners = object.GetRectTransform().GetWorldCorners();
        return {(corners[0].X + corners[2].X) / 2.0f, (corners[0].Y + corners[2].Y) / 2.0f};
    }

    HeadlessGame& m_Game;
    std::vector<std::string> m_Unanswered;
};

}  // namespace ProjectUtils::Testing
