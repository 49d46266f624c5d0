/*
 * Holds the console's window, its log and its command line. Messages enter through LogMessage into
 * two bounded queues, one drawn by the log view and one by the copy view. Typed text is read in
 * DrawLog, reported to the completion callback when it changes, and run by
 * EvalInputStringDeprecated when entered. The static functions forward to the one DebugConsole of
 * the run and do nothing without it. Opening and closing meet in Open and Close, which keep the
 * mode, the current page and the game's event system in step; switch_mode adds the slide and
 * refuses while one is running.
 */
#include "devtools/console/debug_console_base_behaviour.h"

#include <algorithm>

#include "app/services/developer_services.h"
#include "core/text/vq_string.h"
#include "devtools/console/debug_console.h"
#include "devtools/console/longest_prefix.h"
#include "devtools/console/system_info_cmd.h"
#include "devtools/console/texture_cmd.h"
#include "devtools/console/watch_var.h"
#include "engine/base/engine_log.h"
#include "engine/base/text.h"
#include "engine/canvas/events/event_system.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/gui/gui.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

using MessageTypes = DebugConsoleBaseBehaviour::MessageTypes;

constexpr Color kMagenta{1, 0, 1, 1};
// The labels of the log view's buttons stand on padded plates, which need more room than the text.
constexpr float kLabelRoom = 1.8f;
constexpr Color kYellow{1, 0.92f, 0.016f, 1};

// The text put before and after a message. An opening with a colour tag needs the matching end tag
// in the closing.
struct LineForm {
    const char* opening;
    const char* closing;
};

// How each kind of message reads in the copyable text.
LineForm FormOf(MessageTypes type) {
    switch (type) {
        case MessageTypes::Normal: return {">> ", ""};
        case MessageTypes::System: return {"<color=#ffffffff>>> [system]", "</color>"};
        case MessageTypes::Warning: return {"<color=#ffa500ff>>> [warning]", "</color>"};
        case MessageTypes::Error: return {"<color=#ff0000ff>>> [error]", "</color>"};
        case MessageTypes::Command: return {"<color=#ff00ffff>>> [command]", "</color>"};
    }
    // Reached only by a value outside the enumeration, which is then shown as a normal message.
    return {">> ", ""};
}

// The copy area shows the lines without their colour tags, so that what is copied is plain text.
std::string WithoutColorTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    while (!text.empty()) {
        const std::size_t tag = text.find("<color=");
        const std::size_t end = text.find("</color>");
        // npos is the largest value, so the minimum is the nearer of the two tags, and is npos
        // only when neither is left. In that case the line below has already taken the whole rest.
        const std::size_t next = std::min(tag, end);
        plain += text.substr(0, next);
        if (next == std::string_view::npos) break;
        // 8 is the length of "</color>". An opening tag ends at its first '>', so
        // "<color=#ff0000ff>>> x</color>" becomes ">> x". For a tag without '>' the sum wraps to
        // 0, and the rest of the text is dropped.
        const std::size_t close = next == end ? next + 8 : text.find('>', next) + 1;
        text.remove_prefix(close == 0 ? text.size() : close);
    }
    return plain;
}

Handle<DebugConsole> Console() { return DebugConsole::Instance(); }

template <class Work>
void OnConsole(Work&& work) {
    // Without a console the work is dropped, not kept for later: a command registered too early
    // has to be registered again.
    if (const auto console = Console()) work(*console);
}

}  // namespace

DebugConsoleBaseBehaviour::DebugConsoleBaseBehaviour() = default;

void DebugConsoleBaseBehaviour::Log(const std::string& text, MessageTypes type) {
    OnConsole([&](auto& console) { console.LogMessage(text, type); });
}

void DebugConsoleBaseBehaviour::Log(const std::string& text, Color displayColor) {
    OnConsole([&](auto& console) { console.LogMessage(text, displayColor); });
}

void DebugConsoleBaseBehaviour::Log(const std::string& text, MessageTypes type, Color displayColor,
                                    bool useCustomColor) {
    OnConsole([&](auto& console) { console.LogMessage(text, type, displayColor, useCustomColor); });
}

