-- Loads the game. The client goes on to the login only when every script has been required, so list new ones here.
-- The design tables arrive later: a script may not read them while it loads.

local scripts = {
    "Framework.Class",
    "Framework.Signal",
    "Framework.EWndFormID",
    "Framework.WndForm",
    "Framework.ProcessBase",

    "Game.Texts",
    "Game.GameDataMgr",
    "Game.PlayerObject",
    "Game.PerformanceManagerLua",
    "Game.Announcements",
    "Game.Chat",
    "Game.Bag",

    "World.Map",
    "World.Meadow",
    "World.Hero",
    "World.Villagers",
    "World.Skills",
    "World.Story",

    "Net.Protocol",
    "Net.Sender",
    "Net.Receiver",
    "Net.Session",

    "Process.ProcessLoginGame",
    "Process.ProcessCreateChar",
    "Process.ProcessInGame",

    "Dev.ZvkDebugCommand",
    "Dev.DevCommands",

    "Windows.WndForm_Announcement",
    "Windows.WndForm_Bag",
    "Windows.WndForm_ChatRoom",
    "Windows.WndForm_CheckWnd",
    "Windows.WndForm_CreateChar",
    "Windows.WndForm_LoginGame",
    "Windows.WndForm_MainUIChar",
    "Windows.WndForm_MainUITop",
    "Windows.WndForm_PopMessage",
    "Windows.WndForm_ServerList",
    "Windows.WndForm_Skill",
    "Windows.WndForm_Story",
}

for _, script in ipairs(scripts) do require(script) end
