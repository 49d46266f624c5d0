-- The ids of the windows, and the layers that they open in. Ids up to 45 are shared with the client; the game's own
-- begin at 100.

EWndFormID = {
    WndForm_LoginGame = 3,
    WndForm_CreateChar = 4,
    WndForm_InGame = 5,
    WndForm_MainUIChar = 11,
    WndForm_MainUITop = 16,
    WndForm_ChatRoom = 20,
    WndForm_CheckWnd = 29,
    WndForm_PopMessage = 43,

    WndForm_Announcement = 100,
    WndForm_ServerList = 101,
    WndForm_Skill = 102,
    WndForm_Story = 103,
    WndForm_Bag = 110,
}

-- From front to back.
Layer = {
    System = 0,
    Teach = 1,
    Popup = 2,
    Exclusive = 3,
    DefaultFull = 4,
    Default = 5,
    Main = 6,
    Value = 7,
    ScreenTouch = 8,
    ARView = 9,
}

local names = {}
for name, id in pairs(EWndFormID) do names[id] = name end

function EWndFormID.GetWndformName(_, id) return names[id] end
