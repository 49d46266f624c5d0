/*
 * Writes map-making objects as records of numbers and registers their types. Each V_WriteData
 * picks a server class and its own values, and WriteRecord puts out the class, the common part and
 * the values. All three kinds go through it, so a record has eighteen numbers whatever its kind:
 * the class, six floats, the tag and ten integers.
 */
#include "world/map/mpm_objects.h"

#include "engine/reflect/type.h"

namespace kavrix {

void BinaryWriter::Describe(Type<BinaryWriter>& type) {
    type.Constructor<>().Method("ToArray", [](const BinaryWriter& writer) { return writer.content(); });
}

void MPMContainer::Describe(Type<MPMContainer>& type) { type.Extends<Behaviour>().NativeOnly(); }

// The array has a fixed size of ten, so a caller may list fewer values and the language fills the
// rest with zeros.
void MPMBaseObj::WriteRecord(BinaryWriter& writer, const Transform& t, std::uint32_t serverClass,
                             const std::array<int, 10>& values) const {
    writer.WriteNumber<std::uint32_t>(serverClass);
    WriteObjCommonPart(writer, t);
    for (const int value : values) writer.WriteNumber<std::int32_t>(value);
}

void MPMBaseObj::WriteObjCommonPart(BinaryWriter& writer, const Transform& t) const {
    // The position is in world space but the angles are local, so a parent's rotation does not
    // show in the angles.
    const Vector3 position = t.position(), angles = t.localEulerAngles();
    // The server's ground plane comes first, and the height after it.
    for (const float value : {position.x, position.z, position.y, angles.x, angles.y, angles.z}) {
        writer.WriteNumber<float>(value);
    }
    writer.WriteNumber<std::int32_t>(mapTag);
}

void MPMBaseObj::V_WriteData(BinaryWriter& writer, const Transform& t) const {
    WriteRecord(writer, t, SERV_CLASS_STATIC, {randomRange});
}

void MPMBaseObj::Describe(Type<MPMBaseObj>& type) {
    type.Extends<Behaviour>()
        .Field("baseName", &MPMBaseObj::baseName, Stored | Script)
        .Field("mapTag", &MPMBaseObj::mapTag, Stored | Script)
        .Field("randomRange", &MPMBaseObj::randomRange, Stored | Script)
        .Method("V_Init", &MPMBaseObj::V_Init)
        .Method("V_WriteData", &MPMBaseObj::V_WriteData);
}

void MPMGenObj::V_WriteData(BinaryWriter& writer, const Transform& t) const {
    // Nine values, then one zero. Their order is the record's layout: swapping two changes what a
    // reader gets without changing the length.
    WriteRecord(writer, t, SERV_CLASS_GEN,
                {produceNpcID, rebronTime, produceNum, produceTag, prodeceRange, groupID, eventID, disable, difficult});
}

void MPMGenObj::Describe(Type<MPMGenObj>& type) {
    type.Extends<MPMBaseObj>()
        .NativeOnly()
        .Field("produceNpcID", &MPMGenObj::produceNpcID, Stored)
        .Field("rebronTime", &MPMGenObj::rebronTime, Stored)
        .Field("produceNum", &MPMGenObj::produceNum, Stored)
        .Field("produceTag", &MPMGenObj::produceTag, Stored)
        .Field("prodeceRange", &MPMGenObj::prodeceRange, Stored)
        .Field("groupID", &MPMGenObj::groupID, Stored)
        .Field("eventID", &MPMGenObj::eventID, Stored)
        .Field("disable", &MPMGenObj::disable, Stored)
        .Field("difficult", &MPMGenObj::difficult, Stored);
}

void MPMNpcObj::V_WriteData(BinaryWriter& writer, const Transform& t) const {
    // The event is the second value here but the seventh in a generator's record; eight zeros
    // follow.
    WriteRecord(writer, t, SERV_CLASS_NPCOBJ, {npcID, eventID});
}

void MPMNpcObj::Describe(Type<MPMNpcObj>& type) {
    type.Extends<MPMBaseObj>()
        .NativeOnly()
        .Field("npcID", &MPMNpcObj::npcID, Stored)
        .Field("eventID", &MPMNpcObj::eventID, Stored);
}

}  // namespace kavrix
