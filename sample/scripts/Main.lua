-- The first script that the client runs. LogicZVK/ZvkLuaMgr.lua follows and loads the game.

function Main()
    -- A misspelt name is then an error where it is read, instead of a nil that travels on.
    setmetatable(_G, {
        __index = function(_, name)
            local reader = debug.getinfo(2, "S")
            if reader and reader.what ~= "C" then error("there is no global " .. tostring(name), 2) end
        end,
    })
end
