-- Plays the presentation of a skill from its tree in the "performance" bundle. The cast starts at once; a fire or hit
-- comes `triggerParam` milliseconds later. Each leaf waits for its `delaytime`, and a group's delay adds to its own
-- leaves'. What a leaf does:
--   Action       the caster plays the clip of `anim` at `rate`, which a walk may cut once `holdtime` has passed
--   Effect       a pooled effect on the caster (`part`, or hard point `hp`) or on the ground before it, for `playtime`;
--                one that is a weapon trail runs between the marks of the blade
--   Sound        the sound `sound`, `soundtimes` times, `soundinterval` apart
--   CameraShake  the player's camera shakes `num` times at `frequency`, weaker by `decrease` each time
-- Other kinds of leaves are left to the skills that need them.

PerformanceManagerLua = rawget(_G, "PerformanceManagerLua") or {}

local P = PerformanceManagerLua
local Vector3 = Engine.Vector3

P.casts = P.casts or {}
P.nextPlay = P.nextPlay or 1

local function tree(name) return Performance.PerformanceManager.Instance:GetAsset(name) end

-- Calls `visit(leaf, delay)` for each leaf below `node`, groups opened.
local function eachLeaf(node, delay, visit)
    for i = 0, node.nodes.Count - 1 do
        local leaf = node.nodes[i]
        if leaf.pType == Performance.PerformanceType.Group then
            eachLeaf(leaf, delay + leaf.delaytime, visit)
        else
            visit(leaf, delay)
        end
    end
end

-- Whether every effect of a presentation has arrived; each query takes its loads a step further.
function P.IsReady(name)
    local root = tree(name)
    if not root then return false end
    local ready = true
    for i = 0, root.nodes.Count - 1 do
        eachLeaf(root.nodes[i], 0, function(leaf)
            if leaf.pType == Performance.PerformanceType.Effect and leaf.asset ~= "" and
                not ResMgr.Instance:IsEffectReady(leaf.asset) then
                ready = false
            end
        end)
    end
    return ready
end

-- Loads the effects of a presentation, a step each frame, so that they are there when it plays. A map change drops
-- them: prepare again on the next map.
function P.Prepare(name)
    if not tree(name) then return false end
    P.preparing = P.preparing or {}
    P.preparing[#P.preparing + 1] = coroutine.start(function()
        while not P.IsReady(name) do coroutine.step(1) end
    end)
    return true
end

local function orZero(value, default) return value ~= 0 and value or default end

-- Where an effect goes: the transform it follows, and its position and rotation now.
local function anchorOf(leaf, caster)
    local root = caster.root
    local offset = Vector3.New(leaf.positionx, leaf.positiony, leaf.positionz)
    if leaf.target == Performance.TargetType.Ground then
        local ahead = root.position + root.rotation * offset
        return nil, Map.GroundAt(ahead.x, ahead.z), root.rotation
    end
    local at = root
    if leaf.hp ~= "" and caster.point then
        at = caster.point(leaf.hp) or root
    elseif leaf.part == Performance.PartType.RightWeapon and caster.blade then
        at = caster.blade() or root
    end
    return at, at.position + at.rotation * offset, root.rotation
end

-- A leaf new from the editor has no effect yet.
local function showEffect(play, leaf, caster)
    if leaf.asset == "" then return end
    local model = ResMgr.Instance:GetEffect(leaf.asset)
    local effect = model and PoolMgr.Instance:GetEffectFromPool(leaf.asset, model)
    if not effect then return end
    local at, position, rotation = anchorOf(leaf, caster)
    local trail = effect:GetComponent(Game.Common.Effect.FXTrail)
    if trail then
        -- A trail without a blade to follow has nothing to draw.
        local _, base, tip
        if caster.blade then _, base, tip = caster.blade() end
        if not base then return PoolMgr.Instance:ReturnToPool(effect, false) end
        trail.hardpointStart, trail.hardpointEnd = base.gameObject, tip.gameObject
    elseif leaf.isfollow == 1 and at then
        effect.transform:SetParent(at, true)
    end
    effect.transform.position, effect.transform.rotation = position, rotation
    local scale = orZero(leaf.scale, 1)
    effect.transform.localScale = Vector3.New(scale, scale, scale)
    local rate = orZero(leaf.rate, 1)
    for _, system in ipairs(effect:GetComponentsInChildren(Engine.ParticleSystem):ToTable()) do
        system.main.simulationSpeed = rate
    end
    effect:SetActive(true)
    play.effects[effect] = true
    coroutine.wait(orZero(leaf.playtime, 1))
    P.Return(play, effect)
end

function P.Return(play, effect)
    if not play.effects[effect] then return end
    play.effects[effect] = nil
    if Engine.Object.IsAlive(effect) then PoolMgr.Instance:ReturnToPool(effect, false) end
end

local function playSound(leaf)
    local player = SoundProxy.main
    if not player then return end
    for time = 1, math.max(leaf.soundtimes, 1) do
        if time > 1 then coroutine.wait(leaf.soundinterval) end
        player:Play(leaf.sound, 1, 1)
    end
