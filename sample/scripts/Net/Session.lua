-- The way into the server and back: the account's login, the connection, and its repair.

Session = { state = "offline", changed = Signal.New() }

local Account = OrvoSDK.OrvoFunction
local LOGIN_SECONDS = 15

local deadline

-- "offline", "entering", "online" or "reconnecting".
local function setState(state)
    if deadline then coroutine.stop(deadline) end
    deadline = nil
    Session.state = state
    Session.changed:Fire()
end

function Session.Begin(server)
    Session.server = server
    Chat.Clear()
    setState("entering")
    deadline = coroutine.start(function()
        coroutine.wait(LOGIN_SECONDS)
        deadline = nil
        Session.Fail(Texts.CannotConnect)
    end)
    Account.LoginByOneClick()
end

function Session.End()
    setState("offline")
    BaseProcLua.NetAgent_SetAutoConnect(false)
    BaseProcLua.NetAgent_DisConnect(true)
end

function Session.Fail(textId)
    WndForm_PopMessage.Show(Text(textId))
    Session.End()
    if not ProcessBase.IsIn(EProcID.ProcessLoginGame) then ProcessBase.SwitchTo(EProcID.ProcessLoginGame) end
end

function Session.OnAccountReady()
    if Session.state ~= "entering" then return end
    local login = Sender.MakeLogin(Account.GetPlayerId(), Account.GetLoginSession(), Account.GetLoginPasskey())
    Game.Core.KX9Net.NetAgent.SetCbNetReceiverLua("Receiver", Receiver)
    BaseProcLua.NetAgent_Connect(Session.server.ip, Session.server.port, login)
end

-- From here on the agent reconnects by itself, and goes back to the title if it cannot.
function Session.OnAdmitted()
    if Session.state == "reconnecting" then WndForm_PopMessage.Show(Text(Texts.Reconnected)) end
    setState("online")
    BaseProcLua.NetAgent_SetAutoConnect(true)
end

function Session.OnConnectionLost()
    if Session.state == "entering" then
        Session.Fail(Texts.CannotConnect)
    elseif Session.state == "online" then
        setState("reconnecting")
        WndForm_PopMessage.Show(Text(Texts.Reconnecting))
    end
end
