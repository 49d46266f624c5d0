-- The announcements: a tab for each, and the text of the chosen one.

WndForm_Announcement = WndForm.Define("WndForm_Announcement", { layer = Layer.Popup, dismissable = true })

function WndForm_Announcement:OnOpen()
    self.tabs = {}
    for index, announcement in ipairs(Announcements.list) do
        local tab = self:AddRow(self.ui.tab, "Tab" .. index)
        tab.label.text = announcement.tab
        tab.new:SetActive(announcement.isNew)
        tab.button.onClick:AddListener(function() self:Show(announcement) end)
        self.tabs[announcement] = tab
    end
    if Announcements.list[1] then self:Show(Announcements.list[1]) end
end

function WndForm_Announcement:Show(shown)
    for announcement, tab in pairs(self.tabs) do tab.chosen:SetActive(announcement == shown) end
    self.ui.title.text = shown.title
    self.ui.date.text = shown.date
    self.ui.body.text = shown.body
    self.ui.scroll.verticalNormalizedPosition = 1
end
