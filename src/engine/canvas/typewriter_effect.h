// Reveals the label on its object one character at a time, and starts over whenever the label gets a new text. The
// characters stand where they will in the whole text, so nothing moves or wraps anew while it types.
#pragma once

#include "engine/canvas/ui_behaviour.h"
#include "engine/reflect/event.h"

namespace kavrix {

class TypewriterEffect : public UIBehaviour {
public:
    // At a rate that is not positive, a text appears at once.
    float charsPerSecond = 20;
    Event<> onFinished;

    bool isActive() const;
    void ResetToBeginning();
    // Shows the rest now.
    void Finish();

    static void Describe(Type<TypewriterEffect>& type);

protected:
    void OnEnable() override { ResetToBeginning(); }
    void OnDisable() override;

private:
    void LateUpdate() override;

    std::string _text;
    float _typed = 0;
    bool _typing = false;
};

}  // namespace kavrix
