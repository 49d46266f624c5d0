-- The bag: the money, pages of slots to flick through, and the record of what was picked up. Tapping a slot shows
-- its item; tapping it again uses one, and an item that can be used then cools down in every slot that holds it.

WndForm_Bag = WndForm.Define("WndForm_Bag", { layer = Layer.Popup, dismissable = true })

local SLOTS_PER_PAGE = 20
local PAGE_EVENT = 1 -- a VQScrollRectSnap reached a page
local NO_MARK = -1
local DOT_COLOR, CHOSEN_DOT_COLOR = Engine.Color.New(1, 1, 1, 0.3), Engine.Color.New(0.96, 0.8, 0.42, 1)

local function Show(slot, id, count)
    local item = Bag.items[id]
    local data = SlotData.New()
    data.nSlotDataID, data.nIconID, data.nCount = id, id, count
    slot:SetSlotDataLua(data, item.quality, NO_MARK, NO_MARK, false, false, false)
end

function WndForm_Bag:OnOpen()
    self.coolUntil = {}
    self.ui.gold:SetValue(Bag.gold)
    self.ui.gems:SetCurrency("gem", Bag.gems, true)
    self:BuildPages()
    self:FillList()
    self:Choose(1)
end

function WndForm_Bag:BuildPages()
    local pageCount = math.ceil(Bag.SLOTS / SLOTS_PER_PAGE)
    self.slots, self.dots = {}, {}
    for page = 1, pageCount do
        local template = self:AddRow(self.ui.page, "Page" .. page).slot
        for place = 1, SLOTS_PER_PAGE do
            local index = (page - 1) * SLOTS_PER_PAGE + place
            local slot = self:AddRow(template, "Slot" .. index)
            slot.button.onClick:AddListener(function() self:OnSlot(index) end)
            self.slots[index] = slot
            self:ShowSlot(index)
        end
        self.dots[page] = self:AddRow(self.ui.dot, "Dot" .. page).image
    end
    self.ui.pages.maxPage = pageCount - 1
    self.native:Event_AddListener(PAGE_EVENT, 0, self.ui.pages.gameObject, "OnPage")
    self:OnPage(0)
end

function WndForm_Bag:ShowSlot(index)
    local held, slot = Bag.slots[index], self.slots[index].slot
    if held then Show(slot, held.id, held.count) else slot:ClearSlot() end
end

function WndForm_Bag:OnPage(page)
    for shown, dot in ipairs(self.dots) do dot.color = shown == page + 1 and CHOSEN_DOT_COLOR or DOT_COLOR end
end

-- The first tap on a slot chooses it, and the next one uses its item.
function WndForm_Bag:OnSlot(index)
    if self.chosen == index then return self:Use(index) end
    self:Choose(index)
end

function WndForm_Bag:Choose(index)
    if self.chosen then self.slots[self.chosen].chosen:SetActive(false) end
    self.chosen = index
    self.slots[index].chosen:SetActive(true)
    local held = Bag.slots[index]
    local item = held and Bag.items[held.id]
    self.ui.name.text = item and item.name or "空格"
    self.ui.about.text = item and item.about or "這一格還沒有放東西。"
end

function WndForm_Bag:Use(index)
    local held = Bag.slots[index]
    local item = held and Bag.items[held.id]
    if not item or not item.cooldown then return end
    local now = Engine.Time.time
    if (self.coolUntil[held.id] or 0) > now then
        self.ui.about.text = item.name .. "還在冷卻中。"
        return
    end
    self.coolUntil[held.id] = now + item.cooldown
    local id = held.id
    Bag.Use(index)
    self:ShowSlot(index)
    for shown, slot in ipairs(self.slots) do
        local other = Bag.slots[shown]
        if other and other.id == id then slot.slot:SetCoolDown(item.cooldown, item.cooldown) end
    end
    self.ui.about.text = "使用了一個" .. item.name .. "。"
end

-- Only the rows in sight exist; each shows the record that the list asks for.
function WndForm_Bag:FillList()
    local list = self.ui.list
    list.OnUpdateData = function(index, item)
        local row = WndForm.Parts(item.gameObject)
        local id, count = Bag.LootRecord(index)
        Show(row.slot, id, 0)
        row.label.text = string.format("%d. %s", Bag.LOOT_RECORDS - index, Bag.items[id].name)
        row.count.text = "×" .. count
    end
    list.MaxCount = Bag.LOOT_RECORDS
    list:Reset()
end

function WndForm_Bag:OnClickPrev() self.ui.pages:Snap(false) end

function WndForm_Bag:OnClickNext() self.ui.pages:Snap(true) end
