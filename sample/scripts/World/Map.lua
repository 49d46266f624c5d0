-- The map that the game plays on. A character is about 18 units tall; x runs east and z north.

Map = {
    NAME = "Meadow",
    TILE = 10,

    -- Everything that stands on the map is made when it is entered, and destroyed when it is left.
    entered = Signal.New(),
    left = Signal.New(),
}

local Vector3 = Engine.Vector3
local SKY = 1000

-- The point at which a ray meets the ground, or nil.
function Map.Pick(ray)
    local found, hit = Engine.Physics.Raycast(ray, 2 * SKY, Engine.LayerMask.GetMask("LandScape"))
    return found and hit.point or nil
end

function Map.GroundAt(x, z)
    return Map.Pick(Engine.Ray.New(Vector3.New(x, SKY, z), Vector3.down)) or Vector3.New(x, 0, z)
end
