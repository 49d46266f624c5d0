// The generic developer console: two bounded queues of log lines, a table of typed commands, completion of their names,
// watched values, the history of typed lines and the window that shows them. DebugConsole is the game's console; the
// engine hub adds it to its own object for the run.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/services/gui_layers.h"
#include "devtools/console/console_cmd.h"
#include "engine/base/ordered_map.h"
#include "engine/gui/gui.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class EventSystem;
class WatchVar;

class DebugConsoleBaseBehaviour : public Behaviour {
public:
    enum class MessageTypes { Normal, Error, Warning, Command, System };
    enum class Mode { None, Log, CopyLog, WatchVars };

    using DebugCommand = std::function<void(const std::vector<std::string>& args)>;
    using CommandHandle = std::function<void(const std::string& line)>;
    using EvalInputStrFunc = std::function<void(const std::string& input)>;

    class Message {
    public:
        Message(std::string text, MessageTypes type) : _messageText(std::move(text)), _messageType(type) {}
        Message(std::string text, MessageTypes type, Color color)
            : _messageText(std::move(text)), _messageType(type), _displayColor(color), _useCustomColor(true) {}

        const std::string& MessageText() const { return _messageText; }
        MessageTypes MessageType() const { return _messageType; }
        Color DisplayColor() const { return _displayColor; }
        bool UseCustomColor() const { return _useCustomColor; }

    private:
        std::string _messageText;
        MessageTypes _messageType;
        Color _displayColor{0, 0, 0, 0};
        bool _useCustomColor = false;
    };

    static constexpr int kWindowId = 9001;
    static constexpr float kSlideMilliseconds = 200;
    static constexpr std::size_t kHistoryLength = 20;
    static constexpr const char* kInputName = "DebugConsole/MainWindow/Mode.Log/inputString";
    static constexpr const char* kCopyAreaName = "DebugConsole/MainWindow/Mode.Log/copyLogArea";

    // These address the game's console, DebugConsole::Instance, and do nothing without one.
    static void Log(const std::string& text, MessageTypes type = MessageTypes::Normal);
    static void Log(const std::string& text, Color displayColor);
    static void Log(const std::string& text, MessageTypes type, Color displayColor, bool useCustomColor);
    static void LogWarning(const std::string& text) { Log(text, MessageTypes::Warning); }
    static void LogError(const std::string& text) { Log(text, MessageTypes::Error); }
    static void Clear();
    static void RegisterCommand(const std::string& commandString, DebugCommand commandCallback);
    static void UnRegisterCommand(const std::string& commandString);
    static void RegisterWatchVar(const std::string& name, WatchVar& watchVar);
    static void UnRegisterWatchVar(const std::string& name, const WatchVar* only = nullptr);
    static bool IsOpen();
    static void SetIsOpen(bool open);
    static bool GetStopLog();
    static void SetStopLog(bool stop);
    static Mode DisplayMode();

    void LogMessage(const std::string& text, MessageTypes type = MessageTypes::Normal) {
        LogMessage(text, type, {}, false);
    }
    void LogMessage(const std::string& text, Color displayColor) {
        LogMessage(text, MessageTypes::Normal, displayColor, true);
    }
    void LogMessage(const std::string& text, MessageTypes type, Color displayColor, bool useCustomColor);
    void ClearLog();

    // Names are kept in lower case. A name that is already there throws.
    void RegisterCommandCallback(const std::string& commandString, DebugCommand commandCallback,
                                 const std::string& comment = {});
    void UnRegisterCommandCallback(const std::string& commandString);
    // The first value of a name stays.
    void AddWatchVarToTable(const std::string& name, WatchVar& watchVar);
    void RemoveWatchVarFromTable(const std::string& name, const WatchVar* only = nullptr);
    void SetDefaultCmdFunc(CommandHandle func) { _defaultCmd = std::move(func); }
    // Runs whenever the typed text changes.
    void SetEvalInputStrFunc(EvalInputStrFunc func) { _evalInputStr = std::move(func); }

    // Opens on `mode`, switches to it, or closes when it is the mode shown or None. Refused while the window slides.
    bool switch_mode(Mode mode);
    bool isOpen() const { return _isOpen; }
    void setOpen(bool open);
    Mode mode() const { return _mode; }
    bool slideBusy() const { return _slide_busy; }
    void slide_reset();
    void slide_tick(float seconds);
    void onWindowSizeChange();
    const Rect& windowRect() const { return _slide_busy ? _slide_rect : _wndRect; }

