-- Names for the rows of design/UiStringDataPacket.xml that the scripts show.

Texts = {
    AccountFailed = 2,
    NoNetwork = 3,
    CannotConnect = 4,
    Reconnecting = 5,
    Reconnected = 6,
    NoServerList = 7,
    ServerClosed = 8,
    ServerStatus = 10, -- and the status
    NameLength = 20,
    Level = 21,
    AskLogout = 22,
    SystemLine = 23,
    Career = 30, -- and the career; the row also has a title and an explanation
}

-- The text of a row, with the arguments in the places {0}, {1} and so on.
function Text(id, ...)
    local arguments = { ... }
    return (GameData.GetUIText(id):gsub("{(%d)}", function(place) return tostring(arguments[place + 1]) end))
end
