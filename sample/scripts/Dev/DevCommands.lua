-- What the console's built-in commands ask of the scripts, and the way of its GM command lines to the server.

local KILOBYTE_TABLES = 16 -- tables of 64 numbers take about a kilobyte each

-- "testlua": a line about the scripts' machine.
function ProcessBase.testlua()
    local modules = 0
    for _ in pairs(package.loaded) do modules = modules + 1 end
    print(string.format("%s, %d modules, %.1f KB", jit and jit.version or _VERSION, modules, collectgarbage("count")))
end

-- "memtest n": fills n megabytes of the scripts' heap, lets go of it, and reports the heap on the way.
function ProcessBase.memtest(megabytes)
    local before = collectgarbage("count")
    local held = {}
    for i = 1, megabytes * 1024 * KILOBYTE_TABLES / 16 do
        local block = {}
        for j = 1, 64 do block[j] = j end
        held[i] = block
    end
    local peak = collectgarbage("count")
    held = nil
    collectgarbage("collect")
    print(string.format("memtest %d MB: %.0f KB -> %.0f KB -> %.0f KB", megabytes, before, peak,
                        collectgarbage("count")))
end

-- "showfriend" and "showquest": the sample has neither friends nor quests, and says so where the player looks.
function ProcessInGame.OpenFriendUI()
    WndForm_PopMessage.Show("Friends: " .. ZvkDebugCommand.DescribePlayer())
    print("OpenFriendUI")
end

function ProcessInGame.OpenQuestUI()
    WndForm_PopMessage.Show("Quests: none yet")
    print("OpenQuestUI")
end

-- "trylogin host port account": the console's quick login, to a server of the developer's choosing. The sample's
-- accounts are the device's own, so the account is only noted.
function ProcessLoginGame:SetupLoginServerInfo(_, host, port) self.tryServer = { name = host, ip = host, port = port } end

function ProcessLoginGame:SetupLoginInfo(account) self.tryAccount = account end

function ProcessLoginGame:DoLogin()
    if not self.tryServer then return end
    print(string.format("TryLogin: %s at %s:%d", tostring(self.tryAccount), self.tryServer.ip, self.tryServer.port))
    Session.Begin(self.tryServer)
end

-- A GM line that the console has checked against the server's list.
function ProcessBase:SendStrCommand(line)
    if not BaseProcLua.NetAgent_IsConnected() then return print("GM: not connected, " .. line .. " was not sent") end
    local request = Game.Core.KX9Net.FlashRequestWithStr.New(Protocol.CMD_STRCMD)
    request:writeUTF(line)
    BaseProcLua.NetAgent_Send(request)
end

-- The server lists the GM commands that this account may use once it has let it in.
function Receiver:PRT_GM_CMD_LIST(response)
    local manager = GMCmdManager.Instance
    manager:Reset()
    for _ = 1, response:ReadUnsignedShort() do
        local level = response:ReadUnsignedShort()
        local command = response:ReadUTF()
        manager:AddGMCommand(level, command, response:ReadUTF())
    end
end

-- A GM command's answer, in the console's log and in the chat.
function Receiver:PRT_GAME_NOTE(response)
    local text = response:ReadUTF()
    print("[GM] " .. text)
    Chat.Add({ text = "[GM] " .. text })
end
