// The windows that tell the player something and ask for no answer.
#pragma once

#include <deque>

#include "ui/windows/findable_wnd_form.h"

namespace kavrix {

class Text;

// Nothing but its layout.
class WndForm_PopEQ : public WndForm {
public:
    WndForm_PopEQ() : WndForm(false) {}

    static void Describe(Type<WndForm_PopEQ>& type);
};

// The latest four messages, each in a copy of a template.
class WndForm_PopMessage : public FindableWndForm<WndForm_PopMessage> {
public:
    // Keeps the message until the window is created, if need be.
    void AddMessage(const std::string& message);
    void ShowMessage(const std::string& message);

    static void Describe(Type<WndForm_PopMessage>& type);

private:
    bool V_Create(const ArgList& args) override;

    Handle<GameObject> _messageRoot;
    Handle<GameObject> _messageBase;
    std::deque<Handle<GameObject>> _messageQueue;
    std::vector<std::string> _messages;
};

// Two lines of announcements that move up every five seconds.
class WndForm_ScrollingText : public FindableWndForm<WndForm_ScrollingText> {
public:
    static constexpr int MessageLimit = 20;
    static constexpr float tickTime = 5;

    WndForm_ScrollingText() : FindableWndForm(true) {}

    // A line that finds the queue full is dropped.
    void SendScrollingTextMessage(const std::string& line);
    void GetScrollingTextMessage(const std::string& line) { SendScrollingTextMessage(line); }
    void SetScrollTextPosition(bool isOringinPos);
    void setWndformActive(bool active);

    static void Describe(Type<WndForm_ScrollingText>& type);

private:
    bool V_Create(const ArgList& args) override;
    void V_Update(float dTime) override;
    void Scroll();

    std::deque<std::string> ScrollingTextMessages;
    Handle<GameObject> _pnlScrollingText;
    Handle<GameObject> _pnlScrollingTextUp, _pnlScrollingTextDown;
    Handle<Text> _textScrollingTextUp, _textScrollingTextDown;
    float cTime = 0;
};

}  // namespace kavrix
