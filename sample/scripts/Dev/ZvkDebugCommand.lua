-- The scripts' own console commands. The console offers a typed line to Call before it tries the GM commands, and
-- lists these beside its own while the developer types.

ZvkDebugCommand = {}

local WndForm_CompareTexture = 45 -- a window of the client's own

-- Who the player is and where, for the commands' answers.
function ZvkDebugCommand.DescribePlayer()
    if not PlayerObject.name then return "nobody is playing" end
    local place = PlayerObject.root and tostring(PlayerObject.root.position) or "off the map"
    return string.format("%s, level %d, at %s", PlayerObject.name, PlayerObject.level, place)
end

local commands = {}
local names, comments = {}, {}

local function define(name, comment, run)
    commands[name] = run
    table.insert(names, name)
    table.insert(comments, comment)
end

define("luaheap", "the scripts' heap in kilobytes", function()
    print(string.format("Lua heap: %.1f KB", collectgarbage("count")))
end)

define("luagc", "collects the scripts' garbage", function()
    local before = collectgarbage("count")
    collectgarbage("collect")
    print(string.format("Lua heap: %.1f KB -> %.1f KB", before, collectgarbage("count")))
end)

define("whereami", "the process and the player's place", function()
    local current, name = GameProcMgr.Instance.eCurProcID, "none"
    for _, each in ipairs({ "ProcessLunchGame", "ProcessUpdate", "ProcessLoginGame", "ProcessCreateChar",
                            "ProcessInGame" }) do
        if EProcID[each] == current then name = each end
    end
    print("Process: " .. name .. ", player: " .. ZvkDebugCommand.DescribePlayer())
end)

define("say", "says the rest of the line in the chat", function(words)
    if not ProcessBase.IsIn(EProcID.ProcessInGame) then return print("say: not in the game") end
    Sender.Chat(table.concat(words, " "))
end)

-- The console's texture page shows its pictures in this window, on the system layer; the same command takes it away,
-- and shows it again when the page's "Clear" has hidden it.
local compared
define("comparetextures", "opens or closes the texture comparison window", function()
    if compared and not compared.isDestroy then
        if compared:IsShow() then compared:Destroy() else compared:SetShow(true) end
        return
    end
    compared = BaseProcLua.GetProxyWndForm(Layer.System):CreateWndForm(WndForm_CompareTexture, nil, false)
end)

-- The account SDK's demo panel, over the game; the same command takes it away.
define("sdkdemo", "opens or closes the account SDK's demo", function()
    local SceneManager = Engine.SceneManager
    if SceneManager.GetSceneByName("Demo") then return SceneManager.UnloadScene("Demo") end
    SceneManager.LoadScene("Demo", Engine.LoadSceneMode.Additive)
end)

-- True when the line was one of these commands.
function ZvkDebugCommand.Call(line)
    local words = {}
    for word in line:gmatch("%S+") do table.insert(words, word) end
    local run = words[1] and commands[words[1]:lower()]
    if not run then return false end
    table.remove(words, 1)
    run(words)
    return true
end

BaseProcLua.RegisterZvkDebugCommand(names, comments)