void DebugConsoleBaseBehaviour::Clear() {
    OnConsole([](auto& console) { console.ClearLog(); });
}

void DebugConsoleBaseBehaviour::RegisterCommand(const std::string& commandString, DebugCommand commandCallback) {
    // A name that is already taken makes this throw, as RegisterCommandCallback does.
    OnConsole([&](auto& console) { console.RegisterCommandCallback(commandString, std::move(commandCallback)); });
}

void DebugConsoleBaseBehaviour::UnRegisterCommand(const std::string& commandString) {
    OnConsole([&](auto& console) { console.UnRegisterCommandCallback(commandString); });
}

void DebugConsoleBaseBehaviour::RegisterWatchVar(const std::string& name, WatchVar& watchVar) {
    OnConsole([&](auto& console) { console.AddWatchVarToTable(name, watchVar); });
}

void DebugConsoleBaseBehaviour::UnRegisterWatchVar(const std::string& name, const WatchVar* only) {
    // Uses the recorded console, because a search through the scenes has no place in a destructor.
    if (const auto console = DebugConsole::Recorded()) console->RemoveWatchVarFromTable(name, only);
}

bool DebugConsoleBaseBehaviour::IsOpen() { return Console() && Console()->isOpen(); }

// As the key does, so that the game's input is switched off and on with it.
void DebugConsoleBaseBehaviour::SetIsOpen(bool open) {
    // Goes past switch_mode, so it takes effect during a slide too and starts none itself.
    OnConsole([&](auto& console) { open ? console.Open() : console.Close(); });
}

// With no console nothing is logged, so logging counts as stopped.
bool DebugConsoleBaseBehaviour::GetStopLog() { return !Console() || Console()->_stopLog; }

void DebugConsoleBaseBehaviour::SetStopLog(bool stop) {
    OnConsole([&](auto& console) { console._stopLog = stop; });
}

DebugConsoleBaseBehaviour::Mode DebugConsoleBaseBehaviour::DisplayMode() {
    return Console() ? Console()->mode() : Mode::None;
}

// The order matters: on_Awake comes last, so the derived class finds the pages, the window's size
// and the two basic commands in place when it registers its own.
void DebugConsoleBaseBehaviour::Awake() {
    _consoleCmds.push_back(std::make_unique<TextureCmd>());
    _consoleCmds.push_back(std::make_unique<SystemInfoCmd>());
    onWindowSizeChange();
    RegisterCommandCallback("close", [this](const auto& args) { CMDClose(args); });
    RegisterCommandCallback("clear", [this](const auto& args) { CMDClear(args); });
    on_Awake();
}

void DebugConsoleBaseBehaviour::LogMessage(const std::string& text, MessageTypes type, Color displayColor,
                                           bool useCustomColor) {
    // While the log is stopped every message is dropped, errors and the answers of commands
    // included.
    if (_stopLog) return;
    const Message message = useCustomColor ? Message(text, type, displayColor) : Message(text, type);
    _messages.push_back(message);
    _messagesBack.push_back(message);
    // The test follows the insertion, so with a limit of 100 the hundredth line pushes out the
    // oldest and 99 remain. One line at most goes per message, so a limit lowered during the run
    // is not reached at once.
    if (std::ssize(_messages) >= _maxLinesForDisplay) _messages.pop_front();
    if (std::ssize(_messagesBack) >= _maxBackLinesForDisplay) _messagesBack.pop_front();
    // An offset far down the view, to bring the newest line into sight. The log view and the copy
    // view share this position.
    _logScrollPos.y = 50000;
    // A warning or an error opens the console by itself. During a slide the switch is refused, but
    // the message is already in the queues.
    if ((type == MessageTypes::Error || type == MessageTypes::Warning) && _mode != Mode::Log) switch_mode(Mode::Log);
}

void DebugConsoleBaseBehaviour::ClearLog() {
    _messages.clear();
    _messagesBack.clear();
}

