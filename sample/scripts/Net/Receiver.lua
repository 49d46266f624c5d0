-- What the server says to the game. A function named as a PRT_ number of Protocol handles that response.

Receiver = {}

local function readCharacter(response)
    local character = {}
    character.id = response:ReadUint()
    character.name = response:ReadUTF()
    character.career = response:ReadByte()
    character.level = response:ReadUnsignedShort()
    return character
end

local function readNote(response)
    local id = response:ReadUnsignedShort()
    return Text(id, response:ReadUTF())
end

function Receiver:PRT_LOGIN_ACCOUNT(response)
    local refusal = response:ReadUnsignedShort()
    if refusal == 0 then Session.OnAdmitted() else Session.Fail(refusal) end
end

-- An account has one character at most, so there is nothing to choose.
function Receiver:PRT_CHARLIST(response)
    if response:ReadByte() > 0 then
        Sender.SelectCharacter(readCharacter(response).id)
    else
        ProcessBase.SwitchTo(EProcID.ProcessCreateChar)
    end
end

function Receiver:PRT_SELF(response)
    PlayerObject.Set(readCharacter(response))
    if not ProcessBase.IsIn(EProcID.ProcessInGame) then ProcessBase.SwitchTo(EProcID.ProcessInGame) end
end

function Receiver:PRT_NOTE(response) WndForm_PopMessage.Show(readNote(response)) end

function Receiver:PRT_BROADCAST(response) Chat.Add({ text = readNote(response) }) end

function Receiver:PRT_CHAT(response)
    local isOwn = response:ReadUint() == PlayerObject.id
    local speaker = response:ReadUTF()
    Chat.Add({ speaker = speaker, text = response:ReadUTF(), isOwn = isOwn })
end

function Receiver:PRT_MOVE(response)
    local isOwn = response:ReadUint() == PlayerObject.id
    local tiles = {}
    for i = 1, response:ReadUnsignedShort() do tiles[i] = response:ReadUint() end
    if isOwn then Meadow.Walk(tiles) end
end

-- Called by the client.

function Receiver.OnInit()
    for name, number in pairs(Protocol) do
        if Receiver[name] then NetReceiverLua.SetNetCallbackFuncLua(number, name) end
    end
end

function Receiver:OnSvrConnectSuccess() end

function Receiver:OnSvrConnectClose() Session.OnConnectionLost() end

function Receiver:OnSvrConnectError() Session.OnConnectionLost() end

-- No request waits for a reconnection: the server would get it before the character is back in the game.
function Receiver:OnReConnect() return 0 end

function Receiver:IsLoginMap() return 0 end
