// The skill editor's one dialog: a message, or a question that is answered with a line of text.
#pragma once

#include "presentation/skills/editor/editor_sub.h"

namespace kavrix {

class InputField;

class WndForm_PerformanceEditor_ConfirmBox final : public WndForm_PerformanceEditor_Sub {
public:
    enum class ConfirmType { content, inputfield };
    enum class Answer { Ok, Cancel };
    // Called once the box is hidden; it may show the box again.
    using Handler = std::function<void(Answer answer, const std::string& text)>;

    WndForm_PerformanceEditor_ConfirmBox(WndForm_PerformanceEditor& editor, RectTransform& trans);

    // Fills the box and shows it.
    void SetData(ConfirmType type, std::string title, std::string content, Handler handler);

private:
    void OnClick(Answer answer);

    Handle<InputField> _inputField;
    Handler _callbackFunc;
};

}  // namespace kavrix