end

local kinds = {
    -- The play lasts while its clip does, so that stopping it ends the clip too.
    [Performance.PerformanceType.Action] = function(play, leaf, caster)
        local action = caster.act and caster.act(leaf.anim, leaf.rate, leaf.fadein, leaf.holdtime)
        if not action then return end
        play.actions[action] = true
        coroutine.wait(action.ends - Engine.Time.time)
        play.actions[action] = nil
    end,
    [Performance.PerformanceType.Effect] = showEffect,
    [Performance.PerformanceType.Sound] = function(_, leaf) playSound(leaf) end,
    [Performance.PerformanceType.CameraShake] = function(_, leaf, caster)
        if not caster.camera then return end
        caster.camera:SetShake(leaf.num, Vector3.New(leaf.positionx, leaf.positiony, leaf.positionz),
            Vector3.New(leaf.rotationx, leaf.rotationy, leaf.rotationz), leaf.frequency, leaf.decrease)
    end,
}

-- A play is forgotten when the last of its routines has ended.
local function start(play, fn)
    play.running = play.running + 1
    play.routines[#play.routines + 1] = coroutine.start(function()
        fn()
        play.running = play.running - 1
        if play.running == 0 then P.casts[play.id] = nil end
    end)
end

local function playMoment(play, composite, caster)
    eachLeaf(composite, 0, function(leaf, delay)
        local kind = kinds[leaf.pType]
        if not kind then return end
        start(play, function()
            local wait = delay + leaf.delaytime
            if wait > 0 then coroutine.wait(wait) end
            kind(play, leaf, caster)
        end)
    end)
end

-- Plays the presentation `name` for a caster: { root = its transform, point = a function answering its hard point of a
-- name, blade = a function answering the blade and its two trail marks, act = function(anim, rate, fadeIn, hold)
-- answering the clip's action, with the time it `ends`, rest = function(action) that ends it, camera = a camera
-- control }. With a `trigger`, only the moments of that trigger play, at once.
-- Answers the number of the play, or -1 when there is no such presentation.
function P.Play(name, caster, trigger)
    local root = tree(name)
    if not root then return -1 end
    local id = P.nextPlay
    P.nextPlay = id + 1
    local play = { id = id, caster = caster, routines = {}, effects = {}, actions = {}, running = 0 }
    P.casts[id] = play
    for i = 0, root.nodes.Count - 1 do
        local composite = root.nodes[i]
        local later = not trigger and composite.triggerType ~= Performance.TriggerType.Cast and
            composite.triggerParam / 1000 or 0
        if not trigger or composite.triggerType == trigger then
            start(play, function()
                if later > 0 then coroutine.wait(later) end
                playMoment(play, composite, caster)
            end)
        end
    end
    return id
end

-- Ends a play: its waiting leaves are dropped, its effects go back to the pool and the caster leaves its clips.
function P.Stop(id)
    local play = P.casts[id]
    if not play then return end
    P.casts[id] = nil
    for _, routine in ipairs(play.routines) do coroutine.stop(routine) end
    for effect in pairs(play.effects) do P.Return(play, effect) end
    for action in pairs(play.actions) do
        if play.caster.rest then play.caster.rest(action) end
    end
end

-- Ends every play, and the loads that Prepare began.
function P.StopAll()
    for id in pairs(P.casts) do P.Stop(id) end
    for _, routine in ipairs(P.preparing or {}) do coroutine.stop(routine) end
    P.preparing = nil
end

-- The skill editor calls the functions named Editor... without a `self`. It plays the presentation "0" that it edits on
-- the hero, through the road of the skill button, so that a change shows at the next play.

-- The sample's animations: id, name, length in seconds and frame rate.
local ANIMATIONS = {
    { 1, "base_idle", 2, 30 },
    { 2, "base_run", 0.8, 30 },
    { 3, "attack_01_slash", 1.2, 30 },
    { 4, "attack_02_fast", 0.6, 60 },
}

function P.EditorGetAnimDef()
    local list = {}
    for _, animation in ipairs(ANIMATIONS) do list[#list + 1] = { animation[2], animation[1] } end
    return list
end

function P.EditorGetActionInfo(animId)
    for _, animation in ipairs(ANIMATIONS) do
        if animation[1] == animId then return animation[3], animation[4] end
    end
end

-- The editor has waited the trigger's own delay. An effect that the tree has only just been given is sent for, and
-- shows from a later play once it has arrived. -1 while the hero is not dressed.
function P.EditorPlay(trigger, reduceEmission, showDamage)
    P.IsReady("0")
    local caster = Skills.Caster()
    if not caster then return -1 end
    return P.Play("0", caster, trigger)
end

function P.EditorStop(playId) P.Stop(playId) end

-- 0 gives the hero back the figure of its career.
function P.EditorTransform(picId) Hero.Transform(picId) end

function P.EditorBattleState(on) P.inBattle = on end
