// The characters of the example in docs/content.md, as sources, and a fixture that serves them.
#pragma once

#include "support/game/content_test.h"

namespace kavrix::test {

// Char bases: 1 the human, 2 the horse; clip sets 11 (idle, run) and 12 (another run). Parts: 1 the body, 2 the legs,
// 3 the horse's coat, 4 a whole guard. Static model 1 is the sword. Pictures: 100 a guard, 101 a rider.
FileSet CharacterSources();

class CharacterTest : public ContentTest {
protected:
    // Serves those sources, with `more` laid over them, loads the tables and makes the pools' holders.
    void ServeCharacters(const FileSet& more = {});
    // Runs frames until the Lua expression is true.
    void Await(const std::string& expression);
    // The global `avatar`: the two-part hero with the sword, generated.
    GameObject& MakeHero(bool xRay = false);
};

// The table's text with more rows.
std::string WithRows(const std::string& table, const std::string& rows);

}  // namespace kavrix::test
