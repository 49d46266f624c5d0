-- The game itself.

ProcessInGame = Class(ProcessBase)

function ProcessInGame:OnEnter()
    -- A window of the client's own, behind all others.
    BaseProcLua.GetProxyWndForm(Layer.ScreenTouch):CreateWndForm(EWndFormID.WndForm_InGame, nil, false)
    WndForm_MainUIChar:Open()
    WndForm_MainUITop:Open()
    WndForm_ChatRoom:Open()
    WndForm_Skill:Open()
    Map.Enter(function()
        PlayerObject.Spawn(320, 230)
        Map.entered:Fire()
    end)
end

function ProcessInGame:OnLeave()
    if PlayerObject.root then
        Map.left:Fire()
        PlayerObject.Despawn()
    end
    Map.Leave()
end
