-- The latest lines of the chat, each a `text` with its `speaker`, or with none when the game itself speaks.

Chat = { lines = {}, added = Signal.New(), MOST_LINES = 30 }

function Chat.Add(line)
    table.insert(Chat.lines, line)
    if #Chat.lines > Chat.MOST_LINES then table.remove(Chat.lines, 1) end
    Chat.added:Fire(line)
end

function Chat.Clear() Chat.lines = {} end
