/*
 * Reveals a label's text by raising its limit of visible characters in unscaled time, and leaves
 * the text itself alone. LateUpdate compares the label's text with the one remembered from the
 * last start, and a difference begins the count again. Finishing or disabling lifts the limit, so
 * the whole text shows.
 */
#include "engine/canvas/typewriter_effect.h"

#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"

namespace kavrix {

bool TypewriterEffect::isActive() const {
    const auto* label = gameObject().FindComponent<Text>();
    // A new text counts before LateUpdate has seen it, so that Finish also works right after the
    // text was set.
    return IsActive() && label && (_typing || (label->text() != _text && !label->text().empty()));
}

void TypewriterEffect::ResetToBeginning() {
    auto* label = gameObject().FindComponent<Text>();
    if (!label || !IsActive()) return;
    _text = label->text();
    _typed = 0;
    _typing = !_text.empty();
    label->SetMaxVisibleCharacters(0);
}

void TypewriterEffect::Finish() {
    if (!isActive()) return;
    Text& label = *GetComponent<Text>();
    // Remembered so that the next LateUpdate does not take this text for a new one and type it
    // again.
    _text = label.text();
    _typing = false;
    label.SetMaxVisibleCharacters(Text::kAllCharacters);
    // Last, so that a handler may restart the effect without its state being overwritten here.
    onFinished.Invoke();
}

void TypewriterEffect::OnDisable() {
    _typing = false;
    if (auto* label = gameObject().FindComponent<Text>()) label->SetMaxVisibleCharacters(Text::kAllCharacters);
}

// Late, so that a text which was set in this frame is never seen whole.
void TypewriterEffect::LateUpdate() {
    auto* label = gameObject().FindComponent<Text>();
    if (!label) return;
    if (label->text() != _text) ResetToBeginning();
    if (!_typing) return;
    _typed += charsPerSecond * Time::unscaledDeltaTime();
    // The fraction stays in `_typed`: at 20 characters a second and 0.02 s a frame it grows by
    // 0.4, so the first character shows in the third frame.
    const int count = FloorToInt(_typed);
    if (!(charsPerSecond > 0) || count >= label->layout().visibleCharacterCount()) return Finish();
    label->SetMaxVisibleCharacters(count);
}

void TypewriterEffect::Describe(Type<TypewriterEffect>& type) {
    type.Extends<UIBehaviour>()
        .Field("charsPerSecond", &TypewriterEffect::charsPerSecond, Script | Stored)
        .Field("onFinished", &TypewriterEffect::onFinished, Script)
        .Property("isActive", &TypewriterEffect::isActive)
        .Method("ResetToBeginning", &TypewriterEffect::ResetToBeginning)
        .Method("Finish", &TypewriterEffect::Finish);
}

}  // namespace kavrix
