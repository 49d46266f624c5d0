-- The base of the three processes, and the module through which the client reports the platform's events.

ProcessBase = Class()

local function ignore() end

function ProcessBase.IsIn(id) return GameProcMgr.Instance.eCurProcID == id end

function ProcessBase.SwitchTo(id) GameProcMgr.Instance:SwitchProc(id, false) end

-- What a process overrides.
ProcessBase.OnEnter = ignore
ProcessBase.OnLeave = ignore

function ProcessBase:SetProcessC(native) self.native = native end

function ProcessBase:V_Enter(args)
    self:OnEnter(args)
    return true
end

-- The windows of a process end with it. The system layer holds those that last.
function ProcessBase:V_Leave()
    self:OnLeave()
    for layer = Layer.Teach, Layer.ARView do BaseProcLua.GetProxyWndForm(layer):FreeWndForms() end
    -- The reconnection has given up, and the scripts will be started anew.
    if Session.state == "reconnecting" and WndForm_PopMessage.current then WndForm_PopMessage.current:Close() end
    return true
end

-- The account SDK's answers to a login.
function ProcessBase:doMsgProcessSuccess() Session.OnAccountReady() end
function ProcessBase:doMsgProcessError() Session.Fail(Texts.AccountFailed) end
function ProcessBase:doMsgProcessNetError() Session.Fail(Texts.NoNetwork) end

function ProcessBase.UpdateAnnouncementData(_, finished, ...)
    if not finished then Announcements.Add(...) end
end

-- Calls that this game has no use for. The client warns of any that is missing.
for _, name in ipairs({
    "V_Update", "V_FixedUpdate", "V_LateUpdate", "V_UpdateRender", "V_OnGUI", "V_Destroy",
    "V_UpdateCurFps", "V_UpdateTouchState", "V_UpdateOrvoNetWorkType",
    "on_ApplicationPause", "on_ApplicationFocus", "OnApplicationQuit",
    "CheckHideMainUI", "CheckTutorial",
    "NeedUnloadUnusedAssetsAfterCreateWndFrom", "NeedUnloadUnusedAssetsAfterDestroyWndFrom",
}) do
    ProcessBase[name] = ignore
end
