-- Walking on the meadow: a tap on the ground finds a tile path there, the server passes the walk on to everyone, and
-- the player's character walks it. The camera follows; a drag turns it and the wheel or a pinch zooms. F2 shows the
-- tiles as the path finders see them.

Meadow = {
    SCENE = "Meadow",
    FILE = "meadow",
    -- The gate's leaves stand open, so only walls and NPCs block.
    DOOR_FLAG = 3,
    SPEED = 45,
    LONGEST_WALK = 1024,
    -- While a cut-scene has the camera, it neither follows nor hears taps, drags and zooms.
    held = false,
}

local Vector3, Input = Engine.Vector3, Engine.Input
local DRAG_PIXELS = 12
-- Farther than this, a walk follows the navigation points, and tile paths only join them.
local LONG_WALK = 200
local ROUTE_STEPS = 50

local function tileOf(position) return math.floor(position.x / Map.TILE), math.floor(position.z / Map.TILE) end

local function centreOf(index)
    local x, y = index % Meadow.width, math.floor(index / Meadow.width)
    return Map.GroundAt((x + 0.5) * Map.TILE, (y + 0.5) * Map.TILE)
end

-- The tile file: width, height and tile size as little-endian int32, then a byte for each tile.
local function readTiles(file)
    local bytes = file:ToTable()
    local function int32(at) return bytes[at] + bytes[at + 1] * 256 + bytes[at + 2] * 65536 + bytes[at + 3] * 16777216 end
    local tiles = {}
    for i = 13, #bytes do tiles[#tiles + 1] = bytes[i] end
    return int32(1), int32(5), tiles
end

-- Switches to the meadow behind the loading screen, and calls `onReady` when it stands.
function Map.Enter(onReady)
    SceneMgrNewVer.instance:SwitchScene(Meadow.SCENE .. "," .. Story.SCENE, function(_, _, isOK)
        WndForm_LoadingScreen.showLoading = false
        if isOK then Meadow.Load() end
        onReady()
    end, nil)
end

-- Unloads the meadow and its cut-scene once the player has left the game, so that nothing of them is drawn or costs
-- frames behind the login; the next entry loads them again. A switch that is still loading them is abandoned, and its
-- callback never comes.
function Map.Leave()
    local switcher = SceneMgrNewVer.instance
    -- When the application ends, the switcher may have gone before the process that leaves the map.
    if Engine.Object.IsAlive(switcher) then switcher:DestroyCurrentScene() end
end

function Meadow.Load()
    local file = MapManager.Instance:GetMpcData(Meadow.FILE)
    Meadow.width, Meadow.height, Meadow.tiles = readTiles(file)
    Meadow.finder = PathFindEngine_AStar.New()
    Meadow.finder.blockWidth, Meadow.finder.blockHeight = Meadow.width, Meadow.height
    Meadow.finder.blockData = Meadow.tiles
    Meadow.finder.ICON_SIZE = Map.TILE
    Meadow.router = PathFindEngine_NavigationPointAsync.New()
    Meadow.router.ExtraPathFindEngine = Meadow.finder
    Meadow.router:LoadAsset(Meadow.FILE)
end

function Meadow:OnEntered()
    if not Meadow.finder then return end
    local root = PlayerObject.root
    -- Facing the yard's gate, with the camera behind.
    root.rotation = Engine.Quaternion.Euler(0, 90, 0)

    Meadow.camera = Engine.GameObject.FindWithTag("MainCamera")
    Meadow.follow = ThirdPersonCamera.New()
    Meadow.follow:Start()
    Meadow.follow:ResetCameraTransform(root.rotation, 0, 1)
    Meadow.walk, Meadow.press, Meadow.pinch = nil, nil, nil
    UpdateBeat:Add(Meadow.Tick, Meadow)
    FixedUpdateBeat:Add(Meadow.Follow, Meadow)
end

