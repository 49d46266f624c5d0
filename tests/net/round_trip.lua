-- Run by kavrix-script with the port of a sample server: sends numbered texts and expects each back, in order.
local net = Game.Core.KX9Net
local agent = net.NetAgent.Instance
local COUNT, PASS_KEY = 50, 3
local received, closed = 0, false

local function passInfo(number)
    local request = net.FlashRequestWithStr.New(12)
    request:writeDword(PASS_KEY)
    request:writeUTF(("訊息"):rep(number))
    return request
end

Net = {}

function Net.OnInit()
    NetReceiverLua.Instance:SetNet2C2CallbackFunc(PASS_KEY, function(_, response)
        if response:ReadUTF() == ("訊息"):rep(received + 1) then received = received + 1 end
        if received == COUNT then agent:Disconnect(true) end
    end)
end

function Net.OnSvrConnectSuccess()
    for number = 2, COUNT do agent:Send(passInfo(number)) end
end

function Net.OnSvrConnectClose() closed = true end

function Net.OnSvrConnectError() closed = true end

net.NetAgent.SetCbNetReceiverLua("Net", {})
agent:Connect("127.0.0.1", tonumber(arg[1]), passInfo(1))

local deadline = os.time() + 30
while not closed and os.time() < deadline do coroutine.yield() end
assert(received == COUNT, "only " .. received .. " texts came back")
