-- For an account that has no character yet.

ProcessCreateChar = Class(ProcessBase)

function ProcessCreateChar:OnEnter() WndForm_CreateChar:Open() end
