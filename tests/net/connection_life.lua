-- Run by kavrix-script: a network module's whole life with the agent, against a peer that this script plays itself
-- through LuaSocket. The peer speaks in literal bytes, so a fault shared with the sample server cannot hide here.
local socket = require("socket.core")
local net = Game.Core.KX9Net
require("noting_receiver")

local function bytes(...) return string.char(...) end

-- The key 11 22 33; type 5 with the byte 42, enciphered with it; command 7 with the int 5, sent first and sent again.
local KEY_PACKET = bytes(0x3B, 0x5A, 0x04, 0x07, 0x03, 0x00, 0x00, 0x00, 0x11, 0x22, 0x33)
local RESPONSE = bytes(0x3F, 0x5A, 0x17, 0x02, 0x14, 0x22, 0x19)
local SENT_FIRST = bytes(0x3B, 0x5A, 0x11, 0x06, 0x16, 0x22, 0x33, 0x14, 0x22, 0x33, 0x11)
local SENT_SECOND = bytes(0x3B, 0x5A, 0x18, 0x06, 0x1F, 0x29, 0x3A, 0x1D, 0x29, 0x3A, 0x18)
-- A header whose length decodes to 0.
local DAMAGED = bytes(0x3C, 0x5A, 0x00, 0x00, 0x00)

local function frames(count)
    for _ = 1, count or 1 do coroutine.yield() end
end

local function waitFor(what, condition, seconds)
    local deadline = socket.gettime() + (seconds or 10)
    while not condition() do
        assert(socket.gettime() < deadline, "waited in vain for " .. what)
        coroutine.yield()
    end
end

local function expectEvents(expected)
    waitFor(expected, function() return #table.concat(events, ", ") >= #expected end)
    local seen = table.concat(events, ", ")
    assert(seen == expected, "events: " .. seen .. "; expected: " .. expected)
    events = {}
end

local listener = assert(socket.tcp())
assert(listener:bind("127.0.0.1", 0))
assert(listener:listen(8))
listener:settimeout(0)
local _, portText = listener:getsockname()
local port = tonumber(portText)

local peer
local function accept(seconds)
    waitFor("a connection", function()
        peer = listener:accept()
        return peer ~= nil
    end, seconds)
    peer:settimeout(0)
end
local function take(count)
    local data, problem, partial = peer:receive(count)
    assert(data or problem ~= "closed", "the client closed the connection")
    return data or partial
end
local function receiveExactly(count)
    local parts, held = {}, 0
    waitFor(count .. " bytes", function()
        local part = take(count - held)
        parts[#parts + 1], held = part, held + #part
        return held == count
    end)
    return table.concat(parts)
end
local function connect()
    events = {}
    assert(agent:Connect("localhost", port, request(5)))
    accept()
end

-- The stream arrives one byte a frame; the first request goes out first, then what the success handler sends, each
-- with the key rolled on by what went before.
connect()
on.success = function() agent:Send(request(5)) end
for at = 1, #KEY_PACKET + 2 * #RESPONSE do
    assert(peer:send((KEY_PACKET .. RESPONSE .. RESPONSE):sub(at, at)))
    frames()
end
expectEvents("success, data 42, data 42")
assert(receiveExactly(#SENT_FIRST + #SENT_SECOND) == SENT_FIRST .. SENT_SECOND, "the requests differ from the vectors")
on = {}

-- The peer stops reading while far more is sent than the system can hold for it; nothing is lost, nothing reordered.
local COUNT, SIZE, roll = 200, 60000, 2 * 7
local function sized(number)
    local r = net.FlashRequestWithStr.New(7)
    r:writeUTFBytes(string.char(number % 256):rep(SIZE - 3))
    return r
end
for number = 1, COUNT do agent:Send(sized(number)) end
frames(100)
local parts = {}
while true do
    local part = take(1048576)
    if #part == 0 then break end
    parts[#parts + 1] = part
end
local stream = table.concat(parts)
assert(#stream < COUNT * (SIZE + 4), "the peer never held back the client")

local KEY, at, checked = {0x11, 0x22, 0x33}, 1, 0
local function plain(offset) return bit.band(bit.bxor(stream:byte(at + 4 + offset), KEY[offset % 3 + 1] + roll), 255) end
waitFor("every request", function()
    stream = stream:sub(at) .. take(1048576)
    at = 1
    while #stream - at + 1 >= 4 + SIZE do
        local length = bit.bxor(stream:byte(at) + 256 * stream:byte(at + 1), 0x5A3C)
        assert(length == SIZE, "a packet of " .. length .. " bytes")
        checked = checked + 1
        assert(plain(0) == 7 and plain(3) == checked % 256 and plain(SIZE - 1) == checked % 256,
            "request " .. checked .. " arrived damaged")
        roll, at = roll + SIZE, at + 4 + SIZE
    end
    return checked == COUNT
end, 30)

-- Any handler may disconnect.
local function leave() agent:Disconnect(true) end
local unreadable = "error [Socket Error]: couldn't read data(Responese =-2)"
local damaged = "error [Socket Error]: -1 couldn't read data(error_code=-2)"
local good = KEY_PACKET .. RESPONSE .. RESPONSE
peer:close()
expectEvents("close false")
for _, case in ipairs {
    {handlers = {success = leave}, stream = good, events = "success, close true"},
    {handlers = {data = leave, close = leave}, stream = good, events = "success, data 42, close true"},
    {handlers = {error = leave}, stream = DAMAGED, events = damaged .. ", close true, " .. unreadable},
    {handlers = {close = leave}, stream = DAMAGED, events = damaged .. ", " .. unreadable .. ", close false"},
} do
    connect()
    on = case.handlers
    assert(peer:send(case.stream))
    peer:close()
    expectEvents(case.events)
end
on = {}

-- A lost connection comes back after a second, with the first request sent again under the new key.
local gaveUp = 0
agent:SetAutoConnect(true, function() gaveUp = gaveUp + 1 end)
connect()
assert(peer:send(KEY_PACKET))
expectEvents("success")
assert(receiveExactly(#SENT_FIRST) == SENT_FIRST)
peer:close()
expectEvents("close false")
local lost = socket.gettime()
accept(5)
assert(socket.gettime() - lost >= 0.9, "reconnected too soon")
assert(peer:send(KEY_PACKET))
expectEvents("success")
assert(receiveExactly(#SENT_FIRST) == SENT_FIRST)

-- With nobody listening, reconnection gives up after 21 attempts and says so once.
agent:SetAutoConnect(true, function() gaveUp = gaveUp + 1 end)
listener:close()
peer:close()
waitFor("the give-up", function() return gaveUp > 0 end)
frames(100)
local failures = 0
for _, event in ipairs(events) do
    if event:find("connect failure", 1, true) then failures = failures + 1 end
end
assert(events[1] == "close false" and failures == 21 and #events == 22, table.concat(events, ", "))
assert(gaveUp == 1 and not agent:IsConnected())
print("the connection lived and ended as expected")
