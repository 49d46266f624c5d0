/*
 * Shows the polled state of an operation, and for a single asset its size and result, to the
 * reflection system as properties backed by the virtual getters, so a concrete operation supplies
 * the values.
 */
#include "content/resources/pending_operation.h"

#include "engine/reflect/type.h"

namespace kavrix {

void IVQAsyncOperation::Describe(Type<IVQAsyncOperation>& type) {
    type.Extends<Object>()
        .Property("isDone", &IVQAsyncOperation::isDone)
        .Property("progress", &IVQAsyncOperation::progress)
        .Property("error", &IVQAsyncOperation::error);
}

void IUniqueObjectOperation::Describe(Type<IUniqueObjectOperation>& type) {
    type.Extends<IVQAsyncOperation>()
        .Property("bundleBytes", &IUniqueObjectOperation::bundleBytes)
        .Property("values", &IUniqueObjectOperation::values);
}

}  // namespace kavrix
