-- The announcements of the patch host that are due now.

Announcements = { list = {} }

-- Answers true, or false and why the text cannot be read.
function Announcements.Load(xml)
    Announcements.list = {}
    return pcall(BaseProcLua.ParsingAnnouncement, xml)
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
