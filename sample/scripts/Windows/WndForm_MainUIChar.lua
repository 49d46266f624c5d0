-- The player's face, name and level, in the top left corner.

WndForm_MainUIChar = WndForm.Define("WndForm_MainUIChar", { layer = Layer.Main })

function WndForm_MainUIChar:OnOpen()
    self:Listen(PlayerObject.changed, self.Refresh)
    self:Refresh()
end

function WndForm_MainUIChar:Refresh()
    self.ui.portrait.sprite = PlayerObject.GetPortrait(PlayerObject.career)
    self.ui.name.text = PlayerObject.name
    self.ui.level.text = Text(Texts.Level, PlayerObject.level, Text(Texts.Career + PlayerObject.career))
end