void DebugConsoleBaseBehaviour::RegisterCommandCallback(const std::string& commandString, DebugCommand commandCallback,
                                                        const std::string& comment) {
    // Stored in lower case because a typed name is looked up that way. The duplicate check comes
    // before both insertions, so the two tables keep the same names.
    const std::string name = ToLower(commandString);
    if (_cmdTable.contains(name)) throw std::invalid_argument("the console already has the command " + name);
    _cmdTable.emplace(name, std::move(commandCallback));
    // A command without a comment shows its own name in the completion.
    _cmdCommentTable.emplace(name, comment.empty() ? name : comment);
}

void DebugConsoleBaseBehaviour::UnRegisterCommandCallback(const std::string& commandString) {
    // Both tables lose the name together; a name that is not registered changes nothing.
    const std::string name = ToLower(commandString);
    _cmdTable.erase(name);
    _cmdCommentTable.erase(name);
}

void DebugConsoleBaseBehaviour::AddWatchVarToTable(const std::string& name, WatchVar& watchVar) {
    // The first variable under a name keeps it, and a second one is ignored. The table holds only
    // a pointer, so a variable must be removed before it is destroyed.
    _watchVarTable.try_emplace(name, &watchVar);
}

void DebugConsoleBaseBehaviour::RemoveWatchVarFromTable(const std::string& name, const WatchVar* only) {
    const auto found = _watchVarTable.find(name);
    // With two variables registered as "hp" only the first is in the table, and the second,
    // passing itself as only, must not remove it. A null only removes whatever stands under the
    // name.
    if (found != _watchVarTable.end() && (!only || found->second == only)) _watchVarTable.erase(found);
}

// Asking for the mode that is already shown closes the console, which makes one key both open and
// close it. From None to Log the mode is set, the slide starts and the console opens; from Log to
// None the slide starts as well, but the console closes at once. Returns false only when a running
// slide refuses the request.
bool DebugConsoleBaseBehaviour::switch_mode(Mode mode) {
    if (_slide_busy) return false;
    const bool changed = mode != _mode;
    if (changed) {
        // Set before Open, which falls back to Log when it finds the mode None.
        _mode = mode;
        slide_reset();
    }
    if (!changed || mode == Mode::None) {
        Close();
        return true;
    }
    Open();
    return true;
}

// The game's own windows take no input while the console is open.
void DebugConsoleBaseBehaviour::Open() {
    setOpen(true);
    // Remembered at the first opening, so that Close enables the very object that was disabled
    // here.
    if (!_tmpEventSystem) _tmpEventSystem = EventSystem::current();
    if (_tmpEventSystem) _tmpEventSystem->SetEnabled(false);
}

void DebugConsoleBaseBehaviour::Close() {
    setOpen(false);
    // The page is taken out before it is told, so a page that closes the console from V_OnClose is
    // not called a second time.
    if (ConsoleCmd* page = std::exchange(_consoleCmdCur, nullptr)) page->V_OnClose();
    if (_tmpEventSystem) _tmpEventSystem->SetEnabled(true);
}

void DebugConsoleBaseBehaviour::setOpen(bool open) {
    _isOpen = open;
    if (open) {
        if (_mode == Mode::None) _mode = Mode::Log;
        // The number of passes of the log view until FocusInput gives the keyboard to the input
        // field.
        _autoFocusInput = 2;
        // _escape exists just while the console is open, and opening it again keeps the one
        // already there.
        if (!_escape) _escape.emplace(KeyCode::Escape);
    } else {
        _mode = Mode::None;
        _autoFocusInput = 0;
        _escape.reset();
    }
}

void DebugConsoleBaseBehaviour::slide_reset() {
    _slide_busy = true;
    _slide_rect = _wndRect;
    _slide_time = _slide_elapse_time = kSlideMilliseconds;
    // A tick of no time puts the window at its starting place at once, so it is not drawn at rest
    // for a frame first.
    slide_tick(0);
}

void DebugConsoleBaseBehaviour::slide_tick(float seconds) {
    if (!_slide_busy) return;
    // _slide_elapse_time counts down from the full time, so the offset shrinks from the window's
    // bottom edge to 0. For a window at y 0 and 800 high, y is -800 at the start, -400 at half
    // time and near 0 at the end.
    const float offset = _wndRect.yMax() * (1 - (_slide_time - _slide_elapse_time) / _slide_time);
    _slide_rect.y = _wndRect.y - offset;
    _slide_elapse_time -= seconds * 1000;
    if (_slide_elapse_time > 0) return;
    _slide_busy = false;
    // The last step rarely lands on exactly 0, so the window is put at its resting place here.
    // Only now does switch_mode accept requests again.
    _slide_rect.y = _wndRect.y;
}

