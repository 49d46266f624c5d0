-- The player's figure: a hooded body and legs with a blade in the right hand. It stands idle, runs while the player
-- walks, and plays the clips of a skill, which a walk cuts short once their hold is over.

Hero = {
    CHAR_BASE = 1,
    MOVES = 11,
    PARTS = { 1, 2 },
    BLADE = 1,
    FADE = 0.2,
}

-- The clip that an action's `anim` number names.
Hero.CLIPS = { [1] = "idle", [2] = "run", [3] = "slash" }

function Hero:OnEntered()
    local avatar = ChaAvatar.New()
    avatar:SetAvatarCharBaseID(Hero.CHAR_BASE, 0, 0, Hero.MOVES, 0, 0, false, "")
    for _, part in ipairs(Hero.PARTS) do avatar:AddSkinnedElement(part) end
    avatar:SetStaticElement(0, Hero.BLADE, { "HP_right", "HP_back" }, 1)
    Hero.avatar, Hero.model, Hero.action = avatar, nil, nil
    UpdateBeat:Add(Hero.Tick, Hero)
end

function Hero:OnLeft()
    UpdateBeat:Remove(Hero.Tick, Hero)
    if Hero.avatar then Hero.avatar:V_Destroy() end
    Hero.avatar, Hero.model, Hero.action = nil, nil, nil
end

Map.entered:Add(Hero, Hero.OnEntered)
Map.left:Add(Hero, Hero.OnLeft)

-- Dresses the figure once its parts have arrived, and hangs it at the player's feet.
function Hero:Dress()
    if not self.avatar:IsReady() then return end
    local model = self.avatar:Generate()
    model.name = "Model"
    model.transform:SetParent(PlayerObject.root, false)
    self.model, self.clips = model, model:GetComponent(Engine.Animation)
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

-- Plays a skill's clip, faster by `rate`, over whatever the figure was doing. Answers false before the figure stands.
function Hero.Act(anim, rate, fadeIn, hold)
    local name = Hero.CLIPS[anim]
    local state = Hero.model and name and Hero.clips:GetState(name)
    if not state then return false end
    rate = rate > 0 and rate or 1
    state.speed, state.time = rate, 0
    Hero.clips:CrossFade(name, fadeIn)
    local now = Engine.Time.time
    Hero.action = { ends = now + state.length / rate - Hero.FADE, held = now + hold }
    return true
end

-- The blade, at the end of the right arm or on the back, and its two marks for a trail.
function Hero.Blade()
    local grip = Hero.avatar and Hero.avatar:GetStaticElementCachedHP(0, "HP_right")
    if not grip then return nil end
    local blade = grip.trans.parent
    return blade, blade:Find("TrailBase"), blade:Find("TrailTip")
end
