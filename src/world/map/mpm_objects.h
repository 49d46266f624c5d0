// The objects that a designer places in a map-making scene. Each writes itself as one record of the server's map data;
// docs/content.md has the layout.
#pragma once

#include "engine/scene/behaviour.h"
#include "net/byte_stream.h"

namespace kavrix {

// Gathers records one after another. Whoever exports a map makes one, be it a tool or a script.
class BinaryWriter : public Object, public ByteStream {
public:
    static void Describe(Type<BinaryWriter>& type);
};

// Marks the parent of a map's objects.
class MPMContainer : public Behaviour {
public:
    static void Describe(Type<MPMContainer>& type);
};

// By itself, a plain tagged object.
class MPMBaseObj : public Behaviour {
public:
    // The server's object classes.
    static constexpr std::uint32_t CLASS_SERVER_BIT = 0x80000000;
    static constexpr std::uint32_t SERV_CLASS_BASE = 0x80000001;
    static constexpr std::uint32_t SERV_CLASS_CHAROBJ = 0x80000002;
    static constexpr std::uint32_t SERV_CLASS_ITEMOBJ = 0x80000003;
    static constexpr std::uint32_t SERV_CLASS_STATIC = 0x80000004;
    static constexpr std::uint32_t SERV_CLASS_GEN = 0x80000005;
    static constexpr std::uint32_t SERV_CLASS_TIMER = 0x80000006;
    static constexpr std::uint32_t SERV_CLASS_MAGICEFFECT = 0x80000007;
    static constexpr std::uint32_t SERV_CLASS_MATOBJ = 0x80000104;
    static constexpr std::uint32_t SERV_CLASS_PLAYEROBJ = 0x80000102;
    static constexpr std::uint32_t SERV_CLASS_NPCOBJ = 0x80000202;
    static constexpr std::uint32_t SERV_CLASS_PETOBJ = 0x80010202;

    virtual void V_Init() { baseName = "TAG"; }
    virtual void V_WriteData(BinaryWriter& writer, const Transform& t) const;
    // The NPC that appears here; 0 for none.
    virtual int placedNpcID() const { return 0; }

    static void Describe(Type<MPMBaseObj>& type);

    std::string baseName;
    int mapTag = 0;
    int randomRange = 0;

protected:
    void WriteRecord(BinaryWriter& writer, const Transform& t, std::uint32_t serverClass,
                     const std::array<int, 10>& values) const;

private:
    void Start() override { V_Init(); }
    void WriteObjCommonPart(BinaryWriter& writer, const Transform& t) const;
};

// A generator of NPCs.
class MPMGenObj : public MPMBaseObj {
public:
    void V_Init() override { baseName = "GEN"; }
    void V_WriteData(BinaryWriter& writer, const Transform& t) const override;
    int placedNpcID() const override { return produceNpcID; }

    static void Describe(Type<MPMGenObj>& type);

    int produceNpcID = 0, rebronTime = 0, produceNum = 0, produceTag = 0, prodeceRange = 0;
    int groupID = 0, eventID = 0, disable = 0, difficult = 0;
};

class MPMNpcObj : public MPMBaseObj {
public:
    void V_Init() override { baseName = "NPC"; }
    void V_WriteData(BinaryWriter& writer, const Transform& t) const override;
    int placedNpcID() const override { return npcID; }

    static void Describe(Type<MPMNpcObj>& type);

    int npcID = 0, eventID = 0;
};

}  // namespace kavrix
