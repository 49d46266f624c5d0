-- The base of every window. A window is a global class named as its id, with a layout of that name in
-- bundles/Prefabs/Menus/. The objects that the layout's WndProperty lists become fields of `self.ui`.
--
--     WndForm_Bag = WndForm.Define("WndForm_Bag", { layer = Layer.Default, dismissable = true })
--     function WndForm_Bag:OnOpen(args) self.ui.title.text = args.title end
--     WndForm_Bag:Open({ title = "..." })

-- The client's class of this name stays reachable, and finds its calls to the scripts in this table.
NativeWndForm = WndForm
WndForm = Class()

local FADE_SECONDS = 0.15

-- `dismissable` lets the back key close the window.
function WndForm.Define(name, settings)
    local class = Class(WndForm, settings)
    class.id = assert(EWndFormID[name], name .. " has no id")
    return class
end

-- Called on the class. A window is open at most once, and is the class's `current` until it is closed. Its layout
-- arrives some frames later, and then `OnOpen` runs.
function WndForm.Open(class, args)
    if class.current then class.current:Close() end
    class.current = BaseProcLua.CreateWndFormLua(class.layer, class.id, args, false)
    return class.current
end

local function forget(window)
    local class = getmetatable(window)
    if class.current == window then class.current = nil end
end

function WndForm:Close()
    forget(self)
    self.native:PostDestroy()
end

-- What a window overrides.
function WndForm:OnOpen(args) end
function WndForm:OnClose() end

-- These two end with the window.
function WndForm:Listen(signal, method)
    signal:Add(self, method)
    table.insert(self.signals, signal)
end

function WndForm:Start(routine) table.insert(self.routines, coroutine.start(routine)) end

-- Shows a copy of an inactive object of the layout beside it, and answers the objects that its WndSubProperty lists.
function WndForm:AddRow(template, name)
    local object = Engine.Object.Instantiate(template)
    object.name = name
    object.transform:SetParent(template.transform.parent, false)
    object:SetActive(true)
    return WndForm.Parts(object)
end

-- The objects that the WndSubProperty of an object lists, and the object itself.
function WndForm.Parts(object)
    local parts = { object = object }
    for _, property in ipairs(object:GetComponent(WndSubProperty)._properties:ToTable()) do
        parts[property._name] = property._object
    end
    return parts
end

-- Called by the client.

function WndForm:SetWndFormC(native) self.native = native end

function WndForm:InitTables() self.ui, self.signals, self.routines = {}, {}, {} end

-- An index above 0 makes the field a list.
function WndForm:WndPropertyData(name, index, object)
    if index > 0 then
        self.ui[name] = self.ui[name] or {}
        self.ui[name][index] = object
    else
        self.ui[name] = object
    end
    return true
end

function WndForm:GetPrefab(name) return "Prefabs/Menus/" .. name end

function WndForm:V_Create(args)
    self:OnOpen(args or {})
    return true
end

function WndForm:V_AfterCreate() self.native:SetFadeIn(FADE_SECONDS) end

function WndForm:V_ProcessKeyClick(key)
    if key ~= Engine.KeyCode.Escape or not self.dismissable then return false end
    self:Close()
    return true
end

function WndForm:V_Destroy()
    forget(self)
    for _, signal in ipairs(self.signals) do signal:Remove(self) end
    for _, routine in ipairs(self.routines) do coroutine.stop(routine) end
    self:OnClose()
end
