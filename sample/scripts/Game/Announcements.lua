-- The announcements of the patch host that are due now.

Announcements = { list = {} }

-- A list that cannot be read is as good as none.
function Announcements.Load(xml)
    Announcements.list = {}
    local isRead, problem = pcall(BaseProcLua.ParsingAnnouncement, xml)
    if not isRead then Engine.Debug.LogError("The announcements cannot be read: " .. tostring(problem)) end
end

-- The times are seconds since 1970; an end of 0 is never reached.
function Announcements.Add(id, tab, title, date, body, isNew, _, startTime, endTime)
    local now = os.time()
    if now < startTime or (endTime > 0 and now > endTime) then return end
    table.insert(Announcements.list, {
        id = id,
        tab = tab,
        title = title,
        date = date,
        body = body,
        isNew = isNew ~= 0,
    })
end
