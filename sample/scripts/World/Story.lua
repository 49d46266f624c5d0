-- The meadow's cut-scene, "Greeting", which the scroll button plays. Its scene is loaded beside the map, and its cast
-- is made when the map is entered. While it plays it has the main camera and the letterbox, and the map hears no taps;
-- when it ends or is skipped, the camera, the windows and the taps come back as they were.

Story = {
    SCENE = "Meadow_Story",
    NAME = "Greeting",
}

local res = function() return ResMgr.Instance end

function Story:OnEntered() Story.ready = res():Load3MainChar() and res():IsUSRootReady() end

function Story:OnLeft()
    if Story.playing then res():StopUSDataByName(Story.playing) end
    Story.ready = false
end

Map.entered:Add(Story, Story.OnEntered)
Map.left:Add(Story, Story.OnLeft)

local function lens() return Meadow.camera and Meadow.camera:GetComponent(Engine.Camera) end

local function castOf()
    local root = Engine.GameObject.Find("US_ROOT")
    return root and root.transform:Find("CommonObject")
end

-- Between plays the cast stands hidden; the story itself shows whom each shot needs.
local function readyCast()
    local cast = castOf()
    if not cast then return false end
    cast.gameObject:SetActive(true)
    for i = 0, cast.childCount - 1 do cast:GetChild(i).gameObject:SetActive(true) end
    return true
end

local function takeOver()
    local camera, view = Meadow.camera.transform, lens()
    Story.kept = { position = camera.position, rotation = camera.rotation, fieldOfView = view.fieldOfView,
        near = view.nearClipPlane, far = view.farClipPlane }
    Meadow.held = true
    BaseProcLua.GetProxyWndForm(Layer.Main):SetActive(false)
    WndForm_Story:Open()
end

local function giveBack()
    Story.playing = nil
    local cast = castOf()
    if cast then cast.gameObject:SetActive(false) end
    local kept, view = Story.kept, lens()
    Story.kept = nil
    if kept and view then
        Meadow.camera.transform.position, Meadow.camera.transform.rotation = kept.position, kept.rotation
        view.fieldOfView, view.nearClipPlane, view.farClipPlane = kept.fieldOfView, kept.near, kept.far
    end
    Meadow.held = false
    BaseProcLua.GetProxyWndForm(Layer.Main):SetActive(true)
    if WndForm_Story.current then WndForm_Story.current:Close() end
end

-- Answers false while the cast is not made, or while the story already plays.
function Story.Play()
    if not Story.ready or Story.playing or not Meadow.camera or not readyCast() then return false end
    takeOver()
    Story.playing = Story.NAME
    if res():PlayUSDataByName(Story.NAME) >= 0 then return true end
    giveBack()
    return false
end

function Story.Stop()
    if Story.playing then res():StopUSDataByName(Story.playing) end
end

-- What the sequences tell the scripts. The end of a stop comes at once, and `Story.Play` may follow it at once.
function ProcessBase.OnSequenceStopOrFinish(_, _, name)
    if name == Story.playing then giveBack() end
end

function ProcessBase.OnSetSubtitle(_, textID)
    local window = WndForm_Story.current
    if window then window:Show(textID > 0 and Text(textID) or "") end
end

function ProcessBase.OnSetSubtitleFadeText(_, alpha)
    local window = WndForm_Story.current
    if window then window:Show(nil, alpha) end
end

function ProcessBase.OnSetMainCamera(_, position, rotation, near, far, fieldOfView)
    local view = Story.playing and lens()
    if not view then return end
    Meadow.camera.transform.position = position
    Meadow.camera.transform.rotation = Engine.Quaternion.Euler(rotation.x, rotation.y, rotation.z)
    view.fieldOfView, view.nearClipPlane, view.farClipPlane = fieldOfView, near, far
end
