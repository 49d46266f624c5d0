-- Skill presentations as the skill editor shows them on the player's character. The editor calls the functions named
-- Editor... without a `self`; every play marks the character with a child object, "Performance " .. id, that holds one
-- child for each leaf of the played trigger, named after the leaf's kind, until the play is stopped.

PerformanceManagerLua = { plays = {}, lastPlay = 0, picId = 0, inBattle = false }

-- The sample's animations: id, name, length in seconds and frame rate.
local ANIMATIONS = {
    { 1, "base_idle", 2, 30 },
    { 2, "base_run", 0.8, 30 },
    { 3, "attack_01_slash", 1.2, 30 },
    { 4, "attack_02_fast", 0.6, 60 },
}

local KINDS = { "Action", "Effect", "Group", "Bullet", "Decal", "Move", "BeHit", "CameraShake", "Hide", "Sound",
                "HideWeapon", "SpecialHit", "Trace" }

local function ListOf(nodes)
    local list = {}
    for i = 0, nodes.Count - 1 do list[#list + 1] = nodes[i] end
    return list
end

local function LeavesOf(trigger)
    local tree = Performance.PerformanceManager.Instance:GetAsset("0")
    if not tree then return {} end
    for _, composite in ipairs(ListOf(tree.nodes)) do
        if composite.triggerType == trigger then return ListOf(composite.nodes) end
    end
    return {}
end

function PerformanceManagerLua.EditorGetAnimDef()
    local list = {}
    for _, animation in ipairs(ANIMATIONS) do list[#list + 1] = { animation[2], animation[1] } end
    return list
end

function PerformanceManagerLua.EditorGetActionInfo(animId)
    for _, animation in ipairs(ANIMATIONS) do
        if animation[1] == animId then return animation[3], animation[4] end
    end
end

function PerformanceManagerLua.EditorPlay(trigger, reduceEmission, showDamage)
    local self = PerformanceManagerLua
    self.lastPlay = self.lastPlay + 1
    local id = self.lastPlay
    local marker = Engine.GameObject.New("Performance " .. id)
    if PlayerObject.root then marker.transform:SetParent(PlayerObject.root, false) end
    for _, leaf in ipairs(LeavesOf(trigger)) do
        Engine.GameObject.New(KINDS[leaf.pType] or tostring(leaf.pType)).transform:SetParent(marker.transform, false)
    end
    self.plays[id] = { marker = marker, trigger = trigger, reduceEmission = reduceEmission, showDamage = showDamage }
    return id
end

function PerformanceManagerLua.EditorStop(playId)
    local play = PerformanceManagerLua.plays[playId]
    if not play then return end
    PerformanceManagerLua.plays[playId] = nil
    Engine.Object.Destroy(play.marker)
end

function PerformanceManagerLua.EditorTransform(picId) PerformanceManagerLua.picId = picId end

function PerformanceManagerLua.EditorBattleState(on) PerformanceManagerLua.inBattle = on end
