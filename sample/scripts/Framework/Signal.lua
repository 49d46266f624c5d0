-- How the game's state tells windows of a change without knowing them.

Signal = Class()

function Signal.New()
    local signal = Signal.Instance()
    signal.listeners = {}
    return signal
end

-- Each `Fire(...)` then calls `method(owner, ...)`. An owner has one method for each signal.
function Signal:Add(owner, method) self.listeners[owner] = method end

function Signal:Remove(owner) self.listeners[owner] = nil end

function Signal:Fire(...)
    local snapshot = {}
    for owner, method in pairs(self.listeners) do snapshot[owner] = method end
    for owner, method in pairs(snapshot) do
        if self.listeners[owner] then method(owner, ...) end
    end
end