void DebugConsoleBaseBehaviour::onWindowSizeChange() {
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // The window takes four fifths of the screen each way, centred across and at the top: on 1920
    // by 1080 it is 1536 by 864 at x 192, y 0.
    _wndSize = screen * 0.8f;
    _wndRect = {(screen.x - _wndSize.x) / 2, 0, _wndSize.x, _wndSize.y};
}

// Runs one entered line. The console's own table comes first, then the scripts' debug commands,
// then the default command; the message about an unknown command appears only when no default is
// set. The request "/?" lists the console's own commands and does not enter the history.
void DebugConsoleBaseBehaviour::EvalInputStringDeprecated(const std::string& inputString) {
    if (ToLower(inputString) == "/?") {
        LogMessage("Command List: ", MessageTypes::System);
        for (const auto& [name, command] : _cmdTable) LogMessage(name, MessageTypes::System);
        LogMessage("End Of Command List", MessageTypes::System);
        return;
    }
    // The newest line stands at index 0, which HistoryUp and HistoryDown rely on; the oldest falls
    // off the end.
    _histroyString.insert(_histroyString.begin(), inputString);
    if (_histroyString.size() > kHistoryLength) _histroyString.pop_back();

    std::vector<std::string> words = Split(inputString, ' ');
    // Only the name is lowered. "MemTest Ab" runs "memtest" with the argument "Ab".
    const std::string name = ToLower(words.front());
    words.erase(words.begin());
    if (const auto command = _cmdTable.find(name); command != _cmdTable.end()) {
        const DebugCommand run = command->second;  // the command may unregister itself
        // A command that fails says so in the log, and the window goes on.
        if (Guarded("console command " + name, [&] { run(words); })) LogMessage(inputString, MessageTypes::Command);
    } else if (!DeveloperServices::CallZvkDebugCommand(inputString)) {
        // The default command gets the line as typed, and must report an unknown command itself.
        if (_defaultCmd) return _defaultCmd(inputString);
        LogMessage("***Unknown Command***", MessageTypes::System);
    }
}

void DebugConsoleBaseBehaviour::CollectMatchCommand(const std::string& cmd) {
    ResetMatchData();
    const OrderedMap<std::string, std::string>& scripts = DeveloperServices::ZvkDebugCommand();
    // The callback fills the match table for one prefix and answers whether anything was found.
    // The console's names go in first, so the scripts' loop can leave out those already listed.
    const std::size_t matched = CollectByLongestPrefix(cmd, [&](std::string_view prefix) {
        for (const auto& [name, comment] : _cmdCommentTable) {
            if (VQString::CustomStartsWith(name, prefix)) AddToMatchDatas(name, comment);
        }
        // A name in both tables is the console's.
        for (const auto& [name, comment] : scripts) {
            if (VQString::CustomStartsWith(name, prefix) && !_matchDatas.contains(name)) {
                AddToMatchDatas(name, "[Lua] " + comment);
            }
        }
        return !_matchDatas.empty();
    });
    // Without a match the length stays as the reset left it.
    if (matched > 0) _maxMatch = static_cast<int>(matched);
}

void DebugConsoleBaseBehaviour::AddToMatchDatas(const std::string& cmd, const std::string& comment) {
    // A name listed twice is an error of the caller, which has to check for it first.
    if (!_matchDatas.emplace(cmd, comment).second) throw std::invalid_argument("the match " + cmd + " is listed");
}

// The console closes fully: the game takes its input back.
void DebugConsoleBaseBehaviour::CMDClose(const std::vector<std::string>&) { Close(); }

void DebugConsoleBaseBehaviour::CMDClear(const std::vector<std::string>&) { ClearLog(); }

void DebugConsoleBaseBehaviour::CMDTalk(const std::vector<std::string>& args) {
    if (args.size() == 1) LogMessage("cmd talk, " + args.front());
}

