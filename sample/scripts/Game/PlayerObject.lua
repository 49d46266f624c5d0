-- The player's own character: `id`, `name`, `career` and `level`, as the server last told them. On a map it also has
-- a `root`, the transform at its feet that its model hangs in, and `isMoving`.

PlayerObject = { changed = Signal.New(), isMoving = false }

local PORTRAITS = { "Portraits/warrior", "Portraits/mage", "Portraits/ranger" }
local IS_MAN = { true, false, false }

function PlayerObject.Set(character)
    for field, value in pairs(character) do PlayerObject[field] = value end
    PlayerObject.changed:Fire()
end

function PlayerObject.GetPortrait(career) return Engine.Resources.Load(PORTRAITS[career], Engine.Sprite) end

function PlayerObject.Spawn(x, z)
    PlayerObject.root = Engine.GameObject.New("Player").transform
    PlayerObject.root.position = Map.GroundAt(x, z)
end

function PlayerObject.Despawn()
    -- When the application ends, its scene goes before the process that leaves it.
    if Engine.Object.IsAlive(PlayerObject.root) then Engine.Object.Destroy(PlayerObject.root.gameObject) end
    PlayerObject.root, PlayerObject.isMoving = nil, false
end

-- Called by the client, to choose among the variants of a cut-scene.
function PlayerObject.GetCareerAndGender()
    return PlayerObject.career * 10 + (IS_MAN[PlayerObject.career] and 1 or 0)
end
