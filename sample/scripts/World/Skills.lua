-- The hero's skills on the map: their effects are asked for when the map is entered, and a cast plays the
-- presentation of the skill on the hero, with the player's camera to shake.

Skills = { KNOWN = { "1001" } }

function Skills:OnEntered()
    for _, name in ipairs(Skills.KNOWN) do PerformanceManagerLua.Prepare(name) end
end

function Skills:OnLeft() PerformanceManagerLua.StopAll() end

Map.entered:Add(Skills, Skills.OnEntered)
Map.left:Add(Skills, Skills.OnLeft)

-- The hero as the caster of a presentation; nil while it is not dressed.
function Skills.Caster()
    if not Hero.model then return nil end
    return { root = PlayerObject.root, point = Hero.Point, blade = Hero.Blade, act = Hero.Act, rest = Hero.Rest,
        camera = Meadow.follow }
end

-- Answers false while the hero is not dressed or the skill's effects are still on their way.
function Skills.Cast(name)
    local caster = Skills.Caster()
    if not caster or not PerformanceManagerLua.IsReady(name) then return false end
    return PerformanceManagerLua.Play(name, caster) ~= -1
end