void DebugConsoleBaseBehaviour::HistoryUp() {
    if (_histroyString.empty()) return;
    if (!_inputString.empty()) _histroyIndex = std::min(_histroyIndex + 1, static_cast<int>(_histroyString.size()) - 1);
    _inputString = _histroyString.at(_inputString.empty() ? 0 : _histroyIndex);
}

void DebugConsoleBaseBehaviour::HistoryDown() {
    if (_histroyString.empty()) return;
    // Going down stops at the newest line and does not empty the field.
    if (!_inputString.empty()) _histroyIndex = std::max(_histroyIndex - 1, 0);
    _inputString = _histroyString.at(_inputString.empty() ? 0 : _histroyIndex);
}

// The window.

void DebugConsoleBaseBehaviour::MainWindow(int) {
    // Only the font size and the scrollbar are the console's own; the text colour and the scale
    // are carried over from the skin in force.
    const GuiSkin skin{.fontSize = global_label_fontSize,
                       .scrollbarSize = global_ScrollbarSize,
                       .textColor = Gui::skin().textColor,
                       .scale = Gui::skin().scale};
    Gui::WithSkin(skin, [this] {
        // Drawn first because a click may change the page or the mode; the branches below then
        // show the new choice in the same pass.
        DrawPageTabs();
        // A current page takes precedence over the mode, which keeps its value behind it.
        if (_consoleCmdCur) {
            _consoleCmdCur->V_OnGUI();
        } else if (_mode == Mode::WatchVars) {
            DrawWatchVars();
        } else if (_mode == Mode::CopyLog) {
            DrawCopyLog();
        } else if (_mode == Mode::Log) {
            DrawLog();
        }
        V_OnGUI();
    });
}

// Every page of the console is a tab away: the three views of the log and watched values, and the pages.
void DebugConsoleBaseBehaviour::DrawPageTabs() {
    const GuiOptions tab{.height = 36 * global_buttonScale, .fontSize = global_button_fontSize};
    Gui::Row([&] {
        for (const auto& [label, mode] :
             {std::pair{"Log", Mode::Log}, {"Copy Log", Mode::CopyLog}, {"Watched Vars", Mode::WatchVars}}) {
            // Choosing a view of the log leaves the current page without V_OnClose, which is
            // called only when the whole console closes.
            if (Gui::Tab(label, !_consoleCmdCur && _mode == mode, tab)) _consoleCmdCur = nullptr, _mode = mode;
        }
        for (const auto& page : _consoleCmds) {
            if (Gui::Tab(page->CmdName, _consoleCmdCur == page.get(), tab)) _consoleCmdCur = page.get();
        }
        Gui::FlexibleSpace();
    });
}

void DebugConsoleBaseBehaviour::DrawWatchVars() {
    Gui::Row([this] {
        Gui::Space(2);
        Gui::Column([this] {
            Gui::Space(2);
            Gui::Label("Watched Vars:");
            Gui::ScrollView(_watchVarsScrollPos, [this] {
                // The values are fetched anew in each pass through the stored pointers, so they
                // are current, and each registered variable must still exist.
                for (const auto& [name, watchVar] : _watchVarTable) {
                    Gui::Row([&] {
                        Gui::Label(name + ": ");
                        Gui::FlexibleSpace();
                        Gui::Label(watchVar->GetValue());
                        Gui::Space(1);
                    });
                }
            });
            Gui::Space(4);
        });
    });
}

void DebugConsoleBaseBehaviour::DrawCopyLog() {
    // The text is rebuilt in each pass, so new messages appear while this view is open.
    BuildDisplayString();
    const GuiOptions button{
        .width = 128 * global_buttonScale, .height = 23 * global_buttonScale, .fontSize = global_button_fontSize};
    Gui::Row([&] {
        Gui::Space(5);
        Gui::Column([&] {
            Gui::Space(5);
            Gui::Label("Log Histroy:");
            Gui::ScrollView(_logScrollPos, [this] {
                // The area gets a temporary copy, so nothing typed into it reaches the log.
                Gui::TextArea(WithoutColorTags(_displayString), {.fontSize = static_cast<int>(global_buttonScale * 15),
                                                                 .color = Color::white(),
                                                                 .name = kCopyAreaName});
            });
            Gui::Space(4);
            Gui::Row([&] {
                Gui::FlexibleSpace();
                if (Gui::Button("Copy Log", button)) Gui::Focus(kCopyAreaName, true);
                if (Gui::Button("Normal Mode", button)) _mode = Mode::Log;
            });
        });
    });
}