    void MainWindow(int windowID);
    void DisplayNormalLog();
    void BuildDisplayString();
    const std::string& displayString() const { return _displayString; }
    void EvalInputStringDeprecated(const std::string& inputString);
    void EvalInputString(const std::string&) {}

    void CollectMatchCommand(const std::string& cmd);
    void AddToMatchDatas(const std::string& cmd, const std::string& comment);
    void ResetMatchData() { _matchDatas.clear(); }
    int GetMatchDataNum() const { return static_cast<int>(_matchDatas.size()); }
    const OrderedMap<std::string, std::string>& GetMatchDatas() const { return _matchDatas; }
    int GetMaxMatch() const { return _matchDatas.empty() ? 0 : _maxMatch; }

    void CMDClose(const std::vector<std::string>& args);
    void CMDClear(const std::vector<std::string>& args);
    void CMDTalk(const std::vector<std::string>& args);

    const std::deque<Message>& messages() const { return _messages; }
    const std::deque<Message>& backMessages() const { return _messagesBack; }
    const std::vector<std::string>& history() const { return _histroyString; }
    const OrderedMap<std::string, DebugCommand>& commands() const { return _cmdTable; }
    const std::map<std::string, WatchVar*>& watchVars() const { return _watchVarTable; }
    const std::vector<std::unique_ptr<ConsoleCmd>>& pages() const { return _consoleCmds; }
    ConsoleCmd* currentPage() const { return _consoleCmdCur; }
    void ShowPage(ConsoleCmd* page) { _consoleCmdCur = page; }
    std::string& inputString() { return _inputString; }
    void HistoryUp();
    void HistoryDown();

    static void Describe(Type<DebugConsoleBaseBehaviour>& type);

    int global_label_fontSize = 20;
    int global_button_fontSize = 20;
    int global_textField_fontSize = 20;
    float global_ScrollbarSize = 40;
    float global_buttonScale = 1;
    int _maxLinesForDisplay = 128;
    int _maxBackLinesForDisplay = 250;
    Color _defaultTextColor = Color::white();

protected:
    DebugConsoleBaseBehaviour();

    void Awake() override;
    virtual void on_Awake() = 0;
    // Drawn after the window content.
    virtual void V_OnGUI() {}
    // The game's switches on the log view's button row; true when one was pressed.
    virtual bool DrawFpsButton() { return false; }
    // Of a button on that row, by its nominal width.
    GuiOptions LogButton(float width) const;

private:
    void Open();
    void Close();
    void DrawPageTabs();
    void DrawWatchVars();
    void DrawCopyLog();
    void DrawLog();
    void DrawLogButtons();
    void FocusInput();
    Color ColorOf(const Message& message) const;

    std::vector<std::unique_ptr<ConsoleCmd>> _consoleCmds;
    ConsoleCmd* _consoleCmdCur = nullptr;
    Handle<EventSystem> _tmpEventSystem;
    std::deque<Message> _messages;
    std::deque<Message> _messagesBack;
    Mode _mode = Mode::None;
    int _autoFocusInput = 0;
    OrderedMap<std::string, DebugCommand> _cmdTable;
    std::map<std::string, std::string> _cmdCommentTable;
    OrderedMap<std::string, std::string> _matchDatas;
    int _maxMatch = 0;
    std::map<std::string, WatchVar*> _watchVarTable;
    std::string _displayString;
    std::string _inputString;
    std::vector<std::string> _histroyString;
    int _histroyIndex = 0;
    std::string _oldInputString;
    CommandHandle _defaultCmd;
    EvalInputStrFunc _evalInputStr;
    bool _slide_busy = false;
    Rect _slide_rect;
    float _slide_time = 0;
    float _slide_elapse_time = 0;
    Vector2 _wndSize;
    Rect _wndRect;
    Vector2 _logScrollPos;
    Vector2 _watchVarsScrollPos;
    bool _isOpen = false;
    // While open, Escape is the console's: the game behind it would otherwise ask to log out, and wait there.
    std::optional<GuiLayers::KeyHold> _escape;
    bool _stopLog = true;
};

}  // namespace kavrix
