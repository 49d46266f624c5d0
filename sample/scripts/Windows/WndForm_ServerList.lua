-- Lets the player pick one of `servers`, which it gives to `onChoose`.

WndForm_ServerList = WndForm.Define("WndForm_ServerList", { layer = Layer.Popup, dismissable = true, CLOSED = 0 })

-- By the list's "serverstatus".
local STATUS_COLORS = {
    [0] = Engine.Color.New(0.6, 0.63, 0.72, 1),
    [1] = Engine.Color.New(0.45, 0.92, 0.56, 1),
    [2] = Engine.Color.New(1, 0.7, 0.3, 1),
}

-- Fills the `serverName`, `status` and `lamp` of a row, or of the login screen.
function WndForm_ServerList.ShowServer(ui, server)
    local status = STATUS_COLORS[server.status] and server.status or 1
    ui.serverName.text = server.name
    ui.status.text = Text(Texts.ServerStatus + status)
    ui.status.color = STATUS_COLORS[status]
    ui.lamp.color = STATUS_COLORS[status]
end

function WndForm_ServerList:OnOpen(args)
    for _, server in ipairs(args.servers) do
        local row = self:AddRow(self.ui.row, "Server" .. server.id)
        WndForm_ServerList.ShowServer(row, server)
        row.recommended:SetActive(server.recommended)
        row.chosen:SetActive(server == args.chosen)
        row.button.onClick:AddListener(function()
            args.onChoose(server)
            self:Close()
        end)
    end
end