void DebugConsoleBaseBehaviour::DrawLog() {
    Gui::ScrollView(_logScrollPos, [this] { DisplayNormalLog(); });
    Gui::Space(4);
    Gui::Row([this] {
        Gui::TextField(_inputString, {.fontSize = global_textField_fontSize, .name = kInputName});
        // Compared with the text of the last pass, so the callback runs once per change. Changes
        // made by the history or by completion are noticed here too, and not only typing.
        if (_inputString != _oldInputString) {
            _oldInputString = _inputString;
            if (_evalInputStr) _evalInputStr(_inputString);
        }
        FocusInput();
    });
    // Return in the input field does what the "Enter" button does, and the field keeps the keyboard.
    if (Gui::focusedName() == kInputName && Gui::KeyPressed(KeyCode::Return)) {
        // The field is emptied before the line runs, so a command that writes to the field is not
        // overwritten afterwards. Return in an empty field runs nothing.
        if (!_inputString.empty()) EvalInputStringDeprecated(std::exchange(_inputString, {}));
        Gui::Focus(kInputName);
    }
    Gui::Space(4);
    Gui::Row([this] { DrawLogButtons(); });
}

// The key that opened the console must be let go first, or the field would take it as typed text.
void DebugConsoleBaseBehaviour::FocusInput() {
    if (_autoFocusInput <= 0 || Input::GetKey(KeyCode::BackQuote)) return;
    // After an opening sets 2, the first pass with the key released leaves 1, and the second
    // reaches 0, takes the focus and clears the field. The count stands still while another view
    // or page is drawn, because only the log view calls this.
    if (--_autoFocusInput > 0) return;
    Gui::Focus(kInputName);
    _inputString.clear();
}

GuiOptions DebugConsoleBaseBehaviour::LogButton(float width) const {
    // A width of 103 at a scale of 1 gives a plate 185.4 wide and 43 high.
    return {.width = width * kLabelRoom * global_buttonScale,
            .height = 43 * global_buttonScale,
            .fontSize = global_button_fontSize};
}

// Pressing a button leaves the keyboard with the input field, as typing goes on there.
void DebugConsoleBaseBehaviour::DrawLogButtons() {
    Gui::FlexibleSpace();
    // During a slide this is refused, like the key.
    if (Gui::Button("X", LogButton(43))) switch_mode(Mode::None);
    // Tracks whether a button was pressed that leaves the log view in place. "X" and "Log Window"
    // do not count, since the input field is not drawn after them.
    bool pressed = DrawFpsButton();
    if (Gui::Button(_stopLog ? "log on" : "log off", LogButton(103))) _stopLog = !_stopLog, pressed = true;
    if (Gui::Button("Log Window", LogButton(128))) _mode = Mode::CopyLog;
    if (Gui::Button("UP", LogButton(45))) HistoryUp(), pressed = true;
    if (Gui::Button("Down", LogButton(45))) HistoryDown(), pressed = true;
    if (Gui::Button("Enter", LogButton(70))) EvalInputStringDeprecated(std::exchange(_inputString, {})), pressed = true;
    if (pressed) Gui::Focus(kInputName);
    Gui::FlexibleSpace();
}

Color DebugConsoleBaseBehaviour::ColorOf(const Message& message) const {
    // A colour given with the message wins over the colour of its type. Normal messages take the
    // default colour, which can be set from outside.
    if (message.UseCustomColor()) return message.DisplayColor();
    switch (message.MessageType()) {
        case MessageTypes::Error: return Color::red();
        case MessageTypes::Warning: return kYellow;
        case MessageTypes::Command: return kMagenta;
        case MessageTypes::System: return Color::green();
        case MessageTypes::Normal: break;
    }
    return _defaultTextColor;
}

