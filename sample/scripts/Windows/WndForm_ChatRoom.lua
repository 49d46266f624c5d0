-- The chat. A typed line shows only when it has come back from the server.

WndForm_ChatRoom = WndForm.Define("WndForm_ChatRoom", { layer = Layer.Main })

local NOTICE_SOUND = 1 -- in design/AudioDataPacket.xml
local SYSTEM_COLOR = Engine.Color.New(0.96, 0.8, 0.42, 1)
local OWN_COLOR = Engine.Color.New(0.6, 0.93, 1, 1)

function WndForm_ChatRoom:OnOpen()
    self.rows = {}
    for _, line in ipairs(Chat.lines) do self:AddLine(line) end
    self:Listen(Chat.added, self.OnLine)
    self.ui.input.onEndEdit:AddListener(function()
        local Input, Key = Engine.Input, Engine.KeyCode
        if Input.GetKeyDown(Key.Return) or Input.GetKeyDown(Key.KeypadEnter) then self:OnClickSend() end
    end)
end

function WndForm_ChatRoom:OnLine(line)
    self:AddLine(line)
    if line.speaker then SoundProxy.main:Play(NOTICE_SOUND, 1, 1) end
end

-- The labels take no rich text, so nobody can type markup into another's screen. The log keeps the chat's latest lines
-- and scrolls back through them, but each new line brings it down to the newest. Its layout sets the lines 28 apart,
-- wrapped ones too, in a view of five, and the wheel moves it by one: at rest no line is cut by the frame.
function WndForm_ChatRoom:AddLine(line)
    local row = self:AddRow(self.ui.line, "Line")
    row.label.text = line.speaker and line.speaker .. "：" .. line.text or Text(Texts.SystemLine, line.text)
    if not line.speaker then row.label.color = SYSTEM_COLOR end
    if line.isOwn then row.label.color = OWN_COLOR end
    table.insert(self.rows, row.object)
    if #self.rows > Chat.MOST_LINES then Engine.Object.Destroy(table.remove(self.rows, 1)) end
    self.ui.log.verticalNormalizedPosition = 0
end

function WndForm_ChatRoom:OnClickSend()
    local input = self.ui.input
    if not input.text:find("%S") or Session.state ~= "online" then return end
    Sender.Chat(input.text)
    input.text = ""
end
