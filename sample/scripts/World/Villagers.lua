-- The people of the meadow, lent by the NPC pool while the map stands: a farmer by the well, a herbalist at the gate
-- and a rider on the road. Their net ids are the client's own, since the server knows nothing of them.

Villagers = {
    PEOPLE = {
        { pic = 201, netId = 9001, x = 478, z = 212, facing = 320, clip = "idle" },
        { pic = 202, netId = 9002, x = 384, z = 268, facing = 200, clip = "idle" },
        { pic = 203, netId = 9003, x = 392, z = 300, facing = 200, clip = "ride" },
    },
}

local res = function() return ResMgr.Instance end

function Villagers:OnEntered()
    self.lent = {}
    for _, person in ipairs(self.PEOPLE) do
        self.lent[#self.lent + 1] = { person = person, slot = res():GetFreeNpcModel(person.pic, person.netId) }
    end
    UpdateBeat:Add(Villagers.Tick, Villagers)
end

-- Each goes back to its pool, which lies far below the map, and stands still there until it is placed again.
function Villagers:OnLeft()
    UpdateBeat:Remove(Villagers.Tick, Villagers)
    for _, lent in ipairs(self.lent or {}) do
        if lent.npc and Engine.Object.IsAlive(lent.npc) then
            for _, part in ipairs({ lent.npc.gBody, lent.npc.gHorse }) do
                if part then part:GetComponent(Engine.Animation):Stop() end
            end
            lent.npc.gRoot.transform.localPosition = Engine.Vector3.zero
            res():ReturnNpcModelData(lent.person.pic, lent.slot)
        end
    end
    self.lent = nil
end

Map.entered:Add(Villagers, Villagers.OnEntered)
Map.left:Add(Villagers, Villagers.OnLeft)

local function place(lent)
    local person, npc = lent.person, lent.npc
    npc.gRoot.transform.position = Map.GroundAt(person.x, person.z)
    npc.gRoot.transform.rotation = Engine.Quaternion.Euler(0, person.facing, 0)
    npc.gBody:GetComponent(Engine.Animation):Play(person.clip)
    if npc.gHorse then npc.gHorse:GetComponent(Engine.Animation):Play("idle") end
end

function Villagers:Tick()
    for _, lent in ipairs(self.lent) do
        if not lent.npc and lent.slot > 0 and res():IsNpcModelReady(lent.person.pic, lent.slot, false) then
            lent.npc = res():GetNpcModelData(lent.person.pic, lent.slot)
            place(lent)
        end
    end
end
