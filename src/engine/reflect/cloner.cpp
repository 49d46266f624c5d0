/*
 * Clones objects and copies stored members between them, guided by the class descriptions. An
 * assignable field is first copied whole, which leaves it sharing what the source refers to;
 * Redirect then walks the copy and replaces what should not be shared. Shared references can lead
 * back into Clone, so nested records are copied depth first. Other references are passed through
 * the caller's map.
 */
#include "engine/reflect/class_info.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/storage.h"

namespace kavrix {
namespace {

// A script can put a record inside itself.
constexpr int kDeepestNesting = 200;

// Copies each stored member as it is, then visits the references in the copy.
class Cloner {
public:
    explicit Cloner(const CloneMap& counterpart) : _counterpart(counterpart) {}

    std::shared_ptr<Object> Clone(const Object& source) {
        // The 201st nested clone throws. The count is not restored then, which does no harm, as
        // each Cloner serves a single outside call.
        if (++_depth > kDeepestNesting) throw std::runtime_error(source.ToString() + " contains itself");
        const std::shared_ptr<Object> clone = source.GetClass().Create();
        Copy(source, *clone);
        // Runs once all members are in place, and after the same call on any clones nested within.
        clone->OnLoaded();
        --_depth;
        return clone;
    }

    void Copy(const Object& source, Object& to) { Copy(source.GetClass(), source, to); }

    // The type may be a base of both objects' classes, in which case just the members stored for
    // that base are copied.
    void Copy(const ClassInfo& type, const Object& source, Object& to) {
        Object* from = const_cast<Object*>(&source);
        for (const MemberInfo* member : type.storedMembers()) {
            const TypeInfo& type = *member->type;
            if (!member->isField()) {
                CopyProperty(*member, from, &to);
            } else if (type.assign) {
                void* value = member->Address(&to);
                type.assign(value, member->Address(from));
                Redirect(type, value, member->use & Owned);
            } else {
                // A type without assign cannot be replaced as a whole, so the contents are copied
                // into the object that the target already holds.
                Copy(*type.reference->get(member->Address(from)), *type.reference->get(member->Address(&to)));
            }
        }
    }

private:
    void CopyProperty(const MemberInfo& member, Object* from, Object* to) {
        ValueFrame frame;
        void* value = frame.Make(*member.type);
        member.Read(from, value);
        // Done before the setter runs, so the target never sees the source's own records.
        Redirect(*member.type, value, member.use & Owned);
        // A setter of another type goes through Set, which converts the value and throws if it
        // does not fit.
        if (member.type == &member.writtenType()) return member.Write(to, value);
        member.Set(to, Value::From({member.type, value}));
    }

    void Redirect(const TypeInfo& type, void* value, bool owned) {
        switch (type.kind) {
            case Kind::Reference: return RedirectReference(type, value, owned);
            case Kind::Struct:
                for (const MemberInfo* member : type.classInfo().storedMembers()) {
                    // A property has no address, so it cannot be redirected in place.
                    if (member->isField()) Redirect(*member->type, member->Address(value), member->use & Owned);
                }
                return;
            case Kind::SharedList:
                // After the assignment both sides hold the same list. The old one is kept by
                // shared while emplace puts a new one in its place, then its elements are copied
                // over; the cases below redirect those.
                if (const auto shared = type.wrapper->share(value)) {
                    type.element->assign(type.wrapper->emplace(value), shared.get());
                }
                [[fallthrough]];
            case Kind::Optional:
                if (void* inner = type.wrapper->get(value)) Redirect(*type.element, inner, owned);
                return;
            case Kind::List:
                // Kinds ordered before Struct hold no references, so a long list of plain values
                // is not walked.
                if (type.element->kind < Kind::Struct) return;
                for (size_t i = 0; i < type.list->size(value); ++i) Redirect(*type.element, type.At(value, i), owned);
                return;
            case Kind::Map:
                // Map values alone are redirected; keys stay as copied.
                return type.map->visit(value, [&](const void*, void* entry) { Redirect(*type.element, entry, owned); });
            default: return;
        }
    }

    void RedirectReference(const TypeInfo& type, void* reference, bool owned) {
        const ReferenceOps& ops = *type.reference;
        const Object* target = ops.get(reference);
        if (!target || !ops.set) return;
        if (ops.holding == Holding::Shared) {
            // Assets stay shared unless the member is Owned; any other shared object is cloned. No
            // record is kept of clones made, so two references to one object end up with two
            // clones.
            if (owned || !dynamic_cast<const Asset*>(target)) StoreObject(type, reference, Clone(*target).get());
        } else if (Object* counterpart = _counterpart ? _counterpart(*target) : nullptr) {
            // Without a map, or when it answers null, the copy goes on pointing at the source's
            // target.
            ops.set(reference, counterpart);
        }
    }

    // Held by reference, so the map must outlive the Cloner; the functions below use it as a
    // temporary.
    const CloneMap& _counterpart;
    int _depth = 0;
};

}  // namespace

void CopyMembers(const Object& from, Object& to, const CloneMap& counterpart) {
    // The target must be of the source's class or derived from it, or the members' addresses would
    // not exist in it. The overload that names a type makes no such check and leaves it to its
    // caller.
    if (!to.GetClass().IsA(from.GetClass()))
        throw std::invalid_argument(to.ToString() + " is no " + from.GetClass().name());
    Cloner(counterpart).Copy(from, to);
}

void CopyMembers(const ClassInfo& type, const Object& from, Object& to, const CloneMap& counterpart) {
    Cloner(counterpart).Copy(type, from, to);
}

std::shared_ptr<Object> CloneObject(const Object& source, const CloneMap& counterpart) {
    return Cloner(counterpart).Clone(source);
}

}  // namespace kavrix
