// The loading screen as the update uses it: its bar, its texts by their number among the basic UI texts, and its boxes
// with their answer. The update process owns one, which its steps share.
#pragma once

#include <string>

#include "content/design/game_data.h"
#include "engine/base/format.h"

namespace kavrix {

class UpdateScreen {
public:
    enum Answer { kNoAnswer, kConfirmed, kCancelled };

    template <class... Arguments>
    static std::string Text(int id, const Arguments&... arguments) {
        return Format(GameData::GetBasicUIText(id), arguments...);
    }

    // Begins a step: this text over an empty bar.
    static void Label(int textID);
    static void SetTexts(const std::string& bar, const std::string& size = "");
    static void SetBar(float progress);
    // Lets the bar run to its end, which takes a moment.
    static void Fill();
    static bool IsFull();

    void AskToDownload(float kilobytes);
    // After either of these the run is over: once the player has read the box, the application quits.
    void ShowError();
    void ShowUpdate(std::string address);
    bool IsClosing() const { return _closing; }
    void WaitCloseCheck();

    // To the box that was opened last.
    int iConfirmResult = kNoAnswer;

private:
    void ShowClosingBox(int titleID, int contentID);

    std::string sOpenUrl;
    bool _closing = false;
};

}  // namespace kavrix
