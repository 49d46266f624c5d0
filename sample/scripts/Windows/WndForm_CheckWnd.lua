-- A question with two answers: yes, which calls `onYes`, and no, which only closes it. The buttons say 確定 and 取消
-- unless the asker gives their texts.
--
--     WndForm_CheckWnd.Ask("要離開營地嗎？", LeaveCamp, "離開", "留下")

WndForm_CheckWnd = WndForm.Define("WndForm_CheckWnd", { layer = Layer.Popup, dismissable = true })

local YES, NO = "確定", "取消"

function WndForm_CheckWnd.Ask(question, onYes, yes, no)
    WndForm_CheckWnd:Open({ question = question, onYes = onYes, yes = yes, no = no })
end

function WndForm_CheckWnd:OnOpen(args)
    self.ui.question.text = args.question
    self.ui.yes.text = args.yes or YES
    self.ui.no.text = args.no or NO
    self.onYes = args.onYes
end

function WndForm_CheckWnd:OnClickYes()
    self:Close()
    self.onYes()
end
