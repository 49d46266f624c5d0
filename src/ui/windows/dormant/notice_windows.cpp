/*
 * Shows short texts in two ways. Pop messages wait in a list until the window is created; each
 * then gets a copy of a template, and the oldest copy is destroyed when a fifth arrives. Scrolling
 * texts queue up, and a timer in V_Update has Scroll move them through two fixed lines, from lower
 * to upper.
 */
#include "ui/windows/dormant/notice_windows.h"

#include <algorithm>

#include "engine/base/frame_time.h"
#include "engine/canvas/image.h"
#include "engine/reflect/type.h"
#include "ui/widgets/layout_parts.h"
#include "ui/widgets/wnd_form_extensions.h"

namespace kavrix {
namespace {

constexpr size_t kMostMessages = 4;

// A line of the scrolling text. It is hidden by its colours, so that the other keeps its place.
struct Line {
    Handle<Image> image() const { return panel ? panel->GetComponent<Image>() : nullptr; }
    // Read back from the panel's alpha, so no flag has to be kept in step, and a line without a
    // panel or image counts as hidden.
    bool visible() const { return image() && image()->color().a > 0; }
    void Show(bool show) const {
        SetPartColor(image(), show ? Color{1, 1, 1, 0.7f} : Color::clear());
        SetPartColor(label, {1, 1, 0.12f, show ? 1.0f : 0.0f});
    }

    Handle<GameObject> panel;
    Handle<Text> label;
};

}  // namespace

void WndForm_PopEQ::Describe(Type<WndForm_PopEQ>& type) { type.Extends<WndForm>().NativeOnly(); }

bool WndForm_PopMessage::V_Create(const ArgList& args) {
    FindableWndForm::V_Create(args);
    // Takes the list out, which leaves _messages empty. With six waiting, the last four are shown
    // and the first two dropped; with two, min keeps the count within the span, as last()
    // requires.
    const auto waiting = std::exchange(_messages, {});
    for (const std::string& message : std::span(waiting).last(std::min(waiting.size(), kMostMessages))) {
        ShowMessage(message);
    }
    return true;
}

void WndForm_PopMessage::AddMessage(const std::string& message) {
    if (isDone()) return ShowMessage(message);
    _messages.push_back(message);
}

void WndForm_PopMessage::ShowMessage(const std::string& message) {
    // Without a template or a root the message is dropped, not kept for later.
    if (!_messageBase || !_messageRoot) return;
    // Making room first keeps at most four copies: the front one goes, three remain and the new
    // one joins at the back.
    if (_messageQueue.size() >= kMostMessages) {
        kavrix::Destroy(_messageQueue.front());
        _messageQueue.pop_front();
    }
    GameObject& shown = ShowCopy(*_messageBase, *_messageRoot);
    shown.transform().SetLocalScale(Vector3::one());
    SetPartText(shown.GetComponentInChildren<Text>(), message);
    _messageQueue.emplace_back(shown);
}

void WndForm_PopMessage::Describe(Type<WndForm_PopMessage>& type) {
    using Self = WndForm_PopMessage;
    type.Extends<WndForm>()
        .NativeOnly()
        .Field("_messageRoot", &Self::_messageRoot, Native)
        .Field("_messageBase", &Self::_messageBase, Native);
}

bool WndForm_ScrollingText::V_Create(const ArgList& args) {
    Line{_pnlScrollingTextUp, _textScrollingTextUp}.Show(false);
    Line{_pnlScrollingTextDown, _textScrollingTextDown}.Show(false);
    return FindableWndForm::V_Create(args);
}

void WndForm_ScrollingText::SendScrollingTextMessage(const std::string& line) {
    if (std::ssize(ScrollingTextMessages) < MessageLimit) ScrollingTextMessages.push_back(line);
}

void WndForm_ScrollingText::SetScrollTextPosition(bool isOringinPos) {
    RectTransform* rect = _pnlScrollingText ? RectTransform::Of(*_pnlScrollingText) : nullptr;
    if (rect) WndFormExtensions::SetPosition(*rect, 0, isOringinPos ? -165.0f : -130.0f);
}

void WndForm_ScrollingText::setWndformActive(bool active) { ShowPart(_pnlScrollingText, active); }

void WndForm_ScrollingText::V_Update(float dTime) {
    cTime += dTime;
    // A tick falls once more than five seconds have added up. The timer restarts from zero, so the
    // excess is lost and one update scrolls at most once.
    if (cTime <= tickTime) return;
    cTime = 0;
    Scroll();
}

void WndForm_ScrollingText::Scroll() {
    const Line upper{_pnlScrollingTextUp, _textScrollingTextUp};
    const Line lower{_pnlScrollingTextDown, _textScrollingTextDown};
    // With nothing new, the lines clear one per tick, upper first. For a queue of A and B, the
    // first tick shows A below, the second moves A up and shows B, the third hides A and the
    // fourth hides B.
    if (ScrollingTextMessages.empty()) return (upper.visible() ? upper : lower).Show(false);

    // The old text must move up before the lower label is overwritten. A hidden line still holds
    // its last text, so without the test for visibility a finished announcement would come back.
    if (lower.visible() && lower.label) {
        upper.Show(true);
        SetPartText(upper.label, lower.label->text());
    }
    lower.Show(true);
    SetPartText(lower.label, ScrollingTextMessages.front());
    ScrollingTextMessages.pop_front();
}

void WndForm_ScrollingText::Describe(Type<WndForm_ScrollingText>& type) {
    using Self = WndForm_ScrollingText;
    type.Extends<WndForm>()
        .NativeOnly()
        .Field("_pnlScrollingText", &Self::_pnlScrollingText, Native)
        .Field("_pnlScrollingTextUp", &Self::_pnlScrollingTextUp, Native)
        .Field("_pnlScrollingTextDown", &Self::_pnlScrollingTextDown, Native)
        .Field("_textScrollingTextUp", &Self::_textScrollingTextUp, Native)
        .Field("_textScrollingTextDown", &Self::_textScrollingTextDown, Native);
}

}  // namespace kavrix
