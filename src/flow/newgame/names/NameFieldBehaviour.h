/*
 * Ties an input field to a clear button, with an optional delegate for the limit, the first name
 * and the validation. The delegate and both widget pointers have to be in place before Start,
 * which reads them to subscribe.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Selectable.h"
#include "frame/objects/Injectable.h"

namespace NewGame {

// The name field: a character limit, a suggested name and a clear button.
class NameFieldBehaviour final : public engine::Behaviour,
                                 public ProjectUtils::Injectable<NameFieldBehaviour> {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::uint32_t MaxLength() const = 0;
        virtual std::string SuggestVariant() = 0;
        virtual std::string Validate(const std::string& variant) = 0;
    };

    using Inject = di::Deps<di::Optional<IDelegate>>;
    void Init(di::Optional<IDelegate> delegate) { m_Delegate = std::move(delegate); }

    // Neither widget is owned, and either may be null: the part that needs it is then skipped.
    engine::widgets::InputField* m_Field = nullptr;
    engine::widgets::Selectable* m_ClearButton = nullptr;

    void Clear();

protected:
    void Start() override;

private:
    void OnValueChanged(const std::string& value);
    void UpdateClearButton();

    std::shared_ptr<IDelegate> m_Delegate;
    bool m_Validating = false;
    // The listeners capture this, so the subscriptions are members and end with the object, even
    // if the widgets live longer.
    engine::Subscription m_FieldChanged;
    engine::Subscription m_ClearClicked;
};

}  // namespace NewGame
