/*
 * Puts the developers' tools into the type registry in one chained call, each C++ type paired with
 * the text name it is registered under. Two enums of the console's base class come first, then the
 * console with its windows, the cheat-code classes, and the demo with the test components. Add is
 * a template over the type itself, which is why the tools' own headers are included here.
 */
#include "devtools/devtools_types.h"

#include "devtools/console/debug_console.h"
#include "devtools/console/debug_watcher_mgr.h"
#include "devtools/console/fps_counter.h"
#include "devtools/console/gm_cmd_manager.h"
#include "devtools/console/wnd_form_compare_texture.h"
#include "devtools/console/wnd_form_debug_console.h"
#include "devtools/console/wnd_form_develop_wnd.h"
#include "devtools/tests/cheat_code_factory.h"
#include "devtools/tests/demo.h"
#include "devtools/tests/test_components.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterDevtoolsTypes(TypeRegistry& types) {
    using Console = DebugConsoleBaseBehaviour;
    // The names are plain literals that the compiler doesn't check against the types: renaming a
    // class in C++ leaves its registered name as it was. A nested enum is written with its outer
    // class and a dot, although the code reaches it through the alias. The enumerators are listed
    // by hand too, so one added to the console's class needs its own pair here.
    types
        .AddEnum<Console::MessageTypes>("DebugConsoleBaseBehaviour.MessageTypes",
                                        {{"Normal", Console::MessageTypes::Normal},
                                         {"Error", Console::MessageTypes::Error},
                                         {"Warning", Console::MessageTypes::Warning},
                                         {"Command", Console::MessageTypes::Command},
                                         {"System", Console::MessageTypes::System}})
        .AddEnum<Console::Mode>("DebugConsoleBaseBehaviour.Mode", {{"None", Console::Mode::None},
                                                                   {"Log", Console::Mode::Log},
                                                                   {"CopyLog", Console::Mode::CopyLog},
                                                                   {"WatchVars", Console::Mode::WatchVars}})
        .Add<DebugConsoleBaseBehaviour>("DebugConsoleBaseBehaviour")
        .Add<DebugConsole>("DebugConsole")
        .Add<FpsCounter>("FpsCounter")
        .Add<GMCommand>("GMCommand")
        .Add<GMCmdManager>("GMCmdManager")
        .Add<DebugWatcherMgr>("DebugWatcherMgr")
        .Add<WndForm_DevelopWnd>("WndForm_DevelopWnd")
        .Add<WndForm_CompareTexture>("WndForm_CompareTexture")
        .Add<WndForm_DebugConsole>("WndForm_DebugConsole")
        .Add<ICheatCode>("ICheatCode")
        .Add<CheatCodeFactory>("CheatCodeFactory")
        .Add<Demo>("Demo")
        .Add<TA_AddSceneTest01>("TA_AddSceneTest01")
        .Add<TATransformTest>("TATransformTest")
        .Add<TAuSeqScriptTest01>("TAuSeqScriptTest01")
        .Add<TAuSequencerScriptTest01>("TAuSequencerScriptTest01")
        .Add<TestShader>("TestShader")
        .Add<TestShader610>("TestShader610")
        .Add<ToggleGroup_TA>("ToggleGroup_TA")
        .Add<LerpValue_TA>("LerpValue_TA")
        .Add<AnimatorControllerTest>("AnimatorControllerTest");
}

}  // namespace kavrix
