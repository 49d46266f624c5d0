/*
 * Ticks the root node and replaces it with the node that its Update answers.
 */
#include "core/routines/coroutine_executer.h"

#include "engine/base/scope_exit.h"

namespace kavrix::ICS {

void CoroutineExecuter::Update() {
    if (std::exchange(_ticking, true)) return;
    const ScopeExit done([this] { _ticking = false; });
    _change = false;
    // Holds the old root through its own Update, during which a routine may replace it.
    const Node pinned = _coroutine;
    Node next = pinned->Update();
    // A root set during the tick wins; storing the answer would undo a clear.
    if (!_change) _coroutine = std::move(next);
}

void CoroutineExecuter::clear() {
    const Node dropped = _coroutine;
    SetRoot(std::make_shared<GroupedCoroutine>());
    dropped->Cancel();
}

void CoroutineExecuter::SetRoot(Node root) {
    _coroutine = std::move(root);
    _change = true;
}

}  // namespace kavrix::ICS
