-- The player's own character: `id`, `name`, `career` and `level`, as the server last told them.

PlayerObject = { changed = Signal.New() }

local PORTRAITS = { "Portraits/warrior", "Portraits/mage", "Portraits/ranger" }

function PlayerObject.Set(character)
    for field, value in pairs(character) do PlayerObject[field] = value end
    PlayerObject.changed:Fire()
end

function PlayerObject.GetPortrait(career) return Engine.Resources.Load(PORTRAITS[career], Engine.Sprite) end