function Meadow:OnLeft()
    UpdateBeat:Remove(Meadow.Tick, Meadow)
    FixedUpdateBeat:Remove(Meadow.Follow, Meadow)
    Meadow.router:CancelFindPathAsync()
    Meadow.ShowTiles(false)
    Meadow.follow, Meadow.walk, Meadow.camera = nil, nil, nil
end

Map.entered:Add(Meadow, Meadow.OnEntered)
Map.left:Add(Meadow, Meadow.OnLeft)

function Meadow:Follow()
    local root = PlayerObject.root
    if root and not self.held then self.follow:FixedUpdate(Engine.Time.fixedDeltaTime, root.position, root) end
end

-- The tiles from a tile to the one of a point, the first included, and the path as found; nil when there is no way.
local function tilesBetween(fromTile, point)
    local goalX, goalY = tileOf(point)
    local startX, startY = fromTile % Meadow.width, math.floor(fromTile / Meadow.width)
    local result, path = Meadow.finder:FindPath(startX, startY, goalX, goalY, Meadow.DOOR_FLAG)
    if result ~= PathFindEngine.PathFindState.Success or path[0].idx ~= fromTile then return nil end
    local tiles = {}
    for i = 0, path.Length - 1 do tiles[#tiles + 1] = path[i].idx end
    return tiles, path
end

-- Leg after leg, each from the tile where the last one ended.
local function tilesAlong(fromTile, points)
    local tiles = { fromTile }
    for _, point in ipairs(points) do
        local leg = tilesBetween(tiles[#tiles], point)
        if not leg then return nil end
        for i = 2, #leg do tiles[#tiles + 1] = leg[i] end
    end
    return tiles
end

-- `shown` is the path for the tile overlay, which a walk of several legs makes anew.
local function send(tiles, shown)
    if not tiles then return end
    -- The server takes no longer walks; the rest can be tapped again.
    for i = #tiles, Meadow.LONGEST_WALK + 1, -1 do tiles[i] = nil end
    if not shown then
        shown = {}
        for i, tile in ipairs(tiles) do shown[i] = PathFindEngine.PathTileData.New(i == #tiles and 1 or 2, tile) end
    end
    Meadow.shownPath = shown
    if Meadow.overlay then Meadow.overlay:UpdatePilotDatas(shown) end
    Sender.Walk(tiles)
end

-- Asks the server to walk the player to a point on the ground.
function Meadow.WalkTo(point)
    local from = PlayerObject.root.position
    local startX, startY = tileOf(from)
    local fromTile = startX + startY * Meadow.width
    if (point - from).magnitude < LONG_WALK then return send(tilesBetween(fromTile, point)) end
    Meadow.router:FindPathAsync2(math.floor(from.x), math.floor(from.z), math.floor(point.x), math.floor(point.z),
        function(result, positions)
            local points = {}
            if result == PathFindEngine.PathFindState.Success then points = positions:ToTable() end
            points[#points + 1] = point
            send(tilesAlong(fromTile, points) or tilesBetween(fromTile, point))
        end)
end

-- Of the tile centres, those where the way must turn: from each point, straight on to the last one in sight.
local function straighten(from, points)
    local kept, at, i = {}, from, 1
    while i <= #points do
        local last = #points
        while last > i and not Meadow.finder:CheckLine(at, points[last]) do last = last - 1 end
        kept[#kept + 1], at, i = points[last], points[last], last + 1
    end
    return kept
end

-- The server's word that the player walks these tiles.
function Meadow.Walk(tiles)
    if not PlayerObject.root or not Meadow.finder then return end
    local points = {}
    for i = 2, #tiles do points[#points + 1] = centreOf(tiles[i]) end
    if #tiles == 1 then points[1] = centreOf(tiles[1]) end
    Meadow.walk = { points = straighten(PlayerObject.root.position, points), next = 1 }
    PlayerObject.isMoving = true
end

local function step(walk, root, dt)
    local left = Meadow.SPEED * dt
    while left > 0 and walk.next <= #walk.points do
        local here, goal = root.position, walk.points[walk.next]
        local flat = Vector3.New(goal.x - here.x, 0, goal.z - here.z)
        local distance = flat.magnitude
        if distance > 0.01 then root.rotation = Engine.Quaternion.LookRotation(flat) end
        if distance <= left then
            root.position = goal
            walk.next, left = walk.next + 1, left - distance
        else
            local ahead = here + flat.normalized * left
            root.position = Map.GroundAt(ahead.x, ahead.z)
            left = 0
        end
    end
    return walk.next <= #walk.points
end

-- A short touch is a tap; one that moves turns the camera. A press that a window takes is the window's.
function Meadow:HearPointer(events)
    local pointer = Input.mousePosition
    if Input.GetMouseButtonDown(0) and not events:IsPointerOverGameObject() then
        self.press = { from = pointer, last = pointer, dragging = false }
    end
    local press = self.press
    if press and Input.GetMouseButton(0) then
        local moved = pointer - press.last
        if (pointer - press.from).magnitude > DRAG_PIXELS then press.dragging = true end
        if press.dragging then self.follow:CameraRotator(Vector3.New(-moved.y * 0.2, moved.x * 0.3, 0)) end
        press.last = pointer
    elseif press then
        self.press = nil
        if not press.dragging then
            local point = Map.Pick(self.camera:GetComponent(Engine.Camera):ScreenPointToRay(press.from))
            if point then Meadow.WalkTo(point) end
        end
    end
end

-- The wheel over a window, and a pinch that begins with a finger on one, are the window's.
function Meadow:HearZoom(events)
    local wheel = Input.mouseScrollDelta.y
    if wheel ~= 0 and not events:IsPointerOverGameObject() then self.follow:CameraZoom(-8 * wheel) end
    if Input.touchCount ~= 2 then
        self.pinch = nil
        return
    end
    local a, b = Input.GetTouch(0), Input.GetTouch(1)
    local spread = (a.position - b.position).magnitude
    if not self.pinch then
        local onWindow = events:IsPointerOverGameObject(a.fingerId) or events:IsPointerOverGameObject(b.fingerId)
        self.pinch = { spread = spread, world = not onWindow }
    elseif self.pinch.world then
        self.follow:CameraZoom((self.pinch.spread - spread) * 0.2)
        self.pinch.spread = spread
    end
end

function Meadow:Tick()
    local root = PlayerObject.root
    if not root then return end
    self.router:Update(ROUTE_STEPS)
    if self.walk and not step(self.walk, root, Engine.Time.deltaTime) then
        self.walk, PlayerObject.isMoving = nil, false
    end
    -- While the console is open the game has no event system, and hears nothing.
    local events = Engine.EventSystem.current
    if self.held or not events then
        self.press, self.pinch = nil, nil
    else
        if Input.touchCount < 2 then self:HearPointer(events) else self.press = nil end
        self:HearZoom(events)
    end
    if Input.GetKeyDown(Engine.KeyCode.F2) then Meadow.ShowTiles(not Meadow.overlay) end
    if Meadow.overlay then Meadow.overlay:UpdatePlayerPos(root.position) end
end

-- The tile overlay, on the world's camera.
function Meadow.ShowTiles(show)
    if Meadow.overlay and not show then
        Engine.Object.Destroy(Meadow.overlay)
        Meadow.overlay = nil
    elseif show and not Meadow.overlay and Meadow.camera then
        Meadow.overlay = Meadow.camera:AddComponent(TileLayerInScene)
        Meadow.overlay:InitTileLayer(1, Meadow.width, Meadow.height, Map.TILE, Meadow.tiles, true, Meadow.DOOR_FLAG)
        if Meadow.shownPath then Meadow.overlay:UpdatePilotDatas(Meadow.shownPath) end
    end
end
