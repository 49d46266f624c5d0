-- The player's figure, lent by the career pool: the figure of the character's career, in its own colours and with its
-- own weapon in the right hand. It stands idle, runs while the player walks, and plays the clips of a skill, which a
-- walk cuts short once their hold is over. The skill editor may dress it in the figure of another career for a while.

Hero = {
    FADE = 0.2,
    -- The weapon's hard point, with its two marks for a trail.
    GRIP = "hip/chest/arm_r/HP_right",
}

-- The clip that an action's `anim` number names.
Hero.CLIPS = { [1] = "idle", [2] = "run", [3] = "slash" }

local res = function() return ResMgr.Instance end

-- The pool builds the figures of all careers once for the run, a step a frame; a later map finds them built.
function Hero:OnEntered()
    res():LoadCareerSetting()
    Hero.career, Hero.model, Hero.action = PlayerObject.GetCareerAndGender(), nil, nil
    -- The career whose figure it wears.
    Hero.worn = Hero.career
    UpdateBeat:Add(Hero.Tick, Hero)
end

-- The figure stands still in its pool, where nobody sees it, until it is lent again.
function Hero:Undress()
    if self.model and Engine.Object.IsAlive(self.model) then
        self.clips:Stop()
        res():ReleaseCareerModel(PlayerObject.id, self.worn)
    end
    self.model, self.action, self.grip, self.points = nil, nil, nil, nil
end

-- The figure goes back to its pool, which outlasts the map.
function Hero:OnLeft()
    UpdateBeat:Remove(Hero.Tick, Hero)
    Hero:Undress()
    Hero.career, Hero.worn = nil, nil
end

Map.entered:Add(Hero, Hero.OnEntered)
Map.left:Add(Hero, Hero.OnLeft)

-- Takes the career's figure once the pool has built it, and hangs it at the player's feet.
function Hero:Dress()
    if res():GeneratorCareerModel(false) then return end
    local model = res():GetFreeCareerModel(PlayerObject.id, self.worn)
    if not model then return end
    model.name = "Model"
    model.transform:SetParent(PlayerObject.root, false)
    model.transform.localPosition, model.transform.localRotation = Engine.Vector3.zero, Engine.Quaternion.identity
    self.model, self.clips, self.grip = model, model:GetComponent(Engine.Animation), model.transform:Find(Hero.GRIP)
    -- The figure's transforms by name, the first of a name, for the skills' hard points.
    self.points = {}
    for _, point in ipairs(model:GetComponentsInChildren(Engine.Transform):ToTable()) do
        self.points[point.name] = self.points[point.name] or point
    end
    self.clips:Play("idle")
end

function Hero:Tick()
    if not PlayerObject.root then return end
    if not self.model then return self:Dress() end
    local action, now = self.action, Engine.Time.time
    if action and (now >= action.ends or (PlayerObject.isMoving and now >= action.held)) then
        self.action, action = nil, nil
    end
    if not action then self.clips:CrossFade(PlayerObject.isMoving and "run" or "idle", Hero.FADE) end
end

-- Plays a skill's clip, faster by `rate`, over whatever the figure was doing. Answers the action, with the time it
-- `ends`, or false before the figure stands.
function Hero.Act(anim, rate, fadeIn, hold)
    local name = Hero.CLIPS[anim]
    local state = Hero.model and name and Hero.clips:GetState(name)
    if not state then return false end
    rate = rate > 0 and rate or 1
    state.speed, state.time = rate, 0
    Hero.clips:CrossFade(name, fadeIn)
    local now = Engine.Time.time
    Hero.action = { ends = now + state.length / rate - Hero.FADE, held = now + hold }
    return Hero.action
end

-- Cuts the action short, unless another has taken its place; the figure goes back to standing or running.
function Hero.Rest(action)
    if Hero.action == action then Hero.action = nil end
end

-- Dresses the figure in the picture of another career, or in its own for 0, at once when the pool has built it.
-- Answers false for a picture that no career wears, or off the map.
function Hero.Transform(picId)
    if not Hero.career then return false end
    local code = picId == 0 and Hero.career or GameDataMgr.GetCareerOfPicID(picId)
    if not code then
        Engine.Debug.LogWarning("No career wears the picture " .. tostring(picId) .. ", so the hero keeps its figure")
        return false
    end
    if code == Hero.worn then return true end
    Hero:Undress()
    Hero.worn = code
    Hero:Dress()
    return true
end

-- The weapon's hard point in the right hand, and its two marks for a trail.
function Hero.Blade()
    local grip = Hero.grip
    if not grip then return nil end
    return grip, grip:Find("TrailBase"), grip:Find("TrailTip")
end

-- A hard point of the figure by name, such as "HP_head"; nil when it has none.
function Hero.Point(name)
    return Hero.points and Hero.points[name]
end
