-- Classes: a table of functions that falls back on its base.

-- `Instance()` makes an object; that is the name by which the client asks for processes and windows.
function Class(base, fields)
    local class = setmetatable(fields or {}, base)
    class.__index = class
    function class.Instance() return setmetatable({}, class) end
    return class
end