void DebugConsoleBaseBehaviour::DisplayNormalLog() {
    const int fontSize = static_cast<int>(global_buttonScale * 15);
    // All the lines kept are drawn in each pass, so _maxLinesForDisplay also bounds the cost of
    // the view.
    for (const Message& message : _messages) {
        Gui::Label(">> " + message.MessageText(), {.fontSize = fontSize, .color = ColorOf(message)});
    }
}

void DebugConsoleBaseBehaviour::BuildDisplayString() {
    if (_messagesBack.empty()) return;
    std::string text;
    // Reads the second queue, which has a limit of its own, so the copy view can hold a different
    // number of lines than the log view.
    for (const Message& message : _messagesBack) {
        if (message.UseCustomColor()) {
            text += "customColor(" + message.DisplayColor().ToString() + ")" + message.MessageText() + "</color>\n";
            continue;
        }
        // The colour tags added here are taken out again by WithoutColorTags before the text is
        // shown.
        const auto [opening, closing] = FormOf(message.MessageType());
        text += opening + message.MessageText() + closing + "\n";
    }
    _displayString = std::move(text);
}

void DebugConsoleBaseBehaviour::Describe(Type<DebugConsoleBaseBehaviour>& type) {
    using Self = DebugConsoleBaseBehaviour;
    // The quoted names are what users of the reflection go by, so they must stay when a C++ member
    // is renamed. The short forms of Log and LogMessage are lambdas because a function pointer
    // does not carry default arguments. UnRegisterWatchVar takes only a name here, and so removes
    // the entry whichever variable holds it.
    type.Extends<Behaviour>()
        .Field("global_label_fontSize", &Self::global_label_fontSize, Stored)
        .Field("global_button_fontSize", &Self::global_button_fontSize, Stored)
        .Field("global_textField_fontSize", &Self::global_textField_fontSize, Stored)
        .Field("global_ScrollbarSize", &Self::global_ScrollbarSize, Stored)
        .Field("global_buttonScale", &Self::global_buttonScale, Stored)
        .Field("_maxLinesForDisplay", &Self::_maxLinesForDisplay, Stored)
        .Field("_maxBackLinesForDisplay", &Self::_maxBackLinesForDisplay, Stored)
        .Field("_defaultTextColor", &Self::_defaultTextColor, Stored)
        .Static("Log", [](const std::string& text) { Log(text); })
        .Static("Log", [](const std::string& text, MessageTypes messageType) { Log(text, messageType); })
        .Static("Log", [](const std::string& text, Color color) { Log(text, color); })
        .Static("Log", Overload<const std::string&, MessageTypes, Color, bool>(&Self::Log))
        .Static("LogWarning", &LogWarning)
        .Static("LogError", &LogError)
        .Static("Clear", &Clear)
        .Static("RegisterCommand", &RegisterCommand)
        .Static("UnRegisterCommand", &UnRegisterCommand)
        .Static("UnRegisterWatchVar", [](const std::string& name) { UnRegisterWatchVar(name); })
        .StaticProperty("IsOpen", &IsOpen, &SetIsOpen)
        .Static("GetStopLog", &GetStopLog)
        .Static("SetStopLog", &SetStopLog)
        .StaticProperty("DisplayMode", &DisplayMode)
        .Method("LogMessage", [](Self& self, const std::string& text) { self.LogMessage(text); })
        .Method("LogMessage", [](Self& self, const std::string& text,
                                 MessageTypes messageType) { self.LogMessage(text, messageType); })
        .Method("ClearLog", &Self::ClearLog)
        .Method("RegisterCommandCallback", &Self::RegisterCommandCallback)
        .Defaults(std::string())
        .Method("UnRegisterCommandCallback", &Self::UnRegisterCommandCallback)
        .Method("switch_mode", &Self::switch_mode)
        .Method("EvalInputStringDeprecated", &Self::EvalInputStringDeprecated)
        .Method("CollectMatchCommand", &Self::CollectMatchCommand)
        .Method("ResetMatchData", &Self::ResetMatchData)
        .Method("GetMatchDataNum", &Self::GetMatchDataNum)
        .Method("GetMatchDatas", &Self::GetMatchDatas)
        .Method("GetMaxMatch", &Self::GetMaxMatch);
}

}  // namespace kavrix
