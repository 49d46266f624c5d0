-- The letterbox of a cut-scene: a bar above with the button that skips it, and one below with the subtitle, which
-- fades as the story says. The back key skips too.

WndForm_Story = WndForm.Define("WndForm_Story", { layer = Layer.Exclusive })

-- The subtitle and its alpha; either may be nil to keep it. It is kept until the layout has arrived.
function WndForm_Story:Show(text, alpha)
    self.text, self.alpha = text or self.text or "", alpha or self.alpha or 1
    if not self.shown then return end
    self.ui.line.text, self.ui.fade.alpha = self.text, self.alpha
end

function WndForm_Story:OnOpen()
    self.shown = true
    self:Show()
end

function WndForm_Story:OnClickSkip() Story.Stop() end

function WndForm_Story:V_ProcessKeyClick(key)
    if key ~= Engine.KeyCode.Escape then return false end
    Story.Stop()
    return true
end
