/*
 * Implements the sample game as one SampleWorld, shared by all the handlers. A connection's
 * Visitor goes through stages: joined, logged in, and in the game once a character is selected.
 * LoggedIn and Playing guard the later stages by throwing ProtocolError, which costs the client
 * its connection, while lesser mistakes, such as an unfit chat line, are answered with a note.
 * Characters belong to the accounts, not to visitors, so a player who reconnects finds the same
 * one. There are no locks, because everything runs on the server's one thread.
 */
#include "game_server/sample_rules.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <span>
#include <sstream>

#include "engine/base/numbers.h"
#include "game_server/sample_accounts.h"
#include "net/protocol.h"

namespace kavrix::server {

namespace {

constexpr std::uint32_t kProtocolVersion = 1;
constexpr std::size_t kLongestChatLine = 60;
// The meadow, the sample's one map: its tiles, and the longest walk that one request may ask for.
constexpr std::int64_t kMapColumns = 64, kMapRows = 48;
constexpr std::size_t kLongestWalk = 1024;

// Rows of sample/design/UiStringDataPacket.xml: the server sends numbers, and the client has the words.
enum Note : std::uint16_t {
    // In the answer to a login, 0 means that the client was admitted.
    kNoNote = 0,
    kWrongVersion = 101,
    kBadCredentials = 102,
    kAccountInUse = 103,
    kBadName = 111,
    kNameTaken = 112,
    kCannotCreate = 113,
    kBadChatLine = 121,
    kPlayerArrived = 122,
};

// One connection and how far it has come. Neither pointer owns: the client is good until Leave
// erases the entry, and the character lies in the accounts.
struct Visitor {
    Client* client = nullptr;
    std::optional<Credentials> login;
    Character* character = nullptr;  // set while in the game
};

// Declared early because GmCommand holds a pointer to one of its members.
class SampleWorld;

// A GM command of the sample, as the client lists it, and what it does. Every account may use them: the sample has no
// administrators of its own.
struct GmCommand {
    // Told to the client with the list; StrCommand does not compare it with anything.
    std::uint16_t level;
    const char* word;
    const char* info;
    void (SampleWorld::*run)(Client& client, Character& self, const std::string& argument);
};

constexpr std::size_t kLongestGmLine = 200;
constexpr int kHighestLevel = 99;

Response GmNote(std::string_view text) { return Response(Protocol::PRT_GAME_NOTE).Utf(text); }

// The time takes eight characters and a terminator, so the buffer has room to spare.
std::string ServerTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[16] = {};
    std::strftime(text, sizeof text, "%H:%M:%S", &parts);
    return std::string(text) + " UTC";
}

// A note without an argument still carries an empty text, so the layout is the same for all.
Response NoteOf(std::uint32_t type, Note note, std::string_view argument = {}) {
    return Response(type).Word(note).Utf(argument);
}

// Shared by the character list and PRT_SELF, which keeps their layouts alike. It returns the
// response it was given, so callers pass a named one and not a temporary.
Response& Describe(Response& response, const Character& character) {
    return response.Dword(character.id).Utf(character.name).Byte(character.career).Word(character.level);
}

// The layouts of the messages are listed in docs/network.md.
class SampleWorld {
public:
    void Join(Client& client) { _visitors[client.id()] = {.client = &client}; }
    void Leave(Client& client) { _visitors.erase(client.id()); }

    // Goes to every connection, the sender's included, whether logged in or not.
    void PassInfo(Client& sender, Request& request) {
        const std::uint32_t passKey = request.Dword();
        const Response info = Response(Protocol::PRT_PASSINFO_C2C).Dword(sender.id()).Dword(passKey).Utf(request.Utf());
        for (const auto& [id, visitor] : _visitors) visitor.client->Send(info);
    }

    void Login(Client& client, Request& request) {
        const std::uint32_t version = request.Dword();
        // The braces matter: they evaluate the three reads from left to right, in the order of the
        // wire, which parentheses would not promise.
        const Credentials credentials{request.Utf(), request.Utf(), request.Utf()};
        Visitor& visitor = _visitors.at(client.id());
        if (visitor.login) throw ProtocolError("a second login");

        // The version is checked first, so a client of the wrong version never reaches Admit and
        // cannot displace an earlier connection. This visitor's own login is still empty here, so
        // Admit does not take it for a rival.
        const Note refusal = version == kProtocolVersion ? Admit(credentials) : kWrongVersion;
        client.Send(Response(Protocol::PRT_LOGIN_ACCOUNT).Word(refusal));
        // Close lets the refusal go out first. The login stays unset, so any further request but
        // PassInfo or another login would throw.
        if (refusal != kNoNote) return client.Close();
        visitor.login = credentials;
        client.Send(GmCommandList());
        SendCharacters(visitor);
    }

