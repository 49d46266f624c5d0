-- From the end of the update until the server has let the account in.

ProcessLoginGame = Class(ProcessBase)

function ProcessLoginGame:OnEnter()
    Session.End()
    WndForm_LoginGame:Open()
end
