-- Calls every member of one bound class with good arguments, and then with each argument in turn nil, of a wrong type,
-- destroyed or extreme. Errors are expected; the test is that the client survives.
--
-- `class` describes the class: {name, members = {{name, static, type}}, methods = {{name, static, parameters}},
-- descendants = {name}, sources = {{class, member, static, method}}}: the classes that extend it, and the members
-- and methods without parameters of other classes that answer one of its objects.
-- `specimen(name)` answers a component, asset or struct of that class, or an object that the running system hands out
-- (a bundle, a window, a service), or nil. `note(text)` says what is being tried.
return function(class, specimen, note)
    local calls = 0
    local seen = {} -- by class name: objects that calls have answered, which may be the only way to get one

    local function resolve(name)
        local found = _G
        for segment in name:gmatch("[^.]+") do found = found and found[segment] end
        return found
    end

    local function try(action, ...)
        local ok, result = pcall(action, ...)
        if not ok then return end
        if Engine.Object.IsAlive(result) then seen[tostring(result:GetType())] = result end
        return result
    end

    local function destroyed(object)
        try(Engine.Object.DestroyImmediate, object)
        return object
    end

    local good
    local function made(name)
        local bound = resolve(name)
        local found = try(specimen, name)
        for _, way in ipairs {
            function() return bound.Instance end,
            function() return bound.GetInstance() end,
            function() return bound.New() end,
            function() return bound.New(1) end,
            function() return bound.New(1, 1) end,
            function() return bound.New("localhost", 1) end,
            function() return seen[name] end,
        } do
            found = found or try(way)
        end
        return found
    end

    local function instance(name)
        local found = made(name)
        if name ~= class.name then return found end
        for _, descendant in ipairs(class.descendants) do
            found = found or made(descendant)
        end
        for _, source in ipairs(class.sources) do
            found = found or try(function()
                local owner = source.static and resolve(source.class) or made(source.class)
                if not source.method then return owner[source.member] end
                if source.static then return owner[source.member]() end
                return owner[source.member](owner)
            end)
        end
        return found
    end

    -- The only text that could be taken for a host is the loopback's.
    local plain = {integer = 1, number = 1, text = "localhost", flag = true, any = 1, table = {}, class = Engine.Transform}
    function good(type)
        if type.kind == "object" then return instance(type.class) end
        if type.kind == "list" then return {good(type.element), good(type.element), (good(type.element))} end
        if type.kind == "map" then return {} end
        if type.kind == "function" then return function() end end
        return plain[type.kind]
    end

    local nan, huge = 0 / 0, 3e38
    local extremes = {
        integer = {0, -1, 255, 2 ^ 31 - 1, -2 ^ 31},
        number = {0, -1, nan, huge, -1 / 0},
        text = {"", "\0\255{0"},
        flag = {false},
        list = {{}},
        ["function"] = {error},
        ["Engine.Vector2"] = {Engine.Vector2.New(nan, nan), Engine.Vector2.New(huge, -huge)},
        ["Engine.Vector3"] = {Engine.Vector3.New(nan, nan, nan), Engine.Vector3.New(huge, -huge, huge)},
    }

    -- Calls `use` with each bad value for `type`, nil first.
    local function eachBad(type, use)
        use(nil)
        for _, wrong in ipairs {{{}}, io.stdout, destroyed(Engine.GameObject.New()), 5LL} do use(wrong) end
        for _, extreme in ipairs(extremes[type.class] or extremes[type.kind] or {}) do use(extreme) end
        if type.kind == "object" then use(destroyed(good(type))) end
        if type.kind == "list" then eachBad(type.element, function(bad) use {bad, bad, bad} end) end
    end

    local kept
    local function subject(member)
        if member.static then return resolve(class.name) end
        if not Engine.Object.IsAlive(kept) then kept = instance(class.name) end
        return kept
    end

    local function attempt(member, action)
        local target = subject(member)
        if not target then return end
        calls = calls + 1
        try(action, target)
    end

    local function call(method, position, bad)
        local arguments, count = {}, #method.parameters
        for i, type in ipairs(method.parameters) do arguments[i] = good(type) end
        if position then arguments[position] = bad end
        note(("%s.%s, argument %s = %s"):format(class.name, method.name, tostring(position), tostring(bad)))
        attempt(method, function(target)
            if method.static then return target[method.name](unpack(arguments, 1, count)) end
            return target[method.name](target, unpack(arguments, 1, count))
        end)
    end

    local function callAll()
        for _, method in ipairs(class.methods) do call(method) end
    end

    -- After each step the caller runs a frame, in which whatever was stored is used.
    local steps = {}
    for _, member in ipairs(class.members) do
        steps[#steps + 1] = function()
            local function write(value)
                note(("%s.%s = %s"):format(class.name, member.name, tostring(value)))
                attempt(member, function(target) target[member.name] = value end)
                attempt(member, function(target) return target[member.name] end)
                coroutine.yield()
            end
            eachBad(member.type, write)
            write(good(member.type))
        end
    end
    for _, method in ipairs(class.methods) do
        steps[#steps + 1] = function()
            call(method)
            for position, type in ipairs(method.parameters) do
                eachBad(type, function(bad) call(method, position, bad) end)
            end
            coroutine.yield()
        end
    end

    return coroutine.wrap(function()
        for _, step in ipairs(steps) do step() end
        callAll()
        local gone = destroyed(subject {})
        for _, method in ipairs(class.methods) do try(function() gone[method.name](gone) end) end
        for _, member in ipairs(class.members) do try(function() return gone[member.name] end) end
        return calls
    end)
end