    void CreateCharacter(Client& client, Request& request) {
        const std::string name = request.Utf();
        const Visitor& visitor = LoggedIn(client);
        // The career follows the name on the wire, so it is read second. Success is answered with
        // the new character list instead of a note.
        switch (_accounts.Create(visitor.login->playerId, name, request.Byte())) {
            case SampleAccounts::Creation::Done: return SendCharacters(visitor);
            case SampleAccounts::Creation::BadName: return client.Send(NoteOf(Protocol::PRT_NOTE, kBadName));
            case SampleAccounts::Creation::NameTaken: return client.Send(NoteOf(Protocol::PRT_NOTE, kNameTaken, name));
            case SampleAccounts::Creation::Refused: return client.Send(NoteOf(Protocol::PRT_NOTE, kCannotCreate));
        }
    }

    void SelectCharacter(Client& client, Request& request) {
        Visitor& visitor = LoggedIn(client);
        Character* character = _accounts.CharacterOf(visitor.login->playerId);
        if (!character || character->id != request.Dword()) throw ProtocolError("not this account's character");
        // Set before the broadcast, so the newcomer is told of the arrival too, after receiving
        // PRT_SELF.
        visitor.character = character;
        Response self(Protocol::PRT_SELF);
        client.Send(Describe(self, *character));
        Broadcast(NoteOf(Protocol::PRT_BROADCAST, kPlayerArrived, character->name));
    }

    void Chat(Client& client, Request& request) {
        // Read before the checks, so that even a refused line leaves the request read to its end,
        // and the bytes that follow it can be found.
        const std::string line = request.Utf();
        const Character& speaker = Playing(client);
        if (!IsPresentable(line, kLongestChatLine)) return client.Send(NoteOf(Protocol::PRT_NOTE, kBadChatLine));
        Broadcast(Response(Protocol::PRT_CHAT).Dword(speaker.id).Utf(speaker.name).Utf(line));
    }

    // A walk is a list of tiles, each beside the one before it. Everyone in the game sees it; the walker walks it on
    // receipt, so that all clients move together.
    void Move(Client& client, Request& request) {
        const Character& walker = Playing(client);
        const std::size_t count = request.Word();
        if (count == 0 || count > kLongestWalk) throw ProtocolError("a walk of no tiles, or of too many");
        Response walk = Response(Protocol::PRT_MOVE).Dword(walker.id).Word(static_cast<std::uint32_t>(count));
        // -1 stands for no tile yet, so the first one is held only to the bounds of the map.
        std::int64_t last = -1;
        for (std::size_t i = 0; i < count; ++i) {
            const std::int64_t tile = request.Dword();
            // The tile was read as unsigned and cannot be negative, so one bound is enough: 64 ×
            // 48 gives tiles 0 to 3071.
            if (tile >= kMapColumns * kMapRows || (last >= 0 && !AreNeighbours(last, tile))) {
                throw ProtocolError("a walk that leaves the map or skips a tile");
            }
            walk.Dword(static_cast<std::uint32_t>(last = tile));
        }
        // Sent only when every tile has passed; a bad one throws before anybody has seen part of
        // the walk.
        Broadcast(walk);
    }

    // A GM line: the command word, a blank, and its argument.
    void StrCommand(Client& client, Request& request) {
        const std::string line = request.Utf();
        Character& self = Playing(client);
        if (!IsPresentable(line, kLongestGmLine)) return client.Send(GmNote("That is no GM line."));
        // Blanks before the word and between it and the argument are dropped, those inside the
        // argument are kept: "gm_shout  hello all" gives "gm_shout" and "hello all". With nothing
        // after the word, the argument stays empty.
        std::istringstream words(line);
        std::string word, argument;
        words >> word;
        std::getline(words >> std::ws, argument);
        // `word` is a std::string, so the table's char pointers are compared by their text, not
        // their address.
        const auto command = std::ranges::find(GmCommands(), word, &GmCommand::word);
        if (command == GmCommands().end()) return client.Send(GmNote("Unknown GM command: " + word));
        (this->*command->run)(client, self, argument);
    }

private:
    // The array is static, so spans from separate calls cover the same storage. StrCommand relies
    // on this when it compares an iterator from one call with the end from another. A new command
    // needs only a row here and its method.
    static std::span<const GmCommand> GmCommands() {
        static constexpr GmCommand commands[] = {
            {1, "gm_who", "lists who is in the game", &SampleWorld::GmWho},
            {1, "gm_time", "the server's time", &SampleWorld::GmTime},
            {2, "gm_level", "[1-99] sets your level", &SampleWorld::GmLevel},
            {2, "gm_shout", "[text] tells everyone in the game", &SampleWorld::GmShout},
        };
        return commands;
    }

    // The count comes first, then level, word and info for each command.
    static Response GmCommandList() {
        Response list(Protocol::PRT_GM_CMD_LIST);
        list.Word(static_cast<std::uint32_t>(GmCommands().size()));
        for (const GmCommand& command : GmCommands()) list.Word(command.level).Utf(command.word).Utf(command.info);
        return list;
    }

    void GmWho(Client& client, Character&, const std::string&) { client.Send(GmNote("In the game: " + WhoIsIn())); }

    void GmTime(Client& client, Character&, const std::string&) {
        client.Send(GmNote("The server's time is " + ServerTime()));
    }

