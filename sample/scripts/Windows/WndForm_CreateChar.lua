-- Picks a career and a name. The server judges the name, and its answer moves the game on.

WndForm_CreateChar = WndForm.Define("WndForm_CreateChar", { layer = Layer.DefaultFull })

-- A Chinese character counts as two.
local SHORTEST_NAME, LONGEST_NAME = 2, 12

function WndForm_CreateChar:OnOpen()
    for career, toggle in ipairs(self.ui.careers) do
        toggle.onValueChanged:AddListener(function(isOn)
            if isOn then self:Choose(career) end
        end)
    end
    self:Choose(1)
end

function WndForm_CreateChar:Choose(career)
    self.career = career
    self.ui.portrait.sprite = PlayerObject.GetPortrait(career)
    self.ui.careerName.text = Text(Texts.Career + career)
    self.ui.motto.text = GameData.GetUITitle(Texts.Career + career)
    self.ui.story.text = GameData.GetUIExplain(Texts.Career + career)
end

function WndForm_CreateChar:OnClickCreate()
    local name, fits, length = BaseProcLua.CheckStringLenInUTF8(self.ui.name.text, LONGEST_NAME)
    if not fits or length < SHORTEST_NAME then return WndForm_PopMessage.Show(Text(Texts.NameLength)) end
    Sender.CreateCharacter(name, self.career)
end

function WndForm_CreateChar:OnClickBack() ProcessBase.SwitchTo(EProcID.ProcessLoginGame) end
