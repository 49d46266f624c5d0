-- A network module for the agent's tests, which net_agent_test.cpp and connection_life.lua share. It notes every
-- event in `events`, then does what `on` holds for its kind; `mayWait` and `inMap` answer the agent's questions before
-- a send reconnects. `agent` is the agent, and `request(value)` makes command 7 with one int.
local net = Game.Core.KX9Net
agent, events, on = net.NetAgent.Instance, {}, {}

function request(value)
    local r = net.FlashRequestWithStr.New(7)
    r:writeInt(value)
    return r
end

local receiver = {}
local function note(self, kind, detail)
    assert(self == receiver, "the receiver object comes first")
    events[#events + 1] = detail == nil and kind or kind .. " " .. tostring(detail)
    if on[kind] then on[kind]() end
end

Net = {}
function Net.OnInit() NetReceiverLua.SetNetCallbackFuncLua(5, "OnFive") end
function Net.OnFive(self, r) note(self, "data", r:ReadByte()) end
function Net.OnSvrConnectSuccess(self) note(self, "success") end
function Net.OnSvrConnectClose(self, byClient) note(self, "close", byClient) end
function Net.OnSvrConnectError(self, text) note(self, "error", text) end
function Net.OnReConnect() return mayWait end
function Net.IsLoginMap() return inMap end
net.NetAgent.SetCbNetReceiverLua("Net", receiver)
