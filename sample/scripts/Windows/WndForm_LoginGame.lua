-- The login screen: fetches the server list and the announcements, and starts the session with the chosen server.

WndForm_LoginGame = WndForm.Define("WndForm_LoginGame", { layer = Layer.DefaultFull })

local LAST_SERVER = "LastServer"

local hasAnnounced = false

-- The client reads neither list past this size, so that none is fetched.
local LARGEST_LIST = 4 * 1024 * 1024

-- One line for a list that is missing: which, where from and why, as the client's own for the patch files.
local function complain(list, address, problem)
    Engine.Debug.LogError(string.format("Couldn't get %s from %s: %s", list, tostring(address), tostring(problem)))
end

-- Starts the download of a list, and answers a function that waits for it inside a routine: its text, or nil when it
-- fails, and then the log says where from and why.
local function fetch(list, address)
    local isStarted, download = pcall(Engine.Download.Get, address, LARGEST_LIST)
    return function()
        if isStarted then
            while not download.isDone do coroutine.step() end
            if not download.error then return download.text end
        end
        complain(list, address, isStarted and download.error or download)
        return nil
    end
end

-- A list that arrives but cannot be read is as good as none, apart from the servers before a faulty one.
local function complainUnlessRead(list, address, isRead, problem)
    if not isRead then complain(list, address, "its content cannot be read: " .. tostring(problem)) end
end

function WndForm_LoginGame:OnOpen()
    WndForm_LoadingScreen.showLoading = false
    self:Listen(Session.changed, self.Refresh)
    self:LoadLists()
end

function WndForm_LoginGame:LoadLists()
    self.servers, self.server, self.isLoading = {}, nil, true
    self:Refresh()
    self:Start(function()
        -- Both at once, so that a slow host makes the login wait for the slower list only, not for the two in turn.
        local serverList, announced = ResourcesPath.PatchServerList, ResourcesPath.PatchAnnounce
        local takeServers = fetch("the server list", serverList)
        local takeAnnouncements = fetch("the announcements", announced)
        local servers, announcements = takeServers(), takeAnnouncements()
        self.isLoading = false
        self:Refresh()
        if servers then
            local isRead, problem = pcall(BaseProcLua.ParsingServerList, self, servers)
            complainUnlessRead("the server list", serverList, isRead, problem)
            -- Such as a page of the host's own that happens to be well-formed.
            if isRead and #self.servers == 0 then complain("the server list", serverList, "it lists no server") end
        end
        if not self.server then WndForm_PopMessage.Show(Text(Texts.NoServerList)) end
        if announcements then
            complainUnlessRead("the announcements", announced, Announcements.Load(announcements))
        end
        if #Announcements.list > 0 and not hasAnnounced then
            hasAnnounced = true
            WndForm_Announcement:Open()
        end
    end)
end

-- Called by the client for each server of the list. The one last played on comes before the recommended one.
function WndForm_LoginGame:AddServerList(id, name, ip, port, status, recommended)
    local server = { id = id, name = name, ip = ip, port = port, status = status, recommended = recommended ~= 0 }
    table.insert(self.servers, server)
    local last = Engine.Preferences.GetInt(LAST_SERVER, 0)
    if not self.server or id == last or (server.recommended and self.server.id ~= last) then self:Choose(server) end
end

function WndForm_LoginGame:Choose(server)
    self.server = server
    self:Refresh()
end

function WndForm_LoginGame:Refresh()
    local ui, isBusy = self.ui, Session.state ~= "offline"
    ui.controls:SetActive(not isBusy and not self.isLoading)
    ui.busy:SetActive(isBusy)
    if self.server then WndForm_ServerList.ShowServer(ui, self.server) end
end

function WndForm_LoginGame:OnClickServer()
    if not self.server then return self:LoadLists() end
    WndForm_ServerList:Open({
        servers = self.servers,
        chosen = self.server,
        onChoose = function(server) self:Choose(server) end,
    })
end

function WndForm_LoginGame:OnClickNotice() WndForm_Announcement:Open() end

function WndForm_LoginGame:OnClickLogin()
    if not self.server then return self:LoadLists() end
    if self.server.status == WndForm_ServerList.CLOSED then return WndForm_PopMessage.Show(Text(Texts.ServerClosed)) end
    Engine.Preferences.SetInt(LAST_SERVER, self.server.id)
    Session.Begin(self.server)
end
