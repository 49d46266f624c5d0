-- What the player carries: the money, the items in the slots of the bag, and the record of everything picked up.
-- An item's `quality` picks its frame, from 0 (plain) to 4 (legendary); one with `cooldown` can be used.

Bag = { gold = 1286540, gems = 320, SLOTS = 60, LOOT_RECORDS = 500 }

Bag.items = {
    [2001] = { name = "紅色藥水", quality = 1, cooldown = 6, about = "回復 300 點生命。戰鬥中也能飲用。" },
    [2002] = { name = "藍色藥水", quality = 1, cooldown = 8, about = "回復 200 點法力。" },
    [2003] = { name = "月光草", quality = 0, about = "湖畔夜裡才開的草，煉藥的材料。" },
    [2004] = { name = "傳送卷軸", quality = 2, cooldown = 20, about = "讀出咒文，回到最近的城鎮。" },
    [2005] = { name = "古堡鑰匙", quality = 4, about = "湖對岸古堡的鑰匙。似乎還能打開別的門。" },
    [2006] = { name = "火紅寶石", quality = 3, about = "鑲嵌在武器上，攻擊附帶火焰。" },
    [2007] = { name = "蘋果", quality = 0, cooldown = 3, about = "清脆香甜，回復少許生命。" },
    [2008] = { name = "青鳥羽毛", quality = 2, about = "傳說中帶來幸運的羽毛。" },
}

-- Slot by slot; a slot without an entry is empty.
Bag.slots = {
    { id = 2001, count = 12 }, { id = 2002, count = 8 }, { id = 2007, count = 25 }, { id = 2004, count = 3 },
    { id = 2006, count = 1 }, { id = 2003, count = 46 }, { id = 2008, count = 2 }, { id = 2005, count = 1 },
    { id = 2003, count = 99 }, { id = 2001, count = 99 }, { id = 2006, count = 2 }, { id = 2007, count = 7 },
    [21] = { id = 2008, count = 1 }, [22] = { id = 2002, count = 30 }, [23] = { id = 2004, count = 9 },
    [41] = { id = 2003, count = 5 },
}

-- A picked up item and how many, by the record's index from 0, the latest first.
function Bag.LootRecord(index)
    local ids = { 2003, 2007, 2001, 2008, 2002, 2006, 2004, 2003 }
    return ids[index * 5 % #ids + 1], index * 7 % 9 + 1
end

-- Takes one from a slot; the last one leaves it empty.
function Bag.Use(slotIndex)
    local held = Bag.slots[slotIndex]
    if not held then return end
    held.count = held.count - 1
    if held.count == 0 then Bag.slots[slotIndex] = nil end
end
