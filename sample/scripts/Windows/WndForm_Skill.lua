-- The skill button in the bottom right corner: the hero swings the blade, and the button darkens until it may again.

WndForm_Skill = WndForm.Define("WndForm_Skill", { layer = Layer.Main })

WndForm_Skill.SKILL = "1001"
WndForm_Skill.COOLDOWN = 1.6

function WndForm_Skill:OnOpen()
    self.readyAt = 0
    self:Start(function()
        while true do
            local left = self.readyAt - Engine.Time.time
            self.ui.cooldown.fillAmount = math.max(left, 0) / WndForm_Skill.COOLDOWN
            coroutine.step(1)
        end
    end)
end

function WndForm_Skill:OnClickSlash()
    if Engine.Time.time < self.readyAt then return end
    if Skills.Cast(WndForm_Skill.SKILL) then self.readyAt = Engine.Time.time + WndForm_Skill.COOLDOWN end
end
