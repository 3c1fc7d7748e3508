#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/layout/ILayoutController.h"
#include "engine/widgets/pointer/IPointerClickHandler.h"

namespace engine::widgets {

class Text;

// A line of text the player types: a click focuses it, typed text arrives through
// ProcessTextInput. Its text component shows the text without interpreting style tags; the
// placeholder shows while it is empty. The caret shows where typing goes while it is focused.
class InputField : public Selectable, public IPointerClickHandler, public ILayoutController {
public:
    // The caret shows this long, then hides as long, as desktop fields blink.
    static constexpr float CaretBlinkSeconds = 0.53f;
    static constexpr float CaretWidth = 2.0f;

    const std::string& GetText() const { return m_Text; }
    // Cut to the character limit; a change event when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // In code points; 0 for none. Cuts the current text.
    int GetCharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);

    Text* GetTextComponent() const { return m_TextComponent; }
    void SetTextComponent(Text* text);
    Graphic* GetPlaceholder() const { return m_Placeholder; }
    void SetPlaceholder(Graphic* placeholder);
    // A graphic of its own (best a child of the text component's object), placed by the layout
    // pass after the text's last character and sized to its line. Shown only while focused,
    // blinking; each change of the text shows it again at once.
    Graphic* GetCaret() const { return m_Caret; }
    void SetCaret(Graphic* caret);

    bool IsFocused() const { return m_Focused; }
    void ActivateInputField();
    // Ends editing with an end-edit event.
    void DeactivateInputField();

    // Typed UTF-8 text, appended while focused; control characters are dropped and what passes
    // the character limit is cut.
    void ProcessTextInput(std::string_view typed);
    // Removes the last code point while focused.
    void ProcessBackspace();

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    void OnPointerClick(const PointerEventData& e) override;
    void SetLayout(LayoutRebuilder& rebuilder) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    void Set(std::string text, bool notify);
    void UpdateDisplay();
    void RestartBlink();
    void ShowCaret();

    std::string m_Text;
    int m_CharacterLimit = 0;
    Text* m_TextComponent = nullptr;
    Graphic* m_Placeholder = nullptr;
    Graphic* m_Caret = nullptr;
    bool m_Focused = false;
    float m_BlinkTime = 0.0f;
};

// The UTF-8 text cut to at most limit code points (all of it for 0); a broken sequence at the end
// is dropped.
std::string TruncateCodePoints(std::string_view text, int limit);

}  // namespace engine::widgets
