-- A question with the answers yes and no.

WndForm_CheckWnd = WndForm.Define("WndForm_CheckWnd", { layer = Layer.Popup, dismissable = true })

function WndForm_CheckWnd.Ask(question, onYes) WndForm_CheckWnd:Open({ question = question, onYes = onYes }) end

function WndForm_CheckWnd:OnOpen(args)
    self.ui.question.text = args.question
    self.onYes = args.onYes
end

function WndForm_CheckWnd:OnClickYes()
    self:Close()
    self.onYes()
end