    void GmShout(Client& client, Character& self, const std::string& argument) {
        if (argument.empty()) return client.Send(GmNote("gm_shout takes a text to tell"));
        Broadcast(GmNote(self.name + " shouts: " + argument));
    }

    // A tile's number is row × 64 + column. Tiles 0 and 65 are neighbours, one step diagonally; 63
    // and 64 are not, though consecutive, since they lie at opposite ends of two rows. A tile
    // counts as its own neighbour.
    static bool AreNeighbours(std::int64_t a, std::int64_t b) {
        return std::abs(a % kMapColumns - b % kMapColumns) <= 1 && std::abs(a / kMapColumns - b / kMapColumns) <= 1;
    }

    // Names come in the order of connecting, because the map is sorted by id and ids count up.
    std::string WhoIsIn() const {
        std::string names;
        for (const auto& [id, visitor] : _visitors) {
            if (visitor.character) names += (names.empty() ? "" : ", ") + visitor.character->name;
        }
        return names;
    }

    void GmLevel(Client& client, Character& self, const std::string& argument) {
        // An argument that yields no number becomes 0, which the range check refuses along with a
        // typed 0.
        const int level = ParseInteger(argument).value_or(0);
        if (level < 1 || level > kHighestLevel) return client.Send(GmNote("gm_level takes a level from 1 to 99"));
        // Changes the account's own character, so the level is still there after a reconnection.
        // Only this client is sent the update.
        self.level = static_cast<std::uint16_t>(level);
        Response update(Protocol::PRT_SELF);
        client.Send(Describe(update, self));
        client.Send(GmNote(self.name + " is now level " + std::to_string(level)));
    }

    // Relies on Join having made the entry: `at` throws for an id that is not there.
    Visitor& LoggedIn(const Client& client) {
        Visitor& visitor = _visitors.at(client.id());
        if (!visitor.login) throw ProtocolError("a request before the login");
        return visitor;
    }

    // Includes the login check. The reference leads into the accounts, not the visitor, so it
    // outlasts a reset of the visitor.
    Character& Playing(const Client& client) {
        Character* character = LoggedIn(client).character;
        if (!character) throw ProtocolError("a request before a character was selected");
        return *character;
    }

    // A reconnection shows the same credentials, and takes over from the connection that we have not yet seen die.
    Note Admit(const Credentials& credentials) {
        if (!credentials.IsPlausible()) return kBadCredentials;
        for (auto& [id, other] : _visitors) {
            if (!other.login || other.login->playerId != credentials.playerId) continue;
            // The same player with another session or passkey is turned away, and the earlier
            // connection stays.
            if (*other.login != credentials) return kAccountInUse;
            // Reset before closing, because Leave comes only later: until then the old connection
            // would count as logged in and go on receiving broadcasts. The entry itself stays for
            // Leave to erase, which also keeps this loop's iterator good.
            other = {.client = other.client};
            other.client->Close();
        }
        return kNoNote;
    }

    void SendCharacters(const Visitor& visitor) {
        const Character* character = _accounts.CharacterOf(visitor.login->playerId);
        // The count is 0 or 1, as an account has at most one character; its description follows
        // only when there is one.
        Response list = Response(Protocol::PRT_CHARLIST).Byte(character ? 1 : 0);
        visitor.client->Send(character ? Describe(list, *character) : list);
    }

    // To everyone who is in the game.
    void Broadcast(const Response& response) {
        // The player who caused the message gets it as well; connections without a selected
        // character do not.
        for (const auto& [id, visitor] : _visitors) {
            if (visitor.character) visitor.client->Send(response);
        }
    }

    // Visitors point into these characters, so entries must not be erased while a visitor may
    // still hold one.
    SampleAccounts _accounts;
    std::map<std::uint32_t, Visitor> _visitors;
};

}  // namespace

GameRules MakeSampleRules() {
    // Each bound function keeps its own copy of this pointer, so the world lives until the last of
    // them is gone.
    const auto world = std::make_shared<SampleWorld>();
    const auto call = [&](auto member) { return std::bind_front(member, world); };
    // `onTick` is left empty, and the server then starts no tick timer.
    return {
        .handlers =
            {
                {Protocol::CMD_PASSINFO_C2C, call(&SampleWorld::PassInfo)},
                {Protocol::CMD_LOGIN_ACCOUNT, call(&SampleWorld::Login)},
                {Protocol::CMD_CREATE_CHAR, call(&SampleWorld::CreateCharacter)},
                {Protocol::CMD_SELECT_CHAR, call(&SampleWorld::SelectCharacter)},
                {Protocol::CMD_CHAT, call(&SampleWorld::Chat)},
                {Protocol::CMD_REQUEST_MOVE, call(&SampleWorld::Move)},
                {Protocol::CMD_STRCMD, call(&SampleWorld::StrCommand)},
            },
        .onJoin = call(&SampleWorld::Join),
        .onLeave = call(&SampleWorld::Leave),
    };
}

}  // namespace kavrix::server
