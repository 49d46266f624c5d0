-- What the game says to the server.

Sender = {}

local Request = Game.Core.KX9Net.FlashRequestWithStr

-- The agent sends the login itself, first on every connection.
function Sender.MakeLogin(playerId, session, passkey)
    local request = Request.New(Protocol.CMD_LOGIN_ACCOUNT)
    request:writeDword(Protocol.VERSION)
    request:writeUTF(playerId)
    request:writeUTF(session)
    request:writeUTF(passkey)
    return request
end

function Sender.CreateCharacter(name, career)
    local request = Request.New(Protocol.CMD_CREATE_CHAR)
    request:writeUTF(name)
    request:writeByte(career)
    BaseProcLua.NetAgent_Send(request)
end

function Sender.SelectCharacter(id)
    local request = Request.New(Protocol.CMD_SELECT_CHAR)
    request:writeDword(id)
    BaseProcLua.NetAgent_Send(request)
end

function Sender.Chat(text)
    local request = Request.New(Protocol.CMD_CHAT)
    request:writeUTF(text)
    BaseProcLua.NetAgent_Send(request)
end

-- A walk over the meadow's tiles, from the one the player stands on.
function Sender.Walk(tiles)
    local request = Request.New(Protocol.CMD_REQUEST_MOVE)
    request:writeShort(#tiles)
    for _, tile in ipairs(tiles) do request:writeDword(tile) end
    BaseProcLua.NetAgent_Send(request)
end
