-- The name of the place, and the menu in the top right corner, where the scroll plays the meadow's cut-scene.

WndForm_MainUITop = WndForm.Define("WndForm_MainUITop", { layer = Layer.Main })

function WndForm_MainUITop:OnOpen() self.ui.place.text = Session.server.name end

function WndForm_MainUITop:OnClickNotice() WndForm_Announcement:Open() end

function WndForm_MainUITop:OnClickBag() WndForm_Bag:Open() end

function WndForm_MainUITop:OnClickStory() Story.Play() end

function WndForm_MainUITop:OnClickLogout()
    WndForm_CheckWnd.Ask(Text(Texts.AskLogout), function() ProcessBase.SwitchTo(EProcID.ProcessLoginGame) end)
end

function WndForm_MainUITop:V_ProcessKeyClick(key)
    if key ~= Engine.KeyCode.Escape then return false end
    self:OnClickLogout()
    return true
end
