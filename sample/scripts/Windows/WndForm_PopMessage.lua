-- A line that shows for a moment, over everything. A new one replaces the old.

WndForm_PopMessage = WndForm.Define("WndForm_PopMessage", { layer = Layer.System })

local SHOW_SECONDS, FADE_SECONDS = 2, 0.4

function WndForm_PopMessage.Show(text) WndForm_PopMessage:Open({ text = text }) end

function WndForm_PopMessage:OnOpen(args)
    self.ui.text.text = args.text
    self:Start(function()
        coroutine.wait(SHOW_SECONDS)
        self.native:SetFadeOut(FADE_SECONDS, true)
    end)
end
